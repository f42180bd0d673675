#pragma once
// Putting the tables a restore read back in place of the live ones, whole or not at all, even
// across a crash. Before the first live file is renamed, the swap's record (FormatoTroca) names
// every file it moves and is flushed together with the new files; then every live file goes to
// its ".old" name, every new one takes its place, and the ".old" copies go. The start-up that
// finds the record finishes the swap when every new file is still at hand, or else puts every old
// file back: each table ends whole, old or new, and no ".old" copy stays beside it.
//
// The record stands beside the save journal (gravacao.jnl) with a name of its own: a restore
// runs with no declaration open, and its files are whole tables, not records.

#include <QString>
#include <cstdint>
#include <vector>

#include "ArquivoDoInicio.h"

namespace jov::gravacao {

struct Troca {
    QString novo;  // in the working folder
    // The live file it replaces (it need not exist); with pasta, a folder that must not exist,
    // which novo, a whole folder, becomes in one rename.
    QString destino;
    bool pasta = false;
};

// The record in the application folder, under a name no other file of the program has.
QString CaminhoRegistroTroca();

// The copy a live file is kept under while it is replaced: its name without extension, ".old".
QString CaminhoAntigo(const QString& destino);

// Puts every new file in place. trabalho is the working folder (kPrefixoTrabalho and six
// letters or digits, directly in the application folder), which holds every novo and must stay
// until this returns. A ".old" copy left over from an earlier run is dropped when its live file
// exists, and put back first when it does not (it is then the only copy).
//
// Throws VelmorError 75 naming the file, with nothing live changed, when a new file is missing,
// a new folder's place is taken, a name lies outside the application folder, or the record of an
// earlier swap is still there. When a rename or a flush of a folder fails part-way, every live
// file gets its old version back before the FalhaArquivo is thrown; should that fail too, or the
// ".old" copies be gone already, the record stays for the start-up, which finishes the swap.
// A record that could not be flushed is removed again: the start-up finishes no swap told as
// failed with the old files still live.
void TrocaArquivos(const QString& trabalho, const std::vector<Troca>& trocas);

enum class DesfechoTroca {
    Nenhuma,      // there was no record
    Concluida,    // every new file was put in place
    Desfeita,     // a new file was missing, or would not go in place: every old file was put
                  // back
    PostaDeLado,  // the record was damaged, named a file outside the application folder, or
                  // neither could be done: it was set aside and the files left as they were
    NaoLida,      // no regular file of a record's size had its name: set aside, not read
};

struct ResultadoTroca {
    DesfechoTroca desfecho = DesfechoTroca::Nenhuma;
    QString guardadoEm;  // PostaDeLado, NaoLida: where the record was set aside
    ArquivoRecusado recusa = ArquivoRecusado::Especial;  // NaoLida: what it was
    uint64_t tamanho = 0;                                // NaoLida: its size when too large
};

// The start-up's step, before anything reads the tables: resolves the swap a crash cut short and
// removes its record and working folder. Throws the failure (FalhaArquivo) of a rename or of the
// record's reading; the record then stays for the next start.
ResultadoTroca ResolveTrocaPendente();

// The working folder a usable record still needs, or empty: the start-up's removal of what a
// crash left must keep it.
QString PastaDaTrocaPendente();

}  // namespace jov::gravacao
