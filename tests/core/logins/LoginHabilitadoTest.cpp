/*
 * Exercises the window that registers and deletes the login of a state registration, driving its
 * widgets as a user would and checking the messages it raises and the bytes it leaves in the
 * jov_login_habilitado table. Each test opens the window through the fixture's Abre, which sets
 * the shared AcaoLogin before construction, so the layout is chosen before the window exists.
 * Cadastrado seeds records straight into the table, and Registros reads them back with their flag,
 * so what the window writes is checked in the file itself. Messages go to a recorder that keeps
 * their text, icon and title and can be given queued answers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "LoginTeste.h"
#include "core/logins/JOV_cadastra_login_habilitado.h"
#include "core/logins/RegistroLogin.h"
#include "core/platform/AppFolder.h"
#include "support/GravacaoInterrompida.h"
#include "support/WaitUntil.h"

using jov::JOV_cadastra_login_habilitado;
using jov::MsgAnswer;
using jov::MsgIcon;
using jov::login::JanelaLogin;

namespace {

// Valid registrations: one of 8 digits (also written with its leading zero) and one of 9.
const QString kOito = QStringLiteral("12345663");
const QString kNove = QStringLiteral("123456748");
// Shown when the registration typed already has a live login; the tests expect it both for the
// 9-digit form with its zero and for the bare 8 digits.
const QString kJaExiste = QStringLiteral(
    "Já existe Login Cadastrado para a Inscrição Estadual informada.\r\nPara novo Cadastramento "
    "exclua o Login cadastrado anteriormente, através do menu Ferramenta Login e Senha - "
    "Exclusão.");

// Field names read back by Registros, in the order Cadastrado stores them.
const std::vector<std::string> kCampos{"num_inscricao_estad", "nom_razsocial_contrb", "des_login",
                                       "des_senha"};

class LoginHabilitado : public jov::test::LoginTeste<JOV_cadastra_login_habilitado> {
  protected:
    LoginHabilitado() : LoginTeste("jov_login_habilitado", kCampos) {}

    // Stores a record directly, bypassing the window; with excluido set the record is written
    // already flagged, as a deletion leaves it.
    void Cadastrado(const std::string& inscricao, const std::string& razao, bool excluido = false) {
        Guarda({{{"num_inscricao_estad", inscricao},
                 {"nom_razsocial_contrb", razao},
                 {"des_login", "x"},
                 {"des_senha", "abc1234"}},
                excluido});
    }
    // Types the registration and leaves its box, as tabbing on does.
    static void Inscricao(JOV_cadastra_login_habilitado& w, const QString& texto) {
        jov::test::Digita(w.txt_inscricao(), texto);
        // An empty box skips the lost-focus check, so the inscription-empty case raises only the
        // message from confirming.
        if (!texto.isEmpty()) w.txt_inscricao_LostFocus();
    }
};

// The same class serves both actions: registering shows the password boxes, limited to 7
// characters, while deleting hides the login and both password boxes with their three labels and
// comes out shorter.
TEST_F(LoginHabilitado, OsDoisLeiautesPorAcaoLogin) {
    auto cad = Abre(JanelaLogin::kCadastrar);
    EXPECT_EQ(cad->windowTitle(), u"Cadastramento de Login/Senha Inscrição Estadual"_qs);
    EXPECT_EQ(cad->HelpContextID(), 6);
    EXPECT_FALSE(cad->txt_senha()->isHidden());
    EXPECT_FALSE(cad->txt_login()->isEnabled());
    EXPECT_EQ(cad->txt_senha()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(cad->txt_confirme_senha()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(cad->txt_senha()->maxLength(), 7);
    EXPECT_EQ(cad->txt_inscricao()->maxLength(), 9);

    auto exc = Abre(JanelaLogin::kExcluir);
    EXPECT_EQ(exc->windowTitle(), u"Exclusão de Login/Senha Inscrição Estadual"_qs);
    EXPECT_EQ(exc->HelpContextID(), 7);
    for (QWidget* w : std::initializer_list<QWidget*>{exc->txt_login(), exc->txt_senha(),
                                                      exc->txt_confirme_senha()})
        EXPECT_TRUE(w->isHidden());
    int rotulosOcultos = 0;
    for (QLabel* l : exc->fra_login()->findChildren<QLabel*>()) rotulosOcultos += l->isHidden();
    EXPECT_EQ(rotulosOcultos, 3);
    EXPECT_LT(exc->height(), cad->height());
    // Opening either layout must raise no message.
    EXPECT_TRUE(mensagens.Requests().empty());
}

// Each case fills the window, confirms, and expects exactly the listed messages in order, which
// pins down the order of the checks. An invalid registration shows its message twice, once when
// its box is left and once on confirming; a non-numeric one shows two messages each time, so four
// in all.
TEST_F(LoginHabilitado, ChecagensAntesDeCadastrarNaOrdem) {
    Cadastrado("012345663", "Existente");
    // senhasLimpas marks the checks after the emptiness ones, which empty the password box when
    // they fail.
    const struct Caso {
        const char* nome;
        QString inscricao, senha, confirmacao;
        QStringList mensagens;
        bool senhasLimpas;
    } casos[] = {
        {"inscrição vazia",
         "",
         "abc1234",
         "abc1234",
         {u"É necessário informar a Inscrição Estadual."_qs},
         false},
        {"dígitos verificadores errados",
         "12345678",
         "abc1234",
         "abc1234",
         {u"Inscrição Estadual Inválida!"_qs, u"Inscrição Estadual Inválida!"_qs},
         false},
        {"não numérica",
         "12a",
         "abc1234",
         "abc1234",
         {u"Parâmetro passado não é numérico"_qs, u"Inscrição Estadual Inválida!"_qs,
          u"Parâmetro passado não é numérico"_qs, u"Inscrição Estadual Inválida!"_qs},
         false},
        {"senha vazia", kNove, "", "abc1234", {u"É necessário informar a Senha."_qs}, false},
        {"confirmação vazia", kNove, "abc1234", "", {u"É necessário confirmar a Senha."_qs}, false},
        {"branco à frente",
         kNove,
         " abc123",
         " abc123",
         {u"A senha deve conter sete dígitos."_qs},
         true},
        {"só dígitos",
         kNove,
         "1234567",
         "1234567",
         {u"A senha deve ser formada por letras e números."_qs},
         true},
        {"só letras",
         kNove,
         "abcdefg",
         "abcdefg",
         {u"A senha deve ser formada por letras e números."_qs},
         true},
        {"pontuação",
         kNove,
         "abc-123",
         "abc-123",
         {u"A senha deve ser formada por letras e números."_qs},
         true},
        {"letra acentuada",
         kNove,
         u"abç1234"_qs,
         u"abç1234"_qs,
         {u"A senha deve ser formada por letras e números."_qs},
         true},
        {"confirmação diferente",
         kNove,
         "abc1234",
         "abc1235",
         {u"A confirmação da senha não confere com a senha informada."_qs},
         true},
        {"já cadastrada com o zero", "012345663", "abc1234", "abc1234", {kJaExiste}, true},
        {"já cadastrada sem o zero, conferida por 9 dígitos",
         kOito,
         "abc1234",
         "abc1234",
         {kJaExiste},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Clear();
        // A fresh window per case, since a failed check may clear some boxes and leave others.
        auto w = Abre(JanelaLogin::kCadastrar);
        Inscricao(*w, c.inscricao);
        jov::test::Digita(w->txt_senha(), c.senha);
        jov::test::Digita(w->txt_confirme_senha(), c.confirmacao);
        w->cmdConfirmar()->click();
        EXPECT_EQ(mensagens.Texts(), c.mensagens);
        // The box is also empty when the case typed no password, hence the second term.
        EXPECT_EQ(w->txt_senha()->text().isEmpty(), c.senhasLimpas || c.senha.isEmpty());
        // No case may add a record: the seeded one stays alone in the table.
        EXPECT_EQ(Registros().size(), 1u);
    }
}

// The three messages come from confirming an empty window (warning), leaving an invalid
// registration (critical) and confirming a registration that already has a login (critical).
TEST_F(LoginHabilitado, MensagensDasChecagensComIconeETitulo) {
    auto w = Abre(JanelaLogin::kCadastrar);
    w->cmdConfirmar()->click();
    Inscricao(*w, u"12345678"_qs);
    // Seeded after the window opened, yet still detected on confirming, so the existing-login
    // check reads the table at that moment.
    Cadastrado("123456748", "Existente");
    w->txt_inscricao()->clear();
    Inscricao(*w, kNove);
    jov::test::Digita(w->txt_senha(), u"abc1234"_qs);
    jov::test::Digita(w->txt_confirme_senha(), u"abc1234"_qs);
    w->cmdConfirmar()->click();
    const auto& r = mensagens.Requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].icon, MsgIcon::Warning);
    EXPECT_EQ(r[1].icon, MsgIcon::Critical);
    EXPECT_EQ(r[2].icon, MsgIcon::Critical);
    EXPECT_EQ(r[2].text, kJaExiste);
    for (const auto& m : r) EXPECT_EQ(m.title, u"JOV"_qs);
    // A registration that already has a login clears the window.
    EXPECT_TRUE(w->txt_inscricao()->text().isEmpty());
    EXPECT_TRUE(w->txt_login()->text().isEmpty());
}

// Types the bare 8 digits: the login box follows at once with the digits and two zeros, while the
// leading zero is only added on leaving the box.
TEST_F(LoginHabilitado, CadastraComNoveDigitosELoginSemZeros) {
    auto w = Abre(JanelaLogin::kCadastrar);
    jov::test::Digita(w->txt_inscricao(), kOito);
    EXPECT_EQ(w->txt_login()->text(), u"1234566300"_qs);
    w->txt_inscricao_LostFocus();
    EXPECT_EQ(w->txt_inscricao()->text(), u"012345663"_qs);
    jov::test::Digita(w->cmb_razao_social(), u"Padaria São João Ltda"_qs);
    jov::test::Digita(w->txt_senha(), u"abcdef9"_qs);
    jov::test::Digita(w->txt_confirme_senha(), u"abcdef9"_qs);
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Login Cadastrado com Sucesso!"_qs});
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Information);
    // The window is cleared for the next one.
    EXPECT_TRUE(w->txt_inscricao()->text().isEmpty());
    EXPECT_TRUE(w->txt_login()->text().isEmpty());
    EXPECT_TRUE(w->txt_senha()->text().isEmpty());
    EXPECT_TRUE(w->cmb_razao_social()->currentText().isEmpty());

    // Live byte, then registration (12), company (50), login (12), password (7), blank-padded.
    const std::string esperado = std::string(1, '\0') + "012345663   " +
                                 "Padaria S\xE3o Jo\xE3o Ltda" + std::string(50 - 21, ' ') +
                                 "1234566300  " + "abcdef9";
    // Compares only the trailing bytes, so the file's header and earlier records do not matter.
    EXPECT_EQ(jov::test::UltimoRegistro(Tabela(), esperado.size()), esperado);
}

// Leaving the registration box pads a valid 8-digit number to 9 digits and selects the matching
// company; an empty box is left as it is, and an invalid number stays as typed.
TEST_F(LoginHabilitado, CaixaDeInscricaoAoSair) {
    Cadastrado("012345663", "Padaria");
    Cadastrado("123456748", "Armazém");
    auto w = Abre(JanelaLogin::kCadastrar);
    // With records present, no company is selected on open.
    EXPECT_EQ(w->cmb_razao_social()->currentIndex(), -1);

    Inscricao(*w, kOito);  // a valid 8-digit number gets its leading zero and picks its entry
    EXPECT_EQ(w->txt_inscricao()->text(), u"012345663"_qs);
    EXPECT_EQ(w->cmb_razao_social()->currentText(), u"012345663 - Padaria"_qs);

    w->txt_inscricao()->clear();
    // With the registration box emptied, the login box shows "000"; the tests expect it back after
    // clearing only once the box is clicked.
    EXPECT_EQ(w->txt_login()->text(), u"000"_qs);
    w->txt_inscricao_LostFocus();  // empty: left alone
    EXPECT_TRUE(mensagens.Requests().empty());
    // Cleared, the login box is empty until the registration box is clicked.
    w->Llimpar_tela();
    EXPECT_TRUE(w->txt_login()->text().isEmpty());
    QTest::mouseClick(w->txt_inscricao(), Qt::LeftButton);
    EXPECT_EQ(w->txt_login()->text(), u"000"_qs);

    Inscricao(*w, u"123456749"_qs);
    // Shown once, from leaving the box; the invalid text is not cleared.
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Inscrição Estadual Inválida!"_qs});
    EXPECT_EQ(w->txt_inscricao()->text(), u"123456749"_qs);
}

// The check on leaving the box must also run on a real focus change, not only when
// txt_inscricao_LostFocus is called directly.
TEST_F(LoginHabilitado, SaidaPeloFocoRealDaJanela) {
    auto w = Abre(JanelaLogin::kCadastrar);
    w->show();
    w->activateWindow();
    jov::test::WaitUntilActive(w.get());
    w->txt_inscricao()->setFocus();
    jov::test::Digita(w->txt_inscricao(), kOito);
    // Moving focus to the password box is what triggers the padding checked next.
    w->txt_senha()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->txt_inscricao()->text(), u"012345663"_qs);
    EXPECT_TRUE(mensagens.Requests().empty());
}

// The company list keeps one entry per registration with a live record: flagged records are
// skipped, and of two live records for one registration only the first stored is shown.
TEST_F(LoginHabilitado, ListaDeEmpresasUmaVezPorInscricaoViva) {
    Cadastrado("123456748", "Zeta", true);
    Cadastrado("123456748", "Beta");
    Cadastrado("012345663", "Alfa");
    Cadastrado("123456748", "Beta de novo");
    Cadastrado("234567823", "Gama", true);
    auto w = Abre(JanelaLogin::kCadastrar);
    QStringList itens;
    for (int i = 0; i < w->cmb_razao_social()->count(); ++i)
        itens << w->cmb_razao_social()->itemText(i);
    // Alfa was stored after Beta yet is listed first, so the list is ordered by registration, not
    // by file position.
    EXPECT_EQ(itens, (QStringList{u"012345663 - Alfa"_qs, u"123456748 - Beta"_qs}));
    // Each item carries its registration as a number, so the leading zero is not kept.
    EXPECT_EQ(w->cmb_razao_social()->itemData(0).toLongLong(), 12345663);

    w->cmb_razao_social()->setCurrentIndex(1);
    // Choosing an entry fills the registration box and the login derived from it.
    w->cmb_razao_social_Click();
    EXPECT_EQ(w->txt_inscricao()->text(), u"123456748"_qs);
    EXPECT_EQ(w->txt_login()->text(), u"12345674800"_qs);
}

// Deletion asks first, flags the record and blanks its password in the file, after which the same
// registration can get a new login that is then the only entry listed.
TEST_F(LoginHabilitado, ExclusaoMarcaORegistroEApagaASenha) {
    Cadastrado("012345663", "Padaria");
    auto w = Abre(JanelaLogin::kExcluir);
    // Typed without leaving the box, so the 8 digits still match the stored 9-digit registration.
    jov::test::Digita(w->txt_inscricao(), kOito);  // compared as 9 digits
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{u"Você deseja excluir o Login Cadastrado para a Inscrição Estadual "
                           "12345663?"_qs,
                           u"Login Excluído com Sucesso!"_qs}));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Question);
    EXPECT_EQ(mensagens.Requests()[1].icon, MsgIcon::Information);
    const auto r = Registros();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].excluido);
    // Flagged byte, and no trace of the password left in the file.
    const std::string esperado = std::string(1, '\1') + "012345663   " + "Padaria" +
                                 std::string(43, ' ') + "x" + std::string(11, ' ') +
                                 std::string(7, ' ');
    EXPECT_EQ(jov::test::UltimoRegistro(Tabela(), esperado.size()), esperado);
    // Searches the whole file, not just the last record.
    EXPECT_EQ(jov::test::LeBytes(Tabela()).find("abc1234"), std::string::npos);
    EXPECT_TRUE(w->txt_inscricao()->text().isEmpty());

    // The registration can be given a new login, and is listed once.
    mensagens.Clear();
    auto n = Abre(JanelaLogin::kCadastrar);
    Inscricao(*n, kOito);
    jov::test::Digita(n->cmb_razao_social(), u"Padaria Nova"_qs);
    jov::test::Digita(n->txt_senha(), u"nova123"_qs);
    jov::test::Digita(n->txt_confirme_senha(), u"nova123"_qs);
    n->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Login Cadastrado com Sucesso!"_qs});
    auto lista = Abre(JanelaLogin::kCadastrar);
    // The flagged record is not listed beside the new one.
    ASSERT_EQ(lista->cmb_razao_social()->count(), 1);
    EXPECT_EQ(lista->cmb_razao_social()->itemText(0), u"012345663 - Padaria Nova"_qs);
}

// A deletion killed before each of its writes: the login is still there with its password, or
// flagged; never a live login without its password.
TEST_F(LoginHabilitado, ExclusaoInterrompidaNuncaDeixaLoginVivoSemSenha) {
    // Runs the deletion again and again, each run cut off before one more write than the last, and
    // checks the file each time. A record left live must still hold its password. The run that
    // finishes must leave it flagged with the password gone, and must be the third, after two
    // interrupted runs.
    Cadastrado("012345663", "Padaria");
    const std::string antes = jov::test::LeBytes(Tabela());
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Each run starts from the stored login, in a new file as a restore would leave it.
        ASSERT_TRUE(QFile::remove(Tabela()));
        jov::test::GravaBytes(Tabela(), antes);
        const auto fim = jov::test::GravaAte(n, [] {
            jov::login::RegistroLogin registro(jov::login::kLoginHabilitado);
            registro.Exclui("num_inscricao_estad", {"012345663"});
        });
        // A failed write run, as opposed to an interrupted one, ends the test.
        ASSERT_NE(fim, jov::test::FimDaGravacao::Falhou);
        const auto r = Registros();
        ASSERT_EQ(r.size(), 1u);
        // An interruption that leaves the record unflagged must leave its password untouched.
        if (!r[0].excluido) {
            EXPECT_EQ(r[0].campos.at("des_senha"), "abc1234");
        }
        if (fim == jov::test::FimDaGravacao::Concluida) {
            EXPECT_TRUE(r[0].excluido);
            EXPECT_EQ(jov::test::LeBytes(Tabela()).find("abc1234"), std::string::npos);
            EXPECT_EQ(n, 3) << "two writes: the flag, then the password";
            break;
        }
    }
}

// Confirming with an empty box raises a message with no icon; a registration with no login raises
// a critical message and keeps the box; answering No to the question clears the window and leaves
// the file byte for byte as it was.
TEST_F(LoginHabilitado, ExclusaoRecusadaOuDesistida) {
    Cadastrado("012345663", "Padaria");
    const std::string antes = jov::test::LeBytes(Tabela());
    auto w = Abre(JanelaLogin::kExcluir);

    w->cmdConfirmar()->click();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              u"Favor Informar Inscrição Estadual para exclusão de Login Cadastrado."_qs);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::None);

    mensagens.Clear();
    jov::test::Digita(w->txt_inscricao(), kNove);
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts().last(),
              u"Não existe Login Cadastrado para a Inscrição Estadual informada."_qs);
    EXPECT_EQ(mensagens.Requests().back().icon, MsgIcon::Critical);
    EXPECT_EQ(w->txt_inscricao()->text(), kNove);  // not cleared

    mensagens.Clear();
    w->txt_inscricao()->clear();
    jov::test::Digita(w->txt_inscricao(), u"012345663"_qs);
    // The next message is answered No, so the deletion question is declined.
    mensagens.Queue(MsgAnswer::No);
    w->cmdConfirmar()->click();
    // Only the question: declining raises nothing further.
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_TRUE(w->txt_inscricao()->text().isEmpty());  // No clears the window
    EXPECT_EQ(jov::test::LeBytes(Tabela()), antes);
}

// Registering a login must leave the global registration and company of the open declaration as
// they were.
TEST_F(LoginHabilitado, CadastroNaoMexeNaDeclaracaoAberta) {
    jov::Atual().InscricaoAtual = u"234567823"_qs;
    jov::Atual().RazaoSocialAtual = u"Aberta"_qs;
    auto w = Abre(JanelaLogin::kCadastrar);
    Inscricao(*w, kNove);
    jov::test::Digita(w->txt_senha(), u"abc1234"_qs);
    jov::test::Digita(w->txt_confirme_senha(), u"abc1234"_qs);
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Login Cadastrado com Sucesso!"_qs});
    EXPECT_EQ(jov::Atual().InscricaoAtual, u"234567823"_qs);
    EXPECT_EQ(jov::Atual().RazaoSocialAtual, u"Aberta"_qs);
}

// Removing the table after the window opened makes saving fail; the failure is shown as a critical
// message with a non-empty description, and nothing in the window is cleared.
TEST_F(LoginHabilitado, FalhaDoMotorMostraSuaDescricao) {
    auto w = Abre(JanelaLogin::kCadastrar);
    ASSERT_TRUE(QFile::remove(Tabela()));
    Inscricao(*w, kNove);
    jov::test::Digita(w->txt_senha(), u"abc1234"_qs);
    jov::test::Digita(w->txt_confirme_senha(), u"abc1234"_qs);
    w->cmdConfirmar()->click();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(mensagens.Requests()[0].text.isEmpty());
    EXPECT_EQ(w->txt_senha()->text(), u"abc1234"_qs);  // the window stays as it was
}

}  // namespace

namespace {

// Both layouts put the focus in the registration box once the window is active.
TEST_F(LoginHabilitado, AJanelaAbreNaCaixaDaInscricao) {
    for (const QString& acao : {JanelaLogin::kCadastrar, JanelaLogin::kExcluir}) {
        auto w = Abre(acao);
        w->show();
        w->activateWindow();
        jov::test::WaitUntilActive(w.get());
        EXPECT_EQ(w->focusWidget(), w->txt_inscricao()) << acao.toStdString();
    }
}

}  // namespace
