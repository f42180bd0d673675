/*
 * Lets BasGeral callers set the main window's menus; each routine forwards directly to the
 * same-named method of JOV_mdi::Instance().
 */
#include "MenusPrincipal.h"

#include "JOV_mdi.h"

namespace BasGeral {

void HabilitaMenusJOV(bool ComMovimento) {
    jov::JOV_mdi::Instance().HabilitaMenusJOV(ComMovimento);
}

void DesabilitaMenusVerificacao() {
    jov::JOV_mdi::Instance().DesabilitaMenusVerificacao();
}

void DesabilitaMenusRestaura() {
    jov::JOV_mdi::Instance().DesabilitaMenusRestaura();
}

}  // namespace BasGeral
