/*
 * Drives the declaration-registration window through its widgets the way a user would, and checks
 * what it stores and shows. The fixture clears global state, copies an install tree into a
 * temporary home, loads municipalities, and writes one 02/2005 declaration for an older
 * registration. It also pins the clock at 15/03/2005 10:00 and records every message box. Each
 * test opens the window in a mode through Abre, fills fields with Digita, Foca and Escolhe, and
 * queues answers to modal questions. It then compares the recorded message texts in order, the
 * register read back through the velmor engine, the per-registration table files, and the shell's
 * menu state.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <functional>

#include "FixtureDeclaracoes.h"
#include "JanelaTeste.h"
#include "core/declarations/AtivacaoDeclaracao.h"
#include "core/declarations/CampoFiltrado.h"
#include "core/declarations/JOV_Cadastro.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/ListasReferencia.h"
#include "shell/JOV_mdi.h"
#include "shell/MenusDoPrincipal.h"
#include "support/ModalAnswer.h"
#include "support/TempAppHome.h"

namespace {

using namespace jov;
using namespace jov::test;
using Item = EstadoMenus::Item;

// The tests expect this question as the first recorded text of every confirmation, ahead of any
// check message.
const QString kPergunta = QStringLiteral("Deseja confirmar as informações da JOV?");
constexpr qlonglong kComercio = 4639701;  // not transport
constexpr qlonglong kPadaria = 1091100;   // not transport
constexpr qlonglong kOnibus = 4921301;    // transport
// Municipality code matching the "108" stored in the fixture record, so choosing it for the older
// registration counts as unchanged data.
constexpr qlonglong kAurelina = 108;

class Cadastro : public ::testing::Test {
  public:
    void SetUp() override {
        // A fatal ASSERT in SetUp ends the test before its body runs, so the later steps can rely
        // on the copied tree and the loaded municipality list.
        LimpaEstadoGlobal();
        ASSERT_TRUE(home.CopyInstallTree());
        ASSERT_TRUE(BasGeral::CarregaMunicipios());
        // The "wrong check digits" case edits character 8 of novo, so this value must be at least
        // nine characters long.
        novo = InscricaoValida("1234567").toStdString();
        antigo = InscricaoValida("7654321").toStdString();
        // The older registration has a declaration of 02/2005.
        GravaRegistro({{antigo,
                        "200502",
                        "N",
                        {{"sts_baixa_jov", "N"},
                         {"sts_mudanca_cond_jov", "N"},
                         {"sts_retific_jov", "N"},
                         {"cod_cs_jov", "N"},
                         {"sts_movimento_jov", "S"},
                         {"dtc_enc_balanco_jov", "31122004"},
                         {"sts_modo", "D"},
                         {"cod_atividade", "1091100"},
                         {"nom_razsocial_contrb", "Padaria Central"},
                         {"cod_municipio", "108"}}}});
        // Only the older registration gets a folder and a control entry, so the first-declaration
        // test can check that confirming creates novo's folder and tables.
        CriaPasta(antigo);
        ControleZerado({antigo});
        // The shell singleton must exist before any window is built, because Abre passes it as the
        // parent; TearDown discards it, so each test starts with fresh menus.
        JOV_mdi::Instance();
    }
    void TearDown() override { JOV_mdi::Descarta(); }

    // The mode is stored in shared state before construction. Mode 0 gives the "Cadastro JOV" form
    // for new declarations. Mode 1 gives "Informações JOV" for the working declaration, with its
    // key fields disabled.
    std::unique_ptr<JOV_Cadastro> Abre(int modo) {
        Compartilhado().ModoCadastro = modo;
        auto w = std::make_unique<JOV_Cadastro>(MenusDoPrincipal(), &JOV_mdi::Instance());
        // Activating the window lets Foca and Tab produce real focus changes, which the leave-time
        // field checks depend on.
        Ativa(*w);
        return w;
    }

    // Opens the register on each call, so the count reflects what the window has already written.
    // A result of 1 means only the fixture's 02/2005 record exists.
    static int Declaracoes() {
        velmor::Velmor c;
        c.StartDb(CaminhoMotor(registro::Caminho()));
        int n = 0;
        // The comma expression increments n and yields true, so every live record is counted.
        registro::PercorreVivos(c, [&] { return ++n, true; });
        c.StopDb();
        return n;
    }

    // The form filled step by step as a user does, up to a step.
    void Preenche(JOV_Cadastro& w, int ate, const std::string& inscricao) {
        // Step i is run only when i < ate. For example, ate = 3 types the registration, the month
        // and the company name, and leaves municipality and activity empty. The balance date is
        // not a step; it is filled automatically once the month is accepted.
        const std::vector<std::function<void()>> passos = {
            [&] { Digita(w.txtInscricao, QString::fromStdString(inscricao)); },
            [&] {
                // "0305" is typed without a slash; the window expands it to 03/2005, which is
                // stored as "200503".
                Digita(w.txtMesAno, QStringLiteral("0305"));
                // Moving the focus leaves the month field, which runs its check and pre-fills from
                // the registration's latest declaration.
                Foca(w.chkRetificadora);
            },
            [&] { Digita(w.txtRazao, QStringLiteral("Comercio Silva Ltda")); },
            [&] { Escolhe(w.cmbMunicipio, kAurelina); },
            [&] { Escolhe(w.cmbAtividade, kComercio); },
        };
        // Also bounded by the vector size, so any ate above five simply runs all five steps.
        for (int i = 0; i < ate && i < static_cast<int>(passos.size()); ++i) passos[i]();
    }

    TempAppHome home;
    ScopedMessageRecorder mensagens;
    ScopedSettings settings{SettingsTeste()};
    BasGeral::ScopedListas listas;
    // The month and date limits come from this clock. 06/2005 is refused because the limit is
    // 05/2005, and a balance date of 16/03/2005 counts as tomorrow.
    ScopedFixedClock relogio{QDateTime(QDate(2005, 3, 15), QTime(10, 0))};
    std::string novo, antigo;
};

// Each case fills the form one step further than the case before it. The message expected is
// therefore the first check that still fails, and the cases follow the order in which confirmation
// runs its checks.
TEST_F(Cadastro, ConfirmingStopsAtTheFirstFailingCheckAndStoresNothing) {
    struct Caso {
        const char* nome;
        std::function<void(Cadastro&, JOV_Cadastro&)> prepara;
        QString mensagem;
        std::vector<MsgAnswer> respostas = {};
    };
    const Caso casos[] = {
        {"empty form", [](Cadastro&, JOV_Cadastro& w) { w.cmdIncluir->click(); },
         QStringLiteral("Informe o número de Inscrição.")},
        {"wrong check digits",
         [](Cadastro& t, JOV_Cadastro& w) {
             std::string errado = t.novo;
             // Changes the ninth character to another digit, wrapping '9' to '0'; for example, '3'
             // becomes '4'.
             errado[8] = errado[8] == '9' ? '0' : static_cast<char>(errado[8] + 1);
             Digita(w.txtInscricao, QString::fromStdString(errado));
         },
         QStringLiteral("Número de Inscrição inválido.")},
        {"no month", [](Cadastro& t, JOV_Cadastro& w) { t.Preenche(w, 1, t.novo); },
         QStringLiteral("Informe o mês/ano da JOV.")},
        {"no company name", [](Cadastro& t, JOV_Cadastro& w) { t.Preenche(w, 2, t.novo); },
         QStringLiteral("Informe a razão social do Contribuinte.")},
        {"no municipality", [](Cadastro& t, JOV_Cadastro& w) { t.Preenche(w, 3, t.novo); },
         QStringLiteral("Informe o município.")},
        {"no activity", [](Cadastro& t, JOV_Cadastro& w) { t.Preenche(w, 4, t.novo); },
         QStringLiteral("Informe a atividade econômica.")},
        {"transport activity with another obligation",
         [](Cadastro& t, JOV_Cadastro& w) {
             t.Preenche(w, 4, t.novo);
             Escolhe(w.cmbAtividade, kOnibus);
             // Option 0 is refused for a transport activity.
             w.optInscUnica[0]->click();
         },
         QStringLiteral(
             "Opção inválida. A empresa tem atividade de Transportes ou Telecomunicações.")},
        {"no balance date",
         [](Cadastro& t, JOV_Cadastro& w) {
             t.Preenche(w, 5, t.novo);
             // Step five leaves an automatic balance date, so it is erased to reach the empty-date
             // check.
             Apaga(w.txtDataBalanco);
         },
         QStringLiteral("Informe a data de encerramento do balanço do período.")},
        {"declaration already stored",
         [](Cadastro& t, JOV_Cadastro& w) {
             // Same registration, month and kind as the fixture record, so every field check
             // passes and only the duplicate check fails.
             Digita(w.txtInscricao, QString::fromStdString(t.antigo));
             Digita(w.txtMesAno, QStringLiteral("02/2005"));
             Foca(w.chkRetificadora);
             Digita(w.txtRazao, QStringLiteral("Padaria"));
             Escolhe(w.cmbMunicipio, kAurelina);
             Escolhe(w.cmbAtividade, kPadaria);
             Digita(w.txtDataBalanco, QStringLiteral("31122004"));
         },
         QStringLiteral("JOV já foi cadastrada.")},
        {"other data than the previous declaration, declined",
         [](Cadastro& t, JOV_Cadastro& w) {
             // With antigo, leaving the month pre-fills from 02/2005. Only the activity is then
             // changed, which triggers the "other data" question.
             t.Preenche(w, 2, t.antigo);  // pre-filled from 02/2005
             Escolhe(w.cmbAtividade, kComercio);
         },
         QStringLiteral("Existem JOV's cadastradas para esta inscrição com outros dados.\r\n "
                        "Deseja confirmar as informações desta JOV?"),
         {MsgAnswer::Yes, MsgAnswer::No}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = Abre(0);
        c.prepara(*this, *w);
        // Cleared after preparation, so messages raised while leaving fields are not counted as
        // confirmation messages.
        mensagens.Clear();
        // Yes answers the first question and No declines the "other data" question. The answers
        // are queued before the click so they are consumed in order.
        for (MsgAnswer r : c.respostas) mensagens.Queue(r);
        w->cmdConfirmar->click();
        const QStringList textos = mensagens.Texts();
        // ASSERT_GE stops the case before textos[1] is read from a list that is too short.
        ASSERT_GE(textos.size(), 2);
        EXPECT_EQ(textos[0], kPergunta);
        EXPECT_EQ(textos[1], c.mensagem);
        EXPECT_EQ(textos.size(), 2) << textos.join(" | ").toStdString();
        // Still only the fixture's record: no failing case may write anything.
        EXPECT_EQ(Declaracoes(), 1);
        EXPECT_TRUE(w->cmdConfirmar->isEnabled()) << "the edit stays pending";
        // Cancel discards the pending edit before w is destroyed at the end of the iteration.
        w->cmdCancelar->click();
    }
    // Declining the first question does nothing either.
    auto w = Abre(0);
    // Five steps make a form that would otherwise pass every check, so declining the question is
    // the only thing that stops the store.
    Preenche(*w, 5, novo);
    mensagens.Clear();
    mensagens.Queue(MsgAnswer::No);
    w->cmdConfirmar->click();
    // Only the question appears, so declining it runs no field check.
    EXPECT_EQ(mensagens.Texts(), QStringList{kPergunta});
    EXPECT_EQ(Declaracoes(), 1);
}

TEST_F(Cadastro, FirstDeclarationOfARegistrationStoresItsRecordFolderAndTables) {
    auto w = Abre(0);
    EXPECT_EQ(w->windowTitle(), "Cadastro JOV");
    EXPECT_TRUE(w->cmdIncluir->isEnabled());
    EXPECT_FALSE(w->cmdConfirmar->isEnabled());
    Preenche(*w, 5, novo);
    // The automatic date is 31 December of the year before the 2005 reference month.
    EXPECT_EQ(w->txtDataBalanco->text(), "31/12/2004") << "31 December of the year before";
    // Index 1 of optMotivo is stored as sts_baixa_jov "S" and the retification box as "S", while
    // Sem Movimento gives sts_movimento_jov "N". The expected record below checks these three
    // values.
    w->optMotivo[1]->click();  // Motivo de Baixa
    w->chkRetificadora->click();
    w->optMovimento[1]->click();  // Sem Movimento
    EXPECT_FALSE(w->cmdFechar->isEnabled());
    EXPECT_FALSE(w->cmdIncluir->isEnabled());
    mensagens.Clear();
    w->cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{kPergunta});

    velmor::Velmor c;
    c.StartDb(CaminhoMotor(registro::Caminho()));
    ASSERT_TRUE(registro::Procura(c, QString::fromStdString(novo), "200503", "N"));
    const RegistroJOV r = registro::Le(c);
    c.StopDb();
    // The order matches gravado below. The reference "200503" comes from the typed "0305", and the
    // two last fields, CPF and generated flag, stay empty for a new declaration.
    const QStringList esperado = {QString::fromStdString(novo),
                                  "200503",
                                  "N",
                                  "S",
                                  "N",
                                  "S",
                                  "N",
                                  "N",
                                  "31122004",
                                  "D",
                                  "4639701",
                                  "Comercio Silva Ltda",
                                  "108",
                                  "",
                                  ""};
    const QStringList gravado = {
        r.num_inscricao_estad,  r.dtr_referencia_jov, r.sts_consolidada_jov, r.sts_baixa_jov,
        r.sts_mudanca_cond_jov, r.sts_retific_jov,    r.cod_cs_jov,          r.sts_movimento_jov,
        r.dtc_enc_balanco_jov,  r.sts_modo,           r.cod_atividade,       r.nom_razsocial_contrb,
        r.cod_municipio,        r.num_cpf_resp_jov,   r.sts_gerou_jov};
    EXPECT_EQ(gravado, esperado);
    // The folder and its fourteen empty tables; the control file is rebuilt at the next start.
    const QDir pasta(AppFolder::Resolve(QString::fromStdString(novo)));
    // Confirming creates novo's folder with exactly fourteen .vlm files.
    EXPECT_EQ(pasta.entryList({"*.vlm"}, QDir::Files).size(), 14);
    for (const auto& e : BasVelmor::TabelasInscricao()) {
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(Tabela(novo, std::string(e.tabela))));
        EXPECT_EQ(t.RecordCount(), 0) << e.tabela;
        t.StopDb();
    }
    EXPECT_TRUE(BasSelfCheck::RecriarControle());
    EXPECT_EQ(Atual().MovimentoAtual, "N");
    // Stored: the key is locked, only closing is offered.
    EXPECT_FALSE(w->txtInscricao->isEnabled());
    EXPECT_FALSE(w->txtMesAno->isEnabled());
    EXPECT_TRUE(w->cmdFechar->isEnabled());
    EXPECT_FALSE(w->cmdConfirmar->isEnabled());

    // A second declaration of the registration leaves its folder as it is. "Novo Cadastro"
    // comes back after a cancel.
    AcrescentaLinhas(novo, "jov_estoque", "200503", "N", 1);
    // After storing, a new form is offered only once the shown one has been cancelled.
    EXPECT_FALSE(w->cmdIncluir->isEnabled());
    Digita(w->txtRazao, QStringLiteral("x"));
    // Cancel brings back the stored name in place of the typed "x" and re-enables Incluir.
    w->cmdCancelar->click();
    EXPECT_EQ(w->txtRazao->text(), "Comercio Silva Ltda");
    ASSERT_TRUE(w->cmdIncluir->isEnabled());
    w->cmdIncluir->click();
    EXPECT_TRUE(w->EmBranco());
    Digita(w->txtInscricao, QString::fromStdString(novo));
    // The six-digit form "042005" is accepted like "0305".
    Digita(w->txtMesAno, QStringLiteral("042005"));
    Foca(w->chkRetificadora);
    EXPECT_EQ(w->txtRazao->text(), "Comercio Silva Ltda") << "pre-filled from the latest";
    mensagens.Clear();
    w->cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{kPergunta});
    // Three records: the fixture's 02/2005, novo's 03/2005 and novo's 04/2005.
    EXPECT_EQ(Declaracoes(), 3);
    EXPECT_EQ(Linhas(novo, "jov_estoque", "200503", "N"), 1);

    // Closing makes the declaration shown the working declaration.
    w->close();
    EXPECT_FALSE(w->isVisible());
    const DeclaracaoAtual& a = Atual();
    EXPECT_EQ(a.InscricaoAtual, QString::fromStdString(novo));
    EXPECT_EQ(a.ReferenciaAtual, "200504");
    EXPECT_EQ(a.ConsolidadaAtual, "N");
    EXPECT_EQ(a.ModoAtual, kModoDigitacao);
    EXPECT_EQ(a.RazaoSocialAtual, "Comercio Silva Ltda");
    JOV_mdi& mdi = JOV_mdi::Instance();
    const EstadoMenus& e = mdi.Estado();
    EXPECT_TRUE(e.DeclaracaoAberta());
    EXPECT_TRUE(e.BarraCadastroVisivel());
    // While a declaration is open, the file items that create, open, delete, generate or copy are
    // all disabled.
    for (Item i : {Item::NovaMenu, Item::Abrir, Item::Excluir, Item::GerarDisco, Item::Copia})
        EXPECT_FALSE(e.Habilitado(i)) << static_cast<int>(i);
    // 04/2005: with movement, no CS-JOV obligation, "Normal" outside the inventory month.
    EXPECT_TRUE(e.Habilitado(Item::Entradas));
    EXPECT_FALSE(e.Habilitado(Item::CSJOV));
    EXPECT_FALSE(e.Habilitado(Item::Demonst));
    EXPECT_EQ(mdi.lblInsc()->text(), QString::fromStdString(novo));
    EXPECT_EQ(mdi.lblMesAno()->text(), "04/2005");
    // These captions are the ones expected for a typed declaration of 04/2005; the selection tests
    // expect other texts for 12/1997 and for an imported declaration.
    EXPECT_EQ(mdi.Acao("mnuCadEntradas")->text(), "Entradas (Quadros 8, 10 e 13)");
    EXPECT_EQ(mdi.Acao("mnuCadEntradas")->iconText(), "Quadros 8,10,13");
    EXPECT_EQ(mdi.Acao("mnuCadSaidas")->toolTip(), "Quadros 09, 11 e 13");
}

// Mode 1 edits the working declaration. Changing its options empties the tables that no longer
// apply, after a question for each loss, and recomputes the menu items.
TEST_F(Cadastro, ChangingTheWorkingDeclarationRemovesWhatNoLongerAppliesAndSetsTheMenus) {
    // 03/2005 of the older registration: closing, with movement, "Regime Especial", with
    // stock, CS-JOV and movement rows.
    GravaRegistro({{antigo,
                    "200503",
                    "N",
                    {{"sts_baixa_jov", "S"},
                     {"sts_mudanca_cond_jov", "N"},
                     {"sts_retific_jov", "N"},
                     {"cod_cs_jov", "R"},
                     {"sts_movimento_jov", "S"},
                     {"dtc_enc_balanco_jov", "31122004"},
                     {"sts_modo", "D"},
                     {"cod_atividade", "4639701"},
                     {"nom_razsocial_contrb", "Padaria Central"},
                     {"cod_municipio", "108"},
                     {"num_cpf_resp_jov", "12345678909"}}}});
    // Two rows for each of four tables, so that emptied tables can be told apart from kept ones.
    for (const char* t : {"jov_estoque", "jov_anexo", "jov_apuracao", "jov_entrada_saida"})
        AcrescentaLinhas(antigo, t, "200503", "N", 2);
    velmor::Velmor selecao;
    selecao.StartDb(CaminhoMotor(registro::Caminho()));
    // The cursor must be open while AbreDeclaracao reads the record, and is stopped only
    // afterwards.
    AbreDeclaracao(MenusDoPrincipal(), selecao, QString::fromStdString(antigo), "200503", "N",
                   kModoDigitacao);
    selecao.StopDb();
    const EstadoMenus& e = JOV_mdi::Instance().Estado();
    ASSERT_TRUE(e.Habilitado(Item::CSJOV));
    ASSERT_TRUE(e.Habilitado(Item::Demonst));

    auto w = Abre(1);
    EXPECT_EQ(w->windowTitle(), "Informações JOV");
    EXPECT_EQ(w->txtMesAno->text(), "03/2005");
    EXPECT_EQ(w->txtRazao->text(), "Padaria Central");
    EXPECT_TRUE(w->optMotivo[1]->isChecked());
    EXPECT_TRUE(w->optInscUnica[0]->isChecked());
    EXPECT_EQ(w->cmbMunicipio->currentData().toLongLong(), kAurelina);
    // In mode 1 the key fields and the new/confirm buttons stay disabled until something is
    // edited.
    for (QWidget* fechado : std::initializer_list<QWidget*>{
             w->txtInscricao, w->txtMesAno, w->chkConsolidada, w->cmdIncluir, w->cmdConfirmar})
        EXPECT_FALSE(fechado->isEnabled()) << fechado->objectName().toStdString();

    // Three clicks but only two questions: changing the motive asks nothing. No answer is queued,
    // and the values stored afterwards show that both losses were accepted.
    mensagens.Clear();
    w->optMotivo[0]->click();     // Mudança de Condição: Quadro 12 stays due
    w->optInscUnica[2]->click();  // Sem Obrigação: the CS-JOV rows would be lost
    w->optMovimento[1]->click();  // Sem Movimento
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{QStringLiteral("A alteração da opção da Obrigação de Preenchimento da "
                                          "CS-JOV fará com que os dados da CS-JOV sejam perdidos. "
                                          "Confirma a mudança?"),
                           QStringLiteral("Serão perdidas as informações de movimento da JOV. "
                                          "Confirma?")}));
    // The choices reach the register only on confirm. The anexo, apuracao and entrada_saida tables
    // are emptied, while stock stays because of the motive chosen.
    w->cmdConfirmar->click();
    velmor::Velmor c;
    c.StartDb(CaminhoMotor(registro::Caminho()));
    ASSERT_TRUE(registro::Procura(c, QString::fromStdString(antigo), "200503", "N"));
    RegistroJOV r = registro::Le(c);
    EXPECT_EQ(r.sts_baixa_jov, "N");
    EXPECT_EQ(r.sts_mudanca_cond_jov, "S");
    EXPECT_EQ(r.cod_cs_jov, "N");
    EXPECT_EQ(r.sts_movimento_jov, "N");
    EXPECT_EQ(r.num_cpf_resp_jov, "12345678909") << "Quadro 22's link is kept";
    EXPECT_EQ(r.sts_modo, "D");
    EXPECT_EQ(Linhas(antigo, "jov_anexo", "200503", "N"), 0);
    EXPECT_EQ(Linhas(antigo, "jov_apuracao", "200503", "N"), 0);
    EXPECT_EQ(Linhas(antigo, "jov_entrada_saida", "200503", "N"), 0);
    EXPECT_EQ(Linhas(antigo, "jov_estoque", "200503", "N"), 2);
    EXPECT_EQ(Atual().MovimentoAtual, "N");
    EXPECT_FALSE(e.Habilitado(Item::Entradas));
    EXPECT_FALSE(e.Habilitado(Item::CSJOV));
    EXPECT_TRUE(e.Habilitado(Item::Demonst));
    EXPECT_TRUE(e.Habilitado(Item::InfoJOV));
    EXPECT_TRUE(w->cmdFechar->isEnabled());

    // Back to "Normal" outside the inventory month: the stock goes, after a question.
    mensagens.Clear();
    w->optMotivo[2]->click();
    EXPECT_EQ(
        mensagens.Texts(),
        QStringList{QStringLiteral("Serão perdidas as informações de Estoque da JOV. Confirma?")});
    w->cmdConfirmar->click();
    EXPECT_EQ(Linhas(antigo, "jov_estoque", "200503", "N"), 0);
    EXPECT_FALSE(e.Habilitado(Item::Demonst));
    // The same cursor is searched again after the window's second write, so the record read is
    // current.
    ASSERT_TRUE(registro::Procura(c, QString::fromStdString(antigo), "200503", "N"));
    r = registro::Le(c);
    // Concatenating the two flags checks that both are "N" in one comparison.
    EXPECT_EQ(r.sts_baixa_jov + r.sts_mudanca_cond_jov, "NN");
    c.StopDb();

    // Declining a question puts the stored choice back and changes nothing.
    w->optMovimento[0]->click();
    w->cmdConfirmar->click();
    mensagens.Queue(MsgAnswer::No);
    // The queued No declines the loss of movement, and the radio falls back to the stored choice.
    w->optMovimento[1]->click();
    EXPECT_TRUE(w->optMovimento[0]->isChecked());
    w->close();
    EXPECT_TRUE(e.DeclaracaoAberta()) << "closing mode 1 leaves the declaration open";
}

// A code typed into a code box and left selects its combo entry and counts as an edit. Confirming
// stores both codes as text.
TEST_F(Cadastro, CodesTypedInModeOneAreChangesThatCanBeConfirmed) {
    velmor::Velmor selecao;
    selecao.StartDb(CaminhoMotor(registro::Caminho()));
    AbreDeclaracao(MenusDoPrincipal(), selecao, QString::fromStdString(antigo), "200502", "N",
                   kModoDigitacao);
    selecao.StopDb();
    const qlonglong outroMunicipio = 205;  // Bracatinga
    auto w = Abre(1);
    ASSERT_EQ(w->cmbAtividade->currentData().toLongLong(), kPadaria);
    Apaga(w->txtAtividade);
    Digita(w->txtAtividade, QString::number(kComercio));
    Foca(w->chkRetificadora);
    EXPECT_EQ(w->cmbAtividade->currentData().toLongLong(), kComercio);
    // The change from the typed code enables Confirmar and disables Fechar until it is confirmed
    // or cancelled.
    EXPECT_TRUE(w->cmdConfirmar->isEnabled());
    EXPECT_FALSE(w->cmdFechar->isEnabled());
    Apaga(w->txtMunicipio);
    Digita(w->txtMunicipio, QString::number(outroMunicipio));
    Foca(w->chkRetificadora);
    mensagens.Clear();
    w->cmdConfirmar->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{kPergunta});
    velmor::Velmor c;
    c.StartDb(CaminhoMotor(registro::Caminho()));
    ASSERT_TRUE(registro::Procura(c, QString::fromStdString(antigo), "200502", "N"));
    const RegistroJOV r = registro::Le(c);
    c.StopDb();
    EXPECT_EQ(r.cod_atividade, QString::number(kComercio));
    EXPECT_EQ(r.cod_municipio, QString::number(outroMunicipio));
}

TEST_F(Cadastro, FieldRulesOnLeavingAndChoosing) {
    auto w = Abre(0);
    Digita(w->txtInscricao, QStringLiteral("1234567"));
    Foca(w->chkRetificadora);
    // A seven-digit registration is padded with leading zeros to nine characters.
    EXPECT_EQ(w->txtInscricao->text(), "001234567");

    // December 1997 asks whether it is consolidated; the question has no icon.
    mensagens.Clear();
    // "1297" expands to 12/1997. No answer is queued and the box ends up checked, so the default
    // answer is taken as yes.
    Digita(w->txtMesAno, QStringLiteral("1297"));
    Foca(w->chkRetificadora);
    EXPECT_EQ(w->txtMesAno->text(), "12/1997");
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text, "A JOV é consolidada?");
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::None);
    EXPECT_TRUE(w->chkConsolidada->isChecked());
    EXPECT_TRUE(w->chkConsolidada->isEnabled());
    // Another month: unchecked and disabled as soon as it is edited.
    Apaga(w->txtMesAno);
    // The consolidated box is reset while the text is edited, before the field is left.
    Digita(w->txtMesAno, QStringLiteral("1200"));
    EXPECT_FALSE(w->chkConsolidada->isChecked());
    EXPECT_FALSE(w->chkConsolidada->isEnabled());
    Foca(w->chkRetificadora);
    EXPECT_EQ(w->txtMesAno->text(), "12/2000");
    // Municipalities created in 2001 are offered from 2001 on.
    EXPECT_LT(w->cmbMunicipio->findData(41705), 0);
    EXPECT_LT(w->cmbMunicipio->findData(41802), 0);
    // The split warning: not for 2000.
    mensagens.Clear();
    Escolhe(w->cmbMunicipio, 3202);
    // Choosing the same code twice for 2000 raises no warning at all.
    Escolhe(w->cmbMunicipio, 3202);
    EXPECT_TRUE(mensagens.Requests().empty());
    Apaga(w->txtMesAno);
    // A reference in 2001 refills the municipality list during editing; the refill clears the
    // selection, as the next check shows.
    Digita(w->txtMesAno, QStringLiteral("01/2001"));
    EXPECT_GE(w->cmbMunicipio->findData(41705), 0);
    EXPECT_EQ(w->cmbMunicipio->currentIndex(), -1) << "a refill chooses nothing";
    // The same municipality now raises one Information message, and its code is copied into the
    // code box.
    Escolhe(w->cmbMunicipio, 3202);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(mensagens.Requests()[0].text.contains("Quelvoras ou no de Tavicena"));
    EXPECT_EQ(w->txtMunicipio->text(), "3202");

    // Codes typed into the code boxes choose their entries.
    mensagens.Clear();
    Apaga(w->txtMunicipio);
    Digita(w->txtMunicipio, QStringLiteral("108"));
    Foca(w->chkRetificadora);
    EXPECT_EQ(w->cmbMunicipio->currentData().toLongLong(), kAurelina);
    Apaga(w->txtAtividade);
    // A code matching no entry clears the combo, reports it and keeps the focus in the code box.
    Digita(w->txtAtividade, QStringLiteral("999"));
    Foca(w->chkRetificadora);
    EXPECT_EQ(mensagens.Texts(), QStringList{"Código da Atividade Econômica inválido."});
    EXPECT_EQ(w->cmbAtividade->currentIndex(), -1);
    EXPECT_TRUE(w->txtAtividade->hasFocus());

    // The warehouse activity is refused.
    mensagens.Clear();
    // This activity exists in the list but is refused when chosen, and both the combo and the code
    // box are cleared.
    Escolhe(w->cmbAtividade, 6312603);
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("A atividade 6312603 - Depósitos de Mercadorias Próprias "
                                         "é inválida para JOV.")});
    EXPECT_EQ(w->cmbAtividade->currentIndex(), -1);
    EXPECT_EQ(w->txtAtividade->text(), "");

    // A transport activity forces its option; "Sem Obrigação" is refused, and the transport
    // option without a transport activity too.
    Escolhe(w->cmbAtividade, kOnibus);
    EXPECT_TRUE(w->optTransporte->isChecked());
    mensagens.Clear();
    w->optInscUnica[2]->click();
    EXPECT_TRUE(w->optTransporte->isChecked());
    // Switching to a non-transport activity moves the forced option to index 2 without a message.
    Escolhe(w->cmbAtividade, kComercio);
    EXPECT_TRUE(w->optInscUnica[2]->isChecked());
    w->optTransporte->click();
    EXPECT_TRUE(w->optInscUnica[2]->isChecked());
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{QStringLiteral("Opção inválida. A empresa tem atividade de Transportes "
                                          "ou Telecomunicações."),
                           QStringLiteral("Opção inválida. A empresa não tem atividade de "
                                          "transporte e telecomunicações.")}));

    // The balance date: six digits get their century; tomorrow is refused.
    mensagens.Clear();
    Apaga(w->txtDataBalanco);
    // Six digits get the century 20, giving 16/03/2005. That is one day after the fixed clock, so
    // the date is refused and the field keeps the focus.
    Digita(w->txtDataBalanco, QStringLiteral("160305"));
    Foca(w->chkRetificadora);
    EXPECT_EQ(w->txtDataBalanco->text(), "16/03/2005");
    EXPECT_EQ(mensagens.Texts(),
              QStringList{"Data de encerramento não pode ser superior a data atual."});
    EXPECT_TRUE(w->txtDataBalanco->hasFocus());

    // Accented letters cannot be typed into the company name.
    Digita(w->txtRazao, QStringLiteral("Caf") + QChar(0xE9) + QStringLiteral(" Bom"));
    EXPECT_EQ(w->txtRazao->text(), "Caf Bom");

    // Closing with pending changes is refused.
    mensagens.Clear();
    // Closing with an unconfirmed edit is refused with a message, and the window stays visible.
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(mensagens.Texts(), QStringList{"Favor confirmar/cancelar informações pendentes."});
    // Cancel empties the form, so the second close goes through.
    w->cmdCancelar->click();
    EXPECT_EQ(w->txtInscricao->text(), "");
    w->close();
    EXPECT_FALSE(w->isVisible());
}

// Pressing Confirmar while the month field holds a refused value runs only that field's leave
// check. The question never appears, and the focus returns to the month.
TEST_F(Cadastro, AMonthRefusedOnLeavingKeepsTheFocusAndTheButtonPressedDoesNotAct) {
    auto w = Abre(0);
    Digita(w->txtMesAno, QStringLiteral("0605"));
    mensagens.Clear();
    QTest::mouseClick(w->cmdConfirmar, Qt::LeftButton);
    EXPECT_EQ(mensagens.Texts(),
              QStringList{"Mês/ano de referência digitado não pode ser superior a 05/2005."});
    EXPECT_TRUE(w->txtMesAno->hasFocus());
    // The discarding buttons run no check.
    mensagens.Clear();
    // Cancel runs no field check, even with an invalid month in the field, and clears the text.
    QTest::mouseClick(w->cmdCancelar, Qt::LeftButton);
    EXPECT_TRUE(mensagens.Texts().isEmpty());
    EXPECT_EQ(w->txtMesAno->text(), "");
}

// The checks must also run from the Tab key itself, since with another window active no focus-out
// event reaches the field being left.
TEST_F(Cadastro, FieldChecksRunWhenTabLeavesAFieldOfAWindowThatLostTheFocus) {
    auto w = Abre(0);
    Digita(w->txtInscricao, QString::fromStdString(novo));
    // As after a message box with no window manager: another window is active, the keys still
    // reach this one, and Tab moves between its fields without focus events.
    QWidget outra;
    Ativa(outra);
    ASSERT_FALSE(w->isActiveWindow());
    QTest::keyClick(w->txtInscricao, Qt::Key_Tab);
    ASSERT_EQ(w->focusWidget(), w->txtMesAno);
    mensagens.Clear();
    Digita(w->txtMesAno, QStringLiteral("14/2004"));
    QTest::keyClick(w->txtMesAno, Qt::Key_Tab);
    EXPECT_EQ(mensagens.Texts(), QStringList{"Mês/Ano Inválido."});
    EXPECT_EQ(w->focusWidget(), w->txtMesAno) << "the refused field keeps the focus";
    // Selecting first makes the typed text replace the refused value instead of being appended to
    // it.
    w->txtMesAno->selectAll();
    mensagens.Clear();
    Digita(w->txtMesAno, QStringLiteral("1298"));
    QTest::keyClick(w->txtMesAno, Qt::Key_Tab);
    EXPECT_EQ(w->txtMesAno->text(), "12/1998");
    EXPECT_EQ(mensagens.Texts(), QStringList{"A JOV é consolidada?"});
    // The balance date likewise.
    mensagens.Clear();
    Apaga(w->txtDataBalanco);
    // A 1995 date is parsed but refused as earlier than 1996.
    Digita(w->txtDataBalanco, QStringLiteral("1/1/1995"));
    QTest::keyClick(w->txtDataBalanco, Qt::Key_Tab);
    EXPECT_EQ(mensagens.Texts(), QStringList{"Data de encerramento não pode ser inferior a 1996."})
        << mensagens.Texts().join(" | ").toStdString() << w->txtDataBalanco->text().toStdString();
    EXPECT_EQ(w->focusWidget(), w->txtDataBalanco);
    // Shift+Tab leaves it too.
    w->txtDataBalanco->selectAll();
    mensagens.Clear();
    Digita(w->txtDataBalanco, QStringLiteral("31022004"));
    // 31/02 is no calendar date; leaving backwards with Shift+Tab runs the same check.
    QTest::keyClick(w->txtDataBalanco, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(mensagens.Texts(), QStringList{"Data de encerramento do balanço inválida."});
}

// Confirming checks every field again, so text typed into a field that was never left cannot slip
// past its checks into the register.
TEST_F(Cadastro, ConfirmingChecksEachFieldAgainAndStoresNothingInvalid) {
    struct Caso {
        const char* nome;
        // A pointer to member, so one loop can reach a different field of each freshly opened
        // window.
        CampoFiltrado* JOV_Cadastro::*campo;
        QString texto;
        QString mensagem;
    };
    const Caso casos[] = {
        {"month 14", &JOV_Cadastro::txtMesAno, "14/2004", "Mês/Ano Inválido."},
        {"month before 1997", &JOV_Cadastro::txtMesAno, "121996",
         "Mês/ano de referência não pode ser inferior a 1997."},
        {"balance date 31/02", &JOV_Cadastro::txtDataBalanco, "31022004",
         "Data de encerramento do balanço inválida."},
        {"balance date tomorrow", &JOV_Cadastro::txtDataBalanco, "16032005",
         "Data de encerramento não pode ser superior a data atual."},
        {"activity code of no entry", &JOV_Cadastro::txtAtividade, "999",
         "Código da Atividade Econômica inválido."},
        {"municipality code of no entry", &JOV_Cadastro::txtMunicipio, "9",
         "Código do município inválido."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto w = Abre(0);
        Preenche(*w, 5, novo);
        // Typed and never left: the window confirms from the button without the focus moving.
        CampoFiltrado* campo = (*w).*caso.campo;
        Apaga(campo);
        Digita(campo, caso.texto);
        mensagens.Clear();
        // The question comes first, then the field's own message; nothing is stored.
        w->cmdConfirmar->click();
        EXPECT_EQ(mensagens.Texts(), (QStringList{kPergunta, caso.mensagem}))
            << mensagens.Texts().join(" | ").toStdString();
        EXPECT_EQ(Declaracoes(), 1) << "only the older registration's declaration";
        EXPECT_TRUE(w->cmdConfirmar->isEnabled());
        w->cmdCancelar->click();
        // Closing after the cancel leaves no window pending before the next case opens one.
        w->close();
    }
    // A valid month typed and never left is written in full when stored.
    auto w = Abre(0);
    Preenche(*w, 5, novo);
    Apaga(w->txtMesAno);
    // A valid month never left is normalised to 02/2005 during confirmation, and a second record
    // is stored.
    Digita(w->txtMesAno, QStringLiteral("022005"));
    w->cmdConfirmar->click();
    EXPECT_EQ(w->txtMesAno->text(), "02/2005");
    EXPECT_EQ(w->cmbMunicipio->currentData().toLongLong(), kAurelina);
    EXPECT_EQ(Declaracoes(), 2);
}

// With no register on disk, opening, deleting and generating start disabled. Storing one
// declaration from the new-declaration window enables them, even though nothing was opened.
TEST_F(Cadastro, FromTheNewItemADeclarationCreatedInThisRunCanBeOpenedAtOnce) {
    // A first start: the register is empty, so opening, deleting and generating are off.
    JOV_mdi::Descarta();
    // Deleting the register before rebuilding the shell gives the menus an empty register to start
    // from.
    QFile::remove(registro::Caminho());
    JOV_mdi& mdi = JOV_mdi::Instance();
    ASSERT_FALSE(mdi.Estado().Habilitado(Item::Abrir));
    bool criada = false;
    // The callback runs when the window is shown modally by the menu trigger, and drives it before
    // trigger() returns.
    AnswerNextModal<JOV_Cadastro>([&](JOV_Cadastro* w) {
        EXPECT_EQ(w->windowTitle(), "Cadastro JOV");
        Ativa(*w);
        Preenche(*w, 5, novo);
        w->cmdConfirmar->click();
        // After a successful confirm the form keeps the stored data, so a non-blank form marks the
        // creation.
        criada = !w->EmBranco();
        // A new blank form, left without creating: closing activates nothing.
        Digita(w->txtRazao, QStringLiteral("x"));
        w->cmdCancelar->click();
        // A new blank form is taken and cancelled, so the close that follows has no stored
        // declaration shown and opens nothing.
        w->cmdIncluir->click();
        w->cmdCancelar->click();
        w->close();
    });
    mdi.Acao("mnuArqNovaJOV")->trigger();
    EXPECT_TRUE(criada);
    const EstadoMenus& e = mdi.Estado();
    EXPECT_FALSE(e.DeclaracaoAberta());
    EXPECT_TRUE(e.Habilitado(Item::Abrir));
    EXPECT_TRUE(e.Habilitado(Item::Excluir));
    EXPECT_TRUE(e.Habilitado(Item::GerarDisco));
}

TEST_F(Cadastro, AnActivityTableThatCannotBeReadIsReportedAndNoWindowIsShown) {
    // Overwrites the activity table with unreadable bytes, so loading the lists fails before any
    // window is shown.
    GravaBytes(AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\atividade_economica.vlm")),
               "danificada");
    bool mostrada = false;
    AnswerNextModal<JOV_Cadastro>(
        [&](JOV_Cadastro* w) {
            mostrada = true;
            w->close();
        },
        5);
    mensagens.Clear();
    JOV_mdi::Instance().Acao("mnuArqNovaJOV")->trigger();
    // A window shown would have been answered before trigger() returned; the answer ends
    // here, and with it its reference to this test's flag.
    SettlePendingAnswers();
    EXPECT_FALSE(mostrada);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // One Critical message reports the failure.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
}

}  // namespace
