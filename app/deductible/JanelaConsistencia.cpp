/*
 * Builds and shows the read-only consistency dialogs. Each Cria function first works out its
 * figures through Calcula and only then describes the columns and boxes and constructs the dialog,
 * so no dialog exists for figures that failed. The constructor lays out a close bar above one bold
 * framed grid per column, each box a disabled, right-aligned line edit named so that Caixa can
 * find it later. MostraConsistencia wraps a creator with the wait cursor and runs the resulting
 * dialog modally, then destroys it.
 */
#include "JanelaConsistencia.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "BotaoFigura.h"
#include "ConsistenciaQuadro13.h"
#include "JOV_ValoresFiscais.h"
#include "JanelaDetalheQuadro13.h"
#include "core/platform/Protegido.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov::quadro13 {

namespace {

// Shared titles: the detail view picks one of these by its side, so entries and exits views of
// both kinds carry the same captions.
const QString kTituloEntradas = QStringLiteral("Consistência dos Valores das Entradas");
const QString kTituloSaidas = QStringLiteral("Consistência dos Valores das Saídas");

// The view's figures, or none after the failure was reported.
template <typename F>
auto Calcula(F&& f) -> std::optional<decltype(f())> {
    // Starts empty and is assigned only if the lambda runs to its end inside Protegido, so an
    // empty result marks a calculation that did not complete.
    std::optional<decltype(f())> resultado;
    Protegido([&] { resultado = f(); });
    return resultado;
}

// Aggregate initialisation is positional: the six texts must stay in the field order of
// CaixasTotais, or each figure would be read from the wrong totals box.
CaixasTotais CaixasEntradas(const JOV_ValoresFiscais& t) {
    return {t.txtCompra_Ativo()->text(),   t.txtTransf_Ativo()->text(),
            t.txtAquisicao_Mat()->text(),  t.txtTransf_Material()->text(),
            t.txtRemessaEntrada()->text(), t.txtOutras_Operacoes_Entradas()->text()};
}

}  // namespace

// Columns are placed left to right in vector order, and each column's rows top to bottom in the
// order of its caixas.
JanelaConsistencia::JanelaConsistencia(const char* nome, const QString& titulo,
                                       const std::vector<ColunaConsistencia>& colunas,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // Keeps the close box and removes maximise, minimise and the help button; together with the
    // fixed-size layout below, the dialog cannot be resized.
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* topo = new QGroupBox(this);
    topo->setObjectName(QStringLiteral("Frame1"));
    cmdFechar_ = BotaoFigura(topo, "cmdFechar", QStringLiteral("Sair"), "Sair.ico",
                             QStyle::SP_DialogCloseButton);
    auto* barra = new QHBoxLayout(topo);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->addWidget(cmdFechar_);
    // Closing through the button accepts the dialog; MostraConsistencia ignores the result, so
    // accept and the close box end the view alike.
    connect(cmdFechar_, &QPushButton::clicked, this, &QDialog::accept);

    auto* lado = new QHBoxLayout;
    for (const ColunaConsistencia& coluna : colunas) {
        auto* frame = new QGroupBox(coluna.titulo, this);
        // Only the frame title is bold: labels and boxes inherit the frame's font, which is why
        // each one below is reset to non-bold.
        QFont negrito = frame->font();
        negrito.setBold(true);
        frame->setFont(negrito);
        auto* grade = new QGridLayout(frame);
        int linha = 0;
        for (const CaixaConsistencia& c : coluna.caixas) {
            auto* rotulo = new QLabel(c.rotulo, frame);
            QFont normal = rotulo->font();
            normal.setBold(false);
            rotulo->setFont(normal);
            rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* caixa = new QLineEdit(c.texto, frame);
            caixa->setObjectName(QLatin1String(c.nome));
            caixa->setFont(normal);
            caixa->setReadOnly(true);
            // Read-only and disabled together, so a box can be neither edited nor focused.
            caixa->setEnabled(false);
            caixa->setAlignment(Qt::AlignRight);
            // Integer division: 1485 / 13 gives 114 pixels per box.
            caixa->setFixedWidth(1485 / 13);
            grade->addWidget(rotulo, linha, 0);
            grade->addWidget(caixa, linha, 1);
            ++linha;
        }
        // A stretch row after the last box keeps shorter columns packed at the top, as in the
        // entries view where Quadro 10 has four rows and the others three.
        grade->setRowStretch(linha, 1);
        lado->addWidget(frame);
    }
    auto* principal = new QVBoxLayout(this);
    auto* linhaTopo = new QHBoxLayout;
    linhaTopo->addWidget(topo);
    linhaTopo->addStretch();
    principal->addLayout(linhaTopo);
    principal->addLayout(lado);
    principal->setSizeConstraint(QLayout::SetFixedSize);
}

// findChild searches the whole widget tree by object name and returns null when no box has that
// name.
QLineEdit* JanelaConsistencia::Caixa(const char* nome) const {
    return findChild<QLineEdit*>(QLatin1String(nome));
}

