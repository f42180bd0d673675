// The entries and exits windows' links to Quadro 13, driven as a user drives them: the split
// and detail windows opening from stored lines and from the buttons, what an emptied line takes
// out of Quadro 13, and the buttons' states.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "DeclaracaoImportadaTeste.h"
#include "JanelaTeste.h"
#include "deductible/ConsistenciaQuadro13.h"
#include "deductible/JOV_Quadro13Entradas.h"
#include "deductible/JanelaDetalheQuadro13.h"
#include "deductible/Quadro13Teste.h"
#include "entries_exits/LigacoesQuadro13.h"
#include "support/ModalAnswer.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

using quadro13::JanelaDetalheQuadro13;
using quadro13::JOV_Quadro13Entradas;

const char* const kLinhas = "jov_val_dedutiveis";
const char* const kDetalheDig = "jov_detalhe_val_dedutiveis_dig";

// The next Quadro 13 window is answered by `acao`; one the action leaves open (a refused
// confirm) is ended, so that a failing step fails the test instead of blocking it. Each
// opening is counted; once the test is over the answer does nothing.
template <typename Janela>
void Responde(const std::shared_ptr<int>& aberturas, std::function<void(Janela*)> acao) {
    AnswerNextModal<Janela>([vivo = std::weak_ptr<int>(aberturas), acao](Janela* j) {
        const std::shared_ptr<int> contagem = vivo.lock();
        if (!contagem) return;
        ++*contagem;
        acao(j);
        if (j->isVisible()) j->done(QDialog::Rejected);
    });
}

// Types into a box of a detail window as the user does.
void Preenche(quadro13::CaixaValor* caixa, const char* texto) {
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

template <typename Janela, typename Base>
class LigacoesTeste : public JanelaTeste<Janela, Base> {
  protected:
    // Leaves the current row and gives the window back the focus a modal window took.
    void Sai() {
        this->SaiDaLinha();
        QApplication::setActiveWindow(this->janela.get());
    }
    void Clica(QPushButton* botao) {
        ASSERT_TRUE(botao->isEnabled());
        botao->click();
        QApplication::setActiveWindow(this->janela.get());
    }
    LigacoesQuadro13& Q13() { return *this->janela->quadro13(); }
    // The Quadro 13 totals as the totals window shows them: the side's stored row.
    static quadro13::CaixasTotais CaixasDoLado(const QString& lado) {
        for (const QString& r : Base::Registros(kLinhas)) {
            const QStringList c = r.split('|');
            if (c.value(0) == lado) return {c[1], c[3], c[2], c[4], c[5], c[6]};
        }
        return {};
    }
    // Shared with the answers still waiting when a test ends.
    std::shared_ptr<int> aberturas = std::make_shared<int>(0);
};

using Entradas = LigacoesTeste<JOV_Entradas, Quadro13Teste>;
using Saidas = LigacoesTeste<JOV_Saidas, Quadro13Teste>;

// A split answered with its two parts.
void Divide(const std::shared_ptr<int>& aberturas, const char* compras,
            const char* transferencias) {
    Responde<JOV_Quadro13Entradas>(aberturas, [=](JOV_Quadro13Entradas* j) {
        j->txt_valor1()->setText(compras);
        j->txt_valor2()->setText(transferencias);
        j->cmdConfirmar()->click();
    });
}

// An Outras detail answered with (item, column 0 base / 1 isentas / 2 outras, amount).
struct ItemDetalhado {
    int item, coluna;
    const char* valor;
};
void Detalha(const std::shared_ptr<int>& aberturas, std::vector<ItemDetalhado> itens) {
    Responde<JanelaDetalheQuadro13>(aberturas, [itens](JanelaDetalheQuadro13* j) {
        for (const ItemDetalhado& i : itens)
            Preenche(i.coluna == 0   ? j->txtBaseCalcItem(i.item)
                     : i.coluna == 1 ? j->txtIsentasntribItem(i.item)
                                     : j->txtOutrasItem(i.item),
                     i.valor);
        j->cmdConfirmar()->click();
    });
}

TEST_F(Entradas, AStoredAtivoLineOpensTheSplitAndEmptiedItTakesTheSplitOut) {
    Escolhe("do Estado (Zanti)");
    QString titulo;
    Responde<JOV_Quadro13Entradas>(aberturas, [&](JOV_Quadro13Entradas* j) {
        titulo = j->windowTitle() + "|" + j->lblTitulo()->text();
        j->txt_valor1()->setText("700,00");
        j->txt_valor2()->setText("300,00");
        j->cmdConfirmar()->click();
    });
    DigitaLinha(7, {"1000", "1000", "", ""});
    Sai();
    EXPECT_EQ(*aberturas, 1);
    EXPECT_EQ(titulo, "Ativo Imobilizado|Do Total de 1.000,00 Informe:");
    EXPECT_EQ(Q13().val_total(), Amount::orZero(u"1000"));
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("E", {"700", "", "300", "", "", "", "1000"})});

    // Emptied, the line's split leaves the row (zero parts stored empty), and no window opens.
    DigitaLinha(7, {"", "", "-", "-"});
    Sai();
    EXPECT_EQ(*aberturas, 1);
    EXPECT_EQ(Brutos(kLinhas), std::vector<std::string>{Lado_("E", {"", "", "", "", "", "", ""})});
    EXPECT_FALSE(Q13().cmdAtivo()->isEnabled());
}

