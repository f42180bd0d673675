// The Quadro 22 window driven as a user drives it: the person linked shown at load, the CPF box
// formatted and checked, a person typed, chosen, saved, linked and unlinked, and every refusal
// writing nothing.

#include <QClipboard>
#include <QComboBox>

#include "QuadroTeste.h"
#include "core/tables/CamposTabela.h"
#include "declaration/RegistroResponsavel.h"
#include "quadros/JOV_Responsavel.h"
#include "support/EscritaFalha.h"
#include "support/WaitUntil.h"

namespace jov::test {
namespace {

// The two CPFs as the CPF box shows them once formatted. The tests register and type the bare
// digits, 11144477735 for kAna and 52998224725 for kBia, and compare the box text against these.
const QString kAna = QStringLiteral("111.444.777-35");
const QString kBia = QStringLiteral("529.982.247-25");

// A registered person, fields by name over a complete accountant.
void RegistraPessoa(const char* cpf,
                    std::vector<std::pair<std::string, std::string>> mudancas = {}) {
    // Every field of a person with its default value. As
    // AChosenPersonIsRewrittenAndLinkedButTheSameCpfTypedIsRefused shows, a record left at these
    // values passes the window's save checks. The address pair ZT and 121 names "Outra" in the
    // fixture's municipality list.
    std::vector<std::pair<std::string, std::string>> campos = {{"num_cpf_resp_jov", cpf},
                                                               {"nom_responsavel_jov", "Bia Lima"},
                                                               {"num_crc_contab_jov", "12345"},
                                                               {"sig_uf_crc_contador", "SP"},
                                                               {"cod_situacao_contador", "F"},
                                                               {"cod_classificacao_contador", "2"},
                                                               {"num_ddd_resp", "11"},
                                                               {"num_telefone_resp", "32345678"},
                                                               {"num_ramal_resp", "12"},
                                                               {"cod_tipo_logradouro", "2"},
                                                               {"des_logradouro_resp", "Central"},
                                                               {"des_num_lograd_resp", "10"},
                                                               {"des_bairro_resp", "Centro"},
                                                               {"num_cep_resp", "12345678"},
                                                               {"sig_unid_federacao", "ZT"},
                                                               {"cod_municipio", "121"}};
    // Each change replaces the value of the field with the same name. A name absent from campos is
    // ignored rather than added, so a misspelt field silently keeps its default.
    for (const auto& [campo, valor] : mudancas)
        for (auto& c : campos)
            if (c.first == campo) c.second = valor;
    // This helper does not look for an already registered CPF before appending.
    Acrescenta(responsavel::Caminho(), {Registro{campos}});
}

// Each test starts from a declaration, the responsible reference tables and substituted UF and
// municipality lists. The window exists only after Abre, so a test registers people and links
// first and opens the window afterwards.
class JanelaResponsavel : public DeclaracaoTeste {
  protected:
    JanelaResponsavel() {
        RegistraDeclaracao("S");
        CriaReferenciasResponsavel();
        // Code 121 belongs to both ZT and SP, so a municipality is found by code and UF together:
        // ZT with 121 shows "Outra", and SP with 121 shows "Campinas". The load test depends on
        // this pairing both before and after changing the address UF.
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"}, {"SP", QStringLiteral("São Paulo")}},
                                       {{QStringLiteral("Zantópolis"), "120", "ZT"},
                                        {"Outra", "121", "ZT"},
                                        {"Campinas", "121", "SP"}});
    }

    // janela stays null in a test that never opened the window. Limpo is called on the buttons
    // before close because, as ClosingWithPendingEditsIsRefused shows, close is refused while
    // edits are pending.
    void TearDown() override {
        if (!janela) return;
        janela->Botoes()->Limpo();
        janela->close();
    }

    // Assigning a new window destroys any earlier one, so a test can close and reopen it to see
    // what was stored. Carrega fills the lists and the linked person before show. The window is
    // then made active and awaited so that key clicks and focus checks act on it.
    void Abre() {
        janela = std::make_unique<JOV_Responsavel>();
        janela->Carrega();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        WaitUntilActive(janela.get());
    }