std::unique_ptr<JanelaConsistencia> CriaConsEntrada(const JOV_ValoresFiscais& totais,
                                                    QWidget* pai) {
    // Reads the current declaration key, the current mode and the six entry totals boxes as their
    // text stands now.
    const auto c = Calcula([&] {
        return CalculaConsEntrada(ChaveDeclaracao::Atual(), Atual().ModoAtual,
                                  CaixasEntradas(totais));
    });
    // A null result means the failure was already reported, so MostraConsistencia opens nothing.
    if (!c) return nullptr;
    const QString ativo = QStringLiteral("Ativo Imobilizado:");
    const QString uso = QStringLiteral("Uso ou Consumo:");
    const QString outras = QStringLiteral("Outras Entradas:");
    return std::make_unique<JanelaConsistencia>(
        "JOV_ConsEntrada", kTituloEntradas,
        std::vector<ColunaConsistencia>{
            {QStringLiteral("Quadro 10"),
             {{"txtAtivo10", ativo, c->ativo10},
              {"txtUso10", uso, c->uso10},
              {"txtOutras10", outras, c->outras10},
              {"txtOutras10NaoDedut", QStringLiteral("Outras Entradas não Dedutíveis:"),
               c->outras10NaoDedut}}},
            {QStringLiteral("Quadro 13"),
             {{"txtAtivo13", ativo, c->ativo13},
              {"txtUso13", uso, c->uso13},
              {"txtOutras13", outras, c->outras13}}},
            {QStringLiteral("Diferença"),
             {{"txtAtivoDif", ativo, c->ativoDif},
              {"txtUsoDif", uso, c->usoDif},
              {"txtOutrasDif", outras, c->outrasDif}}}},
        pai);
}

std::unique_ptr<JanelaConsistencia> CriaConsSaida(const JOV_ValoresFiscais& totais, QWidget* pai) {
    const auto c = Calcula([&] {
        // Only remessa and outras are filled; every other field of CaixasTotais keeps its default
        // value.
        CaixasTotais caixas;
        caixas.remessa = totais.txtRemessaSaida()->text();
        caixas.outras = totais.txtOutras_Operacoes_Saidas()->text();
        return CalculaConsSaida(ChaveDeclaracao::Atual(), Atual().ModoAtual, caixas);
    });
    if (!c) return nullptr;
    const QString outras = QStringLiteral("Outras Saídas:");
    return std::make_unique<JanelaConsistencia>(
        "JOV_ConsSaida", kTituloSaidas,
        std::vector<ColunaConsistencia>{
            {QStringLiteral("Quadro 11"),
             {{"txtOutras11", outras, c->outras11},
              {"txtOutras11NaoDedut", QStringLiteral("Outras Saídas não Dedutíveis:"),
               c->outras11NaoDedut}}},
            {QStringLiteral("Quadro 13"), {{"txtOutSaidas13", outras, c->outSaidas13}}},
            {QStringLiteral("Diferença"), {{"txtOutSaidasDif", outras, c->outSaidasDif}}}},
        pai);
}

std::unique_ptr<JanelaConsistencia> CriaConsDetalhe(const JanelaDetalheQuadro13& detalhe,
                                                    QWidget* pai) {
    // The side chooses the object name, the window title and the first column's title; the box
    // names are the same on both sides.
    const bool saidas = detalhe.Lado() == TipoLado::Saidas;
    const auto c = Calcula([&] {
        // Uses the detail window's boxes as they stand, so edits not yet confirmed are part of the
        // comparison.
        return CalculaConsDetalhe(LeLinhaOutras(detalhe.Lado(), detalhe.Chamador()),
                                  detalhe.Caixas());
    });
    if (!c) return nullptr;
    const QString base = QStringLiteral("Base de Cálculo:");
    const QString isentas = QStringLiteral("Isentas/Não Tributadas:");
    const QString outras = QStringLiteral("Outras:");
    return std::make_unique<JanelaConsistencia>(
        saidas ? "JOV_ConsDetalheSaida" : "JOV_ConsDetalheEntrada",
        saidas ? kTituloSaidas : kTituloEntradas,
        std::vector<ColunaConsistencia>{
            {saidas ? QStringLiteral("Quadro 11") : QStringLiteral("Quadro 10"),
             {{"txtBase10", base, c->base10},
              {"txtIsentas10", isentas, c->isentas10},
              {"txtOutras10", outras, c->outras10}}},
            {QStringLiteral("Detalhamento do Quadro 13"),
             {{"txtBase13", base, c->base13},
              {"txtIsentas13", isentas, c->isentas13},
              {"txtOutras13", outras, c->outras13}}},
            {QStringLiteral("Diferença"),
             {{"txtBaseDif", base, c->baseDif},
              {"txtIsentasDif", isentas, c->isentasDif},
              {"txtOutrasDif", outras, c->outrasDif}}}},
        pai);
}

// The cursor is restored before the null check and before exec, so neither a failed build nor the
// modal loop leaves the busy pointer on.
void MostraConsistencia(const std::function<std::unique_ptr<JanelaConsistencia>()>& cria) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<JanelaConsistencia> janela = cria();
    QApplication::restoreOverrideCursor();
    if (!janela) return;
    // The dialog is owned by the unique_ptr and is destroyed as soon as exec returns.
    janela->exec();
}

}  // namespace jov::quadro13
