/*
 * Drives the "..." buttons beside the Ativo Imobilizado, Materiais and Outras lines of the
 * operations grid, and the Quadro 13 windows they lead to. The constructor makes the buttons
 * hidden and disabled, with Ativo and Material made for entries only. TrocaLocal then shows them
 * when a locality is loaded, HabilitaBotoes enables them by the current row's name, and Posiciona
 * places them from the grid's row geometry. AposGravar runs after a row is stored and Clique after
 * a press; both keep the row's fiscal sum in m_valTotal and then open the split window, open or
 * delete the Outras detail, or take a split out of Quadro 13.
 */
#include "LigacoesQuadro13.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

#include "JanelaOperacoes.h"
#include "ModoDigitacao.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declaration/LadoOperacoes.h"
#include "declaration/Localidade.h"
#include "deductible/DetalheQuadro13.h"
#include "deductible/JOV_Quadro13Entradas.h"
#include "deductible/JanelaDetalheQuadro13.h"
#include "deductible/RetiradaQuadro13.h"

namespace jov {

namespace {

const QString kAtivo = QStringLiteral("Ativo Imobilizado");
const QString kMaterial = QStringLiteral("Materiais para Uso ou Consumo");
const QString kOutras = QStringLiteral("Outras");
const QString kTotalZeroGravado = QStringLiteral(
    "O quadro 13 não poderá ser atualizado, uma vez que o total de Valores Fiscais é zero.");
const QString kTotalZeroBotao =
    QStringLiteral("O total de Valores Fiscais das Operações deve ser maior que zero.");
const QString kLinhaNaoAchada = QStringLiteral(
    "Os Valores Contábil e Fiscais devem ser preenchidos para que o quadro 13 seja atualizado.");

// The fiscal-value cells of a side's lines.
const std::vector<const char*>& CamposFiscais(bool entradas) {
    // Entries have three fiscal cells; exits have four, because their base is split into
    // non-contributor and contributor.
    static const std::vector<const char*> e = {"val_base_calculo", "val_isentas_ntribut",
                                               "val_outras"};
    static const std::vector<const char*> s = {"val_basecalc_ncontrb", "val_basecalc_contrb",
                                               "val_isentas_ntribut", "val_outras"};
    return entradas ? e : s;
}

}  // namespace

LigacoesQuadro13::LigacoesQuadro13(JanelaOperacoes& janela, QWidget* pai)
    : QObject(pai), m_janela(janela) {
    // The buttons are children of `pai`, so Qt deletes them with it; they stay hidden and disabled
    // until TrocaLocal and HabilitaBotoes run.
    const auto cria = [&](const char* nome, Botao botao) {
        auto* b = new QPushButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QStringLiteral("Clique aqui para ver e/ou alterar o Quadro 13"));
        b->setAutoDefault(false);
        // The grid keeps the focus: the click stores the row being typed through the grid's
        // own commit, its checks included.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
        b->hide();
        // The button kind is captured so that the single Clique slot serves all three buttons.
        connect(b, &QPushButton::clicked, this, [this, botao] { Clique(botao); });
        return b;
    };
    // On exits m_cmdAtivo and m_cmdMaterial stay null, and the methods below test m_cmdAtivo to
    // tell the two sides apart.
    if (Entradas()) {
        m_cmdAtivo = cria("cmdAtivo", Botao::Ativo);
        m_cmdMaterial = cria("cmdMaterial", Botao::Material);
    }
    m_cmdOutras = cria("cmdOutras", Botao::Outras);
}

bool LigacoesQuadro13::Entradas() const {
    return m_janela.lado().entradas();
}

bool LigacoesQuadro13::Digitacao() const {
    // With no mode yet (no locality loaded) this is not typing mode.
    return m_janela.modo() && m_janela.modo()->Digitacao();
}

Localidade LigacoesQuadro13::LocalAtual() const {
    return Localidade::De(m_janela.lado(), TextoLocal(), Digitacao());
}

