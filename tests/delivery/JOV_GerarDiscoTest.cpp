// The window "Gerar Arquivo" offscreen: the CPFs and months it offers, the rows of a month with
// their ticks, both buttons, ticks given and left by keys and by mouse, and the run's start.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "EntregaTeste.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/Clock.h"
#include "core/tables/DeclaracaoAtual.h"
#include "delivery/JOV_GerarDisco.h"
#include "support/CliqueEDigita.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

// Formatted in the window as "987.654.321-00".
const std::string kOutroCPF = "98765432100";

class JOV_GerarDiscoTest : public EntregaTeste {
  protected:
    // Fixed at 20 March 2012, so 03/2012 is the current month and a 201204 reference lies in the
    // future.
    JOV_GerarDiscoTest() : relogio(QDateTime(QDate(2012, 3, 20), QTime(9, 0))) {
        // Cleared on entry and on exit so the current declaration and the shared default folder do
        // not carry over between tests; PastaPadrao is what lbl_Arquivo first shows.
        LimpaEstadoGlobal();
        Compartilhado().PastaPadrao = home.File("destino");
    }
    ~JOV_GerarDiscoTest() override { LimpaEstadoGlobal(); }

    // Appends one row to the generic "jov" table; excluido marks the row as deleted, and the
    // window must then offer nothing from it.
    void Registro(const std::string& inscricao, const std::string& referencia,
                  const std::string& consolidada, const std::string& cpf,
                  const std::string& razao = "EMPRESA", bool excluido = false) const {
        Acrescenta(Generica("jov"), {{{{"num_inscricao_estad", inscricao},
                                       {"dtr_referencia_jov", referencia},
                                       {"sts_consolidada_jov", consolidada},
                                       {"num_cpf_resp_jov", cpf},
                                       {"nom_razsocial_contrb", razao}},
                                      excluido}});
    }
    static QStringList Itens(const QComboBox* caixa) {
        QStringList itens;
        for (int i = 0; i < caixa->count(); ++i) itens << caixa->itemText(i);
        return itens;
    }
    // setCurrentIndex alone does not emit activated in Qt, so the signal is sent by hand as a
    // user's pick would send it; a failed ASSERT here returns only from this helper.
    static void Escolhe(QComboBox* caixa, const QString& texto) {
        const int i = caixa->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        caixa->setCurrentIndex(i);
        emit caixa->activated(i);
    }
    // Shows the window active, with the fixture's responsible person and February 2012 chosen.
    static void MostraFevereiro(JOV_GerarDisco& janela) {
        // Activated and waited for, so the key and mouse events the tests send afterwards reach
        // the grid.
        janela.show();
        janela.activateWindow();
        WaitUntilActive(&janela);
        Escolhe(janela.cmbCPF, "123.456.789-09");
        Escolhe(janela.cmbMesAno, "02/2012");
    }
    // Reads the ticks stored in the window's row list, not what the view draws, so a tick typed
    // but not yet stored counts as false.
    static std::vector<bool> Marcas(const JOV_GerarDisco& janela) {
        std::vector<bool> marcas;
        for (const auto& l : janela.VetGridGera()) marcas.push_back(l.marcada);
        return marcas;
    }

    ScopedFixedClock relogio;
};

