#pragma once
// The lists of the open and delete window, read from the register of declarations on the
// window's cursor (the register open on it).

#include <QString>
#include <QStringList>
#include <vector>

#include "Velmor.h"

namespace jov::selecao {

struct Empresa {
    QString texto;     // company name, " - ", registration
    qlonglong numero;  // the registration as a whole number
};

// Closes the register, sorts it on the registration (which also drops the records flagged
// deleted) and opens it again; an empty register is left as it is. A register another cursor
// holds open stays unsorted: the lists do not depend on the file's order.
void OrdenaRegistro(velmor::Velmor& vlmSelecao);

// One entry per registration, under the company name of its latest declaration.
std::vector<Empresa> Empresas(velmor::Velmor& vlmSelecao);
// The distinct years and the distinct months of a year of the registration's declarations.
QStringList Anos(velmor::Velmor& vlmSelecao, const QString& inscricao);
QStringList Meses(velmor::Velmor& vlmSelecao, const QString& inscricao, const QString& ano);

struct Declaracao {
    QString consolidada;  // "S" or "N"
    QString modo;         // "Digitação" or "Importação"
};
// The registration's declarations of a reference period, in register order.
std::vector<Declaracao> DoMes(velmor::Velmor& vlmSelecao, const QString& inscricao,
                              const QString& referencia);

}  // namespace jov::selecao
