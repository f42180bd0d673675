#pragma once
// What the window "Gerar Arquivo" offers, read from the register of declarations: the
// responsible persons' CPFs, the months of one CPF, and the declarations of a CPF and month.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "GeracaoDisco.h"

namespace jov::entrega {

// The CPFs (11 digits, trimmed) of the live records, in the order of their first appearance.
QStringList CPFsDoRegistro();

// The months "mm/yyyy" of the CPF's live records, each once, none after the month of `hoje`,
// in the order found (the window's list sorts them as text).
QStringList MesesDoCPF(const QString& cpf, const QDate& hoje);

// The rows of the CPF's live declarations of the month ("mm/yyyy"), each marked or not.
std::vector<LinhaGera> LinhasDoMes(const QString& cpf, const QString& mesAno, bool marcadas);

}  // namespace jov::entrega
