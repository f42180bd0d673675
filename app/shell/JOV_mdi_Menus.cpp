// Building the main window's commands, menus and toolbars.

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "JOV_mdi.h"
#include "core/janelas/IconesBarra.h"
#include "core/platform/Protegido.h"

namespace jov {
namespace {

using Item = EstadoMenus::Item;

// The buttons of the first toolbar, left to right, with their tool tips.
struct BotaoBarra {
    Item item;
    // This text replaces the action's tool tip, which its menu entry and toolbar button share.
    const char* dica;
};

// Left-to-right order of the first toolbar. Each item must already have an action in acoes_, so
// CriaAcoes has to run before CriaBarras; the button's icon and its object name both come from the
// item's button name.
const BotaoBarra kBarra1[] = {
    {Item::NovaBotao, "Nova JOV"},
    {Item::Abrir, "Abrir JOV de trabalho"},
    {Item::Fechar, "Fechar JOV de trabalho"},
    {Item::Verificar, "Verificar Pendências"},
    {Item::GerarDisco, "Gerar arquivo"},
    {Item::Resumo, "Resumo JOV"},
    {Item::Analisador, "Analisador"},
    {Item::Importar, "Importar Dados"},
    {Item::Copia, "Fazer Cópia de Segurança da  JOV"},
    {Item::Restaurar, "Restaurar Cópia de Segurança da  JOV"},
    {Item::Calculadora, "Calculadora"},
    {Item::Ajuda, "Ajuda"},
    {Item::SairBotao, "Sair"},
};

// Where the first toolbar groups its buttons.
bool SeparadorDepois(Item item) {
    // Five separators split the thirteen buttons into six groups: Nova, Abrir, Fechar | Verificar,
    // Gerar arquivo, Resumo | Analisador, Importar | Cópia, Restaurar | Calculadora, Ajuda | Sair.
    return item == Item::Fechar || item == Item::Resumo || item == Item::Importar ||
           item == Item::Restaurar || item == Item::Ajuda;
}

// The buttons of the second toolbar, with their captions (short code, line break, name) and
// tool tips. The entries and exits buttons are captioned again by the mode of the declaration
// that is opened.
struct BotaoCadastro {
    Item item;
    // Set as the action's icon text. The second toolbar is text-only, so this is all its button
    // shows, while the menu keeps the action's own text.
    const char* legenda;
    const char* dica;
};

// Left-to-right order after the declaration box. Every item here is also in the "&JOV" menu, which
// is how buttons hidden behind the extension button stay reachable.
const BotaoCadastro kBarra2[] = {
    {Item::InfoJOV, "Qd 01\nInformações JOV", "Informações da JOV"},
    {Item::Entradas, "Quadros 8,10,13", "Entradas (Quadros 8, 10 e 13)"},
    {Item::Saidas, "Quadros 9,11,13", "Saídas (Quadros 09, 11 e 13)"},
    {Item::Demonst, "Qd 12\nDemonst de Estoque", "Demonstrativo do Estoque (Quadro 12)"},
    {Item::ValFiscais, "Qd 13\nVal Fiscais Dedutíveis", "Valores Fiscais Dedutíveis (Quadro 13)"},
    {Item::Apuracao, "Qd 14\nApuração do Imposto", "Apuração do Imposto (Quadro 14)"},
    {Item::ICMS, "Qds 15-18\nICMS Subst Import/Dif/Imp",
     "ICMS Subst. Tribut./Importação/Diferimento/Imposto Recolhido (Quadros 15 a 18)"},
    {Item::CreditoFiscal, "Qds 19,20\nCrédito Fiscal Acumulado",
     "Crédito Fiscal Acumulado (Quadros 19 e 20)"},
    {Item::InfComplem, "Qd 21\nInformações Complementares",
     "Informações Complementares (Quadro 21)"},
    {Item::DadosContab, "Qd 22\nDados Cont. Responsável",
     "Dados do Contabilista ou Responsável (Quadro 22)"},
    {Item::CSJOV, "CS-JOV", "Cédula Suplementar"},
};

}  // namespace

// The window is each action's parent and owns it; acoes_ indexes the actions by item. A second
// call for the same item replaces the index entry but leaves the earlier action alive. Icons are
// hidden in menus, so only toolbar buttons show them.
QAction* JOV_mdi::NovaAcao(Item item, const QString& texto) {
    auto* acao = new QAction(texto, this);
    acao->setIconVisibleInMenu(false);
    const QString menu = EstadoMenus::NomeMenu(item);
    // The object name is the item's menu name, or its button name when the menu name is empty, so
    // each action can be found by a single name.
    acao->setObjectName(menu.isEmpty() ? EstadoMenus::NomeBotao(item) : menu);
    acoes_[item] = acao;
    return acao;
}

// Every command runs inside Protegido. The member pointer is captured by value, so one lambda
// shape serves every command. acoes_ must already hold the item.
void JOV_mdi::Liga(Item item, void (JOV_mdi::*comando)()) {
    connect(acoes_.at(item), &QAction::triggered, this,
            [this, comando] { Protegido([&] { (this->*comando)(); }); });
}

// Every action is created before any is wired, since Liga looks each one up in acoes_. Each item
// wired below must therefore appear among the creation calls above.
void JOV_mdi::CriaAcoes() {
    const auto acao = [this](Item item, const char* texto) {
        return NovaAcao(item, QString::fromUtf8(texto));
    };
    acao(Item::NovaMenu, "&Nova");
    acao(Item::NovaBotao, "&Nova");
    acao(Item::Abrir, "&Abrir");
    acao(Item::Fechar, "&Fechar");
    acao(Item::Excluir, "&Excluir");
    acao(Item::Sair, "&Sair");
    acao(Item::SairBotao, "Sair");

    acao(Item::InfoJOV, "&Informações JOV");
    acao(Item::Entradas, "&Entradas");
    acao(Item::Saidas, "&Saídas");
    acao(Item::Demonst, "&Demonstrativo do Estoque (Quadro 12)");
    acao(Item::ValFiscais, "&Valores Fiscais Dedutíveis (Quadro 13)");
    acao(Item::Apuracao, "&Apuração de Imposto (Quadro 14)");
    acao(Item::ICMS,
         "I&CMS Subst. Tribut./Importação/Diferimento/Imposto Recolhido (Quadros 15-18)");
    acao(Item::CreditoFiscal, "C&rédito Fiscal Acumulado (Quadros 19 e 20)");
    acao(Item::InfComplem, "I&nformações Complementares (Quadro 21)");
    acao(Item::DadosContab, "D&ados do Contabilista ou Responsável (Quadro 22)");
    acao(Item::CSJOV, "CS-J&OV");
    acao(Item::Verificar, "Veri&ficar Pendências");
    acao(Item::GerarDisco, "&Gerar Arquivo");

    acao(Item::Resumo, "&Resumo da JOV");
    acao(Item::Portaria, "&Portarias");
    acao(Item::Instrucao, "&Instrução - Novos CFOP ");
    acao(Item::InstrucaoJOV, "&Instrução - Transmissão ");
    acao(Item::Recibo, "Re&cibo da Internet");

    acao(Item::SenhasCadIns, "&Cadastro de Login/Senha Inscrição");
    acao(Item::SenhasExcIns, "&Exclusão de Login/Senha Inscrição");
    acao(Item::SenhasCadCont, "&Cadastro de Login/Senha Contador");
    acao(Item::SenhasExcCont, "&Exclusão de Login/Senha Contador");
    acao(Item::Analisador, "&Analisador");
    acao(Item::Importar, "&Importar Dados");
    acao(Item::Importar504, "&Importar Dados Versão 5.0.4");
    acao(Item::Copia, "&Fazer Cópia de Segurança");
    acao(Item::Restaurar, "&Restaurar Cópia de Segurança");
    acao(Item::Calculadora, "&Calculadora");

    // Only the three window-arrangement actions get shortcuts: Shift+F5, Shift+F4 and Shift+F3 for
    // Lado a Lado, Cascata and Organizar Ícones.
    acao(Item::JanLado, "&Lado a Lado")->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    acao(Item::JanCascata, "&Cascata")->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    acao(Item::JanIcones, "&Organizar Ícones")->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));

    acao(Item::Ajuda, "&Ajuda do Sistema JOV  (F1)");
    acao(Item::AjuConteudo, "&Conteúdo e Índice");
    acao(Item::AjuErros, "&Tratamento de Erros");
    acao(Item::AjuSobre, "&Sobre o Sistema JOV");

    // Nova's menu action and button action run the same command.
    Liga(Item::NovaMenu, &JOV_mdi::mnuArqNovaJOV_Click);
    Liga(Item::NovaBotao, &JOV_mdi::mnuArqNovaJOV_Click);
    Liga(Item::Abrir, &JOV_mdi::mnuArqAbrirJOV_Click);
    Liga(Item::Fechar, &JOV_mdi::mnuArqFecharJOV_Click);
    Liga(Item::Excluir, &JOV_mdi::mnuArqExcluir_Click);
    // The menu's Sair closes the window directly, outside Protegido, while the toolbar's Sair goes
    // through cmdSair_Click.
    connect(acoes_.at(Item::Sair), &QAction::triggered, this, &QWidget::close);
    Liga(Item::SairBotao, &JOV_mdi::cmdSair_Click);
    Liga(Item::InfoJOV, &JOV_mdi::mnuCadInfoJOV_Click);
    Liga(Item::Entradas, &JOV_mdi::mnuCadEntradas_Click);
    Liga(Item::Saidas, &JOV_mdi::mnuCadSaidas_Click);
    Liga(Item::Demonst, &JOV_mdi::mnuCadDemonst_Click);
    Liga(Item::Apuracao, &JOV_mdi::mnuCadApuracao_Click);
    Liga(Item::ICMS, &JOV_mdi::mnuCadICMS_Click);
    Liga(Item::CreditoFiscal, &JOV_mdi::mnuCadCreditoFiscal_Click);
    Liga(Item::InfComplem, &JOV_mdi::mnuCadInfComplem_Click);
    Liga(Item::DadosContab, &JOV_mdi::mnuCadDadosContab_Click);
    Liga(Item::ValFiscais, &JOV_mdi::mnuCadValFiscais_Click);
    Liga(Item::CSJOV, &JOV_mdi::mnuCadCSJOV_Click);
    Liga(Item::Verificar, &JOV_mdi::mnuCadVerificar_Click);
    Liga(Item::GerarDisco, &JOV_mdi::mnuCadGerarDisco_Click);
    Liga(Item::Resumo, &JOV_mdi::mnuDocResumo_Click);
    Liga(Item::Recibo, &JOV_mdi::mnuDocRecibo_Click);
    Liga(Item::Portaria, &JOV_mdi::mnuDocPortaria_Click);
    Liga(Item::Instrucao, &JOV_mdi::mnuDocInstrucao_Click);
    Liga(Item::InstrucaoJOV, &JOV_mdi::mnuDocInstrucaoJOV_Click);
    Liga(Item::Importar, &JOV_mdi::mnuFerImportar_Click);
    Liga(Item::Importar504, &JOV_mdi::mnuFerImportarVersao504w_Click);
    Liga(Item::Copia, &JOV_mdi::mnuFerCopia_Click);
    Liga(Item::Restaurar, &JOV_mdi::mnuFerRestaurar_Click);
    Liga(Item::Calculadora, &JOV_mdi::mnuFerCalculadora_Click);
    Liga(Item::Analisador, &JOV_mdi::mnuFerAnalisador_Click);
    Liga(Item::SenhasCadIns, &JOV_mdi::mnuFerSenhasCadIns_Click);
    Liga(Item::SenhasExcIns, &JOV_mdi::mnuFerSenhasExcIns_Click);
    Liga(Item::SenhasCadCont, &JOV_mdi::mnuFerSenhasCadCont_Click);
    Liga(Item::SenhasExcCont, &JOV_mdi::mnuFerSenhasExcCont_Click);
    Liga(Item::Ajuda, &JOV_mdi::mnuAjuda_Click);
    Liga(Item::AjuConteudo, &JOV_mdi::mnuAjuConteudo_Click);
    Liga(Item::AjuErros, &JOV_mdi::mnuAjuErros_Click);
    Liga(Item::AjuSobre, &JOV_mdi::mnuAjuSobre_Click);
    Liga(Item::JanLado, &JOV_mdi::mnuJanLado_Click);
    Liga(Item::JanIcones, &JOV_mdi::mnuJanIcones_Click);
    Liga(Item::JanCascata, &JOV_mdi::mnuJanCascata_Click);
}

