#pragma once
// The pictures of the main window: a toolbar button's picture is the file of the icons folder
// named for it when there is one, else a simple drawn one; the program's icon and the
// background emblem likewise.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace jov {

// The picture of a toolbar-1 button (and of the viewer's print button), by the button's control
// name.
QIcon IconeBotao(const QString& nomeBotao);
// The program's icon (window and about box).
QIcon IconePrograma();
// The emblem drawn on the background of the child-window area; null when there is none.
QPixmap Brasao();

}  // namespace jov