QPushButton* LigacoesQuadro13::BotaoDe(Botao botao) const {
    switch (botao) {
        case Botao::Ativo:
            return m_cmdAtivo;
        case Botao::Material:
            return m_cmdMaterial;
        case Botao::Outras:
            break;
    }
    // For exits, Ativo and Material yield null here; Posiciona skips null buttons.
    return m_cmdOutras;
}

// The line (1-based) of a button in the loaded locality.
int LigacoesQuadro13::LinhaDe(Botao botao) const {
    const bool exterior = LocalAtual().exterior();
    if (!Entradas()) return exterior ? 4 : 7;
    switch (botao) {
        case Botao::Ativo:
            return exterior ? 4 : 7;
        case Botao::Material:
            return exterior ? 5 : 8;
        case Botao::Outras:
            break;
    }
    return exterior ? 6 : 9;
}

QString LigacoesQuadro13::NomeLinha(int linha) const {
    const QStringList& nomes = m_janela.lado().nomesDe(LocalAtual().exterior());
    // An out-of-range line gets an empty name, which matches none of the three line names, so no
    // button is enabled for it.
    return linha >= 1 && linha <= nomes.size() ? nomes[linha - 1] : QString();
}

QString LigacoesQuadro13::TextoLocal() const {
    return m_janela.cmbLocal()->currentText();
}

QString LigacoesQuadro13::Celula(const char* campo) const {
    return m_janela.gradeOperacoes()->cellText(QLatin1String(campo));
}

Amount LigacoesQuadro13::SomaValoresLinha() const {
    Amount soma;
    for (const char* c : CamposFiscais(true))
        if (!Celula(c).trimmed().isEmpty()) soma += Amount::orZero(Celula(c));
    return soma;
}

bool LigacoesQuadro13::ValoresLinhaVazios() const {
    for (const char* c : CamposFiscais(true)) {
        const Amount::Parsed lido = Amount::parse(Celula(c));
        // Only a blank cell or a number equal to zero counts as empty; text that is no number
        // makes the row non-empty.
        if (lido.reading != Amount::Reading::Blank &&
            !(lido.reading == Amount::Reading::Number && lido.value.isZero()))
            return false;
    }
    return true;
}

bool LigacoesQuadro13::FiscaisPreenchidos() const {
    for (const char* c : CamposFiscais(Entradas()))
        if (!Celula(c).isEmpty()) return true;
    return false;
}

Amount LigacoesQuadro13::ValorOutrasLinha() const {
    Amount soma;
    const ModoEdicao* modo = m_janela.modo();
    // This reads the stored line through the mode rather than the grid, and gives zero when there
    // is no mode or the locality has fewer lines than the Outras line.
    if (!modo || modo->NumLinhas() < LinhaDe(Botao::Outras)) return soma;
    for (const char* c : {"val_isentas_ntribut", "val_outras"}) {
        const QString texto =
            modo->CelulaOperacao(LinhaDe(Botao::Outras), m_janela.lado().colunaDe(c));
        if (!texto.trimmed().isEmpty()) soma += Amount::orZero(texto);
    }
    return soma;
}

void LigacoesQuadro13::Posiciona() {
    UnboundGrid* g = m_janela.gradeOperacoes();
    // The buttons sit 2 pixels right of the grid. The top offset adds the frame and header, so
    // viewport row positions map into the parent's coordinates.
    const int x = g->x() + g->width() + 2;
    const int topo = g->y() + g->frameWidth() + g->horizontalHeader()->height();
    for (Botao b : {Botao::Ativo, Botao::Material, Botao::Outras}) {
        QPushButton* botao = BotaoDe(b);
        if (!botao) continue;
        // LinhaDe is 1-based, while grid rows are 0-based.
        const int linha = LinhaDe(b) - 1;
        botao->setGeometry(x, topo + g->rowViewportPosition(linha), kLargura, g->rowHeight(linha));
    }
}

