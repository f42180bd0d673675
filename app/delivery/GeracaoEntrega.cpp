/*
 * Builds one delivery file in memory through SaidaArquivo. The constructor reads the archive
 * password and the integrity constants and writes record 00; AcrescentaDeclaracao appends each
 * declaration's records; Conclui derives the trailer from the running sum and one clock reading,
 * then writes the password-protected archive and jov.dat into the folder. The flags estragada_ and
 * controle_ refuse further declarations after a failed append or once finishing has begun, and
 * refuse a second Conclui.
 */
#include "GeracaoEntrega.h"

#include <QFile>

#include "RegistrosDeclaracao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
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

// A missing or empty setting throws, naming the settings file and the key; the text is passed to
// the archive as Windows-1252 bytes.
QByteArray SenhaArquivo() {
    const std::optional<QString> senha = Settings::Find(Settings::kSenhaArquivo);
    if (!senha || senha->isEmpty())
        throw ErroEntrega(QStringLiteral("Configuração ausente ou inválida em %1: %2")
                              .arg(Settings::kFileName, Settings::kSenhaArquivo));
    const std::string bytes = ToCp1252(*senha);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// Members start in declaration order, so the password is read before the integrity constants.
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
    // The flag is cleared only after both writers return, so any exception out of them, not only
    // CampoInvalido, leaves the file spoiled.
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
    // The last declaration's reference supplies the trailer's month and year.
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
    // The control number comes from the running sum of everything written, combined with the same
    // date and time placed in the trailer.
    c.controle = saida_->Soma().Numero(c.data, c.hora).value();
    c.digitos = ControleGeracao::DigitosDoControle(c.controle);
    // From a reference such as "202403": month substr(4,2) = "03", year substr(2,2) = "24".
    c.mes = ultimaReferencia_.substr(4, 2);
    c.ano = ultimaReferencia_.substr(2, 2);
    c.cpf = cpf_;
    saida_->EscreveTrailer(c.Trailer(quantidade_));
    // Set before any file is written, so even a failed Conclui leaves the object finished and a
    // second call throws.
    controle_ = c;
    JOV_Progresso::AvancaBarra();

    // The declaration file goes into the archive straight from memory: its text, unencrypted,
    // is never left on the disk.
    const QString arquivo = AppFolder::ResolveUnder(pastaEntrega, kNomeArquivoEntrega);
    // An earlier archive in the folder is removed first; if it cannot be, nothing is written.
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) {
        Falha(kFalhaGravacao);
        return false;
    }
    try {
        zip::GravaZip(arquivo, {{kNomeDeclaracao, QString(), saida_->Texto()}}, senhaArquivo_);
    } catch (const zip::ZipErro& e) {
        // The system's message, then which file and why.
        Falha(e.tipo() == zip::ZipErro::Tipo::Destino
                  ? kFalhaGravacao + QLatin1Char('\n') + e.texto()
                  : kFalhaCompactacao);
        return false;
    }

    try {
        GravaArquivoInteiro(AppFolder::ResolveUnder(pastaEntrega, kNomeControle),
                            c.LinhaDat() + "\r\n");
    } catch (const FalhaArquivo& e) {
        // An archive without its control file is not ready to be delivered.
        QFile::remove(arquivo);
        Falha(kFalhaGravacao + QLatin1Char('\n') + e.Texto());
        return false;
    }
    return true;
}

}  // namespace jov::entrega
