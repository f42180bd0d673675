/*
 * Builds the read-only consistency dialog for one side. The side's texts come from a static table
 * chosen by TipoLado. The four figures and the verdict arrive already computed in
 * ConsistenciaCSJOV and are only placed in boxes. The left frame holds the bold side name and A, B
 * and C in a form; the right frame holds the difference, the verdict and the exit button.
 */
#include "JOV_ConsCSJOV.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/janelas/JanelasDoSistema.h"

namespace jov {

namespace {

struct LadoCons {
    const char* nome;       // the window's name
    const char* titulo;     // caption, UTF-8
    const char* lado;       // the bold label, UTF-8
    const char* quadro;     // A's label
    const char* diferenca;  // the difference's label
};

// Any value other than Entradas gets the exits texts. The two entries differ in window name,
// caption, bold label, the A label and the difference label.
const LadoCons& Do(TipoLado lado) {
    static const LadoCons kEntradas{"JOV_ConsEntradaCSJOV", "Consistência dos Valores das Entradas",
                                    "Entradas", "Quadro 10 (A):", "Diferença: (C- (A - B))"};
    static const LadoCons kSaidas{"JOV_ConsSaidaCSJOV", "Consistência dos Valores das Saídas",
                                  "Saídas", "Quadro 11 (A):", "Diferença: (C - (A - B))"};
    return lado == TipoLado::Entradas ? kEntradas : kSaidas;
}

// Boxes are display-only: read-only, right-aligned like amounts, and never given the focus.
QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QLineEdit(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setReadOnly(true);
    caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixa->setFocusPolicy(Qt::NoFocus);
    // The widest figure shows whole: a difference can reach twice the amount limit.
    caixa->setMinimumWidth(
        caixa->fontMetrics().horizontalAdvance(QStringLiteral("-19.999.999.999,98")) + 12);
    return caixa;
}

}  // namespace

JOV_ConsCSJOV::JOV_ConsCSJOV(TipoLado lado, const csjov::ConsistenciaCSJOV& figuras,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    const LadoCons& l = Do(lado);
    setObjectName(QString::fromLatin1(l.nome));
    setWindowTitle(QString::fromUtf8(l.titulo));
    setModal(true);

    auto* esquerda = new QGroupBox(this);
    auto* formulario = new QFormLayout(esquerda);
    auto* nomeLado = new QLabel(QString::fromUtf8(l.lado), esquerda);
    QFont negrito = nomeLado->font();
    negrito.setBold(true);
    nomeLado->setFont(negrito);
    formulario->addRow(nomeLado);
    // txtQuadro10 holds A for both sides; on the exits l.quadro labels it Quadro 11.
    txtQuadro10_ = Caixa(esquerda, "txtQuadro10", figuras.quadro10);
    txtQuadro13_ = Caixa(esquerda, "txtQuadro13", figuras.quadro13);
    txtCSJOV_ = Caixa(esquerda, "txtCSJOV", figuras.csjov);
    formulario->addRow(QString::fromUtf8(l.quadro), txtQuadro10_);
    formulario->addRow(QStringLiteral("Quadro 13 (B):"), txtQuadro13_);
    formulario->addRow(QStringLiteral("CS-JOV (C):"), txtCSJOV_);

    auto* direita = new QGroupBox(this);
    auto* coluna = new QVBoxLayout(direita);
    coluna->addWidget(new QLabel(QString::fromUtf8(l.diferenca), direita));
    txtDiferenca_ = Caixa(direita, "txtDiferenca", figuras.diferenca);
    coluna->addWidget(txtDiferenca_);
    // Veredito turns the computed figures into the verdict text, shown in the same bold font as
    // the side name.
    lblValores_ = new QLabel(figuras.Veredito(), direita);
    lblValores_->setObjectName(QStringLiteral("lblValores"));
    lblValores_->setFont(negrito);
    lblValores_->setAlignment(Qt::AlignCenter);
    coluna->addWidget(lblValores_);
    cmdFechar_ = BotaoDeFigura(QStringLiteral("Sair.ico"), QStringLiteral("Sair"),
                               QStringLiteral("Sair"), direita);
    cmdFechar_->setObjectName(QStringLiteral("cmdFechar"));
    // The only action here is to leave, so it accepts; nothing is written.
    connect(cmdFechar_, &QToolButton::clicked, this, &QDialog::accept);
    coluna->addWidget(cmdFechar_, 0, Qt::AlignCenter);

    // The layout is set on the dialog itself. Stretch 3 against 2 gives the left frame three
    // fifths of the spare width.
    auto* linha = new QHBoxLayout(this);
    linha->addWidget(esquerda, 3);
    linha->addWidget(direita, 2);
    // 5790 by 2790 twips.
    resize(386, 186);
}

}  // namespace jov
