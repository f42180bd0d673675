#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "core/platform/IdiomaPrograma.h"

namespace jov {
namespace {

QString Traduz(const char* contexto, const char* texto, const char* desambiguacao = nullptr) {
    return QCoreApplication::translate(contexto, texto, desambiguacao);
}

// Qt's file dialogs ask for these under a context its Portuguese catalogue does not hold; the
// rest still comes from that catalogue. Both go away with the object.
TEST(IdiomaPrograma, QtTextsComeInPortugueseWhileItLives) {
    struct Caso {
        const char* contexto;
        const char* texto;
        const char* desambiguacao;
        const char* traducao;
    };
    const Caso casos[] = {
        {"QAbstractFileIconProvider", "Folder", "All other platforms", "Pasta"},
        {"QAbstractFileIconProvider", "Drive", nullptr, "Unidade"},
        {"QAbstractFileIconProvider", "Shortcut", "All other platforms", "Atalho"},
        {"QAbstractFileIconProvider", "Unknown", nullptr, "Desconhecido"},
        // From Qt's own catalogue.
        {"QFileSystemModel", "Date Modified", nullptr, "Data de modificação"},
        {"QFileDialog", "Look in:", nullptr, "Procurar em:"},
    };
    const QLocale antes;
    {
        const IdiomaPrograma idioma;
        EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
        for (const Caso& caso : casos)
            EXPECT_EQ(Traduz(caso.contexto, caso.texto, caso.desambiguacao),
                      QString::fromUtf8(caso.traducao))
                << caso.texto;
        // A text of neither catalogue stays as it is.
        EXPECT_EQ(Traduz("QAbstractFileIconProvider", "Nenhum"), QStringLiteral("Nenhum"));
    }
    for (const Caso& caso : casos)
        EXPECT_EQ(Traduz(caso.contexto, caso.texto, caso.desambiguacao),
                  QString::fromUtf8(caso.texto));
    EXPECT_EQ(QLocale(), antes);
}

}  // namespace
}  // namespace jov
