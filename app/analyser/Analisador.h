#pragma once
// The analysis of a declaration file made by other software, without any window: the driver's
// line loop and dispatch by record type, and the checks of the header, the common line prefix,
// record 01 and the blocks of records 08 and 09. Every fault is one entry of the error log;
// counted faults make the result false, warnings leave it.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "EstadoAnalise.h"

namespace jov::analisador {

class LinhasAnalise;
class LogAnalisador;
class Referencias;
struct RegrasBlocoUF;

class Analisador {
  public:
    Analisador(LinhasAnalise& linhas, LogAnalisador& log, const Referencias& referencias)
        : linhas_(linhas), log_(log), referencias_(referencias) {}

    // Reads and checks record 00 (line 1); false when it is refused.
    bool AnalisaTipo00();
    // The line loop after the header, up to the end of the file and the end of its last
    // declaration.
    void AnalisaLinhas();

    // Period and registration of a line against its declaration (not for the trailer).
    bool VerificaPeriodoInscricao(std::string_view linha, int64_t numero);
    // The checks of a record 01.
    bool AnalisaTipo01(std::string_view linha, int64_t numero);
    // The block of record 08 or 09 lines that begins at the current line; it returns with the
    // first line after the block waiting.
    void AnalisaBlocoUF(const RegrasBlocoUF& regras, TotaisUF& totais);

    EstadoAnalise estado;

  private:
    // An entry for that line; counted unless a warning.
    void Registra(int64_t numero, const QString& mensagem, bool conta = true);
    void AbreDeclaracao(std::string_view linha, int64_t numero);
    void FechaDeclaracao();
    void AnalisaTrailer(std::string_view linha, int64_t numero);

    LinhasAnalise& linhas_;
    LogAnalisador& log_;
    const Referencias& referencias_;
};

}  // namespace jov::analisador
