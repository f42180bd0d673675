/*
 * Opens tables on engine controls: converts paths to the engine's encoding, opens on the caller's
 * control or a private one, and closes without letting a failure escape.
 */
#include "CaminhoMotor.h"

#include <QFile>

namespace jov {

std::string CaminhoMotor(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

TabelaAberta::TabelaAberta(velmor::Velmor& cursor, const QString& path) : cursor_(&cursor) {
    // The caller's control is busy, so a fresh one from CreateObject, owned by proprio_, takes the
    // table and the caller's table stays current.
    if (cursor.DBOpen) {
        proprio_ = velmor::CreateObject(velmor::kClassId);
        cursor_ = proprio_.get();
    }
    cursor_->StartDb(CaminhoMotor(path));
}

TabelaAberta::~TabelaAberta() {
    if (cursor_->DBOpen) cursor_->StopDb();
}

bool TabelaLegivel(velmor::Velmor& cursor, const QString& path) {
    try {
        TabelaAberta tabela(cursor, path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FechaSemFalha(velmor::Velmor& cursor) noexcept {
    try {
        if (cursor.DBOpen) cursor.StopDb();
    } catch (...) {
    }
}

}  // namespace jov
