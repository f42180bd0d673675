#pragma once
// The menu states of the main window as one plain model: which menu items, menus and toolbar
// buttons are enabled, and whether the second toolbar shows. The window only copies this
// model onto its actions, so every state can be checked without a window.
//
// A toolbar button follows its menu item (they share one action), except "&Nova", whose menu
// item and button part ways when the window loads, and `cmdSair`, which has its own handler.

#include <QString>
#include <array>
#include <optional>

namespace jov {

class EstadoMenus {
  public:
    enum class Item : int {
        // "&Arquivo"
        MenuArquivo,
        NovaMenu,   // mnuArqNovaJOV
        NovaBotao,  // cmdNovo
        Abrir,
        Fechar,
        Excluir,
        Sair,
        SairBotao,
        // "&JOV"
        MenuCadastro,
        InfoJOV,
        Entradas,
        Saidas,
        Demonst,
        ValFiscais,
        Apuracao,
        ICMS,
        CreditoFiscal,
        InfComplem,
        DadosContab,
        CSJOV,
        Verificar,
        GerarDisco,
        // "&Impressão"
        MenuImpressao,
        Resumo,
        Portaria,
        Instrucao,
        InstrucaoJOV,
        Recibo,
        // "&Ferramentas"
        MenuFerramentas,
        MenuSenhasInscricao,
        SenhasCadIns,
        SenhasExcIns,
        MenuSenhasContador,
        SenhasCadCont,
        SenhasExcCont,
        Analisador,
        Importar,
        Importar504,
        Copia,
        Restaurar,
        Calculadora,
        // "&Janela"
        MenuJanela,
        JanLado,
        JanCascata,
        JanIcones,
        // "A&juda"
        MenuAjuda,
        Ajuda,
        AjuConteudo,
        AjuErros,
        AjuSobre,
    };
    static constexpr int kQuantidade = static_cast<int>(Item::AjuSobre) + 1;

    // The control names of an item: its menu item (or menu) and its toolbar button; empty
    // when it has none.
    static QString NomeMenu(Item item);
    static QString NomeBotao(Item item);
    // The menu an item belongs to; a top menu has none.
    static std::optional<Item> MenuDe(Item item);
    // The item named by a menu item's or a toolbar button's control name.
    static std::optional<Item> PorNome(const QString& nomeControle);

    // The states before the window loads: every item on, except "&Abrir", "&Fechar",
    // "&Excluir", the items of "&JOV" and "&Resumo da JOV"; the second toolbar hidden.
    EstadoMenus();

    bool Habilitado(Item item) const { return habilitado_[Indice(item)]; }
    bool BarraCadastroVisivel() const { return barraCadastro_; }
    // A declaration is open exactly while "&Fechar" is on.
    bool DeclaracaoAberta() const { return Habilitado(Item::Fechar); }

    // No declaration open, when the window loads.
    void Carrega(bool registroTemRegistros, bool inscricaoVazia);
    // The quadro items of an open declaration.
    void HabilitaMenusJOV(bool comMovimento);
    // The fixed states of a declaration being opened or created, second toolbar shown; the
    // quadro items are left to HabilitaMenusJOV and the opening rules.
    void AtivaDeclaracao();
    // Quadro items and "Veri&ficar Pendências" off, "&Gerar Arquivo" on.
    void DesabilitaCadastro();
    // The declaration closed by "&Fechar".
    void FechaDeclaracao();
    // What a successful import switches.
    void AposImportacao();
    // The restricted state after a failed registration-table check.
    void DesabilitaMenusVerificacao();
    // After a restore only help and exit remain.
    void DesabilitaMenusRestaura();

    // A single item switched by another window.
    void Define(Item item, bool ligado) { habilitado_[Indice(item)] = ligado; }
    void MostraBarraCadastro(bool visivel) { barraCadastro_ = visivel; }

  private:
    static constexpr int Indice(Item item) { return static_cast<int>(item); }
    void DefineVarios(std::initializer_list<Item> itens, bool ligado);
    // A whole menu: the menu and every item in it.
    void DefineMenuInteiro(Item menu, bool ligado);

    std::array<bool, kQuantidade> habilitado_{};
    bool barraCadastro_ = false;
};

}  // namespace jov
