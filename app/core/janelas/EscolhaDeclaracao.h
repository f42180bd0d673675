#pragma once
// Picking a declaration file made elsewhere, as the analyser and the import windows do: an open
// dialog of the program's own (not the platform's) that lists every file under the filter
// "Text (*.txt)", so that the archive "JOV_ZT.ENV" can be picked too, and the check of the
// picked file's own name.

#include <QString>

class QFileDialog;
class QLabel;
class QWidget;

namespace jov::entrega {

// Title, initial folder (the default folder), filter, existing files only.
void ConfiguraDialogoDeclaracao(QFileDialog& dialogo);

// Runs that dialog modally; the chosen path, empty when cancelled.
QString PerguntaDeclaracao(QWidget* pai);

// "ajov.txt" or "JOV_ZT.ENV", in any letter case.
bool NomeDeclaracaoAceito(const QString& arquivo);

// Shows the picked path in the label, or refuses a file of another name with the message and
// empties the label. A cancelled pick (empty) changes nothing.
void MostraEscolha(const QString& escolhido, QLabel* rotulo);

}  // namespace jov::entrega
