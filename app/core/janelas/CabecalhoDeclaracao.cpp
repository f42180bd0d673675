/*
 * Shows the working declaration from Atual() in the header boxes. The company box is set from its
 * start so the registration stays visible.
 */
#include "CabecalhoDeclaracao.h"

#include <QLabel>
#include <QLineEdit>

#include "core/tables/DeclaracaoAtual.h"

namespace jov {

void PreencheCabecalho(const CaixasCabecalho& caixas) {
    const DeclaracaoAtual& atual = Atual();
    MostraDoInicio(caixas.txtEmpresa,
                   atual.InscricaoAtual + QStringLiteral(" - ") + atual.RazaoSocialAtual);
    // ReferenciaAtual is read as year then month (AAAAMM) and shown as MM/AAAA.
    caixas.txtPeriodo->setText(atual.ReferenciaAtual.mid(4, 2) + QLatin1Char('/') +
                               atual.ReferenciaAtual.left(4));
    caixas.txtModo->setText(atual.ModoAtual);
    // "s" or "S" shows Consolidada; anything else, empty included, shows Mensal.
    caixas.lblConsolidada->setText(atual.ConsolidadaAtual.toUpper() == QLatin1String("S")
                                       ? QStringLiteral("Consolidada")
                                       : QStringLiteral("Mensal"));
}

void MostraDoInicio(QLineEdit* caixa, const QString& texto) {
    caixa->setText(texto);
    caixa->setCursorPosition(0);
}

}  // namespace jov