void LigacoesQuadro13::TrocaLocal() {
    // Loaded means a mode exists and it holds at least one line.
    const bool carregado = m_janela.modo() && m_janela.modo()->NumLinhas() > 0;
    if (m_cmdAtivo) {
        // The split is typing mode's alone; every button starts disabled on a new locality.
        const bool divide = carregado && Digitacao();
        m_cmdAtivo->setVisible(divide);
        m_cmdMaterial->setVisible(divide);
        m_cmdAtivo->setEnabled(false);
        m_cmdMaterial->setEnabled(false);
        m_cmdOutras->setEnabled(false);
    } else if (Digitacao()) {
        // The exits button starts from the Outras line as stored, whichever row is current:
        // its click makes that line current before opening anything.
        m_cmdOutras->setEnabled(carregado && ValorOutrasLinha() > Amount());
    }
    // The Outras button is shown on both sides whenever the locality has lines; Posiciona runs
    // afterwards because the lines' places depend on whether the locality is abroad.
    m_cmdOutras->setVisible(carregado);
    Posiciona();
}

void LigacoesQuadro13::HabilitaBotoes(int linha) {
    // `linha` is the grid's 0-based row, and NomeLinha takes it 1-based.
    const QString nome = NomeLinha(linha + 1).trimmed();
    if (m_cmdAtivo) {
        const bool split = Digitacao();
        // m_valTotal is recomputed only on an Ativo or Material row in typing mode; on other rows
        // it keeps its old value, but both buttons get disabled there.
        if (split && (nome == kAtivo || nome == kMaterial)) m_valTotal = SomaValoresLinha();
        m_cmdAtivo->setEnabled(split && nome == kAtivo && m_valTotal > Amount());
        m_cmdMaterial->setEnabled(split && nome == kMaterial && m_valTotal > Amount());
    }
    // The Outras rule does not depend on typing mode, and it uses the side's own fiscal cells.
    m_cmdOutras->setEnabled(nome == kOutras && FiscaisPreenchidos());
}

ModoDigitacao* LigacoesQuadro13::LocalizaLinhaDigitada(int linha) const {
    auto* modo = dynamic_cast<ModoDigitacao*>(m_janela.modo());
    // The line is looked up by the declaration key plus the locality code and the line number;
    // null also results when the mode is not typing mode.
    if (!modo || !Localiza(modo->cursorLinhas(), kChaveLinhaDigitada,
                           ChaveDeclaracao::Atual().valores(
                               {LocalAtual().codLocalidade, QString::number(linha)})))
        return nullptr;
    return modo;
}

bool LigacoesQuadro13::AbreQuadro13Linha(const QString& legenda) {
    ModoDigitacao* modo = LocalizaLinhaDigitada(m_janela.gradeOperacoes()->currentRow() + 1);
    if (!modo) return false;
    // The split's button is enabled before the modal window opens, and true is returned whatever
    // the window ends with.
    BotaoDe(legenda == kAtivo ? Botao::Ativo : Botao::Material)->setEnabled(true);
    quadro13::JOV_Quadro13Entradas janela(legenda, m_valTotal, modo->cursorLinhas(),
                                          modo->cursorTemp(), &m_janela);
    janela.exec();
    return true;
}

void LigacoesQuadro13::AbreDetalhe() {
    std::unique_ptr<quadro13::JanelaDetalheQuadro13> janela;
    // The detail window's type follows the side. When Carrega fails, the window is never shown.
    if (Entradas())
        janela = std::make_unique<quadro13::JOV_Quadro13EntradasOutras>(*this, &m_janela);
    else
        janela = std::make_unique<quadro13::JOV_Quadro13SaidasOutras>(*this, &m_janela);
    if (janela->Carrega()) janela->exec();
}

void LigacoesQuadro13::RetiraQuadro13Linha(Botao botao) {
    ModoDigitacao* modo = LocalizaLinhaDigitada(m_janela.gradeOperacoes()->currentRow() + 1);
    if (!modo) return;
    const NotasQuadro13& notas = modo->operacoes().notasQuadro13();
    const bool ativo = botao == Botao::Ativo;
    // Ativo removes the compra and transf ativo notes, and Material removes the aquisição and
    // transf material notes, both read from the notes kept when the line was last stored.
    quadro13::RetiraQuadro13Linha(ChaveDeclaracao::Atual(),
                                  *quadro13::ParDaLegenda(ativo ? kAtivo : kMaterial),
                                  modo->cursorLinhas(), modo->cursorTemp(),
                                  ativo ? notas.CompraAtivoLinha : notas.AquisicaoMatLinha,
                                  ativo ? notas.TransfAtivoLinha : notas.TransfMaterialLinha);
}

