/*
 * Removes or clears the rows of one declaration, named by a ChaveDeclaracao, in the register and
 * in the registration's tables. Every change goes through a TransacaoGravacao. The caller passes
 * it in, except in ExcluiDeclaracao, which makes one over the register and every registration
 * table. Each row is handed to Guarda before it is changed, and nothing is final until Confirma.
 * Matching rows are found with SuperFind/SuperFindNext and collected by record number before any
 * is flagged, so the search runs over an unchanged table. BasSelfCheck marks tell the next start
 * which tables to compact or sort.
 */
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

std::vector<TabelaGravada> TabelasDaDeclaracao(const ChaveDeclaracao& chave) {
    // The register comes first, then every registration table, so one transaction covers all the
    // files a deletion can touch.
    std::vector<TabelaGravada> tabelas{{registro::Caminho(), "jov"}};
    for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao()) {
        const std::string nome(e.tabela);
        tabelas.push_back(TabelaGravada::DaInscricao(chave, nome.c_str()));
    }
    return tabelas;
}

namespace {

// INT_MAX stands for no limit on the number of rows removed.
constexpr int kTodas = INT_MAX;

enum class Contagem { Informa, Silenciosa };

// These keys hold no registration: each registration's tables are reached through chave.caminho.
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
    // An empty table is skipped before SuperFind is called.
    if (t->RecordCount() == 0) return;
    const auto valores = chave.valores();
    // The loop ends when no further match is found or when the visitor returns false.
    for (bool achou = BasVelmor::SuperFind(*t, kCamposChave, valores); achou;
         achou = BasVelmor::SuperFindNext(*t, kCamposChave, valores))
        if (!visita(*t)) return;
}

// The record numbers of the declaration's live rows of a table, in file order; none when the
// table is missing.
std::vector<int32_t> LinhasDaDeclaracao(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                                        const char* tabela) {
    std::vector<int32_t> linhas;
    PercorreLinhas(cursor, chave, tabela, [&](velmor::Velmor& t) {
        linhas.push_back(t.Record());
        return true;
    });
    return linhas;
}

// Flags the rows, each kept by the save first and, unless silent, reported to the counters.
void Remove(velmor::Velmor& t, const std::vector<int32_t>& linhas, TransacaoGravacao& transacao,
            const std::string& contador, Contagem contagem) {
    // All rows are saved before the first one is flagged, so the transaction can put back every
    // one of them.
    transacao.Guarda(t, linhas);
    for (const int32_t linha : linhas) {
        t.Record(linha);
        // Informa marks the table's counter for compaction; Silenciosa leaves the counter
        // untouched.
        if (contagem == Contagem::Informa) BasSelfCheck::MarcaCompact(contador);
        t.Delete();
    }
}

void RemoveLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela,
                  TransacaoGravacao& transacao, int limite = kTodas,
                  Contagem contagem = Contagem::Informa) {
    std::vector<int32_t> linhas = LinhasDaDeclaracao(cursor, chave, tabela);
    if (linhas.empty()) return;
    // The limit keeps the first rows in file order: a limit of 1 removes only the first matching
    // row.
    if (linhas.size() > size_t(limite)) linhas.resize(size_t(limite));
    // The TabelaAberta in LinhasDaDeclaracao has already closed the table, so it is opened again
    // here for the deletion.
    TabelaAberta t(cursor, chave.caminho(tabela));
    Remove(*t, linhas, transacao, chave.contador(tabela), contagem);
}

}  // namespace

void ExcluiMovimentoJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                        TransacaoGravacao& transacao) {
    for (const char* tabela :
         {"jov_entrada_saida", "jov_entrada_sinief", "jov_val_dedutiveis",
          "jov_detalhe_val_dedutiveis", "jov_detalhe_val_dedutiveis_dig", "jov_saida_sinief"})
        RemoveLinhas(cursor, chave, tabela, transacao, kTodas, Contagem::Silenciosa);
}

void LimpaMovimento(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                    TransacaoGravacao& transacao) {
    for (const char* tabela : {"jov_apuracao", "jov_credito_fiscal_diversos", "jov_icms",
                               "jov_anexo", "jov_entrada_dig", "jov_saida_dig"})
        RemoveLinhas(cursor, chave, tabela, transacao);
    // Quadro 21 keeps its row and its other values; only the purchases depend on movement.
    PercorreLinhas(cursor, chave, "jov_informacoes_comp", [&](velmor::Velmor& t) {
        // The row is saved before its purchase fields are blanked, so the transaction can restore
        // it.
        transacao.Guarda(t);
        BasSelfCheck::MarcaSort(chave.contador("jov_informacoes_comp"));
        for (const char* campo :
             {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
              "val_compra_uso_7", "val_compra_uso_12", "val_compra_uso_17"})
            t.Field(campo, std::string());
        // Returning false means only the declaration's first row is cleared.
        return false;
    });
}

