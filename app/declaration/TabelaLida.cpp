/*
 * Loads one table into memory on a cursor of its own. Le records every field name and whether it
 * is a text field. It then visits the records, either the live ones through PercorreVivos or every
 * record in stored order, and keeps each row the filter accepts as trimmed texts. Indice and
 * Primeira then work on those rows alone. The three factories differ only in the filter, the name
 * and whether flagged records are skipped.
 */
#include "TabelaLida.h"

#include <stdexcept>

#include "TableFormat.h"
#include "Velmor.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/PercorreRegistros.h"

namespace jov::pendencias {
namespace {

// Changes only ASCII letters; any other byte is kept as it is.
std::string Maiusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

// Reads every field of the rows that `aceita` takes; `vivos` leaves the flagged records out.
// `aceita` looks at the fields it needs through the function it is given: a row it refuses (one
// of another declaration) costs those fields alone.
template <typename Aceita>
TabelaLida Le(const QString& caminho, const char* nome, bool vivos, Aceita&& aceita) {
    velmor::Velmor cursor;
    TabelaAberta aberta(cursor, caminho);
    velmor::Velmor& t = *aberta;
    TabelaLida lida;
    lida.nome = nome;
    // Text fields are read in place; the status field and any other kind through a copy.
    std::vector<bool> texto;
    // The engine numbers fields from 1.
    for (int16_t f = 1; f <= t.FieldCount(); ++f) {
        lida.campos.push_back(t.FieldName(f));
        texto.push_back(t.Fieldtype(f) == velmor::format::type::Text);
    }
    lida.total = t.RecordCount();
    // Reads field i of the record under the cursor, converting it from Windows-1252 and trimming
    // it.
    const auto campo = [&](size_t i) {
        const std::string& n = lida.campos[i];
        return (texto[i] ? FromCp1252(t.FieldView(n)) : FromCp1252(velmor::ToText(t.Field(n))))
            .trimmed();
    };
    auto visita = [&] {
        // The filter runs before anything else is read, so a refused row costs only the fields the
        // filter asked for.
        if (!aceita(lida, campo)) return;
        LinhaLida linha;
        linha.reserve(lida.campos.size());
        for (size_t i = 0; i < lida.campos.size(); ++i) linha.push_back(campo(i));
        lida.linhas.push_back(std::move(linha));
    };
    if (vivos) {
        BasVelmor::PercorreVivos(t, visita);
    } else {
        // MoveFirst only when there are records; the loop is bounded by the count and stops early
        // at EOF.
        if (lida.total > 0) t.MoveFirst();
        for (int32_t i = 0; i < lida.total; ++i) {
            visita();
            if (t.EOF_) break;
            t.MoveNext();
        }
    }
    return lida;
}

}  // namespace

int TabelaLida::Indice(std::string_view campo) const {
    // The upper-cased name is compared exactly, so "dtr_referencia_jov" finds the engine's
    // upper-case field name.
    const std::string procurado = Maiusculas(campo);
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i] == procurado) return int(i);
    // The message names both the field and the table.
    throw std::logic_error("field " + procurado + " missing from " + nome);
}

const LinhaLida* TabelaLida::Primeira(std::string_view campo, const QString& valor) const {
    const size_t i = size_t(Indice(campo));
    // An exact comparison against values already trimmed when read; a linear scan that returns the
    // first match in stored order.
    for (const LinhaLida& l : linhas)
        if (l[i] == valor) return &l;
    return nullptr;
}

TabelaLida TabelaLida::DaDeclaracao(const ChaveDeclaracao& chave, const char* tabela) {
    const QString referencia = chave.referencia.trimmed().toUpper();
    const QString consolidada = chave.consolidada.trimmed();
    int iReferencia = -1;
    int iConsolidada = -1;
    return Le(chave.caminho(tabela), tabela, true, [&](const TabelaLida& t, const auto& campo) {
        // Positions are looked up on the first visited row and reused for the rest, so a table
        // without these fields throws only once it has a record to visit.
        if (iReferencia < 0) {
            iReferencia = t.Indice("dtr_referencia_jov");
            iConsolidada = t.Indice("sts_consolidada_jov");
        }
        // Only the reference is upper-cased on both sides; the consolidated flag must match
        // exactly.
        return campo(size_t(iReferencia)).toUpper() == referencia &&
               campo(size_t(iConsolidada)) == consolidada;
    });
}

TabelaLida TabelaLida::Generica(const QString& caminho, const char* nome) {
    return Le(caminho, nome, true, [](const TabelaLida&, const auto&) { return true; });
}

TabelaLida TabelaLida::DeReferencia(const QString& caminho) {
    // The name is empty, so an Indice failure on this table names no table.
    return Le(caminho, "", false, [](const TabelaLida&, const auto&) { return true; });
}

}  // namespace jov::pendencias
