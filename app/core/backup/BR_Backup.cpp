#include <QFileInfo>
#include <exception>

#include "../zip/GravaZip.h"
#include "BasBackup.h"
#include "ConjuntoBackup.h"
#include "MensagensBackup.h"
#include "TesteGravacao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/Esquemas.h"

namespace BasBackup {
namespace {

QByteArray SenhaArquivo() {
    return QByteArray::fromStdString(jov::ToCp1252(jov::Settings::SenhaBackup()));
}

// One archive of the set. False after its message (the name taken, or the destination that
// could not be written); any other failure reaches the caller.
bool GravaArquivo(const QString& pastaConjunto, const QString& nome,
                  const std::vector<jov::zip::MembroNovo>& membros, const QByteArray& senha) {
    const QString caminho = jov::AppFolder::ResolveUnder(pastaConjunto, nome);
    if (QFileInfo::exists(caminho)) {
        MostraFalha(BR04(nome), kTituloBackup);
        return false;
    }
    try {
        jov::zip::GravaZip(caminho, membros, senha);
    } catch (const jov::zip::ZipErro& e) {
        if (e.tipo() != jov::zip::ZipErro::Tipo::Destino) throw;
        MostraFalha(BR05() + QLatin1Char('\n') + e.texto(), kTituloBackup);
        return false;
    }
    return true;
}

// The registration's tables under their numbers. A missing table leaves its member out, but
// the last one must be there: an archive without it is not a registration's.
std::vector<jov::zip::MembroNovo> MembrosDaInscricao(const QString& inscricao) {
    const QString pasta = BasVelmor::PastaInscricao(inscricao);
    std::vector<jov::zip::MembroNovo> membros;
    for (size_t i = 0; i < kTabelasNumeradas.size(); ++i) {
        const QString tabela = jov::AppFolder::ResolveUnder(
            pasta, QString::fromLatin1(kTabelasNumeradas[i]) + QStringLiteral(".vlm"));
        if (!QFileInfo(tabela).isFile()) {
            if (i + 1 == kTabelasNumeradas.size())
                throw velmor::VelmorError(velmor::err::FileNotFound,
                                          "File not found: " + std::string(kTabelasNumeradas[i]));
            continue;
        }
        membros.push_back({NomeMembro(static_cast<int>(i) + 1), tabela});
    }
    return membros;
}

}  // namespace

bool BR_Backup(const QString& pastaConjunto, bool responsaveis, const QStringList& inscricoes) {
    try {
        const Gravacao teste = TesteGravacao(pastaConjunto);
        if (teste != Gravacao::Ok) {
            MostraFalha(MensagemGravacao(teste), kTituloBackup);
            return false;
        }
        const QByteArray senha = SenhaArquivo();
        if (!GravaArquivo(pastaConjunto, kArquivoJov,
                          {{kMembroJov, jov::AppFolder::Resolve(kTabelaRegistro)}}, senha))
            return false;
        if (responsaveis &&
            !GravaArquivo(pastaConjunto, kArquivoResp,
                          {{kMembroResp, jov::AppFolder::Resolve(kTabelaResp)}}, senha))
            return false;
        // The registrations' archives carry no password.
        for (const QString& inscricao : inscricoes)
            if (!GravaArquivo(pastaConjunto, ArquivoInscricao(inscricao),
                              MembrosDaInscricao(inscricao), {}))
                return false;
        return true;
    } catch (...) {
        MostraFalha(BR01(jov::NumeroDaFalha(std::current_exception())) +
                        jov::ArquivoDaFalha(std::current_exception()),
                    kTituloBackup);
        return false;
    }
}

}  // namespace BasBackup
