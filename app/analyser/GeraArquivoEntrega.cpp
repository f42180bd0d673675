#include "GeraArquivoEntrega.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <memory>
#include <optional>

#include "Colunas.h"
#include "SenhaDeclaracao.h"
#include "core/TextoNumerico.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/Settings.h"
#include "core/zip/GravaZip.h"
#include "declfile/CodigosControle.h"
#include "declfile/ConstantesIntegridade.h"
#include "declfile/LeitorDeclaracao.h"
#include "delivery/CodificaSenha.h"
#include "delivery/ControleGeracao.h"
#include "delivery/GeracaoEntrega.h"

namespace jov::analisador {
namespace {

const QString kDeclaracao = QStringLiteral("ajov.txt");
const QString kArquivo = QStringLiteral("jov_zt.env");
const QString kControle = QStringLiteral("jov.DAT");
constexpr size_t kLarguraLogin = 12;

std::string Limpo(std::string_view linha) {
    return std::string(Aparado(BasGeral::TrocaCaracteresEspeciais(linha)));
}

// Writes bytes to an open file; false when they did not all go.
bool Grava(QFile& arquivo, std::string_view bytes) {
    return arquivo.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Removes the file of that name in the folder, whatever its letter case; false when it stays.
bool RemoveQualquerCaixa(const QString& pasta, const QString& nome) {
    const QString existente = AppFolder::ResolveUnder(pasta, nome);
    return !QFileInfo::exists(existente) || QFile::remove(existente);
}

// A finished temporary file takes its final name in the folder, replacing one of any case.
bool Renomeia(QTemporaryFile& temporario, const QString& pasta, const QString& nome) {
    if (!RemoveQualquerCaixa(pasta, nome)) return false;
    if (!temporario.rename(pasta + QLatin1Char('/') + nome)) return false;
    temporario.setAutoRemove(false);
    return true;
}

// A unique temporary file in a folder, holding the bytes given, closed.
std::unique_ptr<QTemporaryFile> Temporario(const QString& pasta, std::string_view bytes) {
    auto arquivo = std::make_unique<QTemporaryFile>(pasta + QStringLiteral("/jov_XXXXXX.tmp"));
    if (!arquivo->open() || !Grava(*arquivo, bytes) || !arquivo->flush()) return nullptr;
    arquivo->close();
    return arquivo;
}

class Reconstrucao {
  public:
    explicit Reconstrucao(QFile& saida)
        : k_(entrega::ConstantesIntegridade::Le()), soma_(k_), saida_(saida) {}

    void Linha(const std::string& linha, int64_t numero) {
        const std::string_view tipo = Colunas(linha, 1, 2);
        if (tipo == "00") {
            cpf_ = std::string(Colunas(linha, 9, 19));
            Registro(Limpo(linha) + std::string(10, ' ') + "XI512W", numero);
        } else if (tipo == "01") {
            const login::SenhaEntrega senha = SenhaDeclaracao(Colunas(linha, 9, 17), cpf_);
            if (senha.login.size() > kLarguraLogin) Falha(numero);
            mes_ = std::string(Colunas(linha, 7, 8));
            ano_ = std::string(Colunas(linha, 5, 6));
            const std::string codificada =
                senha.senha.empty() ? std::string() : BasGeral::CodificaSenha(senha.senha);
            std::string login = senha.login;
            login.resize(kLarguraLogin, ' ');
            Registro(Limpo(linha) + " " + codificada + login, numero);
        } else if (tipo == "99") {
            Trailer(linha, numero);
        } else {
            long long n = 0;
            if (NumeroInteiro(tipo, n) && ((n >= 8 && n <= 22) || n == 30 || n == 31))
                Registro(Limpo(linha), numero);
        }
    }

    // The values of the trailer, when there was one.
    const std::optional<entrega::ControleGeracao>& Controle() const { return controle_; }

  private:
    [[noreturn]] static void Falha(int64_t numero) { throw FalhaLinha(numero); }

    void Registro(std::string colunas, int64_t numero) {
        if (colunas.size() > entrega::kColunasRegistro) Falha(numero);
        colunas.resize(entrega::kColunasRegistro, ' ');
        const std::optional<std::string> codigo = BasGeral::CodigoControleRegistro(colunas, k_);
        if (!codigo) Falha(numero);
        soma_.Acrescenta(colunas);
        Escreve(colunas + *codigo + "\r\n");
    }

    void Trailer(const std::string& linha, int64_t numero) {
        // One reading of the clock for the trailer, the global number and jov.DAT.
        const QDateTime agora = Clock::Now();
        entrega::ControleGeracao c;
        c.hora = agora.toString(QStringLiteral("hh:mm:ss")).toStdString();
        c.data = agora.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
        const std::optional<std::string> controle = soma_.Numero(c.data, c.hora);
        if (!controle) Falha(numero);
        c.controle = *controle;
        c.digitos = entrega::ControleGeracao::DigitosDoControle(c.controle);
        c.mes = mes_;
        c.ano = ano_;
        c.cpf = std::string(Aparado(cpf_));
        Escreve(Limpo(linha) + std::string(8, ' ') + c.hora + c.data + c.controle + c.digitos +
                c.mes + c.ano + c.cpf + std::string(45, ' ') + "\r\n");
        controle_ = c;
    }

    void Escreve(const std::string& bytes) {
        if (!Grava(saida_, bytes)) throw ErroReconstrucao(entrega::kFalhaGravacao);
    }

    entrega::ConstantesIntegridade k_;
    entrega::SomaControleGlobal soma_;
    QFile& saida_;
    std::string cpf_, mes_, ano_;
    std::optional<entrega::ControleGeracao> controle_;
};

}  // namespace

void GeraArquivoEntrega(const QString& caminho, const QString& pastaArquivo) {
    const QString doc = AppFolder::Doc();
    AppFolder::MakeDataFolder(doc);
    QTemporaryFile reconstruido(doc + QStringLiteral("/ajovtemp_XXXXXX.txt"));
    if (!reconstruido.open()) throw ErroReconstrucao(entrega::kFalhaGravacao);
    std::optional<entrega::ControleGeracao> controle;
    {
        Reconstrucao reconstrucao(reconstruido);
        entrega::LeitorDeclaracao leitor(caminho, entrega::LeitorDeclaracao::Tipo::Texto);
        std::string linha;
        while (leitor.Proxima(linha)) reconstrucao.Linha(linha, leitor.Numero());
        controle = reconstrucao.Controle();
    }
    // A file without trailer is no delivery file: nothing is packed.
    if (!controle || !reconstruido.flush()) throw ErroReconstrucao(kFalhaEntrega);
    reconstruido.close();

    // In the documents folder: ajov.txt, then its archive.
    if (!Renomeia(reconstruido, doc, kDeclaracao)) throw ErroReconstrucao(entrega::kFalhaGravacao);
    const QString arquivoDoc = doc + QLatin1Char('/') + kArquivo;
    if (!RemoveQualquerCaixa(doc, kArquivo)) throw ErroReconstrucao(entrega::kFalhaGravacao);
    try {
        zip::GravaZip(arquivoDoc, {{kDeclaracao, doc + QLatin1Char('/') + kDeclaracao}},
                      Settings::SenhaArquivo().toLatin1());
    } catch (const zip::ZipErro&) {
        throw ErroReconstrucao(kFalhaEntrega);
    }

    // In the input folder: both files complete under temporary names first, then renamed.
    QFile pacote(arquivoDoc);
    if (!pacote.open(QIODevice::ReadOnly)) throw ErroReconstrucao(kFalhaEntrega);
    const QByteArray bytes = pacote.readAll();
    pacote.close();
    const std::unique_ptr<QTemporaryFile> arquivo =
        Temporario(pastaArquivo, std::string_view(bytes.constData(), size_t(bytes.size())));
    const std::unique_ptr<QTemporaryFile> dat =
        Temporario(pastaArquivo, controle->LinhaDat() + "\r\n");
    if (!arquivo || !dat || !Renomeia(*arquivo, pastaArquivo, kArquivo))
        throw ErroReconstrucao(entrega::kFalhaGravacao);
    if (!Renomeia(*dat, pastaArquivo, kControle)) {
        // An archive without its control file is not ready to be delivered.
        QFile::remove(pastaArquivo + QLatin1Char('/') + kArquivo);
        throw ErroReconstrucao(entrega::kFalhaGravacao);
    }
}

}  // namespace jov::analisador
