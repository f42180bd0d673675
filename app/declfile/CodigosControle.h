#pragma once
// The two control codes of the declaration file: the line control code after columns 1-120 of
// every record but the trailer, and the global control number of the whole file carried by the
// trailer and by jov.dat. The writer, the receipt and the analyser all compute them here.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "ConstantesIntegridade.h"

namespace jov::entrega {

// Columns of a line: the record, then its 12-digit code.
inline constexpr size_t kColunasRegistro = 120;
inline constexpr size_t kColunasCodigo = 12;

// The record type of a line: the number in columns 1 and 2; std::nullopt when they are not two
// digits.
std::optional<int> TipoDaLinha(std::string_view linha);

// The global control number, summed line by line: the writer adds each line as it writes it,
// a reader each line as it reads it.
class SomaControleGlobal {
  public:
    explicit SomaControleGlobal(const ConstantesIntegridade& k) : k_(k) {}

    // Adds one line (without its line end). Lines of type 99 add nothing. A line of another
    // type shorter than 120 columns, or not beginning with two digits, spoils the sum: the
    // number is then std::nullopt, which equals no number of a trailer.
    void Acrescenta(std::string_view linha);

    // The 15 digits for the date "dd/mm/yyyy" and the time "hh:mm:ss" (bytes).
    std::optional<std::string> Numero(std::string_view data, std::string_view hora) const;

  private:
    const ConstantesIntegridade& k_;
    int64_t soma_ = 0;
    bool valida_ = true;
};

}  // namespace jov::entrega

namespace BasGeral {

// The 12-digit line control code of columns 1-120 of a line (bytes; columns from 121 on are not
// read). A line shorter than 120 columns, or without two digits in columns 1-2, gives
// std::nullopt, which equals no code field. No message is shown.
std::optional<std::string> CodigoControleRegistro(std::string_view linha,
                                                  const jov::entrega::ConstantesIntegridade& k);

// The global control number over the lines of a text in memory (CR LF or LF line ends).
std::optional<std::string> NumeroControleGlobal(std::string_view texto, std::string_view data,
                                                std::string_view hora,
                                                const jov::entrega::ConstantesIntegridade& k);

// The same over the file at a path. A missing file, or one with no line, shows "Função que
// retorna o número de controle global => Erro: arquivo inexistente." (critical icon, title
// "JOV") and gives std::nullopt.
std::optional<std::string> NumeroControleGlobal(const QString& caminho, std::string_view data,
                                                std::string_view hora,
                                                const jov::entrega::ConstantesIntegridade& k);

}  // namespace BasGeral
