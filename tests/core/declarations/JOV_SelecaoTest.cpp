/*
 * Covers the declaration selection window that the shell opens from its Open and Delete items. The
 * fixture registers five declarations for two registrations, writing B first, so the sort done on
 * opening shows in the file. Every table gets one row for A's two 12/1997 kinds and for B's
 * imported 01/2005. The tests pick registration, year, month and kind through the window, then
 * check the working-declaration state, the remaining table rows and the menu items that follow the
 * register's contents.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "FixtureDeclaracoes.h"
#include "JanelaTeste.h"
#include "core/declarations/JOV_Selecao.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"
#include "shell/AreaFilhas.h"
#include "shell/JOV_mdi.h"
#include "support/TempAppHome.h"

namespace {

using namespace jov;
using namespace jov::test;
using Item = EstadoMenus::Item;

const std::string kA = "111111111";
const std::string kB = "222222222";

// Typed tables: deleting an imported declaration is expected to leave these tables' rows in place.
const std::vector<std::string> kDigitadas = {"jov_entrada_dig", "jov_saida_dig",
                                             "jov_detalhe_val_dedutiveis_dig"};

// Every record built here has movement, no CS-JOV obligation and neither closing nor change of
// condition; modo "I" marks B's declaration as imported.
DeclaracaoRegistro Decl(const std::string& i, const std::string& ref, const std::string& cons,
                        const std::string& nome, const std::string& modo = "D") {
    return {i,
            ref,
            cons,
            {{"nom_razsocial_contrb", nome},
             {"sts_modo", modo},
             {"sts_movimento_jov", "S"},
             {"cod_cs_jov", "N"},
             {"sts_baixa_jov", "N"},
             {"sts_mudanca_cond_jov", "N"}}};
}

class Selecao : public ::testing::Test {
  protected:
    void SetUp() override {
        LimpaEstadoGlobal();
        ASSERT_TRUE(home.CopyInstallTree());
        // Registration B first, so that the sort on opening shows in the file.
        GravaRegistro({Decl(kB, "200501", "N", "Importada SA", "I"),
                       Decl(kA, "200405", "N", "Velha Ltda"), Decl(kA, "200503", "N", "Nova Ltda"),
                       Decl(kA, "199712", "N", "Nova Ltda"), Decl(kA, "199712", "S", "Nova Ltda")});
        for (const std::string& i : {kA, kB}) CriaPasta(i);
        for (const std::string& t : kTabelas) {
            AcrescentaLinhas(kA, t, "199712", "N", 1);
            AcrescentaLinhas(kA, t, "199712", "S", 1);
            AcrescentaLinhas(kB, t, "200501", "N", 1);
        }
        ControleZerado({kA, kB});
    }
    void TearDown() override { JOV_mdi::Descarta(); }

    // Returns the visible selection sub-window, or nullptr once it has been closed or hidden.
    JOV_Selecao* Janela() {
        for (QMdiSubWindow* s : JOV_mdi::Instance().Area()->subWindowList())
            if (auto* j = qobject_cast<JOV_Selecao*>(s->widget()); j && !j->isHidden()) return j;
        return nullptr;
    }
    static void Dispara(const char* nome) {
        JOV_mdi::Instance().Acao(QString::fromLatin1(nome))->trigger();
    }
    static QStringList Itens(QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    // Chooses a declaration; the option only when both exist.
    static void Escolhe(JOV_Selecao& j, const std::string& i, const QString& ano,
                        const QString& mes, int opcao = -1) {
        jov::test::Escolhe(j.cmbEmpresa, QString::fromStdString(i).toLongLong());
        EscolheTexto(j.cmbAno, ano);
        EscolheTexto(j.cmbMes, mes);
        if (opcao >= 0) j.optConsolidada[opcao]->click();
    }

    TempAppHome home;
    ScopedMessageRecorder mensagens;
    ScopedSettings settings{SettingsTeste()};
};

TEST_F(Selecao, OpeningChoosesRegistrationYearMonthAndKindThenActivatesTheDeclaration) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    ASSERT_TRUE(mdi.Estado().Habilitado(Item::Abrir));
    Dispara("mnuArqAbrirJOV");
    JOV_Selecao* j = Janela();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), "Abrir JOV");
    EXPECT_EQ(j->cmdConfirmar->toolTip(), "Confirma Abertura da JOV Selecionada");
    // One entry per registration, under its latest declaration's name, sorted by text.
    EXPECT_EQ(Itens(j->cmbEmpresa),
              (QStringList{"Importada SA - 222222222", "Nova Ltda - 111111111"}));
    // The register was rewritten in registration order.
    {
        velmor::Velmor c;
        c.StartDb(CaminhoMotor(registro::Caminho()));
        c.MoveFirst();
        EXPECT_EQ(velmor::ToText(c.Field("num_inscricao_estad")), kA);
        c.StopDb();
    }
    // A child window: Quadro 01 and closing are refused while it is open.
    EXPECT_TRUE(mdi.ExisteFilhaAtiva());

    // Each confirm before the next choice adds one message, so the four texts below come in the
    // order of choosing.
    mensagens.Clear();
    j->cmdConfirmar->click();
    jov::test::Escolhe(j->cmbEmpresa, QString::fromStdString(kA).toLongLong());
    EXPECT_EQ(j->txtInscricao->text(), QString::fromStdString(kA));
    EXPECT_EQ(Itens(j->cmbAno), (QStringList{"1997", "2004", "2005"}));
    j->cmdConfirmar->click();
    EscolheTexto(j->cmbAno, "2005");
    EXPECT_EQ(Itens(j->cmbMes), QStringList{"03"});
    EscolheTexto(j->cmbAno, "1997");
    EXPECT_EQ(Itens(j->cmbMes), QStringList{"12"});
    j->cmdConfirmar->click();
    EscolheTexto(j->cmbMes, "12");
    // A December with both kinds: both options offered, neither chosen.
    EXPECT_TRUE(j->optConsolidada[0]->isEnabled());
    EXPECT_TRUE(j->optConsolidada[1]->isEnabled());
    EXPECT_FALSE(j->optConsolidada[0]->isChecked());
    EXPECT_FALSE(j->optConsolidada[1]->isChecked());
    j->cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{"Favor Selecionar uma JOV", "Favor Selecionar o Ano de Referência ",
                           "Favor Selecionar o Mês de Referência ",
                           "Favor informar se a JOV é mensal ou consolidada "}));
    j->optConsolidada[1]->click();
    // The mode box shows the record's sts_modo, "D" for this declaration.
    EXPECT_EQ(j->txtModo->text(), kModoDigitacao);
    j->cmdConfirmar->click();

    const DeclaracaoAtual& a = Atual();
    EXPECT_EQ(a.InscricaoAtual, QString::fromStdString(kA));
    EXPECT_EQ(a.ReferenciaAtual, "199712");
    EXPECT_EQ(a.ConsolidadaAtual, "S");
    EXPECT_EQ(a.ModoAtual, kModoDigitacao);
    EXPECT_EQ(a.MovimentoAtual, "S");
    EXPECT_EQ(a.RazaoSocialAtual, "Nova Ltda");
    EXPECT_EQ(Janela(), nullptr) << "the window closes";
    const EstadoMenus& e = mdi.Estado();
    EXPECT_TRUE(e.DeclaracaoAberta());
    EXPECT_FALSE(e.Habilitado(Item::Abrir));
    EXPECT_FALSE(e.Habilitado(Item::Excluir));
    EXPECT_TRUE(e.Habilitado(Item::Entradas));
    EXPECT_FALSE(e.Habilitado(Item::CSJOV));
    EXPECT_TRUE(e.Habilitado(Item::Demonst)) << "December before 2001";
    EXPECT_EQ(mdi.lblMesAno()->text(), "12/1997");
    EXPECT_EQ(mdi.Acao("mnuCadEntradas")->iconText(), "Qds 8,10,13\nEntradas ");
    EXPECT_EQ(mdi.Acao("mnuCadSaidas")->toolTip(), "Quadros 09, 11 e 13 - Saídas");

    // Closing the declaration leaves the working-declaration state.
    Dispara("mnuArqFecharJOV");
    EXPECT_FALSE(e.DeclaracaoAberta());
    EXPECT_TRUE(e.Habilitado(Item::Abrir));
    EXPECT_EQ(a.InscricaoAtual, QString::fromStdString(kA));

    // An imported declaration gets the captions of import mode.
    Dispara("mnuArqAbrirJOV");
    j = Janela();
    ASSERT_NE(j, nullptr);
    mensagens.Clear();
    // Activating the main window lets Foca raise the focus events that check the typed
    // registration.
    Ativa(*JOV_mdi::Instance().window());
    // A registration with no entry is reported and selects nothing.
    Digita(j->txtInscricao, QStringLiteral("333333333"));
    Foca(j->cmbAno);
    EXPECT_EQ(mensagens.Texts(), QStringList{"Inscrição Estadual inválida."});
    j->txtInscricao->clear();
    Digita(j->txtInscricao, QString::fromStdString(kB));
    Foca(j->cmbAno);
    EXPECT_EQ(j->cmbEmpresa->currentText(), "Importada SA - 222222222");
    EscolheTexto(j->cmbAno, "2005");
    EscolheTexto(j->cmbMes, "01");
    // B has only a monthly 01/2005, so option 0 is checked and disabled.
    EXPECT_TRUE(j->optConsolidada[0]->isChecked());
    EXPECT_FALSE(j->optConsolidada[0]->isEnabled());
    EXPECT_EQ(j->txtModo->text(), kModoImportacao);
    j->cmdConfirmar->click();
    EXPECT_EQ(mdi.Acao("mnuCadEntradas")->text(), "Entradas (Quadros 8 e 10)");
    EXPECT_EQ(mdi.Acao("mnuCadSaidas")->iconText(), "Qd 9,11\nSaídas");
}

TEST_F(Selecao, DeletingRemovesTheDeclarationsDataAndTheMenusFollowTheRegister) {
    JOV_mdi& mdi = JOV_mdi::Instance();
    Dispara("mnuArqExcluir");
    JOV_Selecao* j = Janela();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), "Excluir JOV");
    EXPECT_EQ(j->cmdCancelar->toolTip(), "Cancela Exclusão de JOV e Fecha a Tela");

    // Declining deletes nothing.
    Escolhe(*j, kA, "1997", "12", 0);
    mensagens.Queue(MsgAnswer::No);
    j->cmdConfirmar->click();
    EXPECT_EQ(Linhas(kA, "jov_estoque", "199712", "N"), 1);

    // No answer is queued this time, and the rows below are gone, so the default answer proceeds.
    mensagens.Clear();
    j->cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Esta operação irá apagar a JOV selecionada e todas as "
                                         "informações relacionadas à mesma.  Deseja Continuar?")});
    EXPECT_TRUE(mensagens.Requests()[0].defaultNo) << "a destructive question defaults to No";
    // Only the monthly 12/1997 rows go; the consolidated one of the same month keeps its row in
    // every table.
    for (const std::string& t : kTabelas) {
        EXPECT_EQ(Linhas(kA, t, "199712", "N"), 0) << t;
        EXPECT_EQ(Linhas(kA, t, "199712", "S"), 1) << t;
        EXPECT_EQ(Contadores(kA, t).second, 1) << t;
    }
    EXPECT_TRUE(BasSelfCheck::RecriarControle());
    // The window starts afresh and stays open.
    EXPECT_EQ(j->txtInscricao->text(), "");
    EXPECT_EQ(j->cmbAno->count(), 0);
    EXPECT_TRUE(j->optConsolidada[0]->isChecked());
    Escolhe(*j, kA, "1997", "12");
    // With only the consolidated 12/1997 left, the window picks it itself.
    EXPECT_TRUE(j->optConsolidada[1]->isChecked()) << "only the consolidated one is left";

    // The other menu item switches the open window's use; its lists stay.
    Dispara("mnuArqAbrirJOV");
    EXPECT_EQ(Janela(), j);
    EXPECT_EQ(j->windowTitle(), "Abrir JOV");
    EXPECT_EQ(j->cmbAno->currentText(), "1997");
    Dispara("mnuArqExcluir");
    EXPECT_EQ(j->windowTitle(), "Excluir JOV");

    // An imported declaration: the typed tables are not touched.
    Escolhe(*j, kB, "2005", "01");
    j->cmdConfirmar->click();
    for (const std::string& t : kTabelas) {
        const bool digitada =
            std::find(kDigitadas.begin(), kDigitadas.end(), t) != kDigitadas.end();
        // Every table loses B's 01/2005 row except the typed ones.
        EXPECT_EQ(Linhas(kB, t, "200501", "N"), digitada ? 1 : 0) << t;
    }
    // B's only declaration is gone, so its entry leaves the list.
    EXPECT_EQ(Itens(j->cmbEmpresa), QStringList{"Nova Ltda - 111111111"});

    // Deleting every declaration leaves the list empty; closing turns opening and deleting off.
    for (const auto& [ano, mes] :
         std::vector<std::pair<QString, QString>>{{"1997", "12"}, {"2004", "05"}, {"2005", "03"}}) {
        Escolhe(*j, kA, ano, mes);
        j->cmdConfirmar->click();
    }
    EXPECT_EQ(j->cmbEmpresa->count(), 0);
    EXPECT_TRUE(mdi.Estado().Habilitado(Item::Excluir)) << "set when the window closes";
    // Closing the window applies the now empty register to the menus.
    j->cmdCancelar->click();
    EXPECT_EQ(Janela(), nullptr);
    EXPECT_FALSE(mdi.Estado().Habilitado(Item::Abrir));
    EXPECT_FALSE(mdi.Estado().Habilitado(Item::Excluir));
    EXPECT_FALSE(mdi.Estado().DeclaracaoAberta());
    // The folders stay.
    EXPECT_TRUE(QFileInfo(Tabela(kA, "jov_anexo")).isFile());
}

}  // namespace