    template <typename W = QWidget>
    W* W_(const char* nome) const {
        // A missing name fails the expectation with that name, but null is still returned to the
        // caller.
        W* w = janela->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QComboBox* Lista(const char* nome) const { return W_<QComboBox>(nome); }
    QLineEdit* Caixa(const char* nome) const { return W_<QLineEdit>(nome); }
    QString Texto(const char* nome) const {
        // A combo box answers with its current text, which for the editable CPF box is whatever
        // was typed, not necessarily an item. Any other name is read as a line edit.
        if (auto* l = janela->findChild<QComboBox*>(QString::fromLatin1(nome)))
            return l->currentText();
        return Caixa(nome)->text();
    }
    static QStringList Itens(const QComboBox* l) {
        QStringList itens;
        for (int i = 0; i < l->count(); ++i) itens << l->itemText(i);
        return itens;
    }
    QString Foco() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Goes into a control, empties it with the keyboard and types the text.
    void Digita(const char* nome, const QString& texto) {
        QWidget* w = W_(nome);
        w->setFocus(Qt::TabFocusReason);
        QLineEdit* caixa = qobject_cast<QLineEdit*>(w);
        // An editable combo takes the keys itself, but its text is read from its line edit.
        if (!caixa) caixa = static_cast<QComboBox*>(w)->lineEdit();
        // End and then one Backspace per existing character erase through the keyboard, so the
        // window's handling of each change runs; emptying the CRC relies on this to raise
        // kCRCVazio. The count is taken before any deletion, and an empty texto only erases.
        QTest::keyClick(w, Qt::Key_End);
        for (qsizetype i = caixa->text().size(); i > 0; --i) QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, texto);
    }
    // Moving the focus elsewhere, by default to txtNumero, runs the leave handling of the control
    // being left, such as formatting and checking the CPF.
    void Sai(const char* para = "txtNumero") { W_(para)->setFocus(Qt::TabFocusReason); }
    // Chooses an entry of a list with the mouse.
    void Escolhe(const char* nome, const QString& texto) {
        QComboBox* l = Lista(nome);
        const int i = l->findText(texto);
        // A fatal assertion inside this helper returns only from the helper; the test itself goes
        // on.
        ASSERT_GE(i, 0) << nome << " " << texto.toStdString();
        // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand to
        // reproduce a choice made by the user.
        l->setCurrentIndex(i);
        emit l->activated(i);
    }

    // Every field of a new accountant, typed and chosen in the window's order.
    // An empty CPF leaves the CPF box as it is.
    void PreencheNovo(const QString& cpf = QStringLiteral("11144477735")) {
        // An empty cpf is used where the CPF was pasted into the box beforehand.
        if (!cpf.isEmpty()) Digita("cmbCPF", cpf);
        Digita("txtNome", QStringLiteral("Ana Souza"));
        Digita("txtCRC", QStringLiteral("54321"));
        // Leaving the CRC box after 54321 runs its check. A nonzero CRC keeps the council's UF,
        // situation and classification lists enabled, unlike a CRC of 0.
        Sai();
        Escolhe("cmbUF", "SP");
        Escolhe("cmbSit", "O");
        Escolhe("cmbClass", QStringLiteral("2 Escritório Individual"));
        Digita("txtDDD", "11");
        Digita("txtTelefone", "30001000");
        // RUA is stored as street type code 1, as the save test expects.
        Escolhe("cmbEndereco", "RUA");
        Digita("txtEndereco", "das Flores");
        Digita("txtNumero", "100");
        Digita("txtBairro", "Jardim");
        Escolhe("cmbUFEnd", "ZT");
        Escolhe("cmbMunicipio", "Outra");
        Digita("txtCEP", "12345000");
        Sai();
    }

