/*
 * Lists and looks up the home state's municipalities in TabelaMunicipios; for a reference period
 * before 2001, the names offered leave out the codes named in the municipios_novos_2001 setting.
 */
#include "MunicipiosCSJOV.h"

#include <algorithm>

#include "core/platform/Settings.h"
#include "core/tables/ListasReferencia.h"

namespace jov::csjov {

namespace {
bool DoEstado(const BasGeral::Municipio& m) {
    return m.uf.trimmed() == QLatin1String("ZT");
}
}  // namespace

QStringList MunicipiosNovos2001() {
    QStringList codigos;
    // A missing setting reads as an empty text, whose single empty piece is skipped; blank pieces
    // such as the one in "10,,20" are dropped too.
    for (const QString& c : Settings::Find(kMunicipiosNovos2001).value_or(QString()).split(','))
        if (!c.trimmed().isEmpty()) codigos << c.trimmed();
    return codigos;
}

QStringList MunicipiosOferecidos(const QString& referencia) {
    // "200012" gives year 2000 and hides the new codes; an unreadable year gives 0, which also
    // counts as before 2001.
    const bool antesDe2001 = referencia.trimmed().left(4).toInt() < 2001;
    const QStringList novos = antesDe2001 ? MunicipiosNovos2001() : QStringList();
    QStringList nomes;
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios()) {
        if (!DoEstado(m) || novos.contains(m.codigo.trimmed())) continue;
        nomes << m.nome.trimmed();
    }
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return nomes;
}

QString CodigoDoMunicipio(const QString& nome) {
    const QString procurado = nome.trimmed();
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios())
        if (DoEstado(m) && m.nome.trimmed() == procurado) return m.codigo.trimmed();
    return {};
}

}  // namespace jov::csjov
