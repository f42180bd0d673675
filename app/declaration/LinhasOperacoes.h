#pragma once
// The rows of one side of Quadros 10 and 11 (jov_entrada_saida) as a run read them: in stored
// order, with the first row of each origin and line, which is the row the keyed lookup finds.

#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "TabelaLida.h"
#include "core/Amount.h"

namespace jov::pendencias {

class DeclaracaoVerificada;
class TextoGrupo;
struct LadoPendencias;

inline constexpr const char* kTabelaOperacoes = "jov_entrada_saida";

class LinhasDoLado {
  public:
    LinhasDoLado(const TabelaLida& tabela, const QString& lado);

    const QString& Origem(const LinhaLida& l) const { return l[size_t(iOrigem_)]; }
    const QString& Linha(const LinhaLida& l) const { return l[size_t(iLinha_)]; }
    const QString& Valor(const LinhaLida& l, const char* campo) const { return t.Valor(l, campo); }

    // Codes compared as exact text.
    const LinhaLida* Primeira(const QString& origem, const QString& linha) const;
    const LinhaLida* Primeira(const char* origem, int linha) const {
        return Primeira(QLatin1String(origem), QString::number(linha));
    }

    const TabelaLida& t;
    std::vector<const LinhaLida*> linhas;

  private:
    int iOrigem_, iLinha_;
    std::map<std::pair<QString, QString>, const LinhaLida*> primeiras_;
};

// The total of the side's lines of origins 0 to 2 (base, isentas and outras), each origin's
// total line left out; a stored text that is not a number counts 0 and is noted in `texto`.
Amount TotalLinhas(const LadoPendencias& lado, const LinhasDoLado& q, TextoGrupo& texto);
// The same over the declaration's Quadro 10 (entries) or 11 (exits).
Amount TotalEntradaSaida(DeclaracaoVerificada& declaracao, const LadoPendencias& lado,
                         TextoGrupo& texto);

}  // namespace jov::pendencias
