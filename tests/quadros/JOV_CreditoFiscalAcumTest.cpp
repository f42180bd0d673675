// Quadros 19 and 20: nineteen amounts kept as typed, like-named boxes in their own fields.

#include "QuadroTeste.h"
#include "quadros/JOV_CreditoFiscalAcum.h"

namespace jov::test {
namespace {

using CreditoFiscalAcum = QuadroTeste<JOV_CreditoFiscalAcum>;

TEST_F(CreditoFiscalAcum, TheTwoPreviousBalancesGoToTheirOwnFields) {
    Abre();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Crédito Fiscal Acumulado (Quadros 19 e 20)"));
    Clica(janela->cmdConfirmar());
    EXPECT_TRUE(Registros("jov_credito_fiscal_diversos").isEmpty());

    Preenche("txtcred_saldo_exp_ant", QStringLiteral("1"), "txtsaldo_ant_div");
    Clica(janela->cmdConfirmar());
    // Fields: the ten of Quadro 20, then the nine of Quadro 19.
    EXPECT_EQ(Registros("jov_credito_fiscal_diversos"),
              QStringList{QStringLiteral("||||||||||1||||||||")});
    Preenche("txtsaldo_ant_div", QStringLiteral("2"), "txtcred_autuacao_fiscal");
    // The box without its own key handling behaves like the others.
    Digita("txtcred_autuacao_fiscal", QStringLiteral("3"));
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(Registros("jov_credito_fiscal_diversos"),
              QStringList{QStringLiteral("2||||||||||1||||||||3")});

    Preenche("txtcred_autuacao_fiscal", QString(), "txtcred_terceiros");
    ASSERT_TRUE(Pendente());
    Clica(janela->cmdCancelar());
    EXPECT_EQ(Texto("txtcred_autuacao_fiscal"), QStringLiteral("3,00"));
}

}  // namespace
}  // namespace jov::test
