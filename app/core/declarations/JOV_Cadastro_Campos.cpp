// The fields of Quadro 01 as the user leaves them, and the lists of activities and
// municipalities with their rules.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "AtivacaoDeclaracao.h"
#include "CampoFiltrado.h"
#include "EngoleClique.h"
#include "JOV_Cadastro.h"
#include "ListasQuadro01.h"
#include "RegrasQuadro01.h"
#include "RemocaoDados.h"
#include "core/BasGeral.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

using namespace quadro01;

// The activity code RegraAtividade refuses for JOV.
constexpr qlonglong kAtividadeDeposito = 6312603;

// Refills a list with its signals blocked, so clearing and adding fire none of them; each entry
// carries its number as item data for findData, the entries end sorted by text and none is left
// chosen.
void PreencheCombo(QComboBox* combo, const std::vector<ItemLista>& itens) {
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    for (const ItemLista& item : itens) combo->addItem(item.texto, item.numero);
    combo->model()->sort(0);
    combo->setCurrentIndex(-1);
}

}  // namespace

// ---- Leaving the fields

bool JOV_Cadastro::SaiInscricao() {
    const QString texto = txtInscricao->text();
    // A non-empty registration is padded to 9 digits with leading zeros: "12345" becomes
    // "000012345"; a text toLongLong cannot read gives 0, so "000000000". This check never
    // refuses.
    if (!texto.isEmpty())
        txtInscricao->Define(QStringLiteral("%1").arg(texto.toLongLong(), 9, 10, QLatin1Char('0')));
    return true;
}

bool JOV_Cadastro::SaiAtividade() {
    const QString texto = txtAtividade->text();
    // An empty code clears the list choice as the user's; the rule runs only if a choice was
    // there.
    if (texto.isEmpty()) {
        EscolheIndiceAtividade(-1, true);
        return true;
    }
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    // Accepted only when the text is a number found in the list.
    if (numero && EscolheAtividade(codigo, true)) return true;
    Aviso(QStringLiteral("Código da Atividade Econômica inválido."));
    // Refused: after the message the choice is cleared as the window's, which also empties the
    // code box, and the focus goes back to it.
    EscolheIndiceAtividade(-1);
    DevolveFoco(txtAtividade);
    return false;
}

bool JOV_Cadastro::SaiMunicipio() {
    const QString texto = txtMunicipio->text();
    // Same steps as SaiAtividade, for the municipality code.
    if (texto.isEmpty()) {
        EscolheIndiceMunicipio(-1, true);
        return true;
    }
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    if (numero && EscolheMunicipio(codigo, true)) return true;
    Aviso(QStringLiteral("Código do município inválido."));
    EscolheIndiceMunicipio(-1);
    DevolveFoco(txtMunicipio);
    return false;
}

bool JOV_Cadastro::SaiMesAno() {
    // An empty month leaves Consolidada off and disabled and passes.
    if (txtMesAno->text().isEmpty()) {
        chkConsolidada->setChecked(false);
        chkConsolidada->setEnabled(false);
        return true;
    }
    // The rewritten month is set with Define; at 7 characters the textChanged connection refills
    // the municipality list for its year.
    txtMesAno->Define(NormalizaMesAno(txtMesAno->text()));
    // Checked against today's date; a refusal shows its text and keeps the focus here.
    if (const auto recusa = ChecaMesAno(txtMesAno->text(), Clock::Today())) {
        Recusa(*recusa, txtMesAno);
        return false;
    }
    // Only a month PermiteConsolidada allows re-enables Consolidada, its state taken from the
    // user's answer.
    if (PermiteConsolidada(txtMesAno->text())) {
        chkConsolidada->setChecked(Pergunta(QStringLiteral("A JOV é consolidada?")));
        chkConsolidada->setEnabled(true);
    }
    // The previous reference is looked up before the duplicate check; a duplicate sends the focus
    // to the registration, the other half of the key.
    ProcuraReferenciaAnterior();
    if (JOVJaCadastrada()) {
        Recusa(QStringLiteral("JOV já foi cadastrada."), txtInscricao);
        return false;
    }
    // Only mode 0 fills the form from the previous data.
    if (modo_ == 0) CarregaDadosAnteriores();
    return true;
}

bool JOV_Cadastro::SaiDataBalanco() {
    if (txtDataBalanco->text().isEmpty()) return true;
    // Like the month: rewritten against today, then checked; empty passes.
    txtDataBalanco->Define(NormalizaDataBalanco(txtDataBalanco->text(), Clock::Today()));
    if (const auto recusa = ChecaDataBalanco(txtDataBalanco->text(), Clock::Today())) {
        Recusa(*recusa, txtDataBalanco);
        return false;
    }
    return true;
}

std::optional<QString> JOV_Cadastro::RefazMesAno() {
    const QString mesAno = NormalizaMesAno(txtMesAno->text());
    if (mesAno != txtMesAno->text()) {
        // The rewritten month refills the municipality list; the choice made stays.
        const qlonglong municipio = Dados().municipio;
        txtMesAno->Define(mesAno);
        // Signals blocked, so restoring the choice runs no municipality rule; a number absent from
        // the year's list gives index -1, no choice.
        const QSignalBlocker bloqueio(cmbMunicipio);
        cmbMunicipio->setCurrentIndex(cmbMunicipio->findData(municipio));
    }
    // The rewritten text is checked even when nothing changed.
    return ChecaMesAno(mesAno, Clock::Today());
}