    // Clicks a button without moving the focus, as a mnemonic or Enter does.
    void Aperta(QToolButton* botao) { botao->click(); }
    QToolButton* Confirmar() const { return janela->Botoes()->cmdConfirmar(); }
    QToolButton* Cancelar() const { return janela->Botoes()->cmdCancelar(); }
    bool Pendente() const { return janela->Botoes()->EstaPendente(); }

    // The registered CPFs, and a field of one person as stored.
    static QStringList Registrados() {
        // Each call opens its own engine on the person table and stops it, so the result reflects
        // what is stored, whatever the window holds. CPFs come back as bare digits.
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(responsavel::Caminho()));
        const QStringList cpfs = responsavel::CPFsRegistrados(t);
        t.StopDb();
        return cpfs;
    }
    static QString Campo(const char* cpf, const char* campo) {
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(responsavel::Caminho()));
        const QString valor =
            responsavel::Procura(t, QString::fromLatin1(cpf)) ? LeCampo(t, campo) : "<none>";
        t.StopDb();
        return valor;
    }

    // The generic capital CEP is 69000000 here, and the "cep capital" refusal types exactly that
    // value. settings is declared before janela, so it is destroyed after the window.
    ScopedSettings settings{{{QStringLiteral("cep_generico_capital"), QStringLiteral("69000000")}}};
    std::unique_ptr<JOV_Responsavel> janela;
};

TEST_F(JanelaResponsavel, LoadShowsTheLinkedPersonWithItsLists) {
    // Bia is registered first and listed first even though Ana's number is lower, so the CPF list
    // is not sorted by number. The link points at Bia, so Bia is the person shown.
    RegistraPessoa("52998224725");
    RegistraPessoa("11144477735", {{"nom_responsavel_jov", "Ana Souza"}});
    responsavel::GravaCPFJOV("52998224725");
    Abre();
    EXPECT_EQ(janela->windowTitle(),
              QStringLiteral("Dados do Contabilista/Responsável e Cadastramento de Senha do "
                             "Contador"));
    EXPECT_EQ(Itens(Lista("cmbCPF")), (QStringList{kBia, kAna}));
    // The council's UFs sorted; the address UFs and street types in table order.
    EXPECT_EQ(Itens(Lista("cmbUF")), (QStringList{"AC", "SP", "ZT"}));
    EXPECT_EQ(Itens(Lista("cmbUFEnd")), (QStringList{"ZT", "SP", "AC"}));
    EXPECT_EQ(Itens(Lista("cmbEndereco")), (QStringList{"RUA", "AVENIDA", "TRAVESSA"}));
    // Only ZT's municipalities are listed because the address UF is ZT; Campinas, under SP, is
    // left out.
    EXPECT_EQ(Itens(Lista("cmbMunicipio")), (QStringList{QStringLiteral("Zantópolis"), "Outra"}));

    EXPECT_EQ(Texto("cmbCPF"), kBia);
    EXPECT_EQ(Texto("txtNome"), QStringLiteral("Bia Lima"));
    EXPECT_EQ(Texto("cmbUF"), QStringLiteral("SP"));
    EXPECT_EQ(Texto("cmbSit"), QStringLiteral("F"));
    // A stored classification of 2 shows as its full entry, and a stored street type of 2 shows
    // AVENIDA, the second entry.
    EXPECT_EQ(Texto("cmbClass"), QStringLiteral("2 Escritório Individual"));
    EXPECT_EQ(Texto("cmbEndereco"), QStringLiteral("AVENIDA"));
    EXPECT_EQ(Texto("cmbUFEnd"), QStringLiteral("ZT"));
    EXPECT_EQ(Texto("cmbMunicipio"), QStringLiteral("Outra"));
    EXPECT_EQ(Texto("txtCEP"), QStringLiteral("12345678"));
    // The council UF list is enabled with the stored CRC 12345, unlike an empty window or a CRC of
    // 0.
    EXPECT_TRUE(Lista("cmbUF")->isEnabled());
    EXPECT_FALSE(Pendente());
    // Unlink is offered while a linked person is loaded and nothing is pending; the UF change
    // below disables it.
    EXPECT_TRUE(janela->cmdExcluir()->isEnabled());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();

    // Choosing another address UF lists its municipalities and makes the window pending.
    Escolhe("cmbUFEnd", "SP");
    EXPECT_EQ(Itens(Lista("cmbMunicipio")), QStringList{"Campinas"});
    // No municipality is chosen after the UF change, so the index is -1.
    EXPECT_EQ(Lista("cmbMunicipio")->currentIndex(), -1);
    EXPECT_TRUE(Pendente());
    EXPECT_FALSE(janela->cmdExcluir()->isEnabled());
}

