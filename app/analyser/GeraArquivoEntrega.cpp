/*
 * Rebuilds a plain declaration file, line by line, into delivery form and packs it. Reconstrucao
 * takes the lines in order. Header 00 keeps the CPF that each later record 01 needs for its login,
 * and record 01 keeps the month and year that the trailer repeats. Each kept record is padded to
 * kColunasRegistro, given its control code and added to the global sum, from which trailer 99 gets
 * the control number. Lines of other types (00, 01, 08-22, 30, 31 and 99 are kept) are dropped.
 * GeraArquivoEntrega writes ajov.txt and its archive in the documents folder, then copies the
 * archive and writes jov.DAT beside the input.
 */
#include "GeraArquivoEntrega.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <optional>

#include "Colunas.h"
#include "SenhaDeclaracao.h"
#include "core/TextoNumerico.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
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
// Width of the login field of record 01: a longer login fails the line, a shorter one is padded
// with blanks.
constexpr size_t kLarguraLogin = 12;

std::string Limpo(std::string_view linha) {
    return std::string(Aparado(BasGeral::TrocaCaracteresEspeciais(linha)));
}

// A file of the same name in another letter case would be taken for the new one: it goes, or
// the new one is not put in place (a folder of that name, say).
void RemoveOutrasCaixas(const QString& pasta, const QString& nome) {
    const QDir dir(pasta);
    for (const QString& existente :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The entry with exactly the new name is left alone; only its other letter-case forms are
        // removed.
        if (existente == nome || existente.compare(nome, Qt::CaseInsensitive) != 0) continue;
        const QString caminho = dir.filePath(existente);
        if (::unlink(QFile::encodeName(caminho).constData()) != 0)
            throw FalhaArquivo(caminho, errno);
    }
}

// A file that could not be written: the delivery writer's disk message, then which and why.
ErroReconstrucao FalhaDisco(const QString& texto) {
    return ErroReconstrucao(entrega::kFalhaGravacao + QLatin1Char('\n') + texto);
}

class Reconstrucao {
  public:
    explicit Reconstrucao(ArquivoNovo& saida)
        : k_(entrega::ConstantesIntegridade::Le()), soma_(k_), saida_(saida) {}

    void Linha(const std::string& linha, int64_t numero) {
        const std::string_view tipo = Colunas(linha, 1, 2);
        if (tipo == "00") {
            // The header's columns 9-19, kept untrimmed for the logins of the records 01 and
            // trimmed only in the trailer.
            cpf_ = std::string(Colunas(linha, 9, 19));
            Registro(Limpo(linha) + std::string(10, ' ') + "XI512W", numero);
        } else if (tipo == "01") {
            // Columns 9-17 of record 01 are its registration.
            const login::SenhaEntrega senha = SenhaDeclaracao(Colunas(linha, 9, 17), cpf_);
            // Falha never returns, so the resize below only pads and never cuts a login.
            if (senha.login.size() > kLarguraLogin) Falha(numero);
            mes_ = std::string(Colunas(linha, 7, 8));
            ano_ = std::string(Colunas(linha, 5, 6));
            // An empty password stays empty instead of being encoded.
            const std::string codificada =
                senha.senha.empty() ? std::string() : BasGeral::CodificaSenha(senha.senha);
            std::string login = senha.login;
            login.resize(kLarguraLogin, ' ');
            // Cleaned line, one blank, the encoded password, then the 12-column login; Registro
            // refuses the whole if it exceeds the record width.
            Registro(Limpo(linha) + " " + codificada + login, numero);
        } else if (tipo == "99") {
            Trailer(linha, numero);
        } else {
            long long n = 0;
            // A type that is no integer, or is outside 8-22, 30 and 31, is dropped without any
            // fault.
            if (NumeroInteiro(tipo, n) && ((n >= 8 && n <= 22) || n == 30 || n == 31))
                Registro(Limpo(linha), numero);
        }
    }

    // The values of the trailer, when there was one.
    const std::optional<entrega::ControleGeracao>& Controle() const { return controle_; }

  private:
    [[noreturn]] static void Falha(int64_t numero) { throw FalhaLinha(numero); }

