/*
 * Builds one picture button of fixed size, with an icon from the application's icon folder or a
 * style icon when the file is missing.
 */
#include "BotaoFigura.h"

#include <QFileInfo>
#include <QIcon>

#include "core/platform/AppFolder.h"

namespace jov::quadro13 {

QPushButton* BotaoFigura(QWidget* pai, const char* nome, const QString& dica, const char* icone,
                         QStyle::StandardPixmap reserva) {
    // The icon's path is resolved from the application folder before the file is tested for
    // existence.
    const QString arquivo = AppFolder::Resolve(QStringLiteral("Icones\\") + QLatin1String(icone));
    auto* botao = new QPushButton(pai);
    botao->setIcon(QFileInfo::exists(arquivo) ? QIcon(arquivo)
                                              : botao->style()->standardIcon(reserva));
    botao->setObjectName(QLatin1String(nome));
    botao->setToolTip(dica);
    botao->setAutoDefault(false);
    botao->setIconSize(QSize(24, 24));
    botao->setFixedSize(36, 32);
    return botao;
}

}  // namespace jov::quadro13