TEST_F(Entradas, TheAtivoButtonOnItsOwnLineTypedAndNotStoredStoresItBeforeTheSplitOpens) {
    Escolhe("do Estado (Zanti)");
    Responde<JOV_Quadro13Entradas>(aberturas, [](JOV_Quadro13Entradas* j) { j->reject(); });
    DigitaLinha(7, {"100", "100", "", ""});
    Sai();
    ASSERT_EQ(*aberturas, 1);

    // Back on the line, the amounts changed and not left: the split opens once, on the
    // amounts stored.
    janela->gradeOperacoes()->setCurrentCell(6, 2);
    ASSERT_TRUE(Q13().cmdAtivo()->isEnabled());
    DigitaLinha(7, {"250", "250", "-", "-"});
    ASSERT_TRUE(janela->gradeOperacoes()->isPending());
    QString titulo;
    Responde<JOV_Quadro13Entradas>(aberturas, [&](JOV_Quadro13Entradas* j) {
        titulo = j->lblTitulo()->text();
        j->reject();
    });
    Clica(Q13().cmdAtivo());
    SettlePendingAnswers();
    EXPECT_EQ(*aberturas, 2);
    EXPECT_FALSE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(janela->modo()->CelulaOperacao(7, 1), "250");
    EXPECT_EQ(titulo, "Do Total de 250,00 Informe:");
}

TEST_F(Entradas, ATableThatCannotBeReadIsReportedAndTheLineKeepsItsSplit) {
    Escolhe("do Estado (Zanti)");
    Divide(aberturas, "600,00", "400,00");
    DigitaLinha(7, {"1000", "1000", "", ""});
    Sai();
    ASSERT_EQ(*aberturas, 1);
    DanificaAssinatura(Caminho(kLinhas));
    const std::string danificada = LeBytes(Caminho(kLinhas));

    // Emptying the line cannot take its split out of Quadro 13: the failure is reported, the
    // line is stored and keeps its split for when the table is restored.
    mensagens.Clear();
    DigitaLinha(7, {"", "", "-", "-"});
    Sai();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(janela->gradeOperacoes()->isPending());
    EXPECT_EQ(LeBytes(Caminho(kLinhas)), danificada);
    bool achou = false;
    for (const QString& r : Registros("jov_entrada_dig"))
        if (r.contains("|600|") && r.contains("|400")) achou = true;
    EXPECT_TRUE(achou);
}

TEST_F(Entradas, TheKeyboardAloneTypesALineAndItsSplit) {
    Escolhe("do Estado (Zanti)");
    UnboundGrid* grade = janela->gradeOperacoes();
    grade->setFocus();
    grade->setCurrentCell(6, 2);
    QStringList caminho;
    Responde<JOV_Quadro13Entradas>(aberturas, [&](JOV_Quadro13Entradas* j) {
        // The purchases typed; leaving the box fills the transfers with the rest.
        QApplication::setActiveWindow(j);
        WaitUntilActive(j);
        caminho << QApplication::focusWidget()->objectName();
        QTest::keyClicks(QApplication::focusWidget(), "700");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        caminho << QApplication::focusWidget()->objectName() << j->txt_valor2()->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        caminho << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    // Valor Contábil and Base de Cálculo, then Enter through the row's last cells.
    for (int i = 0; i < 2; ++i) {
        // The first key opens the cell's editor, which takes the rest.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClicks(QApplication::focusWidget(), "000");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::setActiveWindow(janela.get());
    // The split closed, typing goes on in the grid: the next line, Enter through its cells.
    ASSERT_TRUE(QApplication::focusWidget() == grade ||
                grade->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), "200");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grade->currentColumn(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grade->currentColumn(), 4);
    EXPECT_EQ(*aberturas, 1);
    EXPECT_EQ(caminho, QStringList({"txt_valor1", "txt_valor2", "300", "cmdConfirmar"}));
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("E", {"700", "", "300", "", "", "", "1000"})});
}

