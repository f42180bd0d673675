#include "RemocaoDados.h"

#include <QFileInfo>
#include <climits>
#include <string>

#include "RegistroJOV.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"

namespace jov {
namespace {

constexpr int kTodas = INT_MAX;

enum class Contagem { Informa, Silenciosa };

const std::vector<std::string> kCamposChave = {"dtr_referencia_jov", "sts_consolidada_jov"};

// Runs on the declaration's first live row of a table, when the table exists and holds one;
// the visitor answers whether to go on to the next such row.
template <typename Visita>
void PercorreLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela,
                    Visita visita) {
    const QString caminho = chave.caminho(tabela);
    // A missing table has no rows to lose; the start-up check reports it.
    if (!QFileInfo(caminho).isFile()) return;
    TabelaAberta t(cursor, caminho);
    if (t->RecordCount() == 0) return;
    const auto valores = chave.valores();
    for (bool achou = BasVelmor::SuperFind(*t, kCamposChave, valores); achou;
         achou = BasVelmor::SuperFindNext(*t, kCamposChave, valores))
        if (!visita(*t)) return;
}

void RemoveLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela,
                  int limite = kTodas, Contagem contagem = Contagem::Informa) {
    int removidas = 0;
    PercorreLinhas(cursor, chave, tabela, [&](velmor::Velmor& t) {
        if (contagem == Contagem::Informa) BasSelfCheck::MarcaCompact(chave.contador(tabela));
        t.Delete();
        return ++removidas < limite;
    });
}

}  // namespace

void ExcluiMovimentoJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    for (const char* tabela :
         {"jov_entrada_saida", "jov_entrada_sinief", "jov_val_dedutiveis",
          "jov_detalhe_val_dedutiveis", "jov_detalhe_val_dedutiveis_dig", "jov_saida_sinief"})
        RemoveLinhas(cursor, chave, tabela, kTodas, Contagem::Silenciosa);
}

void LimpaMovimento(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    for (const char* tabela : {"jov_apuracao", "jov_credito_fiscal_diversos", "jov_icms",
                               "jov_anexo", "jov_entrada_dig", "jov_saida_dig"})
        RemoveLinhas(cursor, chave, tabela);
    // Quadro 21 keeps its row and its other values; only the purchases depend on movement.
    PercorreLinhas(cursor, chave, "jov_informacoes_comp", [&](velmor::Velmor& t) {
        BasSelfCheck::MarcaSort(chave.contador("jov_informacoes_comp"));
        for (const char* campo :
             {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
              "val_compra_uso_7", "val_compra_uso_12", "val_compra_uso_17"})
            t.Field(campo, std::string());
        return false;
    });
}

void LimpaEstoque(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    RemoveLinhas(cursor, chave, "jov_estoque");
}

void LimpaCSJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    RemoveLinhas(cursor, chave, "jov_anexo");
}

void LimpaTabelasQuadros(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    RemoveLinhas(cursor, chave, "jov_val_dedutiveis", 2);
    RemoveLinhas(cursor, chave, "jov_credito_fiscal_diversos", 1);
    RemoveLinhas(cursor, chave, "jov_apuracao", 1);
    RemoveLinhas(cursor, chave, "jov_estoque");
    RemoveLinhas(cursor, chave, "jov_anexo");
    RemoveLinhas(cursor, chave, "jov_icms", 1);
    RemoveLinhas(cursor, chave, "jov_informacoes_comp", 1);
}

void LimpaTabelasDigitacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    for (const char* tabela :
         {"jov_entrada_dig", "jov_saida_dig", "jov_detalhe_val_dedutiveis_dig"})
        RemoveLinhas(cursor, chave, tabela);
}

void LimpaTabelasImportacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave) {
    for (const char* tabela : {"jov_entrada_saida", "jov_entrada_sinief", "jov_saida_sinief",
                               "jov_detalhe_val_dedutiveis"})
        RemoveLinhas(cursor, chave, tabela);
}

void LimpaJOV(velmor::Velmor& vlmSelecao, const ChaveDeclaracao& chave) {
    if (!registro::Procura(vlmSelecao, chave.inscricao, chave.referencia, chave.consolidada))
        return;
    // The control file is rebuilt at the next start, without a registration left with none.
    BasSelfCheck::MarcaCompact("jov");
    vlmSelecao.Delete();
}

void ExcluiJOVAnterior(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                       const std::function<int32_t(const char* tabela)>& primeiroNovo) {
    {
        TabelaAberta registro(cursor, registro::Caminho());
        const int32_t novo = primeiroNovo("jov");
        while (registro::Procura(*registro, chave.inscricao, chave.referencia, chave.consolidada) &&
               registro->Record() < novo) {
            BasSelfCheck::MarcaCompact("jov");
            registro->Delete();
        }
    }
    for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao()) {
        const std::string nome(e.tabela);
        const int32_t novo = primeiroNovo(nome.c_str());
        // A table that was empty before the new records holds no older ones: a registration the
        // import has just made is not opened table by table for nothing.
        if (novo == 0) continue;
        // The schedule's rows carry the registration too.
        const bool anexo = nome == "jov_anexo";
        PercorreLinhas(cursor, chave, nome.c_str(), [&](velmor::Velmor& t) {
            if (t.Record() >= novo) return false;
            if (anexo && LeCampo(t, "num_inscricao_estad").trimmed() != chave.inscricao.trimmed())
                return true;
            BasSelfCheck::MarcaCompact(chave.contador(nome.c_str()));
            t.Delete();
            return true;
        });
    }
}

bool TemLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela) {
    bool tem = false;
    PercorreLinhas(cursor, chave, tabela, [&](velmor::Velmor&) {
        tem = true;
        return false;
    });
    return tem;
}

}  // namespace jov
