#include <gtest/gtest.h>

#include "core/impressao/BasImpressao.h"

namespace BasImpressao {
namespace {

// A page's text of n pieces: "linha 1" ... "linha n".
QString Pagina(int n, int primeira = 1) {
    QStringList linhas;
    for (int i = 0; i < n; ++i) linhas << QStringLiteral("linha %1").arg(primeira + i);
    return linhas.join(QStringLiteral("\r\n"));
}

constexpr CapacidadeFolha kFolhaFolgada{100, 120};

TEST(MontaDocumento, AHundredLinePageGivesTwoNumberedPagesOf76And24Lines) {
    const Folhas folhas = MontaDocumento({Pagina(100)}, 1, kFolhaFolgada);
    ASSERT_EQ(folhas.size(), 2u);
    EXPECT_EQ(folhas[0].pagina, 1);
    EXPECT_EQ(folhas[0].linhas.size(), 76);
    EXPECT_EQ(folhas[1].pagina, 2);
    EXPECT_EQ(folhas[1].linhas.size(), 24);
    EXPECT_EQ(folhas[1].linhas.first(), QStringLiteral("linha 77"));
    EXPECT_EQ(folhas[1].linhas.last(), QStringLiteral("linha 100"));
}

TEST(MontaDocumento, EachViewerPageBeginsAPrintedPageAndNoPageIsLeftEmpty) {
    // Viewer pages begin with an empty line, as the viewer loads them.
    const QStringList paginas = {"\r\n" + Pagina(10), "\r\n" + Pagina(10), "\r\n" + Pagina(10)};
    const Folhas folhas = MontaDocumento(paginas, 3, kFolhaFolgada);
    ASSERT_EQ(folhas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(folhas[i].pagina, i + 1);
        EXPECT_EQ(folhas[i].linhas.size(), 11);
        EXPECT_EQ(folhas[i].linhas.first(), QString());
    }
    // An empty viewer page prints nothing; the total limits the pages printed.
    EXPECT_EQ(MontaDocumento({Pagina(3), QString(), Pagina(2)}, 3, kFolhaFolgada).size(), 2u);
    EXPECT_EQ(MontaDocumento(paginas, 2, kFolhaFolgada).size(), 2u);
    EXPECT_TRUE(MontaDocumento({QString()}, 1, kFolhaFolgada).empty());
}

TEST(MontaDocumento, LinesPastTheEndOfTheSheetGoOnWithoutAHeader) {
    // Only 50 lines fit under the header: the printed page runs on to a second sheet, and the
    // 76-line count goes on across it.
    const Folhas folhas = MontaDocumento({Pagina(100)}, 1, {50, 60});
    ASSERT_EQ(folhas.size(), 3u);
    EXPECT_EQ(folhas[0], (FolhaImpressa{1, Pagina(50).split("\r\n")}));
    EXPECT_EQ(folhas[1], (FolhaImpressa{0, Pagina(26, 51).split("\r\n")}));
    EXPECT_EQ(folhas[2], (FolhaImpressa{2, Pagina(24, 77).split("\r\n")}));
}

TEST(MontaPagina, TheCurrentPageUnderItsNumberRunsOnWithoutAHeader) {
    const Folhas folhas = MontaPagina("\r\n" + Pagina(129), 4, {60, 70});
    ASSERT_EQ(folhas.size(), 2u);
    EXPECT_EQ(folhas[0].pagina, 4);
    EXPECT_EQ(folhas[0].linhas.size(), 60);
    EXPECT_EQ(folhas[1].pagina, 0);
    EXPECT_EQ(folhas[1].linhas.size(), 70);
    // An empty page prints the header alone.
    EXPECT_EQ(MontaPagina(QString(), 1, kFolhaFolgada), (Folhas{{1, {}}}));
}

}  // namespace
}  // namespace BasImpressao
