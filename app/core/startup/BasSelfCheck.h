#pragma once
// The module BasSelfCheck: the control file of the table files and its in-memory copy, the
// start-up checks and maintenance, and the counters every writer reports to.
//
// A failure the start-up cannot go on from shows its numbered "SF" message (title
// "JOV - SELFCHECK") and throws EncerraPrograma: the program ends at once, without Shutdown.

#include <QString>
#include <exception>
#include <string_view>

#include "ArquivoControle.h"
#include "Velmor.h"
#include "core/janelas/JanelaPrincipal.h"

namespace BasSelfCheck {

inline const QString kTitulo = QStringLiteral("JOV - SELFCHECK");

// The program must end now; its message has been shown.
class EncerraPrograma : public std::exception {
  public:
    const char* what() const noexcept override { return "the self-check ended the program"; }
};

// The in-memory entries (ControleTabelas) and the flag that makes Shutdown delete the file.
const Controle& ControleTabelas();
bool RecriarControle();

// The control file's path in the application folder.
QString CaminhoControle();

// Start-up step 1: checks the control file (rebuilding it, with SF04 or SF05 when it was left
// unfinished or damaged), loads its entries and rewrites it with the state "A".
void IniciarTabelaControle(velmor::Velmor& controle);
// The checksum of the control file as it stands.
int64_t CheckSum();
// Writes a new control file: every system file and, from the register of declarations, the
// fourteen tables of each registration, every counter at 99.
void CriarSelfCheck(velmor::Velmor& controle);
// Start-up step 2: every system file must exist (SF07 and the program ends). A folder that holds
// the name of a system file or of a table the main window creates ends the program too, named.
void ChecarTabelasSistema();
// Start-up step 3: every registration's folder and tables must exist. At the first missing
// one shows SF13 or SF09, puts the main window into its restricted state and gives true.
bool ChecarTabelasUsuario(jov::JanelaPrincipal& principal);
// Still step 3: every listed table that exists must be readable. At the first that is not,
// reports it with its path (a registration's table as SF09), puts the main window into its
// restricted state, from which the last backup can be restored, and gives true. Nothing is
// deleted or rewritten.
bool ChecarLeituraTabelas(jov::JanelaPrincipal& principal);
// A system file that cannot be read, named by its path in the control file, with what is wrong
// with it on a line of its own when that is known: its remedy is the last backup for the
// register of declarations and the responsible persons, the installation for the others.
void MostraArquivoDanificado(std::string_view caminho, const QString& motivo = {});
// Start-up steps 4 and 5: compact, then sort on its first field, every table whose counter
// is above 10 and that holds records; the counters go back to 0.
void SF_Compact(velmor::Velmor& controle);
void SF_Sort(velmor::Velmor& controle);

// Called by every writer just before it appends (MarcaSort) or flags a record deleted
// (MarcaCompact). Chave: a generic table's bare name, or the registration number, a backslash
// and the table name; "jov" (any case, surrounding blanks ignored) marks the control file for
// rebuilding instead. A key that names no listed table changes nothing.
void MarcaSort(std::string_view chave);
void MarcaCompact(std::string_view chave);

// At a normal end: writes the state "F" with the counters, or deletes the control file when
// the register changed (the next start rebuilds it). A failure shows SF10.
void Shutdown();

}  // namespace BasSelfCheck