// The deleted row's CPF is never offered, and each live CPF appears once even with several rows.
TEST_F(JOV_GerarDiscoTest, OffersEachLiveCPFOnceAndItsMonthsUpToNowSortedAsText) {
    Registro("111111111", "201202", "N", kOutroCPF);
    Registro("222222222", "201201", "N", kCPF);
    Registro("333333333", "201112", "N", kCPF);
    Registro("444444444", "201202", "N", kCPF);
    Registro("555555555", "201202", "S", kCPF);
    Registro("666666666", "201204", "N", kCPF);  // after this month
    Registro("777777777", "201201", "N", "11122233344", "APAGADA", true);
    JOV_GerarDisco janela;
    // The list puts the other CPF first; the fixture's own CPF shows formatted as
    // "123.456.789-09".
    EXPECT_EQ(Itens(janela.cmbCPF), QStringList({"987.654.321-00", "123.456.789-09"}));
    EXPECT_EQ(janela.cmbCPF->currentIndex(), -1);
    EXPECT_EQ(janela.lbl_Arquivo->text(), home.File("destino"));
    EXPECT_FALSE(janela.cmdGerarDisco->isEnabled());
    EXPECT_EQ(janela.QtdLinhasGera(), 0);

    Escolhe(janela.cmbCPF, "123.456.789-09");
    // 201204 is dropped as later than March 2012; the rest are sorted as text, so "12/2011" comes
    // after "02/2012", and the two February rows give a single month.
    EXPECT_EQ(Itens(janela.cmbMesAno), QStringList({"01/2012", "02/2012", "12/2011"}));
    EXPECT_EQ(janela.QtdLinhasGera(), 0);
    EXPECT_FALSE(janela.cmdGerarDisco->isEnabled());

    Escolhe(janela.cmbMesAno, "02/2012");
    EXPECT_TRUE(janela.cmdGerarDisco->isEnabled());
    EXPECT_TRUE(janela.cmdMarcar->isEnabled());
    // Ordinary "N" and consolidated "S" of February make two rows, while the January and December
    // rows stay out.
    ASSERT_EQ(janela.QtdLinhasGera(), 2);
    // Ordinary and consolidated of the same month are rows of their own.
    EXPECT_EQ(janela.ValorCelulaGrid(1, 0), "444444444");
    EXPECT_EQ(janela.ValorCelulaGrid(1, 1), "EMPRESA");
    EXPECT_EQ(janela.ValorCelulaGrid(1, 2), "N");
    EXPECT_EQ(janela.ValorCelulaGrid(2, 2), "S");
    // Column 3 is the tick column headed "Seleciona", holding "0" when unticked; column 4 is past
    // the last column.
    EXPECT_EQ(janela.ValorCelulaGrid(2, 3), "0");
    EXPECT_EQ(janela.ValorCelulaGrid(2, 4), "");
    EXPECT_EQ(janela.ValorCelulaGrid(3, 0), "");
    EXPECT_EQ(janela.tdgGerarDisco->model()->headerData(3, Qt::Horizontal).toString(), "Seleciona");
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JOV_GerarDiscoTest, BothButtonsReloadAndANewMonthOrCPFComesBackUnticked) {
    Registro("222222222", "201201", "N", kCPF);
    Registro("444444444", "201202", "N", kCPF);
    Registro("555555555", "201202", "S", kCPF);
    JOV_GerarDisco janela;
    Escolhe(janela.cmbCPF, "123.456.789-09");
    Escolhe(janela.cmbMesAno, "02/2012");
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, false}));
    janela.show();
    WaitUntilExposed(&janela);
    // All four columns in view, the company name taking the room left.
    EXPECT_EQ(janela.tdgGerarDisco->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(janela.tdgGerarDisco->columnWidth(1), 200);
    janela.cmdMarcar->click();
    EXPECT_EQ(Marcas(janela), std::vector<bool>({true, true}));
    EXPECT_EQ(janela.tdgGerarDisco->model()->index(1, 3).data(Qt::CheckStateRole).toInt(),
              Qt::Checked);
    janela.cmdDesmarcar->click();
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, false}));

    janela.cmdMarcar->click();
    // Choosing the same month again reloads the rows, dropping the ticks set just before.
    Escolhe(janela.cmbMesAno, "02/2012");
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, false}));
    janela.cmdMarcar->click();
    // Choosing a CPF again empties the grid until a month is chosen.
    Escolhe(janela.cmbCPF, "123.456.789-09");
    EXPECT_EQ(janela.QtdLinhasGera(), 0);
    Escolhe(janela.cmbMesAno, "01/2012");
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false}));
}

TEST_F(JOV_GerarDiscoTest, ATickIsKeptInItsOwnRowWhetherLeftByKeysOrByMouse) {
    Registro("222222222", "201202", "N", kCPF);
    Registro("444444444", "201202", "N", kCPF);
    Registro("555555555", "201202", "S", kCPF);
    JOV_GerarDisco janela;
    MostraFevereiro(janela);
    UnboundGrid* grid = janela.tdgGerarDisco;
    grid->setFocus();

    // Typed in the last row and left by the arrow key: kept at once, in that row.
    ASSERT_TRUE(grid->setCurrentCell(2, 3));
    QTest::keyClicks(grid, "1");
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, false, true}));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, false, true}));

    // Typed in the middle row and left by a click on the first.
    QTest::keyClicks(grid, "1");
    const QRect primeira = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, primeira.center());
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, true, true}));

    // Untyped: "0" in the last row.
    ASSERT_TRUE(grid->setCurrentCell(2, 3));
    QTest::keyClicks(grid, "0");
    // commitRow stores the "0", clearing row 2, while row 1's tick, read from the model as
    // Qt::Checked, stays.
    ASSERT_TRUE(grid->commitRow());
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, true, false}));
    EXPECT_EQ(grid->model()->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // A click on a box ticks it, a second one clears it.
    const QRect primeiraMarca = grid->visualRect(grid->model()->index(0, 3));
    // Clicking the checkbox cell toggles it: the first click ticks row 0, the second clears it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, primeiraMarca.center());
    EXPECT_EQ(Marcas(janela), std::vector<bool>({true, true, false}));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, primeiraMarca.center());
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, true, false}));
    EXPECT_TRUE(mensagens.Requests().empty());
}