TEST_F(JanelaResponsavel, ALinkedCpfWithoutAPersonLoadsAnEmptyWindow) {
    RegistraPessoa("52998224725");
    responsavel::GravaCPFJOV("11144477735");
    Abre();
    // The link points at a CPF that no person has: the window loads empty without any message,
    // with the council UF list disabled and unlink unavailable.
    EXPECT_EQ(Texto("cmbCPF"), QString());
    EXPECT_EQ(Texto("txtNome"), QString());
    EXPECT_FALSE(Lista("cmbUF")->isEnabled());
    EXPECT_FALSE(janela->cmdExcluir()->isEnabled());
    EXPECT_FALSE(Pendente());
    EXPECT_TRUE(mensagens.Texts().isEmpty());
}

TEST_F(JanelaResponsavel, CpfBoxTakesElevenDigitsAndIsFormattedAndCheckedOnLeaving) {
    Abre();
    struct Caso {
        const char* digitado;
        const char* mostrado;
        bool valido;
    };
    // Worked examples: "1114447773599" keeps only its first eleven digits, so both trailing 9s are
    // dropped and the box shows Ana's CPF. "111a444b77735" drops the letters and reaches the same
    // digits. Changing the last digit to 6 breaks the check digits.
    const Caso casos[] = {
        {"11144477735", "111.444.777-35", true},
        // A twelfth digit and letters are not taken.
        {"1114447773599", "111.444.777-35", true},
        {"111a444b77735", "111.444.777-35", true},
        {"11144477736", "111.444.777-36", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.Clear();
        Digita("cmbCPF", QString::fromLatin1(c.digitado));
        Sai("txtNome");
        EXPECT_EQ(Texto("cmbCPF"), QString::fromLatin1(c.mostrado));
        if (c.valido) {
            EXPECT_TRUE(mensagens.Texts().isEmpty());
            EXPECT_EQ(Foco(), QStringLiteral("txtNome"));
        } else {
            EXPECT_EQ(mensagens.Texts(),
                      QStringList{QStringLiteral("Número do CPF está inválido.")});
            // A refused CPF keeps the focus in its box, while a valid one lets it move on to
            // txtNome.
            EXPECT_EQ(Foco(), QStringLiteral("cmbCPF"));
        }
    }
    // A pasted text keeps its digits only.
    Digita("cmbCPF", QString());
    QApplication::clipboard()->setText(QStringLiteral("111.444.777-35 x9"));
    Lista("cmbCPF")->lineEdit()->paste();
    // "111.444.777-35 x9" holds twelve digits, 111444777359. The box keeps the first eleven and
    // stays unformatted, because formatting waits until the box is left.
    EXPECT_EQ(Texto("cmbCPF"), QStringLiteral("11144477735"));
}

TEST_F(JanelaResponsavel, ANewPersonIsSavedLinkedAndShownAgain) {
    Abre();
    PreencheNovo();
    EXPECT_TRUE(Pendente());
    QTest::mouseClick(Confirmar(), Qt::LeftButton);
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_FALSE(Pendente());
    EXPECT_TRUE(janela->cmdExcluir()->isEnabled());
    // The stored CPF is the bare digits, while the list shows the formatted form.
    EXPECT_EQ(Registrados(), QStringList{"11144477735"});
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QStringLiteral("11144477735"));
    EXPECT_EQ(Itens(Lista("cmbCPF")), QStringList{kAna});
    struct Esperado {
        const char* campo;
        const char* valor;
    };
    // Chosen entries are stored as codes: "2 Escritório Individual" as 2, RUA as 1, and ZT's
    // "Outra" as 121.
    for (const Esperado& e : {Esperado{"nom_responsavel_jov", "Ana Souza"},
                              {"num_crc_contab_jov", "54321"},
                              {"sig_uf_crc_contador", "SP"},
                              {"cod_situacao_contador", "O"},
                              {"cod_classificacao_contador", "2"},
                              {"num_ddd_resp", "11"},
                              {"num_telefone_resp", "30001000"},
                              {"cod_tipo_logradouro", "1"},
                              {"des_logradouro_resp", "das Flores"},
                              {"des_num_lograd_resp", "100"},
                              {"des_bairro_resp", "Jardim"},
                              {"cod_municipio", "121"},
                              {"num_cep_resp", "12345000"},
                              {"sig_unid_federacao", "ZT"}})
        EXPECT_EQ(Campo("11144477735", e.campo), QString::fromLatin1(e.valor)) << e.campo;

    // Opened again, the window shows the classification as its entry.
    janela->close();
    Abre();
    EXPECT_EQ(Texto("cmbCPF"), kAna);
    EXPECT_EQ(Texto("cmbClass"), QStringLiteral("2 Escritório Individual"));
    EXPECT_EQ(Texto("cmbMunicipio"), QStringLiteral("Outra"));
}