TEST_F(Entradas, TheMaterialButtonOnAZeroTotalShowsItsMessageAndOpensNothing) {
    Escolhe("do Estado (Zanti)");
    DigitaLinha(8, {"50", "", "", ""});
    mensagens.Queue(MsgAnswer::Yes);  // stored though the fiscal values do not add up
    Sai();
    mensagens.Clear();
    Responde<JOV_Quadro13Entradas>(aberturas, [](JOV_Quadro13Entradas*) {});
    Q13().Clique(LigacoesQuadro13::Botao::Material);
    SettlePendingAnswers();
    EXPECT_EQ(mensagens.Texts(),
              QStringList{"O total de Valores Fiscais das Operações deve ser maior que zero."});
    EXPECT_EQ(*aberturas, 0);
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 7);
}

// The enabled state of (cmdAtivo, cmdMaterial, cmdOutras) on arriving at each row.
struct EstadoBotoes {
    int linha;
    bool ativo, material, outras;
};

TEST_F(Entradas, TheButtonsFollowTheRowArrivedAt) {
    Escolhe("do Estado (Zanti)");
    Responde<JOV_Quadro13Entradas>(aberturas, [](JOV_Quadro13Entradas* j) { j->reject(); });
    DigitaLinha(7, {"10", "10", "", ""});
    Sai();
    Responde<JanelaDetalheQuadro13>(aberturas,
                                    [](JanelaDetalheQuadro13* j) { j->cmdCancelar()->click(); });
    DigitaLinha(9, {"5", "", "", "5"});
    Sai();
    ASSERT_EQ(*aberturas, 2);
    EXPECT_TRUE(Q13().cmdAtivo()->isVisible());
    EXPECT_TRUE(Q13().cmdMaterial()->isVisible());
    EXPECT_TRUE(Q13().cmdOutras()->isVisible());
    for (const QPushButton* botao : {Q13().cmdAtivo(), Q13().cmdMaterial(), Q13().cmdOutras()})
        EXPECT_EQ(botao->toolTip(), QStringLiteral("Clique aqui para ver e/ou alterar o Quadro 13"))
            << botao->objectName().toStdString();
    // Each beside its row, whole within the grid's frame.
    UnboundGrid* grade = janela->gradeOperacoes();
    for (const auto& [botao, linha] :
         {std::pair{Q13().cmdAtivo(), 7}, {Q13().cmdMaterial(), 8}, {Q13().cmdOutras(), 9}}) {
        SCOPED_TRACE(linha);
        const QRect celula = grade->visualRect(grade->model()->index(linha - 1, 2));
        const QPoint meio = grade->viewport()->mapTo(janela.get(), celula.center());
        const QRect lugar(botao->mapTo(janela.get(), QPoint()), botao->size());
        EXPECT_TRUE(lugar.top() <= meio.y() && meio.y() <= lugar.bottom());
        EXPECT_GT(lugar.left(), grade->mapTo(janela.get(), QPoint(grade->width(), 0)).x());
        EXPECT_LE(botao->geometry().right(), botao->parentWidget()->contentsRect().right());
    }

    // Line 8 (Material) was never typed: its total is zero.
    for (const EstadoBotoes& e : {EstadoBotoes{7, true, false, false},
                                  {1, false, false, false},
                                  {9, false, false, true},
                                  {8, false, false, false},
                                  {7, true, false, false},
                                  {6, false, false, false}}) {
        SCOPED_TRACE(e.linha);
        janela->gradeOperacoes()->setCurrentCell(e.linha - 1, 2);
        EXPECT_EQ(Q13().cmdAtivo()->isEnabled(), e.ativo);
        EXPECT_EQ(Q13().cmdMaterial()->isEnabled(), e.material);
        EXPECT_EQ(Q13().cmdOutras()->isEnabled(), e.outras);
    }

    // A new locality starts with every button disabled.
    Escolhe("do Exterior");
    EXPECT_FALSE(Q13().cmdAtivo()->isEnabled());
    EXPECT_FALSE(Q13().cmdOutras()->isEnabled());
}