void JOV_Cadastro::Recusa(const QString& mensagem, QWidget* foco) {
    Aviso(mensagem);
    DevolveFoco(foco);
}

void JOV_Cadastro::DevolveFoco(QWidget* campo) {
    // While the flag is set, the FocusOut of the widget losing the focus runs no leave check, so
    // giving the focus back cannot start another check and message.
    devolvendoFoco_ = true;
    campo->setFocus();
    devolvendoFoco_ = false;
}

// ---- The lists and their rules

void JOV_Cadastro::PreencheComboMunicipio(int anoReferencia) {
    PreencheCombo(cmbMunicipio, MunicipiosDoEstado(anoReferencia));
}

void JOV_Cadastro::PreencheComboAtividade() {
    PreencheCombo(cmbAtividade, Atividades(*vlmtemp_));
}

bool JOV_Cadastro::EscolheAtividade(qlonglong numero, bool peloUsuario) {
    // findData matches the number stored as item data; -1 when absent, which clears the choice.
    const int indice = cmbAtividade->findData(numero);
    EscolheIndiceAtividade(indice, peloUsuario);
    return indice >= 0;
}

bool JOV_Cadastro::EscolheMunicipio(qlonglong numero, bool peloUsuario) {
    const int indice = cmbMunicipio->findData(numero);
    EscolheIndiceMunicipio(indice, peloUsuario);
    return indice >= 0;
}

void JOV_Cadastro::EscolheIndiceAtividade(int indice, bool peloUsuario) {
    // Choosing the current entry again does nothing; otherwise the index is set with signals
    // blocked and the rule is then called once directly.
    if (cmbAtividade->currentIndex() == indice) return;
    {
        const QSignalBlocker bloqueio(cmbAtividade);
        cmbAtividade->setCurrentIndex(indice);
    }
    RegraAtividade(peloUsuario);
}

void JOV_Cadastro::EscolheIndiceMunicipio(int indice, bool peloUsuario) {
    if (cmbMunicipio->currentIndex() == indice) return;
    {
        const QSignalBlocker bloqueio(cmbMunicipio);
        cmbMunicipio->setCurrentIndex(indice);
    }
    RegraMunicipio(peloUsuario);
}

void JOV_Cadastro::RegraAtividade(bool peloUsuario) {
    // No choice: the code box is emptied, the obligation is untouched and the form is not marked.
    if (cmbAtividade->currentIndex() < 0) {
        txtAtividade->Define(QString());
        return;
    }
    const qlonglong numero = cmbAtividade->currentData().toLongLong();
    // In mode 1 the stored activity comes back if it is another one still in the list, running
    // this rule again for it; otherwise, and always in mode 0, the choice is cleared.
    if (numero == kAtividadeDeposito) {
        Aviso(QStringLiteral(
            "A atividade 6312603 - Depósitos de Mercadorias Próprias é inválida para JOV."));
        const qlonglong gravada =
            modo_ == 1 ? RegistroGravado().cod_atividade.toLongLong() : kAtividadeDeposito;
        if (gravada != kAtividadeDeposito && cmbAtividade->findData(gravada) >= 0) {
            txtAtividade->Define(QString::number(gravada));
            EscolheAtividade(gravada);
        } else {
            txtAtividade->Define(QString());
            EscolheIndiceAtividade(-1);
        }
        return;
    }
    txtAtividade->Define(QString::number(numero));
    // The transport flag is recomputed for every accepted activity: a transport activity forces
    // Transporte, any other keeps Regime or Inscrição Única and otherwise sets Sem Obrigação.
    transporte_ = AtividadeTransporte(*vlmTempAux_, QString::number(numero));
    if (transporte_) {
        DefineObrigacao(Transporte);
    } else {
        const int atual = grupoObrigacao_->checkedId();
        if (atual != Regime && atual != InscUnica) DefineObrigacao(SemObrigacao);
    }
    if (peloUsuario) MarcaAlterada();
}

void JOV_Cadastro::RegraMunicipio(bool peloUsuario) {
    if (cmbMunicipio->currentIndex() < 0) {
        txtMunicipio->Define(QString());
    } else {
        const qlonglong numero = cmbMunicipio->currentData().toLongLong();
        // contadorSelecao_ starts at 1 and grows on every run, so the first run gives no warning;
        // years compare as text: "05/2001".mid(3) = "2001" > "2000".
        if (contadorSelecao_ > 1 && txtMesAno->text().mid(3) > QLatin1String("2000")) {
            const QString aviso = AvisoDesmembramento(numero);
            if (!aviso.isEmpty())
                MessageService::Show(
                    {MessageService::kTitle, MsgIcon::Information, aviso, MsgButtons::Ok});
        }
        txtMunicipio->Define(QString::number(numero));
    }
    ++contadorSelecao_;
    if (peloUsuario) MarcaAlterada();
}

}  // namespace jov