    void Registro(std::string colunas, int64_t numero) {
        // A record that is too wide fails its line instead of being cut; a shorter one is padded
        // with blanks, so the code and the global sum always see exactly kColunasRegistro columns.
        if (colunas.size() > entrega::kColunasRegistro) Falha(numero);
        colunas.resize(entrega::kColunasRegistro, ' ');
        const std::optional<std::string> codigo = BasGeral::CodigoControleRegistro(colunas, k_);
        if (!codigo) Falha(numero);
        // The sum must take every record before the trailer, since Numero builds the control
        // number from all records added so far.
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
        // Cleaned trailer, 8 blanks, hh:mm:ss, dd/MM/yyyy, control number, its digits, month,
        // year, trimmed CPF and 45 blanks; the trailer skips Registro, so it gets no width check
        // or line code.
        Escreve(Limpo(linha) + std::string(8, ' ') + c.hora + c.data + c.controle + c.digitos +
                c.mes + c.ano + c.cpf + std::string(45, ' ') + "\r\n");
        // When the file has several trailers, the last one's values are kept.
        controle_ = c;
    }

    void Escreve(const std::string& bytes) { saida_.Escreve(bytes); }

    entrega::ConstantesIntegridade k_;
    entrega::SomaControleGlobal soma_;
    ArquivoNovo& saida_;
    std::string cpf_, mes_, ano_;
    std::optional<entrega::ControleGeracao> controle_;
};

}  // namespace

void GeraArquivoEntrega(const QString& caminho, const QString& pastaArquivo) {
    const QString doc = AppFolder::Doc();
    AppFolder::MakeDataFolder(doc);
    const QString declaracaoDoc = doc + QLatin1Char('/') + kDeclaracao;
    const QString arquivoDoc = doc + QLatin1Char('/') + kArquivo;
    std::optional<entrega::ControleGeracao> controle;
    try {
        // In the documents folder: ajov.txt, then its archive, each replacing the earlier one
        // only when complete.
        {
            // The inner scope ends the rebuild and the reader before the rebuilt file is closed
            // and put in place.
            ArquivoNovo reconstruido(declaracaoDoc);
            {
                Reconstrucao reconstrucao(reconstruido);
                entrega::LeitorDeclaracao leitor(caminho, entrega::LeitorDeclaracao::Tipo::Texto);
                std::string linha;
                while (leitor.Proxima(linha)) reconstrucao.Linha(linha, leitor.Numero());
                controle = reconstrucao.Controle();
            }
            // A file without trailer is no delivery file: nothing is packed.
            if (!controle) throw ErroReconstrucao(kFalhaEntrega);
            // Other letter-case forms are removed only once the new file is complete, just before
            // it takes its place.
            reconstruido.Fecha();
            RemoveOutrasCaixas(doc, kDeclaracao);
            reconstruido.Conclui();
        }
        RemoveOutrasCaixas(doc, kArquivo);
        try {
            zip::GravaZip(arquivoDoc, {{kDeclaracao, declaracaoDoc}},
                          Settings::SenhaArquivo().toLatin1(), zip::Existente::Substitui);
        } catch (const zip::ZipErro& e) {
            // A destination error is a disk failure, shown as critical; any other archive error
            // becomes the general delivery failure.
            if (e.tipo() == zip::ZipErro::Tipo::Destino) throw FalhaDisco(e.texto());
            throw ErroReconstrucao(kFalhaEntrega);
        }

        // In the input folder: both files complete under temporary names first, then renamed.
        ArquivoNovo arquivo(pastaArquivo + QLatin1Char('/') + kArquivo);
        // The input folder gets a copy of the archive just built, not a second packing.
        CopiaPara(arquivoDoc, arquivo);
        arquivo.Fecha();
        ArquivoNovo dat(pastaArquivo + QLatin1Char('/') + kControle);
        dat.Escreve(controle->LinhaDat() + "\r\n");
        dat.Fecha();
        // Letter-case forms are removed in the input folder only after both new files are closed.
        RemoveOutrasCaixas(pastaArquivo, kArquivo);
        RemoveOutrasCaixas(pastaArquivo, kControle);
        // The archive is put in place first; if jov.DAT then fails, the archive is removed again
        // so neither stands alone.
        arquivo.Conclui();
        try {
            dat.Conclui();
        } catch (const FalhaArquivo&) {
            // An archive without its control file is not ready to be delivered.
            QFile::remove(arquivo.Destino());
            throw;
        }
    } catch (const FalhaArquivo& e) {
        // A file failure at any step reaches the caller as the disk message followed by the file
        // and its cause.
        throw FalhaDisco(e.Texto());
    }
}

}  // namespace jov::analisador