TEST_F(Saidas, AnOutrasLineOpensItsDetailFromAnyRowAndEmptiedDropsExactlyWhatItHeld) {
    // Another locality's detail, already in the side row, stays throughout.
    Acrescenta(Caminho(kDetalheDig), {Dig("S", "0", "1", "5")});
    Acrescenta(Caminho(kLinhas), {LinhaLado("S", {"", "", "", "", "", "5", "5"})});
    Escolhe("para o Exterior");
    Responde<JanelaDetalheQuadro13>(aberturas,
                                    [](JanelaDetalheQuadro13* j) { j->cmdCancelar()->click(); });
    // Valor Contábil, Base Cálculo, Isentas, Outras (the contributor columns are hidden).
    DigitaLinha(4, {"100", "-", "60", "-", "", "40"});
    Sai();
    ASSERT_EQ(*aberturas, 1);

    // Loaded again, the button starts from the Outras line while line 1 is current; the click
    // opens the Outras line's detail, not line 1's.
    Escolhe("para o Estado (Zanti)");
    Escolhe("para o Exterior");
    ASSERT_EQ(janela->gradeOperacoes()->currentRow(), 0);
    QString lidos;
    Responde<JanelaDetalheQuadro13>(aberturas, [&](JanelaDetalheQuadro13* j) {
        lidos =
            j->Chamador().Celula("val_basecalc_ncontrb") + "|" + j->Chamador().Celula("val_outras");
        Preenche(j->txtBaseCalcItem(1), "59,00");
        Preenche(j->txtBaseCalcItem(6), "1,00");  // not deductible abroad
        Preenche(j->txtOutrasItem(3), "40,00");   // symbolic remittance
        j->cmdConfirmar()->click();
    });
    Clica(Q13().cmdOutras());
    EXPECT_EQ(*aberturas, 2);
    EXPECT_EQ(janela->gradeOperacoes()->currentRow(), 3);
    EXPECT_EQ(lidos, "60|40");
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("S", {"", "", "", "", "40", "64", "104"})});

    // Emptied, the locality's detail goes and the row drops by what it held: the abroad
    // non-deductible item lowers nothing.
    DigitaLinha(4, {"-", "-", "", "-", "", ""});
    mensagens.Queue(MsgAnswer::Yes);  // Valor Contábil alone
    Sai();
    EXPECT_EQ(*aberturas, 2);
    EXPECT_EQ(Registros(kDetalheDig), QStringList{"S|0|1|5||"});
    EXPECT_EQ(Brutos(kLinhas),
              std::vector<std::string>{Lado_("S", {"", "", "", "", "0", "5", "5"})});
    EXPECT_FALSE(Q13().cmdOutras()->isEnabled());
}

TEST_F(Saidas, AButtonStoresThePendingRowFirstAndARefusedRowOpensNothing) {
    Escolhe("para o Estado (Zanti)");
    Responde<JanelaDetalheQuadro13>(aberturas,
                                    [](JanelaDetalheQuadro13* j) { j->cmdCancelar()->click(); });
    DigitaLinha(7, {"8", "-", "", "-", "8", ""});
    Sai();
    ASSERT_EQ(*aberturas, 1);

    // Line 1 typed where the cursor stands after a locality change, and not left; its values
    // disagree, so storing it asks first. No keeps it pending and opens nothing; Yes stores
    // it, then the Outras line's detail opens.
    struct Caso {
        MsgAnswer resposta;
        bool grava;
    };
    for (const Caso& c : {Caso{MsgAnswer::No, false}, Caso{MsgAnswer::Yes, true}}) {
        SCOPED_TRACE(c.grava);
        if (janela->gradeOperacoes()->isPending()) janela->cmdCancelar()->click();
        Escolhe("para o Exterior");
        Escolhe("para o Estado (Zanti)");
        ASSERT_EQ(janela->gradeOperacoes()->currentColumn(), 2);
        janela->gradeOperacoes()->setFocus();
        QTest::keyClicks(janela->gradeOperacoes(), "5");
        ASSERT_TRUE(janela->gradeOperacoes()->isPending());

        const int antes = *aberturas;
        Responde<JanelaDetalheQuadro13>(aberturas, [](JanelaDetalheQuadro13* j) { j->reject(); });
        mensagens.Queue(c.resposta);
        Clica(Q13().cmdOutras());
        SettlePendingAnswers();
        EXPECT_EQ(*aberturas - antes, c.grava ? 1 : 0);
        EXPECT_EQ(janela->gradeOperacoes()->isPending(), !c.grava);
        EXPECT_EQ(janela->modo()->CelulaOperacao(1, 0), c.grava ? "5" : "");
        EXPECT_EQ(janela->gradeOperacoes()->currentRow(), c.grava ? 6 : 0);
    }
}

