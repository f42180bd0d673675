#pragma once
// A declaration loaded from a declaration file for the import-mode tests: marked "I" in the
// register, its Quadro 10/11 lines in jov_entrada_saida without Total lines (as the import
// writes them) and some UF rows of Quadros 08 and 09; the whole UF list of 27 rows.

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "core/TabelasTeste.h"
#include "core/platform/AppFolder.h"

namespace jov::test {

class DeclaracaoImportadaTeste : public DeclaracaoTeste {
  protected:
    DeclaracaoImportadaTeste() {
        Atual().ModoAtual = kModoImportacao;
        BasGeral::ScopedListas::Define(ListaCompleta(), {});
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        Acrescenta(AppFolder::Resolve("Tabelas_genericas\\jov.vlm"),
                   {{{{"num_inscricao_estad", kInscricao.toStdString()},
                      {"dtr_referencia_jov", "201203"},
                      {"sts_consolidada_jov", "N"},
                      {"sts_modo", "I"},
                      {"sts_movimento_jov", "S"}}}});
        Acrescenta(Caminho("jov_entrada_saida"), {Importada("E", "0", "1", "100", "60", "0", "40"),
                                                  Importada("E", "0", "9", "10", "0", "0", "10"),
                                                  Importada("E", "1", "2", "50", "50", "0", "0"),
                                                  Importada("E", "2", "1", "7", "7", "0", "0"),
                                                  Importada("S", "0", "1", "200", "150", "0", "50"),
                                                  Importada("S", "1", "7", "30", "0", "30", "0")});
        Acrescenta(Caminho("jov_entrada_sinief"), {UF({{"sig_unid_federacao", "SP"},
                                                       {"val_contabil_sinief", "100"},
                                                       {"val_basecalc_sinief", "100"},
                                                       {"val_outras_sinief", "0"},
                                                       {"val_substrib_petrol", "2,5"}}),
                                                   UF({{"sig_unid_federacao", "RJ"},
                                                       {"val_contabil_sinief", "0"},
                                                       {"val_basecalc_sinief", "0"},
                                                       {"val_outras_sinief", "0"}})});
        Acrescenta(Caminho("jov_saida_sinief"), {UF({{"sig_unid_federacao", "SP"},
                                                     {"val_contabil_ncontrb", "10"},
                                                     {"val_contabil_contrb", "20"},
                                                     {"val_basecalc_ncontrb", "10"},
                                                     {"val_basecalc_contrb", "20"},
                                                     {"val_outras_sinief", "0"},
                                                     {"val_subst_tributaria", "5"}})});
    }

    // A line of jov_entrada_saida of the declaration: side, locality, line number, then
    // contábil, base, isentas and outras.
    static Registro Importada(std::string lado, std::string local, std::string linha,
                              std::string contabil, std::string base, std::string isentas,
                              std::string outras) {
        return {{{"dtr_referencia_jov", "201203"},
                 {"sts_consolidada_jov", "N"},
                 {"cod_entrada_saida", std::move(lado)},
                 {"cod_detalhe_linha", std::move(local)},
                 {"cod_tipo_detalhe_linha", std::move(linha)},
                 {"val_contabil", std::move(contabil)},
                 {"val_base_calculo", std::move(base)},
                 {"val_isentas_ntribut", std::move(isentas)},
                 {"val_outras", std::move(outras)}}};
    }
    static Registro UF(std::vector<std::pair<std::string, std::string>> campos) {
        campos.insert(campos.begin(),
                      {{"dtr_referencia_jov", "201203"}, {"sts_consolidada_jov", "N"}});
        return {std::move(campos)};
    }

    // The UF list as the reference table holds it: the home state among the 27.
    static BasGeral::ListaUF ListaCompleta() {
        const char* siglas[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "ZT"};
        BasGeral::ListaUF lista;
        for (const char* s : siglas)
            lista.push_back({QString::fromLatin1(s), QStringLiteral("UF ") + QLatin1String(s)});
        // The list's order is the table's, not the alphabet's.
        std::swap(lista[0], lista[26]);
        return lista;
    }

    // The 26 UF codes in the grid's order.
    static QStringList CodigosGrade() {
        QStringList codigos;
        for (const auto& uf : ListaCompleta())
            if (uf.sigla != "ZT") codigos << uf.sigla;
        return codigos;
    }
    // The UF grid row of a UF (0-based).
    static int LinhaUF(const QString& codigo) { return int(CodigosGrade().indexOf(codigo)); }
};

}  // namespace jov::test
