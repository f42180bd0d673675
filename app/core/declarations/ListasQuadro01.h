#pragma once
// The two lists of the Quadro 01 window: the economic activities of the reference table
// atividade_economica, and the home state's municipalities, some of which exist only from 2001.

#include <QString>
#include <vector>

#include "Velmor.h"

namespace jov::quadro01 {

struct ItemLista {
    QString texto;
    qlonglong numero = 0;
};

// The activity table's records in file order, then "NÃO IDENTIFICADA" numbered 0. The table is
// opened on the cursor and closed again.
std::vector<ItemLista> Atividades(velmor::Velmor& cursor);
// Whether the activity is one of transport or telecommunication; false for an unknown code.
bool AtividadeTransporte(velmor::Velmor& cursor, const QString& codigo);

// The home state's municipalities of TabelaMunicipios. With a reference year, those that did
// not exist yet in that year are left out; with none, all are listed.
std::vector<ItemLista> MunicipiosDoEstado(int anoReferencia = 0);
// The warning for a municipality split from 2001 on; empty for any other.
QString AvisoDesmembramento(qlonglong codigo);

}  // namespace jov::quadro01
