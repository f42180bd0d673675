// Quadro 01 and the register of declarations: loading what is stored, and the save.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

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

using namespace quadro01;

// ---- The register

RegistroJOV JOV_Cadastro::RegistroGravado() {
    // Procura positions vlmCadJov_ on the record for the nine-digit inscription, reference and
    // consolidated flag, and Le reads that positioned record. When no record is found, a
    // default-constructed RegistroJOV is returned, so the comparisons in Confirma see empty
    // fields.
    const DadosQuadro01 d = Dados();
    if (!registro::Procura(*vlmCadJov_, d.InscricaoNoveDigitos(), d.Referencia(), d.Consolidada()))
        return {};
    return registro::Le(*vlmCadJov_);
}

bool JOV_Cadastro::JOVJaCadastrada() {
    // Without both the inscription and the month/year there is no key to search for, so the answer
    // is "not registered".
    if (txtInscricao->text().trimmed().isEmpty() || txtMesAno->text().trimmed().isEmpty())
        return false;
    // The register is opened on first use and stays open for later calls.
    if (!vlmCadJov_->DBOpen) vlmCadJov_->StartDb(CaminhoMotor(registro::Caminho()));
    const DadosQuadro01 d = Dados();
    return registro::Procura(*vlmCadJov_, d.inscricao, d.Referencia(), d.Consolidada());
}

void JOV_Cadastro::ProcuraReferenciaAnterior() {
    const DadosQuadro01 d = Dados();
    // With no key, the previous reference is cleared, so DadosDiferentes finds no record to
    // compare against.
    if (d.inscricao.trimmed().isEmpty() || d.mesAno.trimmed().isEmpty()) {
        referenciaAnterior_.clear();
        return;
    }
    const registro::Referencias r =
        registro::ProcuraReferencias(*vlmtemp_, d.inscricao, d.Referencia());
    referenciaAnterior_ = r.anterior;
    // An empty last reference leaves referenciaUltima_ as it was, so a value found earlier
    // survives a lookup that finds none.
    if (!r.ultima.isEmpty()) referenciaUltima_ = r.ultima;
}

void JOV_Cadastro::CarregaDadosAnteriores() {
    // The wait cursor is shown until the method returns.
    const CursorEspera espera;
    if (const auto r =
            registro::PrimeiroDaReferencia(*vlmtemp_, txtInscricao->text(), referenciaUltima_)) {
        txtRazao->Define(r->nom_razsocial_contrb);
        DefineObrigacao(ObrigacaoDoCodigo(r->cod_cs_jov));
        // transporte_ is only ever set here, never cleared; LimpaTela is what resets it.
        if (r->cod_cs_jov == QLatin1String("T")) transporte_ = true;
        txtAtividade->Define(r->cod_atividade);
        EscolheAtividade(r->cod_atividade.toLongLong());
        txtMunicipio->Define(r->cod_municipio);
        EscolheMunicipio(r->cod_municipio.toLongLong());
    }
    // The balance date is filled from the month/year whether or not an earlier record was found.
    txtDataBalanco->Define(BalancoAnterior(txtMesAno->text()));
}

bool JOV_Cadastro::DadosDiferentes() {
    const DadosQuadro01 d = Dados();
    if (d.inscricao.trimmed().isEmpty() || d.mesAno.trimmed().isEmpty()) return false;
    const auto r = registro::PrimeiroDaReferencia(*vlmtemp_, d.inscricao, referenciaAnterior_);
    // True only when a record of the previous reference exists and its activity code or obligation
    // code differs from the screen. A missing record counts as "not different".
    return r && (r->cod_atividade != QString::number(d.atividade) ||
                 r->cod_cs_jov != QString(d.obrigacao));
}

