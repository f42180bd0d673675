// summary_bench: the declaration summary of a declaration of 2k and of 20k records (most in the
// CS-JOV and in the detail of the "Outras" lines), in tables that also hold as many records of
// other declarations, against one plain walk over the same tables. Prints both times and the
// ratio of the two sizes (near 10 when the summary grows linearly).

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/ChaveDeclaracao.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "core/tables/PercorreRegistros.h"
#include "summary/GeraResumo.h"

namespace {

using Relogio = std::chrono::steady_clock;

// The four tables the plain walk opens, in this order; Preenche writes rows only to the first two.
const char* const kTabelas[] = {"jov_anexo", "jov_detalhe_val_dedutiveis_dig", "jov_entrada_saida",
                                "jov_entrada_sinief"};

// Starts a new record on t and assigns each name and text value to it in the order given.
void Acrescenta(velmor::Velmor& t, const std::vector<std::pair<const char*, std::string>>& c) {
    t.AddNew();
    for (const auto& [campo, valor] : c) t.Field(campo, valor);
}

// `registros` records of the declaration and as many of another one.
void Preenche(int registros) {
    velmor::Velmor cursor;
    QDir().mkpath(jov::AppFolder::Resolve("tabelas_genericas"));
    QDir().mkpath(jov::AppFolder::Resolve("doc"));
    BasVelmor::CriaTabelasGenericas(cursor);
    // Two one-field lookup tables, each with type code 0 and width 7; only the field name differs
    // between them.
    for (const char* nome : {"atividade_economica", "tipo_logradouro"}) {
        cursor.StartCreate();
        cursor.AddField(
            std::string(nome) == "tipo_logradouro" ? "cod_tipo_logradouro" : "cod_atividade",
            int16_t{0}, int16_t{7});
        cursor.CreateDb(jov::CaminhoMotor(
            jov::AppFolder::Resolve(QStringLiteral("tabelas_genericas\\%1.vlm").arg(nome))));
    }
    BasVelmor::CriaPastaInscricao("123456789");
    BasVelmor::CriaTabelasInscricao(cursor, "123456789");
    // Inscription 123456789, reference 201201, flag N is the declaration being summarised; rows
    // written under 201112 belong to another declaration in the same tables.
    const jov::ChaveDeclaracao chave{"123456789", "201201", "N"};
    {
        velmor::Velmor jov;
        jov.StartDb(jov::CaminhoMotor(jov::AppFolder::Resolve("tabelas_genericas\\jov.vlm")));
        Acrescenta(jov, {{"num_inscricao_estad", "123456789"},
                         {"dtr_referencia_jov", "201201"},
                         {"sts_consolidada_jov", "N"},
                         {"cod_cs_jov", "R"},
                         {"cod_municipio", "100"}});
        jov.StopDb();
    }
    for (const char* referencia : {"201112", "201201"}) {
        velmor::Velmor anexo, detalhe;
        anexo.StartDb(jov::CaminhoMotor(chave.caminho("jov_anexo")));
        detalhe.StartDb(jov::CaminhoMotor(chave.caminho("jov_detalhe_val_dedutiveis_dig")));
        // Each pass adds registros / 2 rows to each table, so each reference gets registros rows
        // across the two tables; 2000 gives 1000 rows per table per reference, 4000 in all.
        for (int i = 0; i < registros / 2; ++i) {
            // Even i gives side E and odd i side S, so each side gets half the rows.
            const std::string lado = i % 2 ? "S" : "E";
            // Municipality codes run 0 to 4999 and then repeat, so at 20k (10000 rows per table)
            // each code appears twice per reference; the base value is i followed by ",25", with a
            // comma as decimal mark.
            Acrescenta(anexo, {{"dtr_referencia_jov", referencia},
                               {"sts_consolidada_jov", "N"},
                               {"cod_entrada_saida", lado},
                               {"cod_municipio", std::to_string(i % 5000)},
                               {"val_basecalc_anexo", std::to_string(i) + ",25"},
                               {"val_outras_anexo", "1"}});
            // Two of every three detail rows carry locality SP and the rest 0; line type codes
            // cycle from 1 to 10.
            Acrescenta(detalhe, {{"dtr_referencia_jov", referencia},
                                 {"sts_consolidada_jov", "N"},
                                 {"cod_entrada_saida", lado},
                                 {"cod_localidade", i % 3 ? "SP" : "0"},
                                 {"cod_tipo_detalhe_linha", std::to_string(1 + i % 10)},
                                 {"val_outras", "0,01"}});
        }
        anexo.StopDb();
        detalhe.StopDb();
    }
    // The current declaration gets the same inscription, reference and flag as chave, in mode
    // kModoDigitacao.
    jov::DeclaracaoAtual& atual = jov::Atual();
    atual.InscricaoAtual = "123456789";
    atual.ReferenciaAtual = "201201";
    atual.ConsolidadaAtual = "N";
    atual.ModoAtual = jov::kModoDigitacao;
}

double Segundos(Relogio::time_point desde) {
    return std::chrono::duration<double>(Relogio::now() - desde).count();
}

struct Tempos {
    double resumo;
    double caminhada;
};

Tempos Mede(int registros) {
    QTemporaryDir pasta;
    // JOV_HOME is set to a new empty folder before Preenche writes anything; the folder is removed
    // when pasta goes out of scope at the end of Mede.
    qputenv("JOV_HOME", pasta.path().toLocal8Bit());
    Preenche(registros);
    auto inicio = Relogio::now();
    // Only GeraResumo falls inside the first timing, with a callback that does nothing; filling
    // the tables stays outside it.
    jov::resumo::GeraResumo([] {});
    const double resumo = Segundos(inicio);
    inicio = Relogio::now();
    // Counts records whose dtr_referencia_jov reads as non-blank text, across all four tables and
    // both references.
    long vivos = 0;
    const jov::ChaveDeclaracao chave = jov::ChaveDeclaracao::Atual();
    for (const char* tabela : kTabelas) {
        velmor::Velmor t;
        t.StartDb(jov::CaminhoMotor(chave.caminho(tabela)));
        BasVelmor::PercorreVivos(
            t, [&] { vivos += !velmor::ToText(t.Field("dtr_referencia_jov")).empty(); });
        t.StopDb();
    }
    const double caminhada = Segundos(inicio);
    std::printf("%6d records: summary %.3f s, plain walk %.3f s (%ld records walked)\n", registros,
                resumo, caminhada, vivos);
    return {resumo, caminhada};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The municipality list as shipped: 5551 rows.
    BasGeral::ListaMunicipios municipios;
    // Codes 0 to 4999 fall in state ZT and 5000 to 5550 in SP, so every cod_municipio Preenche
    // writes (i % 5000) names a ZT town.
    for (int i = 0; i < 5551; ++i)
        municipios.push_back({QStringLiteral("Municipio %1").arg(i), QString::number(i),
                              i < 5000 ? QStringLiteral("ZT") : QStringLiteral("SP")});
    BasGeral::ScopedListas listas;
    BasGeral::ScopedListas::Define({{"ZT", "Zeta"}, {"SP", "Sao Paulo"}}, std::move(municipios));
    const Tempos pequeno = Mede(2000);
    const Tempos grande = Mede(20000);
    std::printf("ratio 20k/2k: summary %.1f, plain walk %.1f\n", grande.resumo / pequeno.resumo,
                grande.caminhada / pequeno.caminhada);
    return 0;
}
