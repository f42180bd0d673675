#pragma once
// The backup set: its folder name, its archives, and the numbering under which a registration's
// tables travel inside the registration's archive (the restore reads the same list).

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace BasBackup {

inline const QString kArquivoJov = QStringLiteral("jov.zip");
inline const QString kArquivoResp = QStringLiteral("resp.zip");
// The register travels as "jov.vlm", the responsible persons under their short name.
inline const QString kMembroJov = QStringLiteral("jov.vlm");
inline const QString kMembroResp = QStringLiteral("respon~1.vlm");

inline const QString kTabelaRegistro = QStringLiteral("Tabelas_genericas\\jov.vlm");
inline const QString kTabelaResp = QStringLiteral("Tabelas_genericas\\responsavel_declaracao.vlm");

// No member of a set is anywhere near this; a larger one is not a table of the system.
constexpr qint64 kLimiteMembro = qint64{1} << 30;

// The registration's tables in archive order: number 1 is the first.
constexpr std::array<std::string_view, 14> kTabelasNumeradas = {"jov_credito_fiscal_diversos",
                                                                "jov_entrada_dig",
                                                                "jov_entrada_saida",
                                                                "jov_entrada_sinief",
                                                                "jov_estoque",
                                                                "jov_icms",
                                                                "jov_informacoes_comp",
                                                                "jov_saida_dig",
                                                                "jov_saida_sinief",
                                                                "jov_val_dedutiveis",
                                                                "jov_anexo",
                                                                "jov_apuracao",
                                                                "jov_detalhe_val_dedutiveis",
                                                                "jov_detalhe_val_dedutiveis_dig"};

// "__", the two-digit number and ".vlm".
QString NomeMembro(int numero);
// The number 1 to 14 of a member named exactly "__NN.vlm" (letter case of the extension
// disregarded); nothing for any other name.
std::optional<int> NumeroDoMembro(const QString& nome);

// The registration's archive: the number without surrounding blanks and ".zip".
QString ArquivoInscricao(const QString& inscricao);

// The set's folder: the destination, "BKP" and the date and time as yyyy-mm-dd_hh-mm-ss.
QString PastaConjunto(const QString& destino, const QDateTime& agora);

}  // namespace BasBackup