// A click on a mark ticks it; a key typed right after it lands in the same cell.
TEST_F(JOV_GerarDiscoTest, AKeyTypedRightAfterAClickLandsInTheMark) {
    Registro("222222222", "201202", "N", kCPF);
    Registro("444444444", "201202", "N", kCPF);
    JOV_GerarDisco janela;
    MostraFevereiro(janela);
    // Row 0 gets "0" and row 1 gets "1"; the Up arrow goes to whichever widget holds focus after
    // the clicks, and leaving row 1 is what stores its "1".
    ClicaEDigita(janela.tdgGerarDisco, 0, 3, "0");
    ClicaEDigita(janela.tdgGerarDisco, 1, 3, "1");  // the first row is left: stored
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Marcas(janela), std::vector<bool>({false, true}));
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(JOV_GerarDiscoTest, TheRunStartsFromTheWindowsChoices) {
    Registro("222222222", "201202", "N", kCPF);
    Registro("444444444", "201202", "N", kCPF);
    JOV_GerarDisco janela;
    QString escolhida;
    // The folder dialog is replaced by a lambda that checks the title and start folder and returns
    // whatever escolhida holds at the time of the call.
    janela.setSeletorPasta([&](const QString& titulo, const QString& pasta) {
        EXPECT_EQ(titulo, "Selecione pasta destino para declaração");
        EXPECT_EQ(pasta, home.File("destino"));
        return escolhida;
    });
    QStringList vistas;
    entrega::ServicosGeracao servicos;
    // Records the current inscription and reference at each check; the run must still end as
    // Concluida with this result.
    servicos.verifica = [&] {
        vistas << Atual().InscricaoAtual + "/" + Atual().ReferenciaAtual;
        pendencias::ResultadoVerificacao r;
        r.grupos[0] = {true, false, "Falta."};
        return r;
    };
    servicos.mostraLog = [](const QString&) {};
    janela.setServicos(servicos);

    // With no CPF the run stops with the kSemCPF message, and with a CPF but no month it stops as
    // SemMesAno.
    janela.cmdGerarDisco_Click();
    EXPECT_EQ(mensagens.Texts(), QStringList{entrega::kSemCPF});
    EXPECT_EQ(janela.UltimaGeracao().fim, entrega::FimGeracao::SemCPF);
    Escolhe(janela.cmbCPF, "123.456.789-09");
    janela.cmdGerarDisco_Click();
    EXPECT_EQ(janela.UltimaGeracao().fim, entrega::FimGeracao::SemMesAno);

    escolhida = home.File("outra");
    QDir().mkpath(escolhida);
    // The button asks the replaced selector and shows its answer as the destination.
    janela.cmd_Arquivo->click();
    EXPECT_EQ(janela.lbl_Arquivo->text(), escolhida);

    Escolhe(janela.cmbMesAno, "02/2012");
    janela.cmdMarcar->click();
    LoginContador("senha", "LOGIN");
    mensagens.Clear();
    janela.cmdGerarDisco->click();
    // The check runs once for each ticked row, in row order.
    EXPECT_EQ(vistas, QStringList({"222222222/201202", "444444444/201202"}));
    EXPECT_EQ(janela.UltimaGeracao().fim, entrega::FimGeracao::Concluida);
    // The run writes under the chosen folder, in a folder named after the fixed clock's instant.
    EXPECT_TRUE(janela.UltimaGeracao().pasta.startsWith(escolhida + "/D2012-03-20_09-00-00"));
    EXPECT_TRUE(mensagens.Requests().empty());
}

}  // namespace
}  // namespace jov::test
