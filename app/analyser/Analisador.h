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
#include "RegrasSaldo.h"

namespace jov::analisador {

class LinhasAnalise;
class LogAnalisador;
class Referencias;
struct RegrasBlocoUF;
struct RegrasBlocoOrigem;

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
    // The block of record 10 or 11 lines that begins at the current line, likewise.
    void AnalisaBlocoOrigem(const RegrasBlocoOrigem& regras, TotaisOrigem& totais);
    // The blocks of records 12 and 13, likewise.
    void AnalisaTipo12();
    void AnalisaTipo13();
    // Record 14 and the record 15 it reads itself; a line after it that is no record 15 waits
    // for the driver.
    void AnalisaTipo14();
    // A record 15 that no record 14 took.
    void AnalisaTipo15Avulso(std::string_view linha, int64_t numero);
    // Records 16 to 22, one line each; false when an entry was written.
    bool AnalisaTipo16a20(std::string_view linha, int64_t numero);
    bool AnalisaTipo21(std::string_view linha, int64_t numero);
    bool AnalisaTipo22(std::string_view linha, int64_t numero);
    // The block of record 30 or 31 lines that begins at the current line.
    void AnalisaBlocoCSJOV(std::string_view tipo);
    // A detail line of types 40 to 92 into its group and subset sums.
    void AcumulaDetalhamento(std::string_view linha, int64_t numero);
    // The rules that span the declaration that ends; every entry carries that number.
    void VerificaConsistenciaJOV(int64_t numero);
    // Clears the state of the declaration that ended.
    void LimpaVariaveisJOV();

    EstadoAnalise estado;

  private:
    // An entry for that line; counted unless a warning.
    void Registra(int64_t numero, const QString& mensagem, bool conta = true);
    // The warning of a detail line that gives accounting values without fiscal ones, or the
    // reverse; `prefixo` names the record type.
    void AvisaContabilFiscal(const QString& prefixo, int64_t numero, bool contabil, bool fiscal);
    void AbreDeclaracao(std::string_view linha, int64_t numero);
    void AnalisaTrailer(std::string_view linha, int64_t numero);

    LinhasAnalise& linhas_;
    LogAnalisador& log_;
    const Referencias& referencias_;
};

}  // namespace jov::analisador
