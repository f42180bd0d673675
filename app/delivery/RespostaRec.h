#pragma once
// The answer file of the delivery service (".rec") and its match with the
// control file jov.dat: the first line's header tag, its check field, its
// status, and the fields both files carry. Only the first line of each file is
// read, at most 4 KiB.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace jov::entrega {

inline const QString kRecCabecalho = QStringLiteral("rec_cabecalho");
inline const QString kRecDeslocamento = QStringLiteral("rec_deslocamento");

inline const QString kRecNaoEncontrado =
    QStringLiteral("Arquivo com a extensão rec não encontrado.");
inline const QString kRecCabecalhoInvalido =
    QStringLiteral("Validação do arquivo REC - Cabeçalho inválido.");
inline const QString kRecControleInvalido =
    QStringLiteral("Validação do arquivo REC - Número de controle inválido.");
inline const QString kRecComErro = QStringLiteral(
    "Validação do arquivo REC - Houve erro durante a validação "
    "do arquivo na ORVAN. Deseja "
    "verificar o erro agora?");
inline const QString kDatNaoEncontrado = QStringLiteral("Arquivo JOV.DAT não encontrado.");
inline const QString kRecInconsistente = QStringLiteral(
    "Validação do arquivo REC - Existe inconsistência das "
    "informações do arquivo REC com o "
    "arquivo JOV.DAT.");

// What the answer gives the receipt.
struct RespostaRec {
    std::string dataArquivo;       // "dd/mm/yyyy"
    std::string horaArquivo;       // "hh:mm:ss"
    std::string cpfResponsavel;    // 11 digits
    std::string numeroControle;    // 15 digits
    std::string digitosControle;   // 2 digits
    std::string mesAnoReferencia;  // "mmyy"
    std::string dataRecepcao;
    std::string horaRecepcao;
    std::string protocolo;     // 16 characters
    std::string numeroRecibo;  // 6 digits
};

// The service's constants, read from the settings; a missing or malformed one
// throws ErroEntrega naming its key.
struct ConstantesRec {
    std::string cabecalho;  // 15 characters
    int deslocamento = 0;
    static ConstantesRec Le();
};

// The check field of an answer line: empty when the line is too short to hold
// columns 11-112.
std::string CalculaControleRec(std::string_view linha, int deslocamento);
// Columns 113-118 hold the check field computed for the line.
bool ValidaLinhaRec(std::string_view linha, int deslocamento);
// The receipt number of a control number: its last 4 digits and their 2 check
// digits.
std::string NumeroRecibo(std::string_view controle);

// The first line of a file, without its end, at most 4 KiB; std::nullopt when
// it cannot be read.
std::optional<std::string> PrimeiraLinha(const QString& caminho);

// The answer-file step for the chosen file (empty: none chosen): each failed
// check shows its message and gives std::nullopt; nothing is written.
std::optional<RespostaRec> ValidaArquivoRec(const QString& arquivoRec, const ConstantesRec& k);

}  // namespace jov::entrega
