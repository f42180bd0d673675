#pragma once
// The import run of either window: the marked rows of the list, each loaded as its own
// declaration in one reading of the file, asked before a stored one is replaced, every failed
// one reported with its line and reason below the run's message and in the log.

#include <QString>
#include <QStringList>
#include <vector>

#include "GravaDeclaracao.h"
#include "LadoImportacao.h"
#include "ListaJOVs.h"
#include "Velmor.h"

namespace jov::importacao {

struct ResultadoImportacao {
    enum class Fim {
        NadaMarcado,  // nothing was marked: nothing done
        Concluida,    // every marked declaration stored
        ComFalhas,    // at least one failed
        Interrompida  // the user declined a replacement: the run ended there, no final message
    };
    Fim fim = Fim::NadaMarcado;
    int gravadas = 0;    // declarations stored by the run
    QStringList falhas;  // one line for each failed declaration
};

// `arquivo`: the picked file the list was read from. Sets the working declaration to each row
// looked at. `antes` is handed to each declaration's storing (tests force failures with it).
ResultadoImportacao ImportaMarcadas(velmor::Velmor& cursor, const QString& arquivo,
                                    const LadoImportacao& lado,
                                    const std::vector<LinhaLista>& linhas,
                                    const AntesDeAcrescentar& antes = {});

}  // namespace jov::importacao
