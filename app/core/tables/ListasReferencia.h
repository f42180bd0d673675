#pragma once
// The UF list and the municipality list of the module BasGeral: loaded once at start-up from
// the reference files in tabelas_genericas and read by the whole application. Each list holds
// exactly the rows loaded and grows as needed.

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Velmor.h"

namespace BasGeral {

struct UnidadeFederacao {
    QString sigla;  // sig_unid_federacao, "ZT" for the home state
    QString nome;   // des_unid_federacao
};

struct Municipio {
    QString nome;
    QString codigo;  // without leading zeros
    QString uf;
};

using ListaUF = std::vector<UnidadeFederacao>;
using ListaMunicipios = std::vector<Municipio>;

const ListaUF& TabelaUF();
const ListaMunicipios& TabelaMunicipios();

// A reference table that opens but does not hold what its list is made of: the file, by its
// name in the control file, and what is wrong, for the start-up's message.
class ListaDanificada : public std::runtime_error {
  public:
    ListaDanificada(std::string caminho, const QString& motivo)
        : std::runtime_error(motivo.toStdString()), caminho_(std::move(caminho)), motivo_(motivo) {}
    const std::string& Caminho() const { return caminho_; }
    const QString& Motivo() const { return motivo_; }

  private:
    std::string caminho_;
    QString motivo_;
};

// Fills TabelaUF from tabelas_genericas\unidade_federacao.vlm in stored order (flagged records
// included: the shipped file is never written), read on the main window's shared cursor.
// Engine errors reach the caller, the list unchanged. A record whose code is not two letters or
// digits, or whose name is empty or holds control characters, throws ListaDanificada naming the
// record, the list unchanged.
void CarregaUF(velmor::Velmor& cursor);

// Fills TabelaMunicipios from tabelas_genericas\municipio.txt; false (list left empty) when the
// file cannot be read.
bool CarregaMunicipios();

// The municipalities of the text of municipio.txt: one row per delimited item (leading blanks
// skipped, a comma ends an item unless it is enclosed in double quotation marks); characters
// 1-2 the UF, 3-7 the code, 8 on the name. Short or empty items still give a row.
ListaMunicipios LeMunicipios(std::string_view bytes);

// The UF code for a UF name (compared exactly, without surrounding blanks); "-1" when the name
// is not in the list.
QString SiglaUF(const QString& nome);
QString SiglaUF(const ListaUF& lista, const QString& nome);

// Replaces the two lists for its lifetime (empty unless filled), then puts back the previous
// ones; start-up tests begin from empty lists.
class ScopedListas {
  public:
    ScopedListas();
    ~ScopedListas();
    ScopedListas(const ScopedListas&) = delete;
    ScopedListas& operator=(const ScopedListas&) = delete;

    static void Define(ListaUF ufs, ListaMunicipios municipios);

  private:
    ListaUF ufs_;
    ListaMunicipios municipios_;
};

}  // namespace BasGeral
