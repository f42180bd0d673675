#pragma once
// The start-up's undo of a save that a crash cut short: before anything reads the tables, every
// table the journal lists gets back the records the save had changed and loses what it had
// appended, and the folders the save made go, so each holds what it held before the save began.
// Cutting the appends off (rather than flagging them, as an undo in a running program does)
// leaves no trace of the save for the self-check's counters, which the crash has already lost.
//
// Undo, not redo: the journal holds what the tables were, never what the save meant to write,
// and what it held when the crash came can always be put back. Run twice (a crash during the
// undo itself) it gives the same tables.
//
// The journal is checked whole before any of it is applied (FormatoDiario, ConfereDiario). One
// that holds what no crash leaves is damaged: applying it could change records the save never
// touched, or files that are no tables of the program, so it is moved aside and nothing is
// undone. So is anything under the journal's name that is not a regular file of a size a save
// can write.

#include <QString>
#include <cstdint>
#include <vector>

#include "ArquivoDoInicio.h"

namespace jov {

struct ResultadoDesfazer {
    enum class Fim {
        Nenhuma,   // no journal, or one cut short before the save touched any table (removed)
        Desfeita,  // the save was undone whole
        Recusada,  // the journal was damaged: moved aside, nothing undone
        NaoLida,   // no regular file of a journal's size had its name: moved aside, not read
    };
    Fim fim = Fim::Nenhuma;
    // Recusada: the tables and folders the journal named, as it names them (below the
    // application folder), when it could tell. Recusada and NaoLida: where it was moved.
    std::vector<QString> tabelas;
    std::vector<QString> pastas;
    QString guardadoEm;
    // NaoLida: what it was, and its size when too large.
    gravacao::ArquivoRecusado recusa = gravacao::ArquivoRecusado::Especial;
    uint64_t tamanho = 0;
};

// Far more than the journal of the largest save: an import's batch of 64 declarations keeps at
// most every record they held, some tens of megabytes even for declarations with a row for every
// municipality.
inline constexpr uint64_t kMaiorDiario = uint64_t{1} << 30;

// Throws FalhaArquivo when a file cannot be read or a table cannot be set right; the journal
// then stays for the next start.
ResultadoDesfazer DesfazGravacaoPendente();

}  // namespace jov
