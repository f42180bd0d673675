/*
 * Keeps one enabled flag per EstadoMenus::Item, and a table that gives each item its menu and
 * button control names and the menu it sits in. These parent links let DentroDe climb nested
 * menus, so DefineMenuInteiro can switch a whole menu, submenu items included. Each transition
 * method only sets flags, which the window copies onto its actions. AtivaDeclaracao and
 * FechaDeclaracao mirror each other over the same two lists, and DeclaracaoAberta reads the flag
 * of Fechar.
 */
#include "EstadoMenus.h"

namespace jov {
namespace {

using Item = EstadoMenus::Item;

// One table row: an empty name means the item has no menu entry or no button, and pai is empty for
// a top menu.
struct Controle {
    Item item;
    const char* menu;   // the menu item's (or menu's) control name
    const char* botao;  // the toolbar button's control name
    std::optional<Item> pai;
};

// In the order of the enumeration.
constexpr Controle kControles[] = {
    {Item::MenuArquivo, "mnuArquivo", "", std::nullopt},
    {Item::NovaMenu, "mnuArqNovaJOV", "", Item::MenuArquivo},
    {Item::NovaBotao, "", "cmdNovo", std::nullopt},
    {Item::Abrir, "mnuArqAbrirJOV", "cmdSelecao", Item::MenuArquivo},
    {Item::Fechar, "mnuArqFecharJOV", "cmdFechar", Item::MenuArquivo},
    {Item::Excluir, "mnuArqExcluir", "", Item::MenuArquivo},
    {Item::Sair, "mnuArqSair", "", Item::MenuArquivo},
    {Item::SairBotao, "", "cmdSair", std::nullopt},
    {Item::MenuCadastro, "mnuCadastro", "", std::nullopt},
    {Item::InfoJOV, "mnuCadInfoJOV", "cmdInfoJOV", Item::MenuCadastro},
    {Item::Entradas, "mnuCadEntradas", "cmdEntradas", Item::MenuCadastro},
    {Item::Saidas, "mnuCadSaidas", "cmdSaidas", Item::MenuCadastro},
    {Item::Demonst, "mnuCadDemonst", "cmdEstoque", Item::MenuCadastro},
    {Item::ValFiscais, "mnuCadValFiscais", "cmdValFiscais", Item::MenuCadastro},
    {Item::Apuracao, "mnuCadApuracao", "cmdApuracao", Item::MenuCadastro},
    {Item::ICMS, "mnuCadICMS", "cmdICMS", Item::MenuCadastro},
    {Item::CreditoFiscal, "mnuCadCreditoFiscal", "cmdCredito", Item::MenuCadastro},
    {Item::InfComplem, "mnuCadInfComplem", "cmdInfComplem", Item::MenuCadastro},
    {Item::DadosContab, "mnuCadDadosContab", "cmdResponsavel", Item::MenuCadastro},
    {Item::CSJOV, "mnuCadCSJOV", "cmdCSJOV", Item::MenuCadastro},
    {Item::Verificar, "mnuCadVerificar", "cmdVerificar", Item::MenuCadastro},
    {Item::GerarDisco, "mnuCadGerarDisco", "cmdGerarDisco", Item::MenuCadastro},
    {Item::MenuImpressao, "mnuImpressao", "", std::nullopt},
    {Item::Resumo, "mnuDocResumo", "cmdResumo", Item::MenuImpressao},
    {Item::Portaria, "mnuDocPortaria", "", Item::MenuImpressao},
    {Item::Instrucao, "mnuDocInstrucao", "", Item::MenuImpressao},
    {Item::InstrucaoJOV, "mnuDocInstrucaoJOV", "", Item::MenuImpressao},
    {Item::Recibo, "mnuDocRecibo", "", Item::MenuImpressao},
    {Item::MenuFerramentas, "mnuFerramentas", "", std::nullopt},
    {Item::MenuSenhasInscricao, "mnuFerSenhasInscricao", "", Item::MenuFerramentas},
    {Item::SenhasCadIns, "mnuFerSenhasCadIns", "", Item::MenuSenhasInscricao},
    {Item::SenhasExcIns, "mnuFerSenhasExcIns", "", Item::MenuSenhasInscricao},
    {Item::MenuSenhasContador, "mnuFerSenhasContador", "", Item::MenuFerramentas},
    {Item::SenhasCadCont, "mnuFerSenhasCadCont", "", Item::MenuSenhasContador},
    {Item::SenhasExcCont, "mnuFerSenhasExcCont", "", Item::MenuSenhasContador},
    {Item::Analisador, "mnuFerAnalisador", "cmdAnalisador", Item::MenuFerramentas},
    {Item::Importar, "mnuFerImportar", "cmdImportar", Item::MenuFerramentas},
    {Item::Importar504, "mnuFerImportarVersao504w", "", Item::MenuFerramentas},
    {Item::Copia, "mnuFerCopia", "cmdCopia", Item::MenuFerramentas},
    {Item::Restaurar, "mnuFerRestaurar", "cmdRestaurar", Item::MenuFerramentas},
    {Item::Calculadora, "mnuFerCalculadora", "cmdCalculadora", Item::MenuFerramentas},
    {Item::MenuJanela, "mnuJanela", "", std::nullopt},
    {Item::JanLado, "mnuJanLado", "", Item::MenuJanela},
    {Item::JanCascata, "mnuJanCascata", "", Item::MenuJanela},
    {Item::JanIcones, "mnuJanIcones", "", Item::MenuJanela},
    {Item::MenuAjuda, "mnuAju", "", std::nullopt},
    {Item::Ajuda, "mnuAjuda", "cmdAjuda", Item::MenuAjuda},
    {Item::AjuConteudo, "mnuAjuConteudo", "", Item::MenuAjuda},
    {Item::AjuErros, "mnuAjuErros", "", Item::MenuAjuda},
    {Item::AjuSobre, "mnuAjuSobre", "", Item::MenuAjuda},
};
// ControleDe indexes the table by the item's value, so each row must sit at its item's position;
// this assert checks only the count.
static_assert(std::size(kControles) == EstadoMenus::kQuantidade);

const Controle& ControleDe(Item item) {
    return kControles[static_cast<int>(item)];
}

// The JOV menu's quadro items, switched together; Verificar and GerarDisco are handled apart from
// them.
constexpr std::initializer_list<Item> kQuadros = {
    Item::InfoJOV,    Item::Entradas,    Item::Saidas, Item::Demonst,
    Item::ValFiscais, Item::Apuracao,    Item::ICMS,   Item::CreditoFiscal,
    Item::InfComplem, Item::DadosContab, Item::CSJOV};

// The items a declaration being open shuts, and those it opens (menu item and button alike).
// Both imports are shut: an import rewrites the working declaration and may replace the open
// one under its windows.
constexpr std::initializer_list<Item> kFechadosComDeclaracao = {
    Item::NovaMenu, Item::NovaBotao,  Item::Abrir,     Item::Excluir,
    Item::Recibo,   Item::Analisador, Item::Importar,  Item::Importar504,
    Item::Copia,    Item::Restaurar,  Item::GerarDisco};
constexpr std::initializer_list<Item> kAbertosComDeclaracao = {Item::Fechar, Item::Resumo,
                                                               Item::Verificar};

// Climbs the parent chain, so SenhasCadIns lies inside both MenuSenhasInscricao and
// MenuFerramentas; an item is not inside itself, and a top menu is inside nothing.
bool DentroDe(Item item, Item menu) {
    for (auto pai = ControleDe(item).pai; pai; pai = ControleDe(*pai).pai)
        if (*pai == menu) return true;
    return false;
}

}  // namespace

QString EstadoMenus::NomeMenu(Item item) {
    return QString::fromLatin1(ControleDe(item).menu);
}

QString EstadoMenus::NomeBotao(Item item) {
    return QString::fromLatin1(ControleDe(item).botao);
}

std::optional<EstadoMenus::Item> EstadoMenus::MenuDe(Item item) {
    return ControleDe(item).pai;
}

// An empty name would match the empty menu or button name of many rows, so it is refused first;
// otherwise the first matching row wins.
std::optional<EstadoMenus::Item> EstadoMenus::PorNome(const QString& nomeControle) {
    if (nomeControle.isEmpty()) return std::nullopt;
    for (const Controle& c : kControles)
        if (nomeControle == QLatin1String(c.menu) || nomeControle == QLatin1String(c.botao))
            return c.item;
    return std::nullopt;
}

EstadoMenus::EstadoMenus() {
    // Everything on first, then the exceptions: the four items named, and every item under
    // MenuCadastro, which includes Verificar and GerarDisco.
    habilitado_.fill(true);
    DefineVarios({Item::Abrir, Item::Fechar, Item::Excluir, Item::Resumo}, false);
    for (int i = 0; i < kQuantidade; ++i)
        if (DentroDe(static_cast<Item>(i), Item::MenuCadastro)) habilitado_[i] = false;
}

void EstadoMenus::DefineVarios(std::initializer_list<Item> itens, bool ligado) {
    for (Item item : itens) Define(item, ligado);
}

void EstadoMenus::DefineMenuInteiro(Item menu, bool ligado) {
    // The menu itself is switched here, because DentroDe never counts a menu as inside itself.
    Define(menu, ligado);
    for (int i = 0; i < kQuantidade; ++i)
        if (DentroDe(static_cast<Item>(i), menu)) habilitado_[i] = ligado;
}

void EstadoMenus::Carrega(bool registroTemRegistros, bool inscricaoVazia) {
    // The button of "&Nova" keeps its state: only the menu item looks at the working
    // declaration.
    Define(Item::NovaMenu, inscricaoVazia);
    // Abrir, Excluir and GerarDisco follow whether the register has records.
    DefineVarios({Item::Abrir, Item::Excluir, Item::GerarDisco}, registroTemRegistros);
    DefineVarios(kQuadros, false);
    // No declaration is open at load, so what an open one enables stays off and the second toolbar
    // is hidden.
    DefineVarios({Item::Fechar, Item::Verificar, Item::Resumo}, false);
    barraCadastro_ = false;
    // Window and help menus whole, and both exit controls, are on in every loaded state.
    DefineMenuInteiro(Item::MenuJanela, true);
    DefineMenuInteiro(Item::MenuAjuda, true);
    DefineVarios({Item::Sair, Item::SairBotao}, true);
}

void EstadoMenus::HabilitaMenusJOV(bool comMovimento) {
    // With comMovimento false, InfoJOV, InfComplem, DadosContab, Apuracao and ICMS come on while
    // Entradas, Saidas, ValFiscais, CreditoFiscal and CSJOV stay off; Demonst is not touched here.
    DefineVarios({Item::InfoJOV, Item::InfComplem, Item::DadosContab, Item::Apuracao, Item::ICMS},
                 true);
    DefineVarios({Item::Entradas, Item::Saidas, Item::ValFiscais, Item::CreditoFiscal, Item::CSJOV},
                 comMovimento);
}

void EstadoMenus::AtivaDeclaracao() {
    // Opening shuts creating, opening, deleting, the imports and the tools that rewrite the
    // working data, and turns on Fechar, so DeclaracaoAberta becomes true.
    DefineVarios(kFechadosComDeclaracao, false);
    DefineVarios(kAbertosComDeclaracao, true);
    barraCadastro_ = true;
}

void EstadoMenus::DesabilitaCadastro() {
    // Demonst is in kQuadros, so it goes off here too, although HabilitaMenusJOV never turns it
    // on.
    DefineVarios(kQuadros, false);
    Define(Item::Verificar, false);
    // GerarDisco is switched on here even though AtivaDeclaracao had switched it off.
    Define(Item::GerarDisco, true);
}

void EstadoMenus::FechaDeclaracao() {
    // Shuts the quadros first, then reverses AtivaDeclaracao: the shut list comes back on and
    // Fechar goes off, so DeclaracaoAberta turns false.
    DesabilitaCadastro();
    DefineVarios(kFechadosComDeclaracao, true);
    DefineVarios(kAbertosComDeclaracao, false);
    barraCadastro_ = false;
}

void EstadoMenus::AposImportacao() {
    // Like Carrega with records present; with Fechar off, no declaration counts as open.
    DefineVarios({Item::Abrir, Item::Excluir, Item::GerarDisco}, true);
    DefineVarios({Item::Fechar, Item::Verificar}, false);
}

void EstadoMenus::DesabilitaMenusVerificacao() {
    // After a failed check, the file, quadro, print and window menus go off, while restore, the
    // older-version import and the password tools stay on.
    DefineVarios({Item::NovaMenu, Item::NovaBotao, Item::Abrir, Item::Excluir, Item::Fechar},
                 false);
    DefineMenuInteiro(Item::MenuCadastro, false);
    DefineMenuInteiro(Item::MenuImpressao, false);
    DefineMenuInteiro(Item::MenuJanela, false);
    DefineVarios({Item::Analisador, Item::Importar, Item::Copia, Item::Calculadora}, false);
    DefineVarios(
        {Item::Restaurar, Item::Importar504, Item::MenuSenhasInscricao, Item::SenhasCadIns,
         Item::SenhasExcIns, Item::MenuSenhasContador, Item::SenhasCadCont, Item::SenhasExcCont},
        true);
    DefineMenuInteiro(Item::MenuAjuda, true);
    DefineVarios({Item::Sair, Item::SairBotao}, true);
}

void EstadoMenus::DesabilitaMenusRestaura() {
    DefineVarios({Item::NovaMenu, Item::NovaBotao, Item::Abrir, Item::Excluir, Item::Fechar},
                 false);
    DefineMenuInteiro(Item::MenuCadastro, false);
    DefineMenuInteiro(Item::MenuImpressao, false);
    // Unlike the verification state, the whole Ferramentas menu goes off here.
    DefineMenuInteiro(Item::MenuFerramentas, false);
    DefineMenuInteiro(Item::MenuJanela, false);
    DefineMenuInteiro(Item::MenuAjuda, true);
    // MenuArquivo is switched back on so the Sair item under it stays reachable.
    DefineVarios({Item::MenuArquivo, Item::Sair, Item::SairBotao}, true);
}

}  // namespace jov