TEST_F(JanelaResponsavel, AFailingWriteIsReportedAndTheWindowStaysPendingWithNothingStored) {
    Abre();
    PreencheNovo();
    {
        // The person is appended and its first fields written, then a field fails.
        const EscritaFalha falha(5);
        // falha lives only until the closing brace, so the later confirm writes normally.
        Aperta(Confirmar());
    }
    // The failure is reported once, as critical, and leaves nothing behind. The table is empty
    // even though the person's first fields had been written, no link exists, and the CPF list is
    // still empty.
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Texts()[0], "Erro 61: Disk full");
    EXPECT_TRUE(Pendente());
    EXPECT_TRUE(Registrados().isEmpty());
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QString());
    EXPECT_TRUE(Itens(Lista("cmbCPF")).isEmpty());

    // Once the disk has room, the same confirm stores the person and links it.
    Aperta(Confirmar());
    // There is still one request, because the second confirm shows no message of its own.
    EXPECT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_FALSE(Pendente());
    EXPECT_EQ(Registrados(), QStringList{"11144477735"});
    EXPECT_EQ(Campo("11144477735", "num_telefone_resp"), QStringLiteral("30001000"));
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QStringLiteral("11144477735"));
    EXPECT_EQ(Itens(Lista("cmbCPF")), QStringList{kAna});
}

