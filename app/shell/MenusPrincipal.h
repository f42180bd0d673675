#pragma once
// The routines of the module BasGeral that set the main window's menus.

namespace BasGeral {

// The quadro items on for an open declaration; with movement also the entries, exits,
// Quadro 13, Quadros 19 and 20 and CS-JOV items, without it those five off.
void HabilitaMenusJOV(bool ComMovimento);
// The restricted state after a failed registration-table check.
void DesabilitaMenusVerificacao();
// The state after a restore: only help and exit remain.
void DesabilitaMenusRestaura();

}  // namespace BasGeral
