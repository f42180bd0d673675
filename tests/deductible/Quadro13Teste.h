#pragma once
// A working declaration for the Quadro 13 tests (typing mode unless a test switches it), with
// builders for detail lines and side rows and a reader of the raw records of a table.

#include <string>
#include <utility>
#include <vector>

#include "Velmor.h"
#include "core/TabelasTeste.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/ChaveDeclaracao.h"
#include "entries_exits/DeclaracaoTeste.h"

namespace jov::test {

class Quadro13Teste : public DeclaracaoTeste {
  protected:
    static ChaveDeclaracao Chave() { return ChaveDeclaracao::Atual(); }

    // A detail line: side, locality code, item, base, outras, isentas; in the table and under
    // the locality field of the mode given.
    static Registro Linha(const char* campoLocal, std::string lado, std::string local,
                          std::string item, std::string base, std::string outras,
                          std::string isentas, std::string referencia = "201203",
                          bool excluido = false) {
        return {{{"dtr_referencia_jov", std::move(referencia)},
                 {"sts_consolidada_jov", "N"},
                 {"cod_entrada_saida", std::move(lado)},
                 {campoLocal, std::move(local)},
                 {"cod_tipo_detalhe_linha", std::move(item)},
                 {"val_base_calculo", std::move(base)},
                 {"val_outras", std::move(outras)},
                 {"val_isentas_ntribut", std::move(isentas)}},
                excluido};
    }
    static Registro Dig(std::string lado, std::string local, std::string item, std::string base,
                        std::string outras = "", std::string isentas = "") {
        return Linha("cod_localidade", std::move(lado), std::move(local), std::move(item),
                     std::move(base), std::move(outras), std::move(isentas));
    }
    // A side row: side, then the seven amounts in the table's order.
    static Registro LinhaLado(std::string lado, std::vector<std::string> valores) {
        static const char* campos[] = {
            "val_compra_ativo",  "val_aquisicao_mat",    "val_transf_ativo", "val_transf_material",
            "val_remessa_simbl", "val_outras_operacoes", "val_total"};
        Registro r{{{"dtr_referencia_jov", "201203"},
                    {"sts_consolidada_jov", "N"},
                    {"cod_entrada_saida", std::move(lado)}}};
        for (size_t i = 0; i < valores.size(); ++i) r.campos.push_back({campos[i], valores[i]});
        return r;
    }

    // The bytes of every record of a table, flagged ones included, in file order.
    static std::vector<std::string> Brutos(const char* tabela) {
        int32_t tamanho = 0;
        int32_t total = 0;
        {
            velmor::Velmor t;
            t.StartDb(CaminhoMotor(Caminho(tabela)));
            tamanho = t.RecordLength();
            total = t.RecordCount();
            t.StopDb();
        }
        const std::string arquivo = LeBytes(Caminho(tabela));
        const size_t inicio = arquivo.size() - size_t(tamanho) * size_t(total);
        std::vector<std::string> registros;
        for (int32_t i = 0; i < total; ++i)
            registros.push_back(
                arquivo.substr(inicio + size_t(i) * size_t(tamanho), size_t(tamanho)));
        return registros;
    }

    // A live record from its field texts and widths: the status byte 0, each text padded with
    // blanks to its width.
    static std::string Registro_(std::vector<std::pair<std::string, int>> campos) {
        std::string r(1, '\0');
        for (const auto& [texto, largura] : campos) {
            std::string c = texto;
            c.resize(size_t(largura), ' ');
            r += c;
        }
        return r;
    }
    // A detail record of the declaration: side, locality, item, base, outras, isentas.
    static std::string Detalhe(const std::string& lado, const std::string& local,
                               const std::string& item, const std::string& base,
                               const std::string& outras, const std::string& isentas) {
        return Registro_({{"201203", 6},
                          {"N", 1},
                          {lado, 1},
                          {local, 2},
                          {item, 2},
                          {base, 13},
                          {outras, 13},
                          {isentas, 13}});
    }
    // A side row of the declaration: side, then the seven amounts.
    static std::string Lado_(const std::string& lado, const std::vector<std::string>& v) {
        std::vector<std::pair<std::string, int>> campos{{"201203", 6}, {"N", 1}, {lado, 1}};
        for (const auto& x : v) campos.push_back({x, 13});
        return Registro_(campos);
    }
};

}  // namespace jov::test
