#pragma once
// A stand-in for the main window in start-up tests: its first use runs the main window's load
// step as far as the tables go (the missing generic tables are created).

#include "core/janelas/JanelaPrincipal.h"
#include "core/tables/Esquemas.h"

namespace jov::test {

class PrincipalFalso : public JanelaPrincipal {
  public:
    velmor::Velmor& vlmMDI() override {
        Carrega();
        return cursor;
    }
    void DesabilitaMenusVerificacao() override {
        Carrega();
        ++restrito;
    }
    void Mostra() override { ++mostrada; }

    velmor::Velmor cursor;
    bool carregada = false;
    int restrito = 0;
    int mostrada = 0;

  private:
    void Carrega() {
        if (carregada) return;
        carregada = true;
        BasVelmor::CriaTabelasGenericas(cursor);
    }
};

}  // namespace jov::test
