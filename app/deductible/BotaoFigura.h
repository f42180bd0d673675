#pragma once
// The picture buttons of the Quadro 13 windows: an icon of the icons folder (the style's own
// picture when the file is missing), a tool tip, and never the dialog's default button (Enter
// in an amount box must not press it).

#include <QPushButton>
#include <QStyle>

namespace jov::quadro13 {

QPushButton* BotaoFigura(QWidget* pai, const char* nome, const QString& dica, const char* icone,
                         QStyle::StandardPixmap reserva);

}  // namespace jov::quadro13
