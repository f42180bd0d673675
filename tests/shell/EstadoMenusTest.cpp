/*
 * Checks EstadoMenus, the model of which main-window items are enabled and whether the second
 * toolbar shows, against a table with one row per item and one column per transition.
 * ConfereColuna builds a column's usual prior state, applies the transition and compares every
 * item and the toolbar with the expected cell. It does this once as is and once with each
 * unchanged cell flipped beforehand. Separate tests check that the table covers every item, the
 * default state, single switches such as DesabilitaCadastro and AposImportacao, and lookup of
 * items by menu or button name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shell/EstadoMenus.h"

using jov::EstadoMenus;
using Item = EstadoMenus::Item;

namespace {

// The five columns of the menu-state table. A cell is '1' on, '0' off, '-' unchanged, and in
// the load column 'R' on when the register has records and 'I' on when no registration is
// the working one; in the open column 'M' on with movement.
enum Coluna { Carga, Aberta, Fechada, Restrito, Restaura };

struct Linha {
    Item item;
    const char* celulas;  // one per column
};

// Read a row across: Abrir "R0100" is on after load only if the register has records, off when a
// declaration opens, on when it closes, and off in the restricted and after-restore states.
const std::vector<Linha> kTabela = {
    {Item::MenuArquivo, "----1"},
    {Item::NovaMenu, "I0100"},
    {Item::NovaBotao, "-0100"},
    {Item::Abrir, "R0100"},
    {Item::Excluir, "R0100"},
    {Item::Fechar, "01000"},
    {Item::Sair, "1--11"},
    {Item::SairBotao, "1--11"},
    {Item::MenuCadastro, "---00"},
    {Item::InfoJOV, "01000"},
    {Item::Apuracao, "01000"},
    {Item::ICMS, "01000"},
    {Item::InfComplem, "01000"},
    {Item::DadosContab, "01000"},
    {Item::Entradas, "0M000"},
    {Item::Saidas, "0M000"},
    {Item::ValFiscais, "0M000"},
    {Item::CreditoFiscal, "0M000"},
    {Item::CSJOV, "0M000"},
    {Item::Demonst, "0-000"},  // the opening's Quadro 12 rule decides it
    {Item::Verificar, "01000"},
    {Item::GerarDisco, "R0100"},
    {Item::MenuImpressao, "---00"},
    {Item::Resumo, "01000"},
    {Item::Portaria, "---00"},
    {Item::Instrucao, "---00"},
    {Item::InstrucaoJOV, "---00"},
    {Item::Recibo, "-0100"},
    {Item::MenuFerramentas, "----0"},
    {Item::MenuSenhasInscricao, "---10"},
    {Item::SenhasCadIns, "---10"},
    {Item::SenhasExcIns, "---10"},
    {Item::MenuSenhasContador, "---10"},
    {Item::SenhasCadCont, "---10"},
    {Item::SenhasExcCont, "---10"},
    {Item::Analisador, "-0100"},
    {Item::Importar, "-0100"},
    {Item::Importar504, "-0110"},
    {Item::Copia, "-0100"},
    {Item::Restaurar, "-0110"},
    {Item::Calculadora, "---00"},
    {Item::MenuJanela, "1--00"},
    {Item::JanLado, "1--00"},
    {Item::JanCascata, "1--00"},
    {Item::JanIcones, "1--00"},
    {Item::MenuAjuda, "1--11"},
    {Item::Ajuda, "1--11"},
    {Item::AjuConteudo, "1--11"},
    {Item::AjuErros, "1--11"},
    {Item::AjuSobre, "1--11"},
};
// The second toolbar, in the same notation.
const char* const kBarraCadastro = "010--";

// Defaults are all true, so a test states only the conditions it varies.
struct Caso {
    bool registros = true;
    bool inscricaoVazia = true;
    bool movimento = true;
};

// Activation first, then the menus by movement, the same order as AbreDeclaracao in the
// main-window tests.
void Abre(EstadoMenus& e, bool movimento) {
    e.AtivaDeclaracao();
    e.HabilitaMenusJOV(movimento);
}

// Each column's transition, from the state it is normally reached from.
EstadoMenus Antes(Coluna c) {
    EstadoMenus e;
    if (c == Carga) return e;
    // Aberta, Restrito and Restaura start from a load with records and no working registration;
    // Fechada also needs a declaration opened with movement.
    e.Carrega(true, true);
    if (c == Fechada) Abre(e, true);
    return e;
}

void Aplica(Coluna c, EstadoMenus& e, const Caso& caso) {
    switch (c) {
        case Carga:
            e.Carrega(caso.registros, caso.inscricaoVazia);
            break;
        case Aberta:
            Abre(e, caso.movimento);
            break;
        case Fechada:
            e.FechaDeclaracao();
            break;
        case Restrito:
            e.DesabilitaMenusVerificacao();
            break;
        case Restaura:
            e.DesabilitaMenusRestaura();
            break;
    }
}

// Maps a cell to the expected value; '-' falls to the default case and keeps the value from before
// the transition. For example, 'R' with registros false gives false whatever the item was.
bool Esperado(char celula, const Caso& caso, bool anterior) {
    switch (celula) {
        case '1':
            return true;
        case '0':
            return false;
        case 'R':
            return caso.registros;
        case 'I':
            return caso.inscricaoVazia;
        case 'M':
            return caso.movimento;
        default:
            return anterior;
    }
}

// Runs a column twice: from its usual prior state and from that state with every unchanged
// cell flipped, so that "unchanged" is told apart from a fixed value.
void ConfereColuna(Coluna c, const Caso& caso) {
    for (bool invertido : {false, true}) {
        SCOPED_TRACE(testing::Message() << "column " << c << (invertido ? " flipped" : "")
                                        << " records " << caso.registros << " empty "
                                        << caso.inscricaoVazia << " movement " << caso.movimento);
        EstadoMenus e = Antes(c);
        if (invertido) {
            for (const Linha& l : kTabela)
                if (l.celulas[c] == '-') e.Define(l.item, !e.Habilitado(l.item));
            if (kBarraCadastro[c] == '-') e.MostraBarraCadastro(!e.BarraCadastroVisivel());
        }
        // Copied before the transition, as the source of every '-' expectation.
        const EstadoMenus anterior = e;
        Aplica(c, e, caso);
        for (const Linha& l : kTabela)
            EXPECT_EQ(e.Habilitado(l.item),
                      Esperado(l.celulas[c], caso, anterior.Habilitado(l.item)))
                << EstadoMenus::NomeMenu(l.item).toStdString()
                << EstadoMenus::NomeBotao(l.item).toStdString();
        EXPECT_EQ(e.BarraCadastroVisivel(),
                  Esperado(kBarraCadastro[c], caso, anterior.BarraCadastroVisivel()));
    }
}

}  // namespace

TEST(EstadoMenus, TheTableNamesEveryItem) {
    std::vector<bool> visto(EstadoMenus::kQuantidade, false);
    // Marks each item the table names by its underlying value; any index from 0 to kQuantidade - 1
    // left unmarked is an item with no row.
    for (const Linha& l : kTabela) visto[static_cast<int>(l.item)] = true;
    for (int i = 0; i < EstadoMenus::kQuantidade; ++i)
        EXPECT_TRUE(visto[i]) << EstadoMenus::NomeMenu(static_cast<Item>(i)).toStdString();
}

TEST(EstadoMenus, LoadColumnByRegisterAndWorkingRegistration) {
    // All four combinations of register records and working registration.
    for (bool registros : {false, true})
        for (bool vazia : {false, true}) ConfereColuna(Carga, {registros, vazia, true});
}

TEST(EstadoMenus, DeclarationOpenColumnWithAndWithoutMovement) {
    ConfereColuna(Aberta, {.movimento = true});
    ConfereColuna(Aberta, {.movimento = false});
}

TEST(EstadoMenus, DeclarationClosedRestrictedAndAfterRestoreColumns) {
    // These columns hold only 0, 1 and '-', so the default Caso suffices.
    ConfereColuna(Fechada, {});
    ConfereColuna(Restrito, {});
    ConfereColuna(Restaura, {});
}

TEST(EstadoMenus, BeforeLoadOnlyOpenCloseDeleteTheJovItemsAndSummaryStartDisabled) {
    const EstadoMenus e;
    for (int i = 0; i < EstadoMenus::kQuantidade; ++i) {
        const auto item = static_cast<Item>(i);
        // Exactly these start off: Abrir, Fechar, Excluir, Resumo and every item under
        // MenuCadastro; all others start on.
        const bool desligado = item == Item::Abrir || item == Item::Fechar ||
                               item == Item::Excluir || item == Item::Resumo ||
                               EstadoMenus::MenuDe(item) == Item::MenuCadastro;
        EXPECT_EQ(e.Habilitado(item), !desligado) << EstadoMenus::NomeMenu(item).toStdString();
    }
    EXPECT_FALSE(e.BarraCadastroVisivel());
    EXPECT_FALSE(e.DeclaracaoAberta());
}

TEST(EstadoMenus, SingleSwitchesOfOtherWindows) {
    EstadoMenus e;
    e.Carrega(true, true);
    Abre(e, true);
    EXPECT_TRUE(e.DeclaracaoAberta());

    // Closing only the quadro part: generation comes back, the rest stays as it was.
    EstadoMenus cadastro = e;
    cadastro.DesabilitaCadastro();
    EXPECT_FALSE(cadastro.Habilitado(Item::InfoJOV));
    EXPECT_FALSE(cadastro.Habilitado(Item::Demonst));
    EXPECT_FALSE(cadastro.Habilitado(Item::Verificar));
    // GerarDisco, turned off by the opening, is on again, while Fechar and the toolbar stay as the
    // opening left them.
    EXPECT_TRUE(cadastro.Habilitado(Item::GerarDisco));
    EXPECT_TRUE(cadastro.Habilitado(Item::Fechar));
    EXPECT_TRUE(cadastro.BarraCadastroVisivel());

    // A successful import.
    EstadoMenus importado = e;
    importado.AposImportacao();
    for (Item item : {Item::Abrir, Item::Excluir, Item::GerarDisco})
        EXPECT_TRUE(importado.Habilitado(item));
    for (Item item : {Item::Fechar, Item::Verificar}) EXPECT_FALSE(importado.Habilitado(item));
    // After an import, no declaration counts as open.
    EXPECT_FALSE(importado.DeclaracaoAberta());
}

TEST(EstadoMenus, ItemsAreFoundByMenuAndButtonNames) {
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("mnuArqAbrirJOV")), Item::Abrir);
    // A menu name and a button name can lead to one item; cmdNovo and mnuArqNovaJOV are separate
    // items, since their load cells differ.
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("cmdSelecao")), Item::Abrir);
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("cmdNovo")), Item::NovaBotao);
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("mnuArqNovaJOV")), Item::NovaMenu);
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("cmdResponsavel")), Item::DadosContab);
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("mnuFerImportarVersao504w")), Item::Importar504);
    // Unknown and empty names give nullopt rather than an item.
    EXPECT_EQ(EstadoMenus::PorNome(QStringLiteral("mnuNada")), std::nullopt);
    EXPECT_EQ(EstadoMenus::PorNome(QString()), std::nullopt);
}
