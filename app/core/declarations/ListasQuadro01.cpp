/*
 * Builds the choices offered in Quadro 01. Activities come from the generic activity table,
 * municipalities from the general municipality table filtered to one state, with codes as item
 * data. Two lookups support the screen's rules: whether an activity code is flagged as transport,
 * and the warning text for a municipality that was split.
 */
#include "ListasQuadro01.h"

#include <array>

#include "RegistroJOV.h"
#include "core/BasGeral.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::quadro01 {
namespace {

// Municipalities created in 2001: not offered for earlier months.
constexpr std::array<qlonglong, 2> kDesde2001 = {41705, 41802};

struct Desmembramento {
    qlonglong codigo;
    const char16_t* aviso;
};
// Municipalities split in 2001, whose taxpayers may now belong to either part.
constexpr std::array<Desmembramento, 2> kDesmembrados = {{
    {3202,
     u"ATENÇÃO!!! O município selecionado sofreu desmembramento, verifique se o "
     u"contribuinte tem domicílio fiscal no município de Quelvoras ou no de Tavicena."},
    {30500,
     u"ATENÇÃO!!! O município selecionado sofreu desmembramento, verifique se o "
     u"contribuinte tem domicílio fiscal no município de Pelunera ou no de Ortiguel."},
}};

QString CaminhoAtividades() {
    return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\atividade_economica.vlm"));
}

}  // namespace

std::vector<ItemLista> Atividades(velmor::Velmor& cursor) {
    std::vector<ItemLista> lista;
    {
        // The table is open only inside this block and is closed before the fallback entry is
        // added.
        TabelaAberta tabela(cursor, CaminhoAtividades());
        registro::PercorreVivos(*tabela, [&] {
            lista.push_back({FromCp1252(velmor::ToText(tabela->Field("des_atividade"))).trimmed(),
                             FromCp1252(velmor::ToText(tabela->Field("cod_atividade")))
                                 .trimmed()
                                 .toLongLong()});
            return true;
        });
    }
    // A code-0 entry is always appended last, after every activity read from the table.
    lista.push_back({QStringLiteral("NÃO IDENTIFICADA"), 0});
    return lista;
}

bool AtividadeTransporte(velmor::Velmor& cursor, const QString& codigo) {
    TabelaAberta tabela(cursor, CaminhoAtividades());
    bool transporte = false;
    // The walk stops at the first row whose code matches. An unknown code leaves the answer false.
    registro::PercorreVivos(*tabela, [&] {
        if (FromCp1252(velmor::ToText(tabela->Field("cod_atividade"))).trimmed() !=
            codigo.trimmed())
            return true;
        transporte = FromCp1252(velmor::ToText(tabela->Field("sts_ativ_transporte")))
                         .remove(QLatin1Char(' ')) == QLatin1String("S");
        return false;
    });
    return transporte;
}

std::vector<ItemLista> MunicipiosDoEstado(int anoReferencia) {
    std::vector<ItemLista> lista;
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios()) {
        if (QString(m.uf).remove(QLatin1Char(' ')) != QLatin1String("ZT")) continue;
        const qlonglong codigo = m.codigo.trimmed().toLongLong();
        // Year 0 applies no filter. A year up to 2000 drops the kDesde2001 codes, so year 2000
        // excludes them and 2001 keeps them.
        if (anoReferencia != 0 && anoReferencia <= 2000 &&
            std::find(kDesde2001.begin(), kDesde2001.end(), codigo) != kDesde2001.end())
            continue;
        lista.push_back({m.nome.trimmed(), codigo});
    }
    return lista;
}

QString AvisoDesmembramento(qlonglong codigo) {
    for (const Desmembramento& d : kDesmembrados)
        if (d.codigo == codigo) return QString::fromUtf16(d.aviso);
    // An empty string means the municipality has no split warning.
    return {};
}

}  // namespace jov::quadro01