void LigacoesQuadro13::ExcluiDetalheOutras() {
    const QString& modoAtual = Atual().ModoAtual;
    const TipoLado lado = Entradas() ? TipoLado::Entradas : TipoLado::Saidas;
    auto* digitacao = dynamic_cast<ModoDigitacao*>(m_janela.modo());
    // When the mode is not typing mode, this local table stands in for the mode's temp cursor.
    velmor::Velmor proprio;
    quadro13::ExcluiDetalheOutras(ChaveDeclaracao::Atual(), modoAtual, lado,
                                  quadro13::CodigoLocalidade(lado, TextoLocal(), modoAtual),
                                  digitacao ? digitacao->cursorTemp() : proprio);
}

void LigacoesQuadro13::DetalhaOuExcluiOutras() {
    // The Outras detail opens if any fiscal cell has text; with all of them empty, the stored
    // detail is deleted instead.
    if (FiscaisPreenchidos())
        AbreDetalhe();
    else
        ExcluiDetalheOutras();
}

bool LigacoesQuadro13::AposGravar() {
    bool segue = true;
    // segue turns false only in the two early exits below. Example: an Ativo row with "0" and
    // "abc" is not empty, but its sum is zero, so the warning shows, the button is disabled and
    // false is returned.
    Protegido([&] {
        const QString nome = NomeLinha(m_janela.gradeOperacoes()->currentRow() + 1).trimmed();
        if (Entradas() && Digitacao() && (nome == kAtivo || nome == kMaterial)) {
            QPushButton* botao = BotaoDe(nome == kAtivo ? Botao::Ativo : Botao::Material);
            if (ValoresLinhaVazios()) {
                segue = false;
                botao->setEnabled(false);
                RetiraQuadro13Linha(nome == kAtivo ? Botao::Ativo : Botao::Material);
                return;
            }
            m_valTotal = SomaValoresLinha();
            if (m_valTotal.isZero()) {
                segue = false;
                MessageService::Aviso(kTotalZeroGravado);
                botao->setEnabled(false);
                return;
            }
            AbreQuadro13Linha(nome);
            return;
        }
        // Outras is handled on both sides and in any mode.
        if (nome == kOutras) DetalhaOuExcluiOutras();
    });
    return segue;
}

void LigacoesQuadro13::Clique(Botao botao) {
    UnboundGrid* grade = m_janela.gradeOperacoes();
    // A row typed and not stored is stored first (its check included): Quadro 13 is never
    // kept against amounts the user may still cancel. A refused row opens nothing; the
    // button's own line, once stored, has had its Quadro 13 step already.
    const bool pendente = grade->isPending();
    const int linhaPendente = grade->currentRow();
    if (!grade->commitRow()) return;
    if (pendente && linhaPendente == LinhaDe(botao) - 1) return;
    // Ativo and Material act only in typing mode.
    if (botao != Botao::Outras && !Digitacao()) return;
    // The button's own line becomes current, so that the window reads and stores that line.
    if (!grade->setCurrentCell(LinhaDe(botao) - 1, 2)) return;
    Protegido([&] {
        if (botao == Botao::Outras) {
            DetalhaOuExcluiOutras();
            return;
        }
        // The line number comes straight from LinhaDe, since that line is now current.
        if (!LocalizaLinhaDigitada(LinhaDe(botao))) {
            MessageService::Aviso(kLinhaNaoAchada);
            return;
        }
        m_valTotal = SomaValoresLinha();
        if (m_valTotal.isZero()) {
            MessageService::Aviso(kTotalZeroBotao);
            return;
        }
        AbreQuadro13Linha(botao == Botao::Ativo ? kAtivo : kMaterial);
    });
}

}  // namespace jov
