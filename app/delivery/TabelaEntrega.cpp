/*
 * Opens one table file on a cursor of its own, found either in a registration's folder or among
 * the generic tables. The table stays open until the object is destroyed. Primeiro and Proximo
 * find records through the keyed search helpers, while ParaCada visits every record not marked
 * deleted. Le reads the current record only, so it must follow a successful find or run inside a
 * visit.
 */
#include "TabelaEntrega.h"

#include <QFileInfo>

#include "core/platform/AppFolder.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "declfile/ErroEntrega.h"
#include "declfile/LinhaRegistro.h"

namespace jov::entrega {

TabelaEntrega::TabelaEntrega(const QString& caminho, const QString& nome)
    : cursor_(std::make_unique<velmor::Velmor>()) {
    // The error names the table by its display name, not by its resolved path.
    if (!QFileInfo(caminho).isFile())
        throw ErroEntrega(QStringLiteral("Tabela não encontrada: %1").arg(nome));
    cursor_->StartDb(CaminhoMotor(caminho));
}

TabelaEntrega TabelaEntrega::DaInscricao(const std::string& inscricao, const char* tabela) {
    const QString numero = QString::fromLatin1(inscricao);
    const QString nome = numero + QStringLiteral("\\") + QString::fromLatin1(tabela) + ".vlm";
    // A registration that cannot serve as a folder name is reported as a missing table.
    if (!BasVelmor::InscricaoServeDePasta(numero))
        throw ErroEntrega(QStringLiteral("Tabela não encontrada: %1").arg(nome));
    return TabelaEntrega(AppFolder::ResolveUnder(BasVelmor::PastaInscricao(numero),
                                                 QString::fromLatin1(tabela) + ".vlm"),
                         nome);
}

TabelaEntrega TabelaEntrega::Generica(const char* tabela) {
    const QString nome =
        QStringLiteral("tabelas_genericas\\") + QString::fromLatin1(tabela) + ".vlm";
    return TabelaEntrega(AppFolder::Resolve(nome), nome);
}

TabelaEntrega::~TabelaEntrega() {
    // A moved-from object holds a null cursor, hence the check; a database that is not open is not
    // stopped.
    if (cursor_ && cursor_->DBOpen) cursor_->StopDb();
}

bool TabelaEntrega::Primeiro(const std::vector<std::string>& campos,
                             const std::vector<std::string>& valores) {
    // An empty table gives false without searching.
    return !Vazia() && BasVelmor::SuperFind(*cursor_, campos, valores);
}

bool TabelaEntrega::Proximo(const std::vector<std::string>& campos,
                            const std::vector<std::string>& valores) {
    return BasVelmor::SuperFindNext(*cursor_, campos, valores);
}

void TabelaEntrega::ParaCada(const std::function<void()>& visita) {
    // The count is taken once and bounds the walk, which also stops early at end of file.
    const int32_t total = cursor_->RecordCount();
    if (total == 0) return;
    cursor_->MoveFirst();
    for (int32_t i = 0; i < total; ++i) {
        if (!cursor_->Deleted) visita();
        if (cursor_->EOF_) break;
        cursor_->MoveNext();
    }
}

std::string TabelaEntrega::Le(std::string_view campo) const {
    // Surrounding blanks are trimmed from the field's text.
    return std::string(SemBrancos(velmor::ToText(cursor_->Field(campo))));
}

}  // namespace jov::entrega
