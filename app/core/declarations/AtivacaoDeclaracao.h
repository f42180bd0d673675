#pragma once
// Making a declaration the working declaration, and what a change in Quadro 01 does to the
// open declaration: the working-declaration state, the second toolbar and the main window's
// menus. The main window is reached through MenusDeclaracao.

#include <QString>

#include "MenusDeclaracao.h"
#include "RegistroJOV.h"
#include "Velmor.h"
#include "core/gravacao/TransacaoGravacao.h"

namespace jov {

// Which captions the entries and exits items get.
enum class CasoLegenda { Criada, AbertaDigitacao, AbertaOutroModo };
const LegendasEntradasSaidas& Legendas(CasoLegenda caso);

// Quadro 12 (stock) is due for a closing or a change of condition, and in the inventory month
// of the year: December before 2001, none in 2001, February after it.
bool Quadro12Devido(const QString& referencia, bool baixa, bool mudancaCondicao);

// Closing Quadro 01 after a creation (AtivaJOVNova): the stored declaration becomes the
// working declaration. vlmCadJov has the register open.
void AtivaJOVNova(MenusDeclaracao& principal, velmor::Velmor& vlmCadJov,
                  const DadosQuadro01& dados);

// The choice of the open window becomes the working declaration. vlmSelecao has the register
// open; modo is the mode the window shows.
void AbreDeclaracao(MenusDeclaracao& principal, velmor::Velmor& vlmSelecao,
                    const QString& inscricao, const QString& referencia, const QString& consolidada,
                    const QString& modo);

// A change confirmed in Quadro 01 for the working declaration: Quadro 12 by the new motive,
// the menus by the movement, and the data that no longer apply removed within the change's save.
void AplicaMudanca(MenusDeclaracao& principal, const DadosQuadro01& dados,
                   TransacaoGravacao& transacao);

}  // namespace jov
