#pragma once
// The start-up's undo of a save that a crash cut short: before anything reads the tables, every
// table the journal lists gets back the records the save had changed and loses what it had
// appended, so each holds what it held before the save began. Cutting the appends off (rather
// than flagging them, as an undo in a running program does) leaves no trace of the save for the
// self-check's counters, which the crash has already lost.
//
// Undo, not redo: the journal holds what the tables were, never what the save meant to write,
// and what it held when the crash came can always be put back. Run twice (a crash during the
// undo itself) it gives the same tables.

namespace jov {

// True when a save was undone; false when there was no journal, or only one cut short before
// the save touched any table (it is removed all the same). Throws the engine's error when a
// table cannot be set right; the journal then stays for the next start.
bool DesfazGravacaoPendente();

}  // namespace jov
