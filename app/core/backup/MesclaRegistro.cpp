/*
 * Merges the declarations of a restored set's register into a copy of the live register.
 * DeclaracoesDoConjunto reads the fourteen kCampos fields of each live record of the set whose
 * registration was chosen. MesclaRegistro then copies the live register to destino, or creates a
 * new table there, indexes the keys it already holds, and for each declaration either overwrites
 * the non-key fields of the matching record or appends a new one. The cursor holds one table at a
 * time, each inside a TabelaAberta scope.
 */
#include "MesclaRegistro.h"

#include <QFileInfo>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "ConjuntoBackup.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "core/tables/PercorreRegistros.h"

namespace BasBackup {
namespace {

// The fields a restore takes; the first three are the declaration's key.
constexpr std::array<std::string_view, 14> kCampos = {
    "num_inscricao_estad",  "dtr_referencia_jov", "sts_consolidada_jov", "sts_baixa_jov",
    "sts_mudanca_cond_jov", "sts_retific_jov",    "cod_cs_jov",          "sts_movimento_jov",
    "dtc_enc_balanco_jov",  "sts_modo",           "cod_atividade",       "nom_razsocial_contrb",
    "cod_municipio",        "num_cpf_resp_jov"};
constexpr size_t kCamposChave = 3;

using Declaracao = std::array<std::string, kCampos.size()>;
using Chave = std::array<std::string, kCamposChave>;

// Trims spaces only, at both ends: "  12 " gives "12", and an all-space value gives an empty
// string.
std::string SemBrancos(const velmor::Variant& valor) {
    const std::string texto = velmor::ToText(valor);
    const size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

Chave ChaveDe(const Declaracao& d) {
    return {d[0], d[1], d[2]};
}

std::vector<Declaracao> DeclaracoesDoConjunto(velmor::Velmor& cursor, const QString& registro,
                                              const QStringList& inscricoes) {
    std::set<std::string> escolhidas;
    // Matched as trimmed text, so "012345678" does not match a stored "12345678".
    for (const QString& i : inscricoes) escolhidas.insert(i.trimmed().toStdString());
    std::vector<Declaracao> declaracoes;
    jov::TabelaAberta tabela(cursor, registro);
    BasVelmor::PercorreVivos(*tabela, [&] {
        Declaracao d;
        for (size_t i = 0; i < kCampos.size(); ++i) d[i] = SemBrancos(tabela->Field(kCampos[i]));
        // d[0] is the registration, the first key field.
        if (escolhidas.count(d[0])) declaracoes.push_back(std::move(d));
    });
    return declaracoes;
}

}  // namespace

bool MesclaRegistro(velmor::Velmor& cursor, const QString& registroDoConjunto,
                    const QStringList& inscricoes, const QString& destino) {
    const std::vector<Declaracao> declaracoes =
        DeclaracoesDoConjunto(cursor, registroDoConjunto, inscricoes);
    // Nothing is copied or created at destino in this case.
    if (declaracoes.empty()) return false;

    const QString registro = jov::AppFolder::Resolve(kTabelaRegistro);
    if (QFileInfo(registro).isFile() && jov::TabelaLegivel(cursor, registro)) {
        jov::CopiaArquivo(registro, destino);
    } else {
        // A damaged register holds nothing that can be read: the restored declarations make
        // a new one.
        BasVelmor::CriaTabelaGenerica(cursor, "jov", destino);
    }
    {
        jov::TabelaAberta tabela(cursor, destino);
        // Keys of the records the copy held, so a declaration with an unknown key is appended
        // without a search.
        std::set<Chave> existentes;
        BasVelmor::PercorreVivos(*tabela, [&] {
            existentes.insert({SemBrancos(tabela->Field(kCampos[0])),
                               SemBrancos(tabela->Field(kCampos[1])),
                               SemBrancos(tabela->Field(kCampos[2]))});
        });
        const std::vector<std::string> campos(kCampos.begin(), kCampos.begin() + kCamposChave);
        for (const Declaracao& d : declaracoes) {
            const Chave chave = ChaveDe(d);
            size_t primeiro = 0;
            // SuperFind also positions the table on the matching record, which the field writes
            // below then change.
            if (existentes.count(chave) &&
                BasVelmor::SuperFind(*tabela, campos, {chave.begin(), chave.end()})) {
                // The three key fields already match, so only the other eleven are written.
                primeiro = kCamposChave;
            } else {
                // A declaration the register did not list: the control file follows the
                // register again at the next start.
                BasSelfCheck::MarcaSort("JOV");
                tabela->AddNew();
                // A later declaration with the same key finds this new record and overwrites it
                // instead of adding a second one.
                existentes.insert(chave);
            }
            // Fields outside kCampos keep their values on an existing record.
            for (size_t i = primeiro; i < kCampos.size(); ++i) tabela->Field(kCampos[i], d[i]);
        }
    }
    // Runs after the block's end has closed the table.
    jov::AppFolder::ProtectDataFile(destino);
    return true;
}

}  // namespace BasBackup