void JOV_Cadastro::CarregaDados() {
    const DadosQuadro01 d = Dados();
    // No stored record for the current key leaves the screen untouched.
    if (!registro::Procura(*vlmCadJov_, d.InscricaoNoveDigitos(), d.Referencia(), d.Consolidada()))
        return;
    const RegistroJOV r = registro::Le(*vlmCadJov_);
    txtRazao->Define(r.nom_razsocial_contrb);
    chkRetificadora->setChecked(r.sts_retific_jov == QLatin1String("S"));
    // Both the closing ("baixa") and change ("mudança") flags at "N" mean Normal. Otherwise "S" on
    // baixa wins, and any other combination is taken as MudancaCondicao.
    if (r.sts_baixa_jov == QLatin1String("N") && r.sts_mudanca_cond_jov == QLatin1String("N"))
        DefineMotivo(static_cast<int>(Motivo::Normal));
    else
        DefineMotivo(static_cast<int>(
            r.sts_baixa_jov == QLatin1String("S") ? Motivo::Baixa : Motivo::MudancaCondicao));
    const int obrigacao = ObrigacaoDoCodigo(r.cod_cs_jov);
    DefineObrigacao(obrigacao);
    if (obrigacao == Transporte) transporte_ = true;
    const bool comMovimento = r.sts_movimento_jov == QLatin1String("S");
    // Radio id 0 is "with movement" and 1 is "without", matching Dados, which treats every id
    // other than 1 as with movement.
    DefineMovimento(comMovimento ? 0 : 1);
    Atual().MovimentoAtual = comMovimento ? QStringLiteral("S") : QStringLiteral("N");
    const QString data = r.dtc_enc_balanco_jov;
    // The stored date has no separators. Its first two characters, the next two and the rest are
    // joined with slashes, so an eight-character value is split 2+2+4.
    txtDataBalanco->Define(data.isEmpty() ? QString()
                                          : data.left(2) + QLatin1Char('/') + data.mid(2, 2) +
                                                QLatin1Char('/') + data.mid(4));
    txtAtividade->Define(r.cod_atividade);
    // An activity code not offered in the combo selects the combo's last entry instead of leaving
    // it blank.
    if (!EscolheAtividade(r.cod_atividade.toLongLong()))
        EscolheIndiceAtividade(cmbAtividade->count() - 1);
    txtMunicipio->Define(r.cod_municipio);
    // An unknown municipality only shows a message; the rest of the record is already on screen.
    if (!EscolheMunicipio(r.cod_municipio.toLongLong()))
        MessageService::Show({MessageService::kProgramTitle, MsgIcon::None,
                              QStringLiteral("Problemas com o município informado"),
                              MsgButtons::Ok});
}

void JOV_Cadastro::LimpaTela() {
    // emBranco_ = true sends the next Confirma down the insert path rather than the update path.
    emBranco_ = true;
    txtInscricao->setEnabled(true);
    txtInscricao->Define(QString());
    txtMesAno->setEnabled(true);
    txtMesAno->Define(QString());
    chkConsolidada->setChecked(false);
    chkConsolidada->setEnabled(false);
    txtRazao->Define(QString());
    txtMunicipio->Define(QString());
    txtAtividade->Define(QString());
    EscolheIndiceAtividade(-1);
    EscolheIndiceMunicipio(-1);
    transporte_ = false;
    mudancaObrigacao_ = false;
    DefineMovimento(0);
    DefineMotivo(static_cast<int>(Motivo::Normal));
    DefineObrigacao(SemObrigacao);
    chkRetificadora->setChecked(false);
    txtDataBalanco->Define(QString());
}

DadosQuadro01 JOV_Cadastro::Dados() const {
    DadosQuadro01 d;
    d.inscricao = txtInscricao->text();
    d.mesAno = txtMesAno->text();
    d.consolidada = chkConsolidada->isChecked();
    d.retificadora = chkRetificadora->isChecked();
    // checkedId() is -1 when no reason is checked; it is clamped to 0 so the cast always gets a
    // non-negative value.
    d.motivo = static_cast<Motivo>(std::max(0, grupoMotivo_->checkedId()));
    d.obrigacao = CodigoObrigacao();
    // With no movement button checked (-1), the declaration counts as with movement.
    d.comMovimento = grupoMovimento_->checkedId() != 1;
    d.dataBalanco = txtDataBalanco->text();
    // No selection in a combo gives code 0, which Confirma then compares against the typed code.
    d.atividade = cmbAtividade->currentIndex() < 0 ? 0 : cmbAtividade->currentData().toLongLong();
    d.municipio = cmbMunicipio->currentIndex() < 0 ? 0 : cmbMunicipio->currentData().toLongLong();
    d.razao = txtRazao->text();
    return d;
}

