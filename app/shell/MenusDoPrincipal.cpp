/*
 * Gives the declaration windows the MenusDeclaracao interface over the main window. A single
 * function-local Principal, created on the first call, forwards each request to
 * JOV_mdi::Instance(). Requests to enable or disable become DefineItem calls on items, and the
 * entries and exits actions are relabelled by object name. Principal holds no state, so each call
 * reaches whatever Instance() returns at that moment.
 */
#include "MenusDoPrincipal.h"

#include <QAction>

#include "JOV_mdi.h"

namespace jov {
namespace {

using Item = EstadoMenus::Item;

class Principal final : public MenusDeclaracao {
  public:
    velmor::Velmor& vlmMDI() override { return JOV_mdi::Instance().vlmMDI(); }

    void DefineLegendas(const LegendasEntradasSaidas& l) override {
        // The menu item shows the action's text, the toolbar button its icon text.
        Legenda(QStringLiteral("mnuCadEntradas"), l.menuEntradas, l.botaoEntradas, l.dicaEntradas);
        Legenda(QStringLiteral("mnuCadSaidas"), l.menuSaidas, l.botaoSaidas, l.dicaSaidas);
    }
    void HabilitaMenusJOV(bool comMovimento) override {
        JOV_mdi::Instance().HabilitaMenusJOV(comMovimento);
    }
    void HabilitaCSJOV(bool habilitado) override {
        JOV_mdi::Instance().DefineItem(Item::CSJOV, habilitado);
    }
    void HabilitaEstoque(bool habilitado) override {
        JOV_mdi::Instance().DefineItem(Item::Demonst, habilitado);
    }
    void EstadoDeclaracaoAberta() override { JOV_mdi::Instance().AtivaDeclaracao(); }
    // Abrir and Excluir are always switched together.
    void HabilitaAbrirExcluir(bool habilitado) override {
        JOV_mdi::Instance().DefineItem(Item::Abrir, habilitado);
        JOV_mdi::Instance().DefineItem(Item::Excluir, habilitado);
    }
    void HabilitaGerarArquivo(bool habilitado) override {
        JOV_mdi::Instance().DefineItem(Item::GerarDisco, habilitado);
    }

  private:
    // Does nothing when no action has that name. One action backs both the menu entry and the
    // toolbar button, so both change at once.
    static void Legenda(const QString& nome, const QString& menu, const QString& botao,
                        const QString& dica) {
        QAction* acao = JOV_mdi::Instance().Acao(nome);
        if (!acao) return;
        acao->setText(menu);
        acao->setIconText(botao);
        acao->setToolTip(dica);
    }
};

}  // namespace

MenusDeclaracao& MenusDoPrincipal() {
    static Principal principal;
    return principal;
}

}  // namespace jov
