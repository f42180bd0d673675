// A picked path in a label too narrow for it keeps the picked name whole and gives way in the
// folders' middle; the label still holds the whole path.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include "core/janelas/RotuloCaminho.h"
#include "support/WaitUntil.h"

namespace jov {
namespace {

const QString kCaminho =
    QStringLiteral("/home/contador/Documentos/Entregas/D2026-12-14_19-55-36/resposta.rec");
const QString kReticencias = QString(QChar(0x2026));

TEST(CaminhoAbreviado, KeepsTheNameWholeAndElidesTheFolders) {
    const QFontMetrics medida(QFont(QStringLiteral("Arial"), 9));
    const int inteiro = medida.horizontalAdvance(kCaminho);
    const int nome = medida.horizontalAdvance(QStringLiteral("resposta.rec"));
    EXPECT_EQ(CaminhoAbreviado(kCaminho, medida, inteiro), kCaminho);
    for (const int largura : {inteiro - 1, inteiro / 2, nome + 40}) {
        SCOPED_TRACE(largura);
        const QString curto = CaminhoAbreviado(kCaminho, medida, largura);
        EXPECT_TRUE(curto.endsWith(QStringLiteral("/resposta.rec"))) << curto.toStdString();
        EXPECT_TRUE(curto.startsWith(QLatin1Char('/'))) << curto.toStdString();
        EXPECT_TRUE(curto.contains(kReticencias)) << curto.toStdString();
        EXPECT_LE(medida.horizontalAdvance(curto), largura);
    }
    // Narrower than the name itself: the name is still whole, after a mark of the folders.
    EXPECT_EQ(CaminhoAbreviado(kCaminho, medida, nome / 2), kReticencias + "/resposta.rec");
    // Windows folders too; a bare name has no folder to give.
    EXPECT_TRUE(CaminhoAbreviado(QStringLiteral("C:\\Entregas\\D2026\\ajov.txt"), medida, 60)
                    .endsWith(QStringLiteral("\\ajov.txt")));
    EXPECT_EQ(CaminhoAbreviado(QStringLiteral("ajov.txt"), medida, 5), QStringLiteral("ajov.txt"));
}

TEST(RotuloCaminho, ShowsTheNameAtItsWidthAndHoldsTheWholePath) {
    QWidget janela;
    auto* rotulo = new RotuloCaminho(&janela);
    auto* linha = new QHBoxLayout(&janela);
    linha->addWidget(rotulo);
    janela.resize(220, 40);
    rotulo->setText(kCaminho);
    janela.show();
    jov::test::WaitUntilExposed(&janela);
    EXPECT_EQ(rotulo->text(), kCaminho);
    const QString visivel = rotulo->TextoVisivel();
    EXPECT_TRUE(visivel.endsWith(QStringLiteral("/resposta.rec"))) << visivel.toStdString();
    EXPECT_LT(rotulo->fontMetrics().horizontalAdvance(visivel), rotulo->width());
    janela.resize(900, 40);
    jov::test::WaitUntil([&] { return rotulo->width() > 800; });
    EXPECT_EQ(rotulo->TextoVisivel(), kCaminho);
}

}  // namespace
}  // namespace jov
