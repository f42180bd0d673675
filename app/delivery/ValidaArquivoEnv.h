#pragma once
// The delivery archive of a delivery folder against the authority's answer: every line of the
// declaration file inside it by its line control code, the trailer by the global control number
// recomputed from the lines and by the answer's fields, and on the way the summaries the
// receipt prints. The archive is read in process; nothing is written.

#include <QString>
#include <cstdint>
#include <optional>

#include "RespostaRec.h"
#include "ResumoRecibo.h"

namespace jov::entrega {

inline const QString kEnvNaoEncontrado = QStringLiteral("Arquivo jov_zt.env não encontrado.");
inline const QString kEnvDescompactacao =
    QStringLiteral("Ocorreu erro na descompactação do jov_zt.env.");
inline const QString kEnvSemDeclaracao =
    QStringLiteral("Validação do arquivo ENV - Arquivo ajov.txt não encontrado.");
inline const QString kEnvControleGlobal =
    QStringLiteral("Validação do arquivo ENV - Número de controle global inválido.");
inline const QString kEnvDigitoGlobal =
    QStringLiteral("Validação do arquivo ENV - Dígito do número de controle global inválido.");
inline const QString kEnvInconsistente = QStringLiteral(
    "Validação do arquivo ENV - Existe inconsistência das informações do arquivo ENV com o "
    "arquivo REC.");
// "Validação do arquivo ENV - Número de controle da linha N inválido."
QString MensagemLinhaInvalida(int64_t numero);

// Verifies JOV_ZT.env of the folder against the answer. Each failed check shows its one
// message (exclamation icon; the unpacking failure with the error icon) and gives
// std::nullopt. Throws ErroEntrega for what no check foresees (a missing setting, a field that
// is not a number, the street types missing).
std::optional<ConteudoEnv> ValidaArquivoEnv(const QString& pastaEntrega, const RespostaRec& rec);

}  // namespace jov::entrega
