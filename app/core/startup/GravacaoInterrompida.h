#pragma once
// The start-up step that sets the tables right after a crash in the middle of a save, before
// the self-check or anything else reads them.

namespace jov {

// Undoes the save the journal names and tells the user it was undone. A damaged journal, set
// aside undone, is reported with the registrations it named and the start goes on: the program
// can do nothing better with it, and the user can check those declarations or restore a backup.
// So is anything under the journal's name that is not a regular file of a journal's size, told
// for what it is.
// When the undo fails it says so and throws BasSelfCheck::EncerraPrograma: the program must not
// go on with tables that may be half written; the journal stays for the next start.
void DesfazGravacaoInterrompida();

}  // namespace jov