TEST_F(Entradas, LinesSplitAndDetailedInSeveralLocalitiesAgreeWithTheConsistencyView) {
    Escolhe("do Estado (Zanti)");
    Divide(aberturas, "700,00", "300,00");
    DigitaLinha(7, {"1000", "1000", "", ""});
    Sai();
    Detalha(aberturas, {{1, 0, "50,00"}, {2, 2, "30,00"}});
    DigitaLinha(9, {"80", "50", "", "30"});
    Sai();
    Escolhe("São Paulo");
    Divide(aberturas, "500,00", "");
    DigitaLinha(7, {"500", "", "500", ""});
    Sai();
    Escolhe("do Exterior");
    Divide(aberturas, "150,00", "50,00");
    DigitaLinha(5, {"200", "200", "", ""});
    Sai();
    Detalha(aberturas, {{5, 0, "10,00"}});  // not deductible abroad
    DigitaLinha(6, {"10", "10", "", ""});
    Sai();
    ASSERT_EQ(*aberturas, 5);

    const quadro13::ConsistenciaEntradas c =
        quadro13::CalculaConsEntrada(Chave(), Atual().ModoAtual, CaixasDoLado("E"));
    EXPECT_EQ(QStringList({c.ativo10, c.ativo13, c.ativoDif}),
              QStringList({"1.500,00", "1.500,00", "0,00"}));
    EXPECT_EQ(QStringList({c.uso10, c.uso13, c.usoDif}), QStringList({"200,00", "200,00", "0,00"}));
    EXPECT_EQ(QStringList({c.outras10, c.outras13, c.outras10NaoDedut, c.outrasDif}),
              QStringList({"90,00", "80,00", "10,00", "0,00"}));
}

TEST_F(Saidas, OutrasLinesDetailedInSeveralLocalitiesAgreeWithTheConsistencyView) {
    Escolhe("para o Estado (Zanti)");
    Detalha(aberturas, {{3, 1, "40,00"}});  // symbolic remittance
    DigitaLinha(7, {"40", "-", "", "-", "40", ""});
    Sai();
    Escolhe("São Paulo");
    Detalha(aberturas, {{1, 0, "30,00"}});
    DigitaLinha(7, {"10", "20", "10", "20", "", ""});
    Sai();
    Escolhe("para o Exterior");
    Detalha(aberturas, {{6, 2, "6,00"}});  // not deductible abroad
    DigitaLinha(4, {"6", "-", "", "-", "", "6"});
    Sai();
    ASSERT_EQ(*aberturas, 3);

    const quadro13::ConsistenciaSaidas c =
        quadro13::CalculaConsSaida(Chave(), Atual().ModoAtual, CaixasDoLado("S"));
    EXPECT_EQ(QStringList({c.outras11, c.outSaidas13, c.outras11NaoDedut, c.outSaidasDif}),
              QStringList({"76,00", "70,00", "6,00", "0,00"}));
}

using EntradasImportadas = LigacoesTeste<JOV_Entradas, DeclaracaoImportadaTeste>;

TEST_F(EntradasImportadas, TheOutrasLineIsDetailedInTheImportedTableAndNothingIsSplit) {
    Escolhe("do Estado (Zanti)");
    EXPECT_FALSE(Q13().cmdAtivo()->isVisible());
    EXPECT_FALSE(Q13().cmdMaterial()->isVisible());
    EXPECT_TRUE(Q13().cmdOutras()->isVisible());

    // An Ativo line stored opens no split in import mode.
    DigitaLinha(7, {"3", "3", "-", "-"});
    Sai();
    EXPECT_EQ(*aberturas, 0);

    Responde<JanelaDetalheQuadro13>(aberturas, [](JanelaDetalheQuadro13* j) {
        Preenche(j->txtOutrasItem(2), "20,00");  // symbolic remittance
        j->cmdConfirmar()->click();
    });
    DigitaLinha(9, {"20", "-", "-", "20"});
    Sai();
    EXPECT_EQ(*aberturas, 1);
    EXPECT_FALSE(Registros("jov_detalhe_val_dedutiveis").isEmpty());
    EXPECT_EQ(Registros(kLinhas), QStringList{"E|||||20|0|20"});

    DigitaLinha(9, {"", "", "", ""});
    Sai();
    EXPECT_EQ(*aberturas, 1);
    EXPECT_TRUE(Registros("jov_detalhe_val_dedutiveis").isEmpty());
    EXPECT_EQ(Registros(kLinhas), QStringList{"E|||||0|0|0"});
}

}  // namespace
}  // namespace jov::test