TEST_F(JanelaResponsavel, RefusedSavesShowTheFirstFailureAndWriteNothing) {
    struct Caso {
        const char* nome;
        const char* controle;  // emptied, or typed with `texto`
        const char* texto;
        const char* mensagem;
        const char* foco;
        bool simples;  // no icon, the program's title
    };
    // Both one-part names are refused, with different texts: "Ana" gets a closing period and "Ana
    // " with its trailing blank does not. The two council cases are the only plain ones: they have
    // no icon and use the program's title.
    const Caso casos[] = {
        {"nome", "txtNome", "", "Favor informar o nome do responsável.", "txtNome", false},
        {"tipo", "cmbEndereco", nullptr, "Favor preencher o tipo do endereço.", "cmbEndereco",
         false},
        {"bairro", "txtBairro", "", "Favor preencher o bairro.", "txtBairro", false},
        {"cep 7", "txtCEP", "1234567", "CEP Inválido.", "txtCEP", false},
        {"cep zeros", "txtCEP", "00000000", "CEP Inválido.", "txtCEP", false},
        {"cep capital", "txtCEP", "69000000", "CEP Inválido.", "txtCEP", false},
        {"telefone", "txtTelefone", "", "Favor preencher o telefone", "txtTelefone", false},
        {"municipio", "cmbMunicipio", nullptr, "Favor preencher o município", "cmbMunicipio",
         false},
        {"uf crc", "cmbUF", nullptr,
         "A sigla da UF correspondente ao CRC do contador deve ser informada, uma vez que o CRC "
         "foi informado.",
         "cmbUF", true},
        {"classe", "cmbClass", "",
         "A Classificação correspondente ao CRC do contador deve ser informada, uma vez que o "
         "CRC foi informado.",
         "cmbClass", true},
        {"uma parte", "txtNome", "Ana", "O nome deve conter no mínimo 2 partes.", "txtNome", false},
        {"parte e branco", "txtNome", "Ana ", "O nome deve conter no mínimo 2 partes", "txtNome",
         false},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case fills the whole window again, so the previous case's change is overwritten and
        // only one field is wrong at a time.
        PreencheNovo();
        // A null texto empties a list by index, which emits no activated signal. An empty texto
        // erases a box through the keyboard.
        if (!c.texto)
            Lista(c.controle)->setCurrentIndex(-1);
        else
            Digita(c.controle, QString::fromUtf8(c.texto));
        // The focus is parked in the CPF box, so the expected focus proves the window moved it to
        // the failing control.
        Sai("cmbCPF");
        // Clearing after the fill and the leave keeps any message they raised out of the count.
        mensagens.Clear();
        Aperta(Confirmar());
        ASSERT_EQ(mensagens.Requests().size(), 1u) << mensagens.Texts().join('\n').toStdString();
        const MessageRequest& m = mensagens.Requests()[0];
        EXPECT_EQ(m.text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.icon, c.simples ? MsgIcon::None : MsgIcon::Warning);
        EXPECT_EQ(m.title, c.simples ? QStringLiteral("JOV_2012") : QStringLiteral("JOV"));
        EXPECT_EQ(Foco(), QString::fromLatin1(c.foco));
        EXPECT_TRUE(Pendente());
        EXPECT_TRUE(Registrados().isEmpty());
        EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QString());
    }
}

TEST_F(JanelaResponsavel, CrcZeroClearsTheCouncilDataAndTheSaveNeedsNone) {
    Abre();
    PreencheNovo();
    // Typing 0 over 54321 leaves the CRC box holding just "0", and leaving toward txtDDD runs its
    // check.
    Digita("txtCRC", "0");
    Sai("txtDDD");
    // Not an accountant: the three are emptied and disabled, and the focus goes to the CPF.
    for (const char* nome : {"cmbUF", "cmbSit", "cmbClass"}) {
        EXPECT_FALSE(Lista(nome)->isEnabled()) << nome;
        EXPECT_EQ(Texto(nome), QString()) << nome;
    }
    EXPECT_EQ(Foco(), QStringLiteral("cmbCPF"));
    mensagens.Clear();
    // With CRC 0 the save needs no council data. The three empty lists raise nothing, the CRC is
    // stored as "0", and the council UF is stored empty.
    Aperta(Confirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Campo("11144477735", "num_crc_contab_jov"), QStringLiteral("0"));
    EXPECT_EQ(Campo("11144477735", "sig_uf_crc_contador"), QString());

    // Emptying the CRC asks for a 0, on the change and again on leaving.
    Digita("txtCRC", "");
    Sai("txtDDD");
    // "0" is one character, so a single Backspace makes one change, which raises kCRCVazio;
    // leaving the box raises it a second time.
    EXPECT_EQ(mensagens.Texts(), QStringList(2, JOV_Responsavel::kCRCVazio));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::None);
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV_2012"));
}