void JOV_Cadastro::Confirma() {
    // The user confirms before any check runs. Each check that fails warns, moves focus to the
    // offending field and ends the method.
    if (!Pergunta(QStringLiteral("Deseja confirmar as informações da JOV?"))) return;
    const CursorEspera espera;
    const auto recusa = [this](const QString& texto, QWidget* foco) {
        Aviso(texto);
        foco->setFocus();
    };
    if (txtInscricao->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o número de Inscrição."), txtInscricao);
    if (!BasGeral::ValidaInscricao(txtInscricao->text()))
        return recusa(QStringLiteral("Número de Inscrição inválido."), txtInscricao);
    // The inscription's exit handling runs before the month/year is checked.
    SaiInscricao();
    if (txtMesAno->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o mês/ano da JOV."), txtMesAno);
    // Each field's own check again: a field may have been left without its check running, and
    // nothing invalid is ever stored.
    if (const auto erro = RefazMesAno()) return recusa(*erro, txtMesAno);
    if (txtRazao->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe a razão social do Contribuinte."), txtRazao);
    if (cmbMunicipio->currentIndex() < 0)
        return recusa(QStringLiteral("Informe o município."), cmbMunicipio);
    // The typed municipality code must equal the code of the item chosen in the combo; for
    // example, typed 100 with an item of code 200 selected is refused.
    if (txtMunicipio->text().toLongLong() != Dados().municipio)
        return recusa(QStringLiteral("Código do município inválido."), txtMunicipio);
    if (cmbAtividade->currentIndex() < 0)
        return recusa(QStringLiteral("Informe a atividade econômica."), cmbAtividade);
    if (txtAtividade->text().toLongLong() != Dados().atividade)
        return recusa(QStringLiteral("Código da Atividade Econômica inválido."), txtAtividade);
    const int obrigacao = grupoObrigacao_->checkedId();
    // transporte_ and the Transporte obligation must agree both ways. Both refusals put focus on
    // the activity combo, since the activity decides transporte_.
    if (transporte_ && obrigacao != Transporte)
        return recusa(
            QStringLiteral(
                "Opção inválida. A empresa tem atividade de Transportes ou Telecomunicações."),
            cmbAtividade);
    if (obrigacao == Transporte && !transporte_)
        return recusa(QStringLiteral("Opção inválida. A empresa não tem atividade de transporte."),
                      cmbAtividade);
    if (txtDataBalanco->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Informe a data de encerramento do balanço do período."),
                      txtDataBalanco);
    // The date is normalized and written back before it is checked, so the check sees, and the
    // save stores, the normalized form.
    txtDataBalanco->Define(NormalizaDataBalanco(txtDataBalanco->text(), Clock::Today()));
    if (const auto erro = ChecaDataBalanco(txtDataBalanco->text(), Clock::Today()))
        return recusa(*erro, txtDataBalanco);
    const QString pergunta = QStringLiteral(
        "Existem JOV's cadastradas para esta inscrição com outros dados.\r\n "
        "Deseja confirmar as informações desta JOV?");
    if (emBranco_) {
        // Insert path: refuse a duplicate key, ask when the previous reference has other data,
        // store the record, then lock the key fields and reload from the register so the screen
        // shows what was written.
        if (JOVJaCadastrada())
            return recusa(QStringLiteral("JOV já foi cadastrada."), txtInscricao);
        if (DadosDiferentes() && !Pergunta(pergunta)) return;
        IncluiJOV(*vlmCadJov_, Dados());
        txtInscricao->setEnabled(false);
        txtMesAno->setEnabled(false);
        chkConsolidada->setEnabled(false);
        CarregaDados();
        // From here on, the key is fixed and later confirmations update instead of inserting.
        emBranco_ = false;
    } else {
        const RegistroJOV gravado = RegistroGravado();
        const DadosQuadro01 d = Dados();
        // Update path: the previous reference is looked up, and the user asked, only when activity
        // or obligation changed from the stored record. ProcuraReferenciaAnterior must run first
        // because DadosDiferentes reads referenciaAnterior_.
        if (gravado.cod_atividade != QString::number(d.atividade) ||
            gravado.cod_cs_jov != QString(d.obrigacao)) {
            ProcuraReferenciaAnterior();
            if (DadosDiferentes() && !Pergunta(pergunta)) return;
        }
        // AlteraJOV writes the record the window shows, wherever the cursor was left.
        if (!registro::Procura(*vlmCadJov_, d.InscricaoNoveDigitos(), d.Referencia(),
                               d.Consolidada()))
            return;
        const ChaveDeclaracao chave{d.InscricaoNoveDigitos(), d.Referencia(), d.Consolidada()};
        // The record and the data the change makes obsolete go together or not at all.
        TransacaoGravacao transacao(TabelasDaDeclaracao(chave));
        // The record's current state is kept in the transaction before AlteraJOV changes it.
        transacao.Guarda(*vlmCadJov_);
        AlteraJOV(*vlmCadJov_, d);
        // Only a declaration that ends without the obligation loses its schedule.
        if (mudancaObrigacao_ && d.obrigacao == QLatin1Char('N'))
            LimpaCSJOV(*vlmtemp_, chave, transacao);
        // Only when modo_ is 1 does the change also pass through AplicaMudanca in the same
        // transaction.
        if (modo_ == 1) AplicaMudanca(principal_, d, transacao);
        transacao.Confirma();
        // Reset only after the commit, so a later save with the same obligation does not clear the
        // schedule again.
        mudancaObrigacao_ = false;
    }
    Botoes(false);
    txtRazao->setFocus();
}

}  // namespace jov
