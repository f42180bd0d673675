/*
 * Builds the entries window as the shared operations window on the entries side.
 */
#include "JOV_Entradas.h"

namespace jov {

JOV_Entradas::JOV_Entradas(QWidget* parent) : JanelaOperacoes(LadoEntradas(), parent) {
    setObjectName(QStringLiteral("JOV_Entradas"));
}

}  // namespace jov
