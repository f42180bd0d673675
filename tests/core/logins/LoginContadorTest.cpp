/*
 * Drives the accountant login window JOV_cadastra_login_contador in its register and delete
 * layouts through the LoginTeste fixture. The fixture opens windows (Abre), seeds records (Guarda,
 * wrapped by Cadastrado), reads the stored table back (Registros, Tabela, LeBytes) and records
 * each message box request in mensagens. Preenche fills the boxes in a set order and calls the CRC
 * and CPF lost-focus handlers itself, so their checks run as when the user leaves those boxes. The
 * tests cover the checks and messages before saving, the login built from CRC, UF, Tipo and
 * classification, and CPF filtering and formatting. They also cover the name list, deletion by the
 * CRC as typed, and, with the window shown, focus and Tab order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "LoginTeste.h"
#include "core/logins/JOV_cadastra_login_contador.h"
#include "core/platform/AppFolder.h"
#include "support/WaitUntil.h"

using jov::JOV_cadastra_login_contador;
using jov::MsgAnswer;
using jov::MsgIcon;
using jov::login::JanelaLogin;

namespace {

// Both CPFs pass the window's check: they are formatted on leaving the box without a message. The
// same digits ending in 00 instead get the invalid-CPF warning.
const QString kCPF = QStringLiteral("12345678909");
const QString kOutroCPF = QStringLiteral("11144477735");
// Appended to the duplicate CRC and duplicate CPF messages. Its leading CR LF puts the advice on
// its own line.
const QString kOrientacao = QStringLiteral(
    "\r\nPara novo Cadastramento exclua o Login cadastrado anteriormente, através do menu "
    "Ferramenta Login e Senha - Exclusão.");

// Column names handed to the fixture, in the same order as the stored record's fields traced in
// CrcDeSeteDigitosGuardaOsDozePrimeirosDoLogin: CRC, CPF, name, Tipo, classification, UF, login,
// password.
const std::vector<std::string> kCampos{"num_crc_contab_jov",
                                       "num_cpf_resp_jov",
                                       "nom_responsavel_jov",
                                       "cod_situacao_contador",
                                       "cod_classificacao_contador",
                                       "sig_uf_crc_contador",
                                       "des_login",
                                       "des_senha"};

// What the user types or chooses, box by box; an empty text leaves the box alone.
struct Entrada {
    // Only senha and confirmacao are typed even when empty, since Preenche has no emptiness check
    // for them.
    QString crc, uf, tipo, classificacao, nome, cpf, senha, confirmacao;
};

class LoginContador : public jov::test::LoginTeste<JOV_cadastra_login_contador> {
  protected:
    // The fixture works on the jov_login_contador table with the kCampos columns.
    LoginContador() : LoginTeste("jov_login_contador", kCampos) {}

    // Seeds one record with UF SP, Tipo O and classification 2. The login follows the window's
    // rule of CRC + UF + Tipo + classification + "00", e.g. "7654321" gives "7654321SPO200". With
    // excluido set, the record is stored as deleted and stays out of the name list.
    void Cadastrado(const std::string& crc, const std::string& cpf, const std::string& nome,
                    bool excluido = false) {
        Guarda({{{"num_crc_contab_jov", crc},
                 {"num_cpf_resp_jov", cpf},
                 {"nom_responsavel_jov", nome},
                 {"cod_situacao_contador", "O"},
                 {"cod_classificacao_contador", "2"},
                 {"sig_uf_crc_contador", "SP"},
                 {"des_login", crc + "SPO200"},
                 {"des_senha", "abc1234"}},
                excluido});
    }

    // The window is never shown here, so leaving a box raises no focus event; the lost-focus
    // handlers are called right after typing to run their validation and CPF formatting.
    static void Preenche(JOV_cadastra_login_contador& w, const Entrada& e) {
        if (!e.crc.isEmpty()) {
            jov::test::Digita(w.txtCRC(), e.crc);
            w.txtCRC_LostFocus();
        }
        // findText gives -1 for a UF not in the list, and setting index -1 leaves the combo with
        // no choice.
        if (!e.uf.isEmpty()) w.cmbUF()->setCurrentIndex(w.cmbUF()->findText(e.uf));
        // The Tipo is typed into the editable cmbSit, not chosen by index, so a text absent from
        // the list can still be entered.
        if (!e.tipo.isEmpty()) jov::test::Digita(w.cmbSit(), e.tipo);
        if (!e.classificacao.isEmpty())
            w.cmbClass()->setCurrentIndex(w.cmbClass()->findText(e.classificacao));
        if (!e.nome.isEmpty()) jov::test::Digita(w.cmb_nome(), e.nome);
        if (!e.cpf.isEmpty()) {
            jov::test::Digita(w.cmbCPF(), e.cpf);
            w.cmbCPF_LostFocus();
        }
        // Typed unconditionally, so an empty Entrada password leaves the box empty rather than
        // untouched.
        jov::test::Digita(w.txt_senha(), e.senha);
        jov::test::Digita(w.txt_confirme_senha(), e.confirmacao);
    }
};

TEST_F(LoginContador, OsDoisLeiautesEAsListasDaJanela) {
    // In the register layout nothing is chosen yet, so the login shows only its fixed "00" ending.
    auto cad = Abre(JanelaLogin::kCadastrar);
    EXPECT_EQ(cad->windowTitle(), u"Cadastramento de Login/Senha do Contador"_qs);
    EXPECT_EQ(cad->HelpContextID(), 6);
    EXPECT_EQ(cad->fra_login()->title(), u"Contador Login / Senha"_qs);
    EXPECT_EQ(cad->txt_senha()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(cad->txt_confirme_senha()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(cad->txt_login()->font().bold());
    EXPECT_EQ(cad->txt_login()->text(), u"00"_qs);
    // The UF combo stays disabled until a CRC is typed, as CaixaDoCrc shows.
    EXPECT_FALSE(cad->cmbUF()->isEnabled());
    EXPECT_FALSE(cad->cmbUF()->isEditable());
    EXPECT_EQ(cad->cmbUF()->currentIndex(), -1);
    // The UF list, sorted, from the reference table.
    ASSERT_GT(cad->cmbUF()->count(), 20);
    EXPECT_EQ(cad->cmbUF()->itemText(0), u"AC"_qs);
    EXPECT_GE(cad->cmbUF()->findText(u"SP"_qs), 0);
    EXPECT_EQ(cad->cmbSit()->count(), 5);
    // Item 1 carries the code 2 as its data, the code stored in cod_classificacao_contador.
    EXPECT_EQ(cad->cmbClass()->itemData(1).toInt(), 2);
    EXPECT_EQ(cad->cmbCPF()->count(), 0);

    auto exc = Abre(JanelaLogin::kExcluir);
    EXPECT_EQ(exc->windowTitle(), u"Exclusão de Login/Senha do Contador"_qs);
    EXPECT_EQ(exc->HelpContextID(), 7);
    // The delete layout hides the password and login boxes but keeps the CPF box.
    EXPECT_TRUE(exc->txt_senha()->isHidden());
    EXPECT_TRUE(exc->txt_login()->isHidden());
    EXPECT_FALSE(exc->cmbCPF()->isHidden());
    // Opening either layout on a readable table raises no message box.
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(LoginContador, ChecagensAntesDeCadastrarNaOrdem) {
    // One existing record makes the duplicate CRC and duplicate CPF cases reachable.
    Cadastrado("7654321", kOutroCPF.toStdString(), "Existente");
    const QString crc = u"1234567"_qs, uf = u"SP"_qs, tipo = u"O"_qs,
                  cl = u"2 Escritório Individual"_qs, s = u"abc1234"_qs;
    // Each case has one fault with every other box valid. The name is left empty throughout, so
    // cmb_nome is never touched.
    const struct Caso {
        const char* nome;
        // Where a message is expected twice, the first comes from the lost-focus handler Preenche
        // calls and the second from the confirm button; an empty CRC or CPF skips the handler and
        // gives one.
        Entrada entrada;
        QStringList mensagens;
    } casos[] = {
        {"CRC vazio",
         {"", uf, tipo, cl, "", kCPF, s, s},
         {u"É necessário informar o CRC do Contador."_qs}},
        {"CRC não numérico",
         {"12a", uf, tipo, cl, "", kCPF, s, s},
         {u"Número CRC do contador deve conter apenas dados numéricos."_qs,
          u"Número CRC do contador deve conter apenas dados numéricos."_qs}},
        {"CPF vazio",
         {crc, uf, tipo, cl, "", "", s, s},
         {u"É necessário informar o CPF do Contador."_qs}},
        {"CPF com dígitos errados",
         {crc, uf, tipo, cl, "", "12345678900", s, s},
         {u"Número do CPF está inválido."_qs, u"Número do CPF está inválido."_qs}},
        {"CPF curto",
         {crc, uf, tipo, cl, "", "1234", s, s},
         {u"Número do CPF está inválido."_qs, u"Número do CPF está inválido."_qs}},
        {"CRC zero",
         {"0", uf, tipo, cl, "", kCPF, s, s},
         {u"É necessário informar a UF do Contador."_qs}},
        {"sem UF",
         {crc, "", tipo, cl, "", kCPF, s, s},
         {u"É necessário informar a UF do Contador."_qs}},
        {"sem Tipo",
         {crc, uf, "", cl, "", kCPF, s, s},
         {u"É necessário informar o Tipo do Contador."_qs}},
        {"sem Classificação",
         {crc, uf, tipo, "", "", kCPF, s, s},
         {u"É necessário informar a Classificação do Contador."_qs}},
        {"senha vazia",
         {crc, uf, tipo, cl, "", kCPF, "", s},
         {u"É necessário informar a Senha."_qs}},
        {"confirmação vazia",
         {crc, uf, tipo, cl, "", kCPF, s, ""},
         {u"É necessário confirmar a Senha."_qs}},
        {"senha curta",
         {crc, uf, tipo, cl, "", kCPF, "abc123", "abc123"},
         {u"A senha deve conter sete dígitos."_qs}},
        {"senha sem dígito",
         {crc, uf, tipo, cl, "", kCPF, "abcdefg", "abcdefg"},
         {u"A senha deve ser formada por letras e números."_qs}},
        {"senha com pontuação",
         {crc, uf, tipo, cl, "", kCPF, "abc.123", "abc.123"},
         {u"A senha deve ser formada por letras e números."_qs}},
        {"confirmação diferente",
         {crc, uf, tipo, cl, "", kCPF, s, "abc1235"},
         {u"A confirmação da senha não confere com a senha informada."_qs}},
        {"CRC já cadastrado",
         {"7654321", uf, tipo, cl, "", kCPF, s, s},
         {u"Já existe Login Cadastrado para esse CRC informado."_qs + kOrientacao}},
        {"CPF já cadastrado",
         {crc, uf, tipo, cl, "", kOutroCPF, s, s},
         {u"Já existe CRC Cadastrado para esse CPF informado."_qs + kOrientacao}},
    };
    // A fresh window and a cleared message log per case keep one case's state out of the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Clear();
        auto w = Abre(JanelaLogin::kCadastrar);
        Preenche(*w, c.entrada);
        w->cmdConfirmar()->click();
        EXPECT_EQ(mensagens.Texts(), c.mensagens);
        // No failed check saves anything: the seeded record is still the only one.
        EXPECT_EQ(Registros().size(), 1u);
    }
}

// A 7-digit CRC gives a 13-character login, "1234567" + "SP" + "O" + "2" + "00". The stored login
// field holds 12 characters, so "1234567SPO20" is written.
TEST_F(LoginContador, CrcDeSeteDigitosGuardaOsDozePrimeirosDoLogin) {
    auto w = Abre(JanelaLogin::kCadastrar);
    Preenche(*w, {u"1234567"_qs, u"SP"_qs, u"O"_qs, u"2 Escritório Individual"_qs,
                  u"Conceição Contábil"_qs, kCPF, u"abc1234"_qs, u"abc1234"_qs});
    // Preenche's CPF lost-focus call formats the 11 digits as ###.###.###-##.
    EXPECT_EQ(w->cmbCPF()->currentText(), u"123.456.789-09"_qs);
    EXPECT_EQ(w->txt_login()->text(), u"1234567SPO200"_qs);  // shown whole, 13 characters
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Login Cadastrado com Sucesso!"_qs});
    // After a successful save the form is cleared: CRC, CPF and UF choice.
    EXPECT_TRUE(w->txtCRC()->text().isEmpty());
    EXPECT_TRUE(w->cmbCPF()->currentText().isEmpty());
    EXPECT_EQ(w->cmbUF()->currentIndex(), -1);

    // Live byte, CRC (7), CPF (11), name (35), Tipo (1), Classificação (1), UF (2), login (12),
    // password (7).
    const std::string esperado = std::string(1, '\0') + "1234567" + "12345678909" +
                                 "Concei\xE7\xE3o Cont\xE1"
                                 "bil" +
                                 std::string(35 - 18, ' ') + "O" + "2" + "SP" + "1234567SPO20" +
                                 "abc1234";
    // The newly written record is compared byte for byte with esperado.
    EXPECT_EQ(jov::test::UltimoRegistro(Tabela(), esperado.size()), esperado);
}

TEST_F(LoginContador, LoginsCurtosETipoDigitado) {
    auto w = Abre(JanelaLogin::kCadastrar);
    // The typed Tipo "OX" goes into the login whole: "12345" + "SP" + "OX" + "2" + "00" =
    // "12345SPOX200". The stored cod_situacao_contador keeps only "O".
    Preenche(*w, {u"12345"_qs, u"SP"_qs, u"OX"_qs, u"2 Escritório Individual"_qs, u"Nome"_qs, kCPF,
                  u"abc1234"_qs, u"abc1234"_qs});
    EXPECT_EQ(w->txt_login()->text(), u"12345SPOX200"_qs);
    w->cmdConfirmar()->click();
    const auto r = Registros();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].campos.at("des_login"), "12345SPOX200");
    EXPECT_EQ(r[0].campos.at("cod_situacao_contador"), "O");
    EXPECT_EQ(r[0].campos.at("cod_classificacao_contador"), "2");
}

TEST_F(LoginContador, CaixaDoCrc) {
    auto w = Abre(JanelaLogin::kCadastrar);
    jov::test::Digita(w->txtCRC(), u"12"_qs);
    // Typing any CRC enables the UF choice.
    EXPECT_TRUE(w->cmbUF()->isEnabled());
    w->cmbUF()->setCurrentIndex(w->cmbUF()->findText(u"SP"_qs));
    jov::test::Digita(w->cmbSit(), u"F"_qs);
    // The login is rebuilt on each change; with no classification chosen yet it is "12" + "SP" +
    // "F" + "00".
    EXPECT_EQ(w->txt_login()->text(), u"12SPF00"_qs);

    // Emptied: the choices go, the login is recomputed from nothing.
    w->txtCRC()->clear();
    EXPECT_EQ(w->cmbUF()->currentIndex(), -1);
    EXPECT_TRUE(w->cmbSit()->currentText().isEmpty());
    EXPECT_EQ(w->txt_login()->text(), u"00"_qs);

    // Zero: no accountant, nothing to choose.
    jov::test::Digita(w->txtCRC(), u"0"_qs);
    // A CRC of 0 disables UF, Tipo, classification and both password boxes without a message.
    w->txtCRC_LostFocus();
    for (QWidget* c : std::initializer_list<QWidget*>{w->cmbUF(), w->cmbSit(), w->cmbClass(),
                                                      w->txt_senha(), w->txt_confirme_senha()})
        EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(w->txt_senha()->text().isEmpty());
    EXPECT_TRUE(mensagens.Requests().empty());

    w->txtCRC()->clear();
    jov::test::Digita(w->txtCRC(), u"1a"_qs);
    w->txtCRC_LostFocus();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // A non-numeric CRC is reported with a Critical icon, while a bad CPF gets a Warning.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Requests()[0].text,
              u"Número CRC do contador deve conter apenas dados numéricos."_qs);
}

TEST_F(LoginContador, CaixaDoCpfSoAceitaOnzeDigitos) {
    auto w = Abre(JanelaLogin::kCadastrar);
    // Non-digits are dropped and digits past the eleventh are refused: the 12 digits 123456789099
    // keep their first 11, 12345678909.
    jov::test::Digita(w->cmbCPF(), u"123a.456-789099"_qs);
    EXPECT_EQ(w->cmbCPF()->currentText(), u"12345678909"_qs);
    QTest::keyClick(w->cmbCPF()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(w->cmbCPF()->currentText(), u"1234567890"_qs);
    jov::test::Digita(w->cmbCPF(), u"9"_qs);
    w->cmbCPF_LostFocus();
    EXPECT_EQ(w->cmbCPF()->currentText(), u"123.456.789-09"_qs);
    EXPECT_TRUE(mensagens.Requests().empty());
    // A second call on formatted text neither reformats nor reports it.
    w->cmbCPF_LostFocus();  // already formatted: left as it is
    EXPECT_EQ(w->cmbCPF()->currentText(), u"123.456.789-09"_qs);

    w->cmbCPF()->setEditText(QString());
    jov::test::Digita(w->cmbCPF(), u"12345678900"_qs);
    w->cmbCPF_LostFocus();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text, u"Número do CPF está inválido."_qs);
    // The check-digit test rejects a well-formed 11-digit CPF ending in 00.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning);
}

TEST_F(LoginContador, CaixaDoCpfRecusaLetrasDigitadasOuColadas) {
    // The keys go to the combo box, as the user's do; it hands them to its text box.
    auto w = Abre(JanelaLogin::kCadastrar);
    QComboBox* cpf = w->cmbCPF();
    cpf->setFocus();
    QTest::keyClicks(cpf, QStringLiteral("abc-x 1"));
    EXPECT_EQ(cpf->currentText(), u"1"_qs);
    QTest::keyClicks(cpf, QStringLiteral("Mar.ia .Sil-va"));
    EXPECT_EQ(cpf->currentText(), u"1"_qs);
    // After "1", ten more digits fill the box to 11; the blank is dropped and the final "9" would
    // be a twelfth digit.
    QTest::keyClicks(cpf, QStringLiteral("2345678909 9"));
    EXPECT_EQ(cpf->currentText(), u"12345678909"_qs) << "a twelfth digit is dropped";
    QTest::keyClick(cpf, Qt::Key_Backspace);
    EXPECT_EQ(cpf->currentText(), u"1234567890"_qs);

    // A paste keeps the digits, as many as the box still takes.
    QTest::keyClick(cpf, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cpf, Qt::Key_Delete);
    QApplication::clipboard()->setText(u"Maria: 529.982.247-25, fone 3333"_qs);
    // From the pasted text the digits 52998224725 fill the 11 places, and the phone digits that
    // follow are refused.
    QTest::keyClick(cpf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cpf->currentText(), u"52998224725"_qs);
    w->cmbCPF_LostFocus();
    EXPECT_EQ(cpf->currentText(), u"529.982.247-25"_qs);
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join('\n').toStdString();
}

TEST_F(LoginContador, EscolhaNaListaDeNomes) {
    Cadastrado("1234567", kCPF.toStdString(),
               "Cont\xE1"
               "bil Um");
    Cadastrado("0012345", kOutroCPF.toStdString(),
               "Cont\xE1"
               "bil Zeros");
    // The deleted record is left out, so only two names are listed.
    Cadastrado("7654321", "98765432100", "Apagado", true);
    auto w = Abre(JanelaLogin::kCadastrar);
    ASSERT_EQ(w->cmb_nome()->count(), 2);
    // Items read "CRC - name", and "0012345" sorts before "1234567".
    EXPECT_EQ(w->cmb_nome()->itemText(0), u"0012345 - Contábil Zeros"_qs);
    EXPECT_EQ(w->cmb_nome()->itemText(1), u"1234567 - Contábil Um"_qs);

    w->cmb_nome()->setCurrentIndex(1);
    // Choosing a name fills every box from its record, the password and confirmation included.
    w->cmb_nome_Click();
    EXPECT_EQ(w->txtCRC()->text(), u"1234567"_qs);
    EXPECT_EQ(w->cmbUF()->currentText(), u"SP"_qs);
    EXPECT_EQ(w->cmbSit()->currentText(), u"O"_qs);
    EXPECT_EQ(w->cmbClass()->currentText(), u"2 Escritório Individual"_qs);
    EXPECT_EQ(w->cmbCPF()->currentText(), u"123.456.789-09"_qs);
    EXPECT_EQ(w->txt_senha()->text(), u"abc1234"_qs);
    EXPECT_EQ(w->txt_confirme_senha()->text(), u"abc1234"_qs);

    // A CRC stored with leading zeros is not found by its number: only the CRC box changes.
    w->limpar_tela();
    w->cmb_nome()->setCurrentIndex(0);
    w->cmb_nome_Click();
    // The CRC box shows the stored "0012345" as 12345. No record is found for that number, so the
    // other boxes stay empty.
    EXPECT_EQ(w->txtCRC()->text(), u"12345"_qs);
    EXPECT_EQ(w->cmbUF()->currentIndex(), -1);
    EXPECT_TRUE(w->cmbCPF()->currentText().isEmpty());
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(LoginContador, ExclusaoPeloCrcComoDigitado) {
    Cadastrado("0012345", kCPF.toStdString(), "Contábil Zeros");
    const std::string antes = jov::test::LeBytes(Tabela());
    auto w = Abre(JanelaLogin::kExcluir);

    w->cmdConfirmar()->click();
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // Confirming with no CRC gives a plain prompt with no icon and deletes nothing.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::None);
    EXPECT_EQ(mensagens.Requests()[0].text,
              u"Favor Informar o CRC para exclusão de Login Cadastrado."_qs);

    mensagens.Clear();
    jov::test::Digita(w->txtCRC(), u"12345"_qs);
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{u"Você deseja excluir o Login Cadastrado para o CRC 12345?"_qs,
                           u"Não existe Login Cadastrado para o CRC informado."_qs}));
    EXPECT_EQ(jov::test::LeBytes(Tabela()), antes);

    mensagens.Clear();
    w->txtCRC()->clear();
    jov::test::Digita(w->txtCRC(), u"0012345"_qs);
    w->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{u"Você deseja excluir o Login Cadastrado para o CRC 0012345?"_qs,
                           u"Login Excluído com Sucesso!"_qs}));
    // The question defaults to No.
    EXPECT_TRUE(mensagens.Requests()[0].defaultNo) << "a destructive question defaults to No";
    const auto r = Registros();
    ASSERT_EQ(r.size(), 1u);
    // Deletion keeps the record, flags it deleted and empties its password.
    EXPECT_TRUE(r[0].excluido);
    EXPECT_EQ(r[0].campos.at("des_senha"), "");
    // The password bytes are gone from the file itself, not just hidden behind the flag.
    EXPECT_EQ(jov::test::LeBytes(Tabela()).find("abc1234"), std::string::npos);
    EXPECT_TRUE(w->txtCRC()->text().isEmpty());

    // The CPF is free again for a new login.
    mensagens.Clear();
    auto n = Abre(JanelaLogin::kCadastrar);
    Preenche(*n, {u"12345"_qs, u"SP"_qs, u"O"_qs, u"1 Profissional"_qs, u"Novo"_qs, kCPF,
                  u"nova123"_qs, u"nova123"_qs});
    // A deleted record no longer blocks its CPF, so the same CPF registers again without the
    // duplicate-CPF message.
    n->cmdConfirmar()->click();
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Login Cadastrado com Sucesso!"_qs});
}

}  // namespace

namespace {

TEST_F(LoginContador, FalhaDoMotorNaAberturaEMostradaEAJanelaAbre) {
    // With the table file removed, opening the delete layout reports one Critical failure yet
    // still builds the window, with an empty name list.
    ASSERT_TRUE(QFile::remove(Tabela()));
    // The failure is shown and the window still opens, without a list.
    auto semTabela = Abre(JanelaLogin::kExcluir);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(semTabela->cmb_nome()->count(), 0);
}

}  // namespace

namespace {

// Shows the window, activates it and waits until it is active, so the setFocus calls in the tests
// below move real focus and deliver focus-out events.
void Mostra(QWidget& janela) {
    janela.show();
    janela.activateWindow();
    jov::test::WaitUntilActive(&janela);
}

TEST_F(LoginContador, SairDaCaixaDoCpfFormataEConfere) {
    auto w = Abre(JanelaLogin::kCadastrar);
    Mostra(*w);
    w->cmbCPF()->setFocus(Qt::TabFocusReason);
    jov::test::Digita(w->cmbCPF(), kOutroCPF);
    // Moving focus out of the CPF box runs the same formatting and check as cmbCPF_LostFocus.
    w->txt_senha()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->cmbCPF()->currentText(), u"111.444.777-35"_qs);
    EXPECT_TRUE(mensagens.Requests().empty());

    w->cmbCPF()->setFocus(Qt::TabFocusReason);
    w->cmbCPF()->setEditText(QString());
    jov::test::Digita(w->cmbCPF(), u"11144477700"_qs);
    w->txt_senha()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(mensagens.Texts(), QStringList{u"Número do CPF está inválido."_qs});
    // An invalid CPF sends focus back to the CPF box after its warning.
    EXPECT_EQ(w->focusWidget(), w->cmbCPF());
}

TEST_F(LoginContador, AJanelaAbreNaCaixaDoCrcETabSegueOLeiaute) {
    for (const QString& acao : {JanelaLogin::kCadastrar, JanelaLogin::kExcluir}) {
        auto w = Abre(acao);
        Mostra(*w);
        // Both layouts open with focus in the CRC box.
        EXPECT_EQ(w->focusWidget(), w->txtCRC()) << acao.toStdString();
    }
    // From the last box of the register's own, Tab goes on to the password.
    auto w = Abre(JanelaLogin::kCadastrar);
    Mostra(*w);
    w->cmbCPF()->setFocus(Qt::TabFocusReason);
    // Tab is sent to whatever widget holds focus, the line edit inside the CPF combo, and goes on
    // to the password box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->txt_senha());
}

}  // namespace
