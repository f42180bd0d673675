/*
 * Indexes one side's rows of jov_entrada_saida and adds them up: LinhasDoLado keeps pointers to
 * the table's rows in stored order plus a map from origin and line codes to the first such row, so
 * the table must outlive it; TotalLinhas walks those rows summing three amount fields through
 * TextoGrupo.
 */
#include "LinhasOperacoes.h"

#include "DeclaracaoVerificada.h"
#include "LadoPendencias.h"
#include "TextoGrupo.h"

namespace jov::pendencias {

LinhasDoLado::LinhasDoLado(const TabelaLida& tabela, const QString& lado)
    : t(tabela),
      iOrigem_(t.Indice("cod_detalhe_linha")),
      iLinha_(t.Indice("cod_tipo_detalhe_linha")) {
    const int iLado = t.Indice("cod_entrada_saida");
    for (const LinhaLida& l : t.linhas) {
        if (l[size_t(iLado)] != lado) continue;
        linhas.push_back(&l);
        // emplace leaves an existing key alone, so a repeated origin and line keeps its first row.
        primeiras_.emplace(std::make_pair(Origem(l), Linha(l)), &l);
    }
}

const LinhaLida* LinhasDoLado::Primeira(const QString& origem, const QString& linha) const {
    const auto it = primeiras_.find({origem, linha});
    return it == primeiras_.end() ? nullptr : it->second;
}

// Each origin's total line repeats its lines, and origin "9" totals them all: both left out.
Amount TotalLinhas(const LadoPendencias& lado, const LinhasDoLado& q, TextoGrupo& texto) {
    Amount total;
    for (const LinhaLida* l : q.linhas) {
        const QString& origem = q.Origem(*l);
        int linhaTotal = 0;
        if (origem == QLatin1String("0") || origem == QLatin1String("1"))
            linhaTotal = lado.totalEstado;
        else if (origem == QLatin1String("2"))
            linhaTotal = lado.totalExterior;
        else
            continue;
        bool numero = false;
        // A line code that is not a number reads as 0 through toInt; the numero check keeps it
        // from being taken for a total line, so it is summed.
        if (q.Linha(*l).toInt(&numero) == linhaTotal && numero) continue;
        for (const char* campo : {"val_base_calculo", "val_outras", "val_isentas_ntribut"})
            total += texto.Valor(q.Valor(*l, campo), campo, kTabelaOperacoes);
    }
    return total;
}

Amount TotalEntradaSaida(DeclaracaoVerificada& declaracao, const LadoPendencias& lado,
                         TextoGrupo& texto) {
    return TotalLinhas(lado, LinhasDoLado(declaracao.Tabela(kTabelaOperacoes), lado.codigo),
                       texto);
}

}  // namespace jov::pendencias