// Builds the menu bar from the actions made by CriaAcoes, which must run first. Each menu is
// registered in menus_ by item and named by the item's menu name, and closing any menu schedules
// RetomaFoco.
void JOV_mdi::CriaMenus() {
    // A null parent adds a top-level menu to the menu bar, otherwise a submenu. The menu and its
    // menu action share the object name, so the entry is found whichever of the two is searched.
    const auto menu = [this](QMenu* dentro, Item item, const char* texto) {
        QMenu* novo = dentro ? dentro->addMenu(QString::fromUtf8(texto))
                             : menuBar()->addMenu(QString::fromUtf8(texto));
        novo->setObjectName(EstadoMenus::NomeMenu(item));
        novo->menuAction()->setObjectName(EstadoMenus::NomeMenu(item));
        menus_[item] = novo;
        // Once the action chosen has run (a dialog it opens keeps the keyboard).
        connect(novo, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &JOV_mdi::RetomaFoco); });
        return novo;
    };
    // An empty optional in the list adds a separator, so separators sit exactly where the lists
    // below put them. Every other item must already be in acoes_.
    const auto itens = [this](QMenu* dentro, std::initializer_list<std::optional<Item>> lista) {
        for (const auto& item : lista)
            if (item)
                dentro->addAction(acoes_.at(*item));
            else
                dentro->addSeparator();
    };
    constexpr std::nullopt_t separador = std::nullopt;

    itens(menu(nullptr, Item::MenuArquivo, "&Arquivo"),
          {Item::NovaMenu, Item::Abrir, separador, Item::Fechar, Item::Excluir, separador,
           Item::Sair});
    itens(menu(nullptr, Item::MenuCadastro, "&JOV"),
          {Item::InfoJOV, Item::Entradas, Item::Saidas, Item::Demonst, Item::ValFiscais,
           Item::Apuracao, Item::ICMS, Item::CreditoFiscal, Item::InfComplem, Item::DadosContab,
           Item::CSJOV, separador, Item::Verificar, Item::GerarDisco});
    itens(menu(nullptr, Item::MenuImpressao, "&Impressão"),
          {Item::Resumo, Item::Portaria, Item::Instrucao, Item::InstrucaoJOV, separador,
           Item::Recibo});
    // Ferramentas takes its two login submenus first. The list added after them begins with a
    // separator, so the submenus stand apart from the tools.
    QMenu* ferramentas = menu(nullptr, Item::MenuFerramentas, "&Ferramentas");
    itens(menu(ferramentas, Item::MenuSenhasInscricao, "&Login/Senha Inscrição"),
          {Item::SenhasCadIns, Item::SenhasExcIns});
    itens(menu(ferramentas, Item::MenuSenhasContador, "&Login/Senha Contador"),
          {Item::SenhasCadCont, Item::SenhasExcCont});
    itens(ferramentas, {separador, Item::Analisador, Item::Importar, Item::Importar504, separador,
                        Item::Copia, Item::Restaurar, separador, Item::Calculadora});
    // The Janela menu keeps its three fixed actions in acoesJanela_ and calls AtualizaListaJanelas
    // each time it is about to show, so its contents can be brought up to date on every opening.
    menuJanela_ = menu(nullptr, Item::MenuJanela, "&Janela");
    acoesJanela_ = {acoes_.at(Item::JanLado), acoes_.at(Item::JanCascata),
                    acoes_.at(Item::JanIcones)};
    menuJanela_->addActions(acoesJanela_);
    connect(menuJanela_, &QMenu::aboutToShow, this, &JOV_mdi::AtualizaListaJanelas);
    itens(menu(nullptr, Item::MenuAjuda, "A&juda"),
          {Item::Ajuda, Item::AjuConteudo, Item::AjuErros, separador, Item::AjuSobre});
}

