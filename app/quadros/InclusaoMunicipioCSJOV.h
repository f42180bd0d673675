#pragma once
// What confirming the inclusion of a municipality in the CS-JOV does, without the window: the
// refusals, the per-side duplicate checks on the declaration's whole key, and the appends of
// one jov_anexo record per side that has an amount. Nothing is written unless every check
// passed.

#include <QString>
#include <array>

#include "Velmor.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov::csjov {

inline const QString kSemDados = QStringLiteral("Não existem dados a serem salvos.");
inline const QString kSemValores = QStringLiteral("Não existem valores a serem salvos.");
inline const QString kEscolherMunicipio = QStringLiteral("Favor escolher o município a ser salvo.");
inline const QString kJaCadastradoEntradas =
    QStringLiteral("Município já cadastrado para Entradas da CS-JOV.");
inline const QString kJaCadastradoSaidas =
    QStringLiteral("Município já cadastrado para Saídas da CS-JOV.");

// The window's choice and boxes: base de cálculo, isentas, outras of each side.
struct PedidoInclusao {
    QString municipio;  // the list's text; empty when nothing is chosen
    std::array<QString, 3> entradas;
    std::array<QString, 3> saidas;
};

// Where the focus goes after a refusal.
enum class FocoInclusao { Lista, Caixa };

struct ResultadoInclusao {
    QString mensagem;  // empty when the records were appended
    FocoInclusao foco = FocoInclusao::Lista;
    int caixa = -1;        // with FocoInclusao::Caixa: 0-2 the entry boxes, 3-5 the exit boxes
    bool entrada = false;  // an "E" record was appended
    bool saida = false;    // an "S" record was appended
    bool aceito() const { return mensagem.isEmpty(); }
};

// Checks the request and appends its records on `anexo` (open on the registration's
// jov_anexo). Every filled box is checked again: a text that is not a number or is above the
// limit refuses the confirm with that box's message.
ResultadoInclusao ConfirmaInclusao(velmor::Velmor& anexo, const ChaveDeclaracao& chave,
                                   const PedidoInclusao& pedido);

// Whether the declaration has no record of the municipality on the side ("E" or "S"): the
// declaration's whole key is compared, so the monthly and the consolidated declaration of a
// month each keep their own schedule.
bool MunicipioLivre(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                    const QString& codigo);

}  // namespace jov::csjov
