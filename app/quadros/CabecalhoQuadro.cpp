/*
 * Builds the quadro header as a disabled group box: three read-only boxes and a label in a two-row
 * grid, with captions over the fields. Preenche upper-cases the working declaration's consolidated
 * flag and hands the four widgets to PreencheCabecalho. ColunaQuadro gives each window its outer
 * column. ColunaComCabecalho puts the header first in that column and returns it to the caller.
 */
#include "CabecalhoQuadro.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/janelas/CabecalhoDeclaracao.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {

namespace {

QLineEdit* Caixa(const char* nome, QWidget* pai) {
    auto* caixa = new QLineEdit(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setReadOnly(true);
    return caixa;
}

}  // namespace

CabecalhoQuadro::CabecalhoQuadro(QWidget* parent, const QString& rotuloEmpresa)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("fraSelecao"));
    // The header names the declaration the window works on; it is never edited.
    setEnabled(false);
    txtEmpresa_ = Caixa("txtEmpresa", this);
    txtPeriodo_ = Caixa("txtPeriodo", this);
    // The period and mode boxes get fixed widths. The stretch of column 0, set below, gives the
    // company box the rest of the width.
    txtPeriodo_->setAlignment(Qt::AlignCenter);
    txtPeriodo_->setFixedWidth(70);
    txtModo_ = Caixa("txtModo", this);
    txtModo_->setFixedWidth(90);
    lblConsolidada_ = new QLabel(this);
    lblConsolidada_->setObjectName(QStringLiteral("lblConsolidada"));
    lblConsolidada_->setMinimumWidth(80);

    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(6, 4, 6, 4);
    grade->setVerticalSpacing(2);
    // Row 0 holds the captions and row 1 the fields. The consolidated label in column 3 has no
    // caption.
    grade->addWidget(new QLabel(rotuloEmpresa, this), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Mês/Ano Referência:"), this), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Modo de Preenchimento:"), this), 0, 2);
    grade->addWidget(txtEmpresa_, 1, 0);
    grade->addWidget(txtPeriodo_, 1, 1);
    grade->addWidget(txtModo_, 1, 2);
    grade->addWidget(lblConsolidada_, 1, 3);
    grade->setColumnStretch(0, 1);
}

void CabecalhoQuadro::Preenche() {
    DeclaracaoAtual& atual = Atual();
    // The flag is upper-cased in the shared declaration state, so every later reader sees the
    // changed value, not only this header.
    atual.ConsolidadaAtual = atual.ConsolidadaAtual.toUpper();
    PreencheCabecalho({txtEmpresa_, txtPeriodo_, txtModo_, lblConsolidada_});
}

QVBoxLayout* ColunaQuadro(QWidget* janela) {
    auto* coluna = new QVBoxLayout(janela);
    coluna->setContentsMargins(6, 6, 6, 6);
    coluna->setSpacing(6);
    return coluna;
}

QVBoxLayout* ColunaComCabecalho(QWidget* janela, CabecalhoQuadro*& cabecalho) {
    QVBoxLayout* coluna = ColunaQuadro(janela);
    // The header gets the default caption. The out-parameter lets the window keep the pointer and
    // call Preenche later.
    cabecalho = new CabecalhoQuadro(janela);
    coluna->addWidget(cabecalho);
    return coluna;
}

}  // namespace jov
