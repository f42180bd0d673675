#include "GeracaoEntrega.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include "RegistrosDeclaracao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/zip/GravaZip.h"
#include "declfile/ErroEntrega.h"

namespace jov::entrega {
namespace {

// The message of a value that cannot be written, naming where it is.
ErroEntrega Invalido(const QString& onde, const CampoInvalido& e) {
    return ErroEntrega(QStringLiteral("O arquivo de entrega não foi gerado: %1, registro %2, "
                                      "campo %3: %4.")
                           .arg(onde, QString::fromStdString(e.tipo),
                                QString::fromStdString(e.campo), QString::fromStdString(e.motivo)));
}

QByteArray SenhaArquivo() {
    const std::optional<QString> senha = Settings::Find(Settings::kSenhaArquivo);
    if (!senha || senha->isEmpty())
        throw ErroEntrega(QStringLiteral("Configuração ausente ou inválida em %1: %2")
                              .arg(Settings::kFileName, Settings::kSenhaArquivo));
    const std::string bytes = ToCp1252(*senha);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

GeracaoEntrega::GeracaoEntrega(std::string cpf)
    : cpf_(std::move(cpf)),
      senhaArquivo_(SenhaArquivo()),
      saida_(std::make_unique<SaidaArquivo>(ConstantesIntegridade::Le())) {
    try {
        EscreveRegistro00(*saida_, cpf_);
    } catch (const CampoInvalido& e) {
        throw Invalido(QStringLiteral("CPF ") + FromCp1252(cpf_), e);
    }
}

GeracaoEntrega::~GeracaoEntrega() = default;

void GeracaoEntrega::AcrescentaDeclaracao(const DeclaracaoEntrega& declaracao) {
    if (estragada_ || controle_)
        throw ErroEntrega(
            QStringLiteral("O arquivo de entrega não pode mais receber declarações."));
    estragada_ = true;
    EstadoDeclaracao estado;
    try {
        EscreveRegistros01a12(*saida_, declaracao, cpf_, estado);
        EscreveRegistros13a31(*saida_, declaracao, cpf_, estado);
    } catch (const CampoInvalido& e) {
        throw Invalido(QStringLiteral("inscrição ") + FromCp1252(declaracao.inscricao), e);
    }
    estragada_ = false;
    ++quantidade_;
    ultimaReferencia_ = declaracao.referencia;
}

void GeracaoEntrega::Falha(const QString& texto) const {
    MessageService::Show({MessageService::kTitle, MsgIcon::Critical, texto, MsgButtons::Ok});
}

bool GeracaoEntrega::Conclui(const QString& pastaEntrega) {
    if (estragada_ || controle_ || quantidade_ == 0)
        throw ErroEntrega(QStringLiteral("O arquivo de entrega não tem declarações a entregar."));
    // One reading of the clock for the trailer, the global number and jov.dat.
    const QDateTime agora = Clock::Now();
    ControleGeracao c;
    c.hora = agora.toString(QStringLiteral("hh:mm:ss")).toStdString();
    c.data = agora.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    c.controle = saida_->Soma().Numero(c.data, c.hora).value();
    c.digitos = ControleGeracao::DigitosDoControle(c.controle);
    c.mes = ultimaReferencia_.substr(4, 2);
    c.ano = ultimaReferencia_.substr(2, 2);
    c.cpf = cpf_;
    saida_->EscreveTrailer(c.Trailer(quantidade_));
    controle_ = c;
    JOV_Progresso::AvancaBarra();

    // The declaration file goes to the archive from a temporary file of its own in doc,
    // removed whatever the outcome.
    AppFolder::MakeDataFolder(AppFolder::Doc());
    QTemporaryFile declaracao(AppFolder::Doc() + QStringLiteral("/Ajov_XXXXXX.tmp"));
    const std::string& texto = saida_->Texto();
    if (!declaracao.open() ||
        declaracao.write(texto.data(), static_cast<qint64>(texto.size())) !=
            static_cast<qint64>(texto.size()) ||
        !declaracao.flush()) {
        Falha(kFalhaCompactacao);
        return false;
    }
    declaracao.close();

    const QString arquivo = AppFolder::ResolveUnder(pastaEntrega, kNomeArquivoEntrega);
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) {
        Falha(kFalhaGravacao);
        return false;
    }
    try {
        zip::GravaZip(arquivo, {{kNomeDeclaracao, declaracao.fileName()}}, senhaArquivo_);
    } catch (const zip::ZipErro& e) {
        Falha(e.tipo() == zip::ZipErro::Tipo::Destino ? kFalhaGravacao : kFalhaCompactacao);
        return false;
    }

    QSaveFile dat(AppFolder::ResolveUnder(pastaEntrega, kNomeControle));
    const std::string linha = c.LinhaDat() + "\r\n";
    if (!dat.open(QIODevice::WriteOnly) ||
        dat.write(linha.data(), static_cast<qint64>(linha.size())) !=
            static_cast<qint64>(linha.size()) ||
        !dat.commit()) {
        QFile::remove(arquivo);
        Falha(kFalhaGravacao);
        return false;
    }
    AppFolder::ProtectDataFile(arquivo);
    AppFolder::ProtectDataFile(dat.fileName());
    return true;
}

}  // namespace jov::entrega
