/*
 * Makes a declaration the working declaration and applies what a Quadro 01 change does to it.
 * AtivaJOVNova and AbreDeclaracao both fill the shared DeclaracaoAtual from Atual(), set the
 * captions, look up the stored record to enable the quadro menus, and then call
 * EstadoDeclaracaoAberta. AplicaMudanca works from the confirmed Quadro 01 data instead of the
 * stored record. It removes stock and movement data through the caller's transaction before the
 * menus are disabled.
 */
#include "AtivacaoDeclaracao.h"

#include "RemocaoDados.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

// The quadro menus by the stored record. The reference of the Quadro 12 rule is the one the
// window shows, which is the record's.
void HabilitaCadastro(MenusDeclaracao& principal, const RegistroJOV& r) {
    // Only "S" counts as with movement; any other value disables the JOV menus.
    const bool comMovimento = r.sts_movimento_jov == QLatin1String("S");
    principal.HabilitaMenusJOV(comMovimento);
    // The CS menu is turned off only when the declaration has movement and cod_cs_jov is "N".
    if (comMovimento && r.cod_cs_jov == QLatin1String("N")) principal.HabilitaCSJOV(false);
    principal.HabilitaEstoque(Quadro12Devido(r.dtr_referencia_jov,
                                             r.sts_baixa_jov == QLatin1String("S"),
                                             r.sts_mudanca_cond_jov == QLatin1String("S")));
}

}  // namespace

// Each caption set is built once, on the first call; AbertaOutroModo leaves the switch and gets
// the import captions.
const LegendasEntradasSaidas& Legendas(CasoLegenda caso) {
    static const LegendasEntradasSaidas criada{QStringLiteral("Entradas (Quadros 8, 10 e 13)"),
                                               QStringLiteral("Saídas (Quadros 9, 11 e 13)"),
                                               QStringLiteral("Quadros 8,10,13"),
                                               QStringLiteral("Quadros 08, 10 e 13"),
                                               QStringLiteral("Quadros 9,11,13"),
                                               QStringLiteral("Quadros 09, 11 e 13")};
    static const LegendasEntradasSaidas digitacao{QStringLiteral("Entradas (Quadros 8, 10 e 13)"),
                                                  QStringLiteral("Saídas (Quadros 9, 11 e 13)"),
                                                  QStringLiteral("Qds 8,10,13\nEntradas "),
                                                  QStringLiteral("Quadros 08, 10 e 13 - Entradas"),
                                                  QStringLiteral("Qds 9,11,13\nSaídas"),
                                                  QStringLiteral("Quadros 09, 11 e 13 - Saídas")};
    static const LegendasEntradasSaidas importacao{
        QStringLiteral("Entradas (Quadros 8 e 10)"), QStringLiteral("Saídas (Quadros 9 e 11)"),
        QStringLiteral("Quadros 8,10 \nEntradas "),  QStringLiteral("Quadros 08 e 10"),
        QStringLiteral("Qd 9,11\nSaídas"),           QStringLiteral("Quadros 09 e 11")};
    switch (caso) {
        case CasoLegenda::Criada:
            return criada;
        case CasoLegenda::AbertaDigitacao:
            return digitacao;
        case CasoLegenda::AbertaOutroModo:
            break;
    }
    return importacao;
}

bool Quadro12Devido(const QString& referencia, bool baixa, bool mudancaCondicao) {
    if (baixa || mudancaCondicao) return true;
    // Read as a four-digit year followed by a two-digit month. Text that is not a number gives 0
    // and so falls into the pre-2001 rule.
    const int ano = referencia.left(4).toInt();
    const int mes = referencia.mid(4, 2).toInt();
    // Worked: "200012" gives true, "200002" false, "200105" false, and "200302" true.
    if (ano < 2001) return mes == 12;
    if (ano == 2001) return false;
    return mes == 2;
}

void AtivaJOVNova(MenusDeclaracao& principal, velmor::Velmor& vlmCadJov,
                  const DadosQuadro01& dados) {
    DeclaracaoAtual& atual = Atual();
    atual.InscricaoAtual = dados.InscricaoNoveDigitos();
    atual.RazaoSocialAtual = dados.razao.trimmed();
    atual.ReferenciaAtual = dados.Referencia();
    atual.ConsolidadaAtual = dados.Consolidada();
    atual.ModoAtual = kModoDigitacao;
    principal.DefineLegendas(Legendas(CasoLegenda::Criada));
    // When no record is found, the menus keep their current state.
    if (registro::Procura(vlmCadJov, atual.InscricaoAtual, atual.ReferenciaAtual,
                          atual.ConsolidadaAtual))
        HabilitaCadastro(principal, registro::Le(vlmCadJov));
    principal.EstadoDeclaracaoAberta();
}

void AbreDeclaracao(MenusDeclaracao& principal, velmor::Velmor& vlmSelecao,
                    const QString& inscricao, const QString& referencia, const QString& consolidada,
                    const QString& modo) {
    DeclaracaoAtual& atual = Atual();
    atual.InscricaoAtual = inscricao.trimmed();
    atual.ReferenciaAtual = referencia;
    atual.ConsolidadaAtual = consolidada;
    atual.ModoAtual = modo;
    principal.DefineLegendas(Legendas(modo == kModoDigitacao ? CasoLegenda::AbertaDigitacao
                                                             : CasoLegenda::AbertaOutroModo));
    // When nothing is found, MovimentoAtual and RazaoSocialAtual keep the values they already
    // held.
    if (registro::Procura(vlmSelecao, atual.InscricaoAtual, referencia, consolidada)) {
        const RegistroJOV r = registro::Le(vlmSelecao);
        atual.MovimentoAtual =
            r.sts_movimento_jov == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        HabilitaCadastro(principal, r);
        atual.RazaoSocialAtual = r.nom_razsocial_contrb;
    }
    principal.EstadoDeclaracaoAberta();
}

void AplicaMudanca(MenusDeclaracao& principal, const DadosQuadro01& dados,
                   TransacaoGravacao& transacao) {
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    // Uses the new reference and motive, not the stored record's, so a change of month can add or
    // drop Quadro 12.
    const bool estoque = Quadro12Devido(dados.Referencia(), dados.motivo == Motivo::Baixa,
                                        dados.motivo == Motivo::MudancaCondicao);
    // Stock data is deleted within the same transaction as the change, before the menu is
    // disabled.
    if (!estoque) LimpaEstoque(principal.vlmMDI(), chave, transacao);
    principal.HabilitaEstoque(estoque);
    if (dados.comMovimento) {
        Atual().MovimentoAtual = QStringLiteral("S");
        principal.HabilitaMenusJOV(true);
        // obrigacao is compared as a single character here, while cod_cs_jov above is compared as
        // text.
        if (dados.obrigacao == QLatin1Char('N')) principal.HabilitaCSJOV(false);
    } else {
        Atual().MovimentoAtual = QStringLiteral("N");
        // Movement records are removed and the remaining movement data cleared, both through the
        // change's transaction.
        ExcluiMovimentoJOV(principal.vlmMDI(), chave, transacao);
        LimpaMovimento(principal.vlmMDI(), chave, transacao);
        principal.HabilitaMenusJOV(false);
    }
}

}  // namespace jov
