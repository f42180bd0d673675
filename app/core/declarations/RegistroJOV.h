#pragma once
// The register of declarations (tabelas_genericas\jov.vlm) as the declaration windows use it:
// reading a record, finding a declaration by its key, the registration's reference periods,
// and the two writers of Quadro 01, IncluiJOV (a new declaration) and AlteraJOV (a change).

#include <QString>
#include <functional>
#include <optional>

#include "Velmor.h"
#include "core/tables/PercorreRegistros.h"

namespace jov {

// The motives of filling, in the order of the window's option group.
enum class Motivo { MudancaCondicao = 0, Baixa = 1, Normal = 2 };

// What Quadro 01 stores, as the window holds it.
struct DadosQuadro01 {
    QString inscricao;  // the registration as typed
    QString mesAno;     // "mm/yyyy"
    bool consolidada = false;
    bool retificadora = false;
    Motivo motivo = Motivo::Normal;
    QChar obrigacao = QLatin1Char('N');  // "R", "I", "T" or "N"
    bool comMovimento = true;
    QString dataBalanco;      // "dd/mm/yyyy"
    qlonglong atividade = 0;  // the number of the chosen activity entry
    qlonglong municipio = 0;  // the number of the chosen municipality entry
    QString razao;

    QString Referencia() const;   // six digits, year first
    QString Consolidada() const;  // "S" or "N"
    QString InscricaoNoveDigitos() const;
};

// One record of the register, every field without surrounding blanks.
struct RegistroJOV {
    QString num_inscricao_estad, dtr_referencia_jov, sts_consolidada_jov, sts_baixa_jov,
        sts_mudanca_cond_jov, sts_retific_jov, cod_cs_jov, sts_movimento_jov, dtc_enc_balanco_jov,
        sts_modo, cod_atividade, nom_razsocial_contrb, cod_municipio, num_cpf_resp_jov,
        sts_gerou_jov;
};

namespace registro {

// The register's path.
QString Caminho();

// The current record of a cursor open on the register.
RegistroJOV Le(const velmor::Velmor& cursor);

using BasVelmor::PercorreVivos;

// Makes current the live record of the declaration; false when there is none.
bool Procura(velmor::Velmor& cursor, const QString& inscricao, const QString& referencia,
             const QString& consolidada);

// Whether the register holds a record not flagged deleted (opened on the cursor, closed again).
bool TemDeclaracaoViva(velmor::Velmor& cursor);

// The registration's reference periods around a given one: the greatest below it (empty when
// none) and the greatest of all (empty when the registration has no record).
struct Referencias {
    QString anterior;
    QString ultima;
};
Referencias ProcuraReferencias(velmor::Velmor& cursor, const QString& inscricao,
                               const QString& referencia);

// The first record of the registration with the given reference, either consolidated flag.
std::optional<RegistroJOV> PrimeiroDaReferencia(velmor::Velmor& cursor, const QString& inscricao,
                                                const QString& referencia);

}  // namespace registro

// Appends the declaration's record on the open register and, when the registration's folder is
// missing, makes it with its tables: under one journal, so that a crash or a failure leaves all
// of it or none. Throws FalhaArquivo naming the file that could not be written.
void IncluiJOV(velmor::Velmor& vlmCadJov, const DadosQuadro01& dados);
// Rewrites the Quadro 01 fields of the register's current record; the key, the mode, the
// responsible person and the generated mark are kept. Sets RazaoSocialAtual.
void AlteraJOV(velmor::Velmor& vlmCadJov, const DadosQuadro01& dados);

}  // namespace jov
