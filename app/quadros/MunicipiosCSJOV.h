#pragma once
// The home-state municipalities the supplementary schedule (CS-JOV) works with: the names the
// inclusion window offers for a reference period, and a name's code.

#include <QString>
#include <QStringList>

namespace jov::csjov {

// The setting listing, comma-separated, the home-state municipality codes created in 2001.
inline const QString kMunicipiosNovos2001 = QStringLiteral("municipios_novos_2001");

// The codes of that setting, trimmed; empty when the settings file lacks it.
QStringList MunicipiosNovos2001();

// The names (trimmed) of the home state's municipalities of TabelaMunicipios, sorted. For a
// reference period ("YYYYMM") before 2001 the codes of MunicipiosNovos2001 are left
// out.
QStringList MunicipiosOferecidos(const QString& referencia);

// The code (trimmed) of the first home-state municipality whose name is `nome` (both trimmed);
// empty when none is.
QString CodigoDoMunicipio(const QString& nome);

}  // namespace jov::csjov
