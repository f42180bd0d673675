#pragma once
// The start-up sequence that the splash window JOV_Splash runs: the lock on the application
// folder and the removal of what a crash left behind, the undo of a save a crash cut short and
// the end of a restore's swap of tables one cut short, the self-check of the control file and of
// the table files, the maintenance of the tables whose counters call for it, and the loading of the
// UF and municipality lists. Tests run it directly.

#include <functional>
#include <utility>

#include "TravaPasta.h"
#include "Velmor.h"
#include "core/janelas/JanelaPrincipal.h"

namespace jov {

class SequenciaInicio {
  public:
    enum class Resultado {
        MostrarPrincipal,  // the splash window closes and shows the main window
        Encerrar,          // a failure was reported (or the folder is in use): the program
                           // ends at once
    };
    static constexpr int kPassos = 7;

    // controle: the splash window's own engine control.
    SequenciaInicio(velmor::Velmor& controle, JanelaPrincipal& principal)
        : controle_(controle), principal_(principal) {}

    // Runs the numbered steps; aoConcluir is told the number of each step done (3 is followed
    // by nothing more when the registration check failed).
    Resultado Executa(const std::function<void(int passo)>& aoConcluir = {});

    // True when a registration's folder or table was missing: the main window is restricted
    // and the lists were not loaded.
    bool Restrito() const { return restrito_; }

    // The lock on the application folder that Executa took: whoever runs the program keeps it
    // for as long as the program runs.
    TravaPasta EntregaTrava() { return std::move(trava_); }

  private:
    velmor::Velmor& controle_;
    JanelaPrincipal& principal_;
    bool restrito_ = false;
    TravaPasta trava_;
};

}  // namespace jov