TEST_F(JanelaResponsavel, AChosenPersonIsRewrittenAndLinkedButTheSameCpfTypedIsRefused) {
    RegistraPessoa("52998224725");
    Abre();
    EXPECT_EQ(Texto("cmbCPF"), QString());
    // Choosing from the list loads the stored person and makes the window pending.
    Escolhe("cmbCPF", kBia);
    EXPECT_TRUE(Pendente());
    EXPECT_EQ(Texto("txtNome"), QStringLiteral("Bia Lima"));
    Digita("txtTelefone", "99990000");
    Sai();
    // Saving the chosen person rewrites its record instead of adding a second one, and links it.
    Aperta(Confirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Registrados(), QStringList{"52998224725"});
    EXPECT_EQ(Campo("52998224725", "num_telefone_resp"), QStringLiteral("99990000"));
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QStringLiteral("52998224725"));

    // Typed, the same CPF is refused.
    Digita("cmbCPF", QStringLiteral("52998224725"));
    Digita("txtTelefone", "11112222");
    Sai();
    Aperta(Confirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral("CPF do responsável já cadastrado.")});
    EXPECT_EQ(Foco(), QStringLiteral("cmbCPF"));
    EXPECT_EQ(Campo("52998224725", "num_telefone_resp"), QStringLiteral("99990000"));
}

TEST_F(JanelaResponsavel, ARegisteredCpfPastedWholeIntoAnEmptyWindowIsRefused) {
    RegistraPessoa("52998224725");
    Abre();
    // One change of the CPF text, made by the user, already in the form the box shows.
    Lista("cmbCPF")->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(kBia);
    Lista("cmbCPF")->lineEdit()->paste();
    PreencheNovo(QString());
    Aperta(Confirmar());
    // The pasted text was never chosen from the list, yet the save still finds the CPF registered.
    // Bia's record and the empty link are left untouched.
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral("CPF do responsável já cadastrado.")});
    EXPECT_EQ(Campo("52998224725", "nom_responsavel_jov"), QStringLiteral("Bia Lima"));
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QString());
}

TEST_F(JanelaResponsavel, ConfirmChecksTheCpfBoxAgainWhenItWasNotLeft) {
    Abre();
    PreencheNovo();
    // Typed last and never left: the save formats and checks it.
    Digita("cmbCPF", "11144477736");
    Aperta(Confirmar());
    EXPECT_EQ(mensagens.Texts(), QStringList{QStringLiteral("Número do CPF está inválido.")});
    // The save formatted the box before refusing it, and nothing was stored.
    EXPECT_EQ(Texto("cmbCPF"), QStringLiteral("111.444.777-36"));
    EXPECT_TRUE(Registrados().isEmpty());
    EXPECT_TRUE(Pendente());

    mensagens.Clear();
    Digita("cmbCPF", "11144477735");
    Aperta(Confirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Texto("cmbCPF"), kAna);
    EXPECT_EQ(Registrados(), QStringList{"11144477735"});
}

TEST_F(JanelaResponsavel, CancelReturnsToThePersonLinkedNow) {
    RegistraPessoa("52998224725");
    RegistraPessoa("11144477735", {{"nom_responsavel_jov", "Ana Souza"}});
    responsavel::GravaCPFJOV("52998224725");
    Abre();
    // Another person chosen and saved is the one linked now.
    Escolhe("cmbCPF", kAna);
    // Saving the chosen Ana moves the link, so Cancel must return to Ana rather than to Bia, who
    // was shown at load.
    Aperta(Confirmar());
    ASSERT_EQ(responsavel::BuscaNumCPFJOV(), QStringLiteral("11144477735"));
    Digita("txtNome", "Outro Nome");
    Aperta(Cancelar());
    EXPECT_EQ(Texto("cmbCPF"), kAna);
    EXPECT_EQ(Texto("txtNome"), QStringLiteral("Ana Souza"));
    EXPECT_FALSE(Pendente());

    // After an unlink, Cancel empties the window.
    Aperta(janela->cmdExcluir());
    // Choosing Bia after the unlink creates edits that Cancel discards, and since nothing is
    // linked, the window ends empty.
    Escolhe("cmbCPF", kBia);
    Aperta(Cancelar());
    EXPECT_EQ(Texto("cmbCPF"), QString());
    EXPECT_EQ(Texto("txtNome"), QString());
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QString());
}

