#pragma once
// What opening, creating, changing and closing declarations ask of the main window: its shared
// cursor, the second toolbar, and the states of its menu items and buttons. The main window
// implements it; the declaration windows and their rules call it.

#include <QString>

#include "Velmor.h"

namespace jov {

// The captions of the entries and exits items, which follow how the declaration is filled in.
struct LegendasEntradasSaidas {
    QString menuEntradas, menuSaidas;
    QString botaoEntradas, dicaEntradas;
    QString botaoSaidas, dicaSaidas;
};

class MenusDeclaracao {
  public:
    virtual ~MenusDeclaracao() = default;

    // The main window's shared cursor (JOV_mdi.vlmMDI).
    virtual velmor::Velmor& vlmMDI() = 0;

    virtual void DefineLegendas(const LegendasEntradasSaidas& legendas) = 0;
    // The quadro items of an open declaration, with or without movement.
    virtual void HabilitaMenusJOV(bool comMovimento) = 0;
    // The CS-JOV item and its button.
    virtual void HabilitaCSJOV(bool habilitado) = 0;
    // The Quadro 12 item and its button.
    virtual void HabilitaEstoque(bool habilitado) = 0;
    // The second toolbar shown with the working declaration's registration and month, and
    // the items fixed for an open declaration: creating, opening, deleting, the delivery
    // file, the receipt, the analyser, the import and backup off; closing, the summary and
    // the pending-items check on.
    virtual void EstadoDeclaracaoAberta() = 0;
    // "&Abrir", its button and "&Excluir".
    virtual void HabilitaAbrirExcluir(bool habilitado) = 0;
    // "&Gerar Arquivo" and its button.
    virtual void HabilitaGerarArquivo(bool habilitado) = 0;
};

}  // namespace jov