// Builds both toolbars from actions made by CriaAcoes. Each button shares its action's enabled
// state and tool tip with the menu entry. Both bars are fixed in place and given object names, so
// they can be found by name.
void JOV_mdi::CriaBarras() {
    pctToolbar_ = addToolBar(QStringLiteral("PctToolbar"));
    pctToolbar_->setObjectName(QStringLiteral("PctToolbar"));
    pctToolbar_->setMovable(false);
    pctToolbar_->setIconSize(QSize(32, 32));
    for (const BotaoBarra& b : kBarra1) {
        QAction* acao = acoes_.at(b.item);
        acao->setToolTip(QString::fromUtf8(b.dica));
        acao->setIcon(IconeBotao(EstadoMenus::NomeBotao(b.item)));
        pctToolbar_->addAction(acao);
        // The button widget exists only after addAction, so it is named here, with the same name
        // that picked its icon.
        pctToolbar_->widgetForAction(acao)->setObjectName(EstadoMenus::NomeBotao(b.item));
        if (SeparadorDepois(b.item)) pctToolbar_->addSeparator();
    }

    // The break puts the second toolbar on its own row below the first.
    addToolBarBreak();
    pctToolbarCadastro_ = addToolBar(QStringLiteral("PctToolbarCadastro"));
    pctToolbarCadastro_->setObjectName(QStringLiteral("PctToolbarCadastro"));
    pctToolbarCadastro_->setMovable(false);
    pctToolbarCadastro_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A slightly smaller font keeps the eleven two-line buttons on one row on wide screens;
    // on narrower ones the last buttons go behind the toolbar's extension button (the menu
    // "&JOV" holds them all), while the open declaration, first, always shows.
    QFont pequena = pctToolbarCadastro_->font();
    // QFontInfo gives the font's real pixel size even when it was set in points. The result is
    // nine tenths of it in integer arithmetic, never below 9: for example 12 px gives 10 px and 10
    // px gives 9 px.
    pequena.setPixelSize(std::max(9, QFontInfo(pequena).pixelSize() * 9 / 10));
    pctToolbarCadastro_->setFont(pequena);

    // The declaration box is a two-row grid, each row a caption and a bold value label. The values
    // start empty; the window keeps the two value labels in lblInsc_ and lblMesAno_.
    auto* declaracao = new QWidget(pctToolbarCadastro_);
    auto* grade = new QGridLayout(declaracao);
    grade->setContentsMargins(4, 0, 6, 0);
    grade->setVerticalSpacing(0);
    // Called only within this function, where the grid and box it captures by reference still
    // exist. It returns the value label for the caller to keep.
    const auto rotulo = [&](int linha, const QString& texto, const QString& nome) {
        grade->addWidget(new QLabel(texto, declaracao), linha, 0);
        auto* valor = new QLabel(declaracao);
        valor->setObjectName(nome);
        QFont negrito = valor->font();
        negrito.setBold(true);
        valor->setFont(negrito);
        grade->addWidget(valor, linha, 1);
        return valor;
    };
    lblInsc_ = rotulo(0, QStringLiteral("Insc.:"), QStringLiteral("lblInsc"));
    lblMesAno_ = rotulo(1, QStringLiteral("Mês/Ano:"), QStringLiteral("lblMesAno"));
    pctToolbarCadastro_->addWidget(declaracao);
    pctToolbarCadastro_->addSeparator();

    // The action's icon text becomes the button caption; its text, which the menu shows, is left
    // as it was.
    for (const BotaoCadastro& b : kBarra2) {
        QAction* acao = acoes_.at(b.item);
        acao->setIconText(QString::fromUtf8(b.legenda));
        acao->setToolTip(QString::fromUtf8(b.dica));
        pctToolbarCadastro_->addAction(acao);
        QWidget* botao = pctToolbarCadastro_->widgetForAction(acao);
        botao->setObjectName(EstadoMenus::NomeBotao(b.item));
        botao->setFont(pequena);
    }
}

}  // namespace jov