TEST_F(JanelaResponsavel, UnlinkAsksThenClearsTheLinkAndKeepsThePerson) {
    RegistraPessoa("52998224725");
    responsavel::GravaCPFJOV("52998224725");
    Abre();
    // A No answer leaves both the link and the window as they were.
    mensagens.Queue(MsgAnswer::No);
    Aperta(janela->cmdExcluir());
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("Esta operação irá eliminar o responsável da JOV de trabalho. "
                             "Confirma?"));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Question);
    EXPECT_EQ(mensagens.Requests()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QStringLiteral("52998224725"));
    EXPECT_EQ(Texto("cmbCPF"), kBia);

    mensagens.Clear();
    // No answer is queued this time, so the unlink goes ahead.
    Aperta(janela->cmdExcluir());
    EXPECT_EQ(responsavel::BuscaNumCPFJOV(), QString());
    EXPECT_EQ(Texto("cmbCPF"), QString());
    EXPECT_EQ(Texto("txtNome"), QString());
    EXPECT_FALSE(janela->cmdExcluir()->isEnabled());
    EXPECT_FALSE(Pendente());
    // Unlinking keeps the person: Bia stays both in the CPF list and in the table.
    EXPECT_EQ(Itens(Lista("cmbCPF")), QStringList{kBia});
    EXPECT_EQ(Registrados(), QStringList{"52998224725"});
    // The window's own emptying of the CRC asks for a 0 as any emptying does.
    EXPECT_EQ(mensagens.Texts(),
              (QStringList{QStringLiteral("Esta operação irá eliminar o responsável da JOV de "
                                          "trabalho. Confirma?"),
                           JOV_Responsavel::kCRCVazio}));
}

TEST_F(JanelaResponsavel, ACepHoldingANonDigitIsRefusedBeforeAnythingIsWritten) {
    // Stored by other software: the box shows it, and the save refuses it.
    RegistraPessoa("52998224725", {{"num_cep_resp", "1234567x"}});
    responsavel::GravaCPFJOV("52998224725");
    Abre();
    // Loading shows the stored CEP unfiltered, even though typing and pasting accept digits only.
    EXPECT_EQ(Texto("txtCEP"), QStringLiteral("1234567x"));
    Digita("txtTelefone", "99990000");
    Sai();
    Aperta(Confirmar());
    EXPECT_EQ(
        mensagens.Texts(),
        QStringList{QStringLiteral("CEP está inválido. Deve ser composto apenas por números.")});
    EXPECT_EQ(Foco(), QStringLiteral("txtCEP"));
    // The stored phone keeps its old value, because the CEP is refused before any field is
    // written.
    EXPECT_EQ(Campo("52998224725", "num_telefone_resp"), QStringLiteral("32345678"));

    // Typed or pasted, the box keeps digits only.
    Digita("txtCEP", QString());
    QApplication::clipboard()->setText(QStringLiteral("12.345-678"));
    Caixa("txtCEP")->paste();
    // "12.345-678" keeps only its eight digits, 12345678.
    EXPECT_EQ(Texto("txtCEP"), QStringLiteral("12345678"));
    mensagens.Clear();
    Aperta(Confirmar());
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join('\n').toStdString();
    EXPECT_EQ(Campo("52998224725", "num_cep_resp"), QStringLiteral("12345678"));
}

TEST_F(JanelaResponsavel, ClosingWithPendingEditsIsRefused) {
    Abre();
    Digita("txtNome", "Ana");
    // close returns false while the typed name is pending.
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Favor confirmar/cancelar informações pendentes.")});
    Aperta(Cancelar());
    // After Cancel nothing is pending, so close succeeds.
    EXPECT_TRUE(janela->close());
}

}  // namespace
}  // namespace jov::test