void LimpaEstoque(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                  TransacaoGravacao& transacao) {
    RemoveLinhas(cursor, chave, "jov_estoque", transacao);
}

void LimpaCSJOV(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                TransacaoGravacao& transacao) {
    RemoveLinhas(cursor, chave, "jov_anexo", transacao);
}

void LimpaTabelasQuadros(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                         TransacaoGravacao& transacao) {
    // These limits cap how many rows each table loses; for example, at most two deductible-values
    // rows are removed.
    RemoveLinhas(cursor, chave, "jov_val_dedutiveis", transacao, 2);
    RemoveLinhas(cursor, chave, "jov_credito_fiscal_diversos", transacao, 1);
    RemoveLinhas(cursor, chave, "jov_apuracao", transacao, 1);
    RemoveLinhas(cursor, chave, "jov_estoque", transacao);
    RemoveLinhas(cursor, chave, "jov_anexo", transacao);
    RemoveLinhas(cursor, chave, "jov_icms", transacao, 1);
    RemoveLinhas(cursor, chave, "jov_informacoes_comp", transacao, 1);
}

void LimpaTabelasDigitacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                           TransacaoGravacao& transacao) {
    for (const char* tabela :
         {"jov_entrada_dig", "jov_saida_dig", "jov_detalhe_val_dedutiveis_dig"})
        RemoveLinhas(cursor, chave, tabela, transacao);
}

void LimpaTabelasImportacao(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                            TransacaoGravacao& transacao) {
    for (const char* tabela : {"jov_entrada_saida", "jov_entrada_sinief", "jov_saida_sinief",
                               "jov_detalhe_val_dedutiveis"})
        RemoveLinhas(cursor, chave, tabela, transacao);
}

void LimpaJOV(velmor::Velmor& vlmSelecao, const ChaveDeclaracao& chave,
              TransacaoGravacao& transacao) {
    if (!registro::Procura(vlmSelecao, chave.inscricao, chave.referencia, chave.consolidada))
        return;
    transacao.Guarda(vlmSelecao);
    // The control file is rebuilt at the next start, without a registration left with none.
    BasSelfCheck::MarcaCompact("jov");
    vlmSelecao.Delete();
}

void ExcluiDeclaracao(velmor::Velmor& vlmGeral, velmor::Velmor& vlmSelecao,
                      const ChaveDeclaracao& chave, bool digitacao) {
    TransacaoGravacao transacao(TabelasDaDeclaracao(chave));
    LimpaTabelasQuadros(vlmGeral, chave, transacao);
    // Typed-entry tables are cleared only for a typed declaration; the import tables are always
    // cleared.
    if (digitacao) LimpaTabelasDigitacao(vlmGeral, chave, transacao);
    LimpaTabelasImportacao(vlmGeral, chave, transacao);
    // The register's record goes last, after every table row of the declaration.
    LimpaJOV(vlmSelecao, chave, transacao);
    // If any step above throws, Confirma is never reached.
    transacao.Confirma();
}

void ExcluiJOVAnterior(velmor::Velmor& cursor, const ChaveDeclaracao& chave,
                       const std::function<int32_t(const char* tabela)>& primeiroNovo,
                       TransacaoGravacao& transacao) {
    {
        TabelaAberta registro(cursor, registro::Caminho());
        // primeiroNovo gives the first record number added by the caller. Only records below it
        // are removed, so the new ones survive. Each Procura finds the next matching live record
        // after the last one was flagged.
        const int32_t novo = primeiroNovo("jov");
        while (registro::Procura(*registro, chave.inscricao, chave.referencia, chave.consolidada) &&
               registro->Record() < novo) {
            transacao.Guarda(*registro);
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
        std::vector<int32_t> linhas = LinhasDaDeclaracao(cursor, chave, nome.c_str());
        if (linhas.empty()) continue;
        TabelaAberta t(cursor, chave.caminho(nome.c_str()));
        // The schedule's rows carry the registration too.
        const bool anexo = nome == "jov_anexo";
        std::erase_if(linhas, [&](int32_t linha) {
            // Rows added by the caller are kept.
            if (linha >= novo) return true;
            if (!anexo) return false;
            t->Record(linha);
            // In jov_anexo, a row with the same key but another registration is kept.
            return LeCampo(*t, "num_inscricao_estad").trimmed() != chave.inscricao.trimmed();
        });
        Remove(*t, linhas, transacao, chave.contador(nome.c_str()), Contagem::Informa);
    }
}

bool TemLinhas(velmor::Velmor& cursor, const ChaveDeclaracao& chave, const char* tabela) {
    bool tem = false;
    // The walk stops at the first matching row.
    PercorreLinhas(cursor, chave, tabela, [&](velmor::Velmor&) {
        tem = true;
        return false;
    });
    return tem;
}

}  // namespace jov
