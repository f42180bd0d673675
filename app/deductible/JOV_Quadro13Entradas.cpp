/*
 * Runs the modal split of one typed Quadro 13 line into purchases and transfers. The constructor
 * picks the field pair from the caption and builds the two value boxes. The first showing fills
 * them from the typed line through `linhas_`. Leaving either box rewrites it and may fill the
 * other with the complement of `total_`. Confirmar checks the pair with ConfereDivisao and only
 * then stores it with GravaDivisao, and the dialog accepts only when that store went through.
 */
#include "JOV_Quadro13Entradas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "BotaoFigura.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CamposTabela.h"

namespace jov::quadro13 {

JOV_Quadro13Entradas::JOV_Quadro13Entradas(const QString& legenda, const Amount& total,
                                           velmor::Velmor& linhas, velmor::Velmor& temp,
                                           QWidget* parent)
    : QDialog(parent),
      par_(ParDaLegenda(legenda).value_or(*ParDaLegenda(QStringLiteral("Ativo Imobilizado")))),
      total_(total),
      linhas_(linhas),
      temp_(temp) {
    setObjectName(QStringLiteral("JOV_Quadro13Entradas"));
    setWindowTitle(legenda);
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* frame2 = new QGroupBox(QStringLiteral("Quadro 13"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    QFont negrito = frame2->font();
    negrito.setBold(true);
    frame2->setFont(negrito);
    QFont normal = negrito;
    normal.setBold(false);
    // The title states the total being split, in its shown form, so the user sees what the two
    // boxes must add up to.
    lblTitulo_ = new QLabel(
        QStringLiteral("Do Total de ") + total.display() + QStringLiteral(" Informe:"), frame2);
    lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo_->setAlignment(Qt::AlignCenter);
    lblTitulo_->setFont(normal);
    lblValor1_ = new QLabel(QStringLiteral("Valor de Compras:"), frame2);
    lblValor1_->setObjectName(QStringLiteral("lblValor1"));
    lblValor2_ = new QLabel(QStringLiteral("Valor de Transferências:"), frame2);
    lblValor2_->setObjectName(QStringLiteral("lblValor2"));
    txtValor1_ = new CaixaValor(CaixaValor::kLimite, frame2);
    txtValor1_->setObjectName(QStringLiteral("txt_valor1"));
    txtValor2_ = new CaixaValor(CaixaValor::kLimite, frame2);
    txtValor2_->setObjectName(QStringLiteral("txt_valor2"));
    auto* grade = new QGridLayout(frame2);
    grade->addWidget(lblTitulo_, 0, 0, 1, 2);
    int linha = 1;
    for (auto [rotulo, caixa] :
         {std::pair{lblValor1_, txtValor1_}, std::pair{lblValor2_, txtValor2_}}) {
        rotulo->setFont(normal);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caixa->setFont(normal);
        caixa->setAlignment(Qt::AlignRight);
        caixa->setFixedWidth(120);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(caixa, linha, 1);
        ++linha;
    }
    // Both exit handlers return SaiCaixa's result, which is always true, so leaving a box is never
    // held up; a bad value is caught by Confirma instead.
    txtValor1_->DefineSaida([this](QWidget*) { return SaiCaixa(1); });
    txtValor2_->DefineSaida([this](QWidget*) { return SaiCaixa(2); });

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    cmdConfirmar_ = BotaoFigura(frame1, "cmdConfirmar", QStringLiteral("Confirmar alterações"),
                                "Confirma.ico", QStyle::SP_DialogApplyButton);
    cmdCancelar_ = BotaoFigura(frame1, "cmdCancelar", QStringLiteral("Sair"), "Cancela.ico",
                               QStyle::SP_DialogCancelButton);
    auto* barra = new QHBoxLayout(frame1);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->addWidget(cmdConfirmar_);
    barra->addWidget(cmdCancelar_);
    connect(cmdConfirmar_, &QPushButton::clicked, this, [this] { Confirma(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(frame2);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(frame1);
    rodape->addStretch();
    principal->addLayout(rodape);
    // The window takes the size its contents need and cannot be resized by the user.
    principal->setSizeConstraint(QLayout::SetFixedSize);
}

void JOV_Quadro13Entradas::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Filled only on the first showing, so showing the window again does not overwrite what was
    // typed.
    if (!preenchida_) Preenche();
}

void JOV_Quadro13Entradas::Preenche() {
    // Set before the read, so a read that fails inside Protegido is not retried on a later
    // showing.
    preenchida_ = true;
    Protegido([&] {
        txtValor1_->Define(Mostra(LeCampo(linhas_, NomeCampo(par_.primeiro))));
        txtValor2_->Define(Mostra(LeCampo(linhas_, NomeCampo(par_.segundo))));
    });
}

bool JOV_Quadro13Entradas::SaiCaixa(int caixa) {
    const std::optional<Complemento> c =
        caixa == 1 ? SaiCaixa1(txtValor1_->text(), total_)
                   : SaiCaixa2(txtValor1_->text(), txtValor2_->text(), total_);
    // An empty box or one that is not a number gives nothing to rewrite, and its text stays as
    // typed.
    if (!c) return true;
    // The window's own texts go in whole: the key filter would take the thousands points out.
    (caixa == 1 ? txtValor1_ : txtValor2_)->Define(c->caixa);
    // With a total of 1.000,00 and 300 typed in box 1, box 1 is rewritten in its shown form and
    // box 2 receives the complement, 700, as plain text; when no complement applies, the other box
    // is left untouched.
    if (c->outra) (caixa == 1 ? txtValor2_ : txtValor1_)->Define(*c->outra);
    return true;
}

void JOV_Quadro13Entradas::Confirma() {
    // The checks run before anything is written; a refusal names the box that takes the focus, and
    // the window stays open.
    if (const auto recusa = ConfereDivisao(par_, txtValor1_->text(), txtValor2_->text(), total_)) {
        MessageService::Aviso(recusa->mensagem);
        (recusa->caixa == 1 ? txtValor1_ : txtValor2_)->setFocus();
        return;
    }
    // Stays false on any throw from GravaDivisao, so the dialog only accepts once the whole store
    // has gone through.
    bool gravado = false;
    Protegido([&] {
        try {
            GravaDivisao(ChaveDeclaracao::Atual(), par_, linhas_, temp_, txtValor1_->text(),
                         txtValor2_->text());
            gravado = true;
        } catch (const ValorForaDoLimite&) {
            // A part or a total that would not fit: refused as an amount over the limit.
            MessageService::Aviso(Amount::kLimitMessage);
        }
    });
    // On failure the dialog stays open with the focus on the first box, so the user can correct
    // and confirm again.
    if (gravado)
        accept();
    else
        txtValor1_->setFocus();
}

}  // namespace jov::quadro13
