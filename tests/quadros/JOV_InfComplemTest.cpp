// Quadro 21: credit boxes only with movement, the quantity boxes with their own limits, the
// COFINS box never used, and the refusal of an all-blank window.

#include "QuadroTeste.h"
#include "quadros/JOV_InfComplem.h"

namespace jov::test {
namespace {

using InfComplem = QuadroTeste<JOV_InfComplem>;

class InfComplemSemMovimento : public InfComplem {
  protected:
    // The register says the declaration has no movement, whatever the open state says.
    InfComplemSemMovimento() : InfComplem("N") {}
};

// jov_informacoes_comp in its field order: imposto a recolher, kWh, employees, COFINS, the
// three fixed-asset credits, the three use-and-consumption credits.

TEST_F(InfComplemSemMovimento, CreditBoxesAreClosedAndTheQuantitiesStillSave) {
    Abre();
    for (const char* nome : {"txtCredAtivoSul", "txtCredAtivoNorte", "txtCredAtivoEstado",
                             "txtCredUsoSul", "txtCredUsoNorte", "txtCredUsoEstado", "txtValConf"})
        EXPECT_FALSE(Caixa(nome)->isEnabled()) << nome;
    EXPECT_TRUE(Caixa("txtNumEmpreg")->isEnabled());

    // All blank: refused, the focus on the first box that can be typed.
    Digita("txtNumEmpreg", QStringLiteral("1"));
    QTest::keyClick(Caixa("txtNumEmpreg"), Qt::Key_Backspace);
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{JOV_InfComplem::kTelaVazia});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtNumEmpreg"));
    EXPECT_TRUE(Registros("jov_informacoes_comp").isEmpty());

    Preenche("txtNumEmpreg", QStringLiteral("0"), "txtKwhCons");
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(Registros("jov_informacoes_comp"), QStringList{QStringLiteral("||0|||||||")});
    EXPECT_FALSE(Pendente());
}

TEST_F(InfComplem, QuantityBoxesHaveTheirOwnLimitsAndFormat) {
    Abre();
    EXPECT_TRUE(Caixa("txtCredAtivoSul")->isEnabled());
    Preenche("txtNumEmpreg", QStringLiteral("12"), "txtKwhCons");
    EXPECT_EQ(Texto("txtNumEmpreg"), QStringLiteral("12"));
    Preenche("txtKwhCons", QStringLiteral("1234"), "txtNumEmpreg");
    EXPECT_EQ(Texto("txtKwhCons"), QStringLiteral("1.234"));
    EXPECT_TRUE(mensagens.Texts().isEmpty());

    Preenche("txtKwhCons", QStringLiteral("10000000"), "txtNumEmpreg");
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Valor ultrapassa limite máximo (9.999.999)")});
    EXPECT_EQ(Texto("txtKwhCons"), QStringLiteral("10000000"));
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtKwhCons"));
    mensagens.Clear();
    Preenche("txtKwhCons", QStringLiteral("2,5"), "txtNumEmpreg");
    EXPECT_EQ(Texto("txtKwhCons"), QStringLiteral("2"));

    // Seven typed characters reach beyond the limit only with seven digits.
    Preenche("txtNumEmpreg", QStringLiteral("9999999"), "txtKwhCons");
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Valor ultrapassa limite máximo (999.999)")});
    EXPECT_EQ(QApplication::focusWidget(), Caixa("txtNumEmpreg"));
    // The box allows seven typed characters.
    Digita("txtNumEmpreg", QStringLiteral("123456789"));
    EXPECT_EQ(Texto("txtNumEmpreg"), QStringLiteral("1234567"));
}

TEST_F(InfComplem, SaveByKeyWritesCofinsEmptyAndLeavesTheTaxFieldAlone) {
    GravaQuadro("jov_informacoes_comp", {{"val_imposto_recolher", "9"},
                                         {"val_confins_recolhid", "77"},
                                         {"qtd_energia_consum", "1234"},
                                         {"val_compra_uso_17", "10,5"}});
    Abre();
    EXPECT_EQ(Texto("txtKwhCons"), QStringLiteral("1.234"));
    EXPECT_EQ(Texto("txtCredUsoEstado"), QStringLiteral("10,50"));
    EXPECT_EQ(Texto("txtValConf"), QString());
    Preenche("txtCredAtivoSul", QStringLiteral("1234,5"), "txtNumEmpreg");
    Clica(janela->cmdConfirmar());
    EXPECT_EQ(Registros("jov_informacoes_comp"),
              QStringList{QStringLiteral("9|1234|||1234,5|||||10,5")});

    // Cancel shows the stored values again.
    Preenche("txtCredAtivoSul", QStringLiteral("1"), "txtNumEmpreg");
    Clica(janela->cmdCancelar());
    EXPECT_EQ(Texto("txtCredAtivoSul"), QStringLiteral("1.234,50"));
    EXPECT_FALSE(Pendente());
}

TEST_F(InfComplem, ClosingWithPendingEditsIsRefused) {
    Abre();
    Digita("txtNumEmpreg", QStringLiteral("3"));
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Favor confirmar/cancelar informações pendentes.")});
    EXPECT_TRUE(janela->isVisible());
}

}  // namespace
}  // namespace jov::test
