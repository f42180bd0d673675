/*
 * Builds the exits window as the shared operations window on the exits side.
 */
#include "JOV_Saidas.h"

namespace jov {

JOV_Saidas::JOV_Saidas(QWidget* parent) : JanelaOperacoes(LadoSaidas(), parent) {
    setObjectName(QStringLiteral("JOV_Saidas"));
}

}  // namespace jov
