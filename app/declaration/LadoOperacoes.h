#pragma once
// What makes the entries window and the exits window differ. The two windows are one piece of
// code; everything that is not the same logic is a value of this description.

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>
#include <vector>

namespace jov {

enum class TipoLado { Entradas, Saidas };

// A column of Quadro 10/11 (contábil, base, isentas, outras) as the sum of typed columns, in the
// order the running sums take them.
struct GrupoDerivado {
    std::vector<int> colunas;  // indexes into Lado::camposDigitados
};

// A field of the UF table (Quadro 08/09) filled from a locality total.
struct CampoUF {
    const char* campo;
    int coluna;  // index into Lado::camposDigitados
};

struct Lado {
    TipoLado tipo;
    QString codigo;  // cod_entrada_saida: "E" or "S"

    // Tables.
    const char* tabelaDigitada;  // jov_entrada_dig / jov_saida_dig
    const char* tabelaUF;        // jov_entrada_sinief / jov_saida_sinief

    // Total line of the home state and of each other UF, and of abroad.
    int totalEstado;
    int totalExterior;

    // The typed amount columns of a line, in the grid's order (vetOperacoes columns).
    std::vector<const char*> camposDigitados;
    // Fields of a typed line written elsewhere (Quadro 13 split, ICMS-ST), created empty.
    std::vector<const char*> camposCriadosVazios;
    // Contábil, base, isentas, outras of the derived line.
    std::array<GrupoDerivado, 4> derivados;
    // The UF row's amounts taken from the locality totals.
    std::vector<CampoUF> camposUF;
    // ICMS-ST fields: on the UF's Total line and its UF row.
    std::vector<const char*> camposST;

    // Import mode. The grid's amount column (an index into camposDigitados) of contábil, base,
    // isentas and outras of jov_entrada_saida: the exits grid keeps one column of each pair.
    std::array<int, 4> colunasImportacao;
    // The UF table's field of each amount column of the UF grid; none for isentas, which the
    // imported UF tables do not hold.
    std::vector<const char*> camposUFImportacao;
    // Entries refuse an ICMS-ST amount on a UF row that has no other value.
    bool exigeValorComICMS;
    // How the UF totals follow an edited row: entries round after taking the old amount away
    // and show the boxes as "#,##0.00"; exits round once and then show the plain number.
    bool totaisUFFormatados;

    // Locality combo texts.
    QString textoEstado;
    QString textoExterior;
    QString textoOutrasUF;  // import mode only

    // Line names: state and other UFs, then abroad; each closed by "Total".
    QStringList nomesEstado;
    QStringList nomesExterior;

    // Messages that differ between the windows.
    QString mensagemInvalidoOperacao;
    QString mensagemInvalidoUF;
    QString mensagemPendenteCombo;
    QString mensagemExclusaoUF;

    bool entradas() const { return tipo == TipoLado::Entradas; }
    int colunasDigitadas() const { return int(camposDigitados.size()); }
    // The Total line of a locality: abroad has fewer lines.
    int totalDe(bool exterior) const { return exterior ? totalExterior : totalEstado; }
    const QStringList& nomesDe(bool exterior) const {
        return exterior ? nomesExterior : nomesEstado;
    }
    // The typed amount column of a field, -1 when the side has none of that name.
    int colunaDe(const char* campo) const {
        for (size_t c = 0; c < camposDigitados.size(); ++c)
            if (std::string_view(camposDigitados[c]) == campo) return int(c);
        return -1;
    }
};

const Lado& LadoEntradas();
const Lado& LadoSaidas();

// The typed-table fields read by the derived line: contábil, base, isentas and outras of
// jov_entrada_saida.
inline constexpr std::array<const char*, 4> kCamposDerivados = {
    "val_contabil", "val_base_calculo", "val_isentas_ntribut", "val_outras"};

}  // namespace jov
