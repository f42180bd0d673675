#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>

#include "core/platform/DialogoArquivo.h"
#include "core/platform/IdiomaPrograma.h"

namespace jov {
namespace {

TEST(DialogoArquivo, SizesAndDatesAreWrittenThePortugueseWay) {
    struct Caso {
        qint64 bytes;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "0 bytes"},    {12, "12 bytes"},     {1023, "1.023 bytes"},   {1024, "1,00 kB"},
        {2530, "2,47 kB"}, {1536000, "1,46 MB"}, {5000000000, "4,66 GB"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(TamanhoArquivo(caso.bytes), caso.texto) << caso.bytes;
    EXPECT_EQ(DataArquivo(QDateTime(QDate(2012, 3, 5), QTime(14, 30, 59))),
              QStringLiteral("05/03/2012 14:30"));
    EXPECT_EQ(DataArquivo(QDateTime()), QString());
}

// What the user sees of a folder with a subfolder and a file, on a machine whose own locale is
// not Portuguese (the tests run in the C locale): the list in Portuguese, no column cut.
TEST(DialogoArquivo, TheListSpeaksPortugueseAndItsColumnsHoldTheirTexts) {
    const IdiomaPrograma idioma;
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("sub")));
    const QDateTime quando(QDate(2012, 3, 5), QTime(14, 30));
    {
        QFile arquivo(pasta.filePath(QStringLiteral("ajov.txt")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(2530, 'x'));
        ASSERT_TRUE(arquivo.flush());  // a later write would set the time again
        ASSERT_TRUE(arquivo.setFileTime(quando, QFileDevice::FileModificationTime));
    }

    DialogoArquivo dialogo;
    dialogo.setViewMode(QFileDialog::Detail);
    auto* arquivos = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(arquivos, nullptr);
    QSignalSpy carregada(arquivos, &QFileSystemModel::directoryLoaded);
    dialogo.show();
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    QHeaderView* cabecalho = lista->header();
    // Narrower than their texts, as Qt's defaults or a state it kept may leave them.
    for (int c = 1; c < 4; ++c) cabecalho->resizeSection(c, 20);
    dialogo.setDirectory(pasta.path());
    // The listing runs on Qt's own thread: its end is the signal, not a wait.
    while (!carregada.contains(QVariantList{pasta.path()})) ASSERT_TRUE(carregada.wait(10000));

    const QAbstractItemModel* modelo = lista->model();
    const QModelIndex raiz = lista->rootIndex();
    std::map<QString, QStringList> linhas;
    for (int r = 0; r < modelo->rowCount(raiz); ++r) {
        QStringList celulas;
        for (int c = 1; c < 4; ++c) celulas << modelo->index(r, c, raiz).data().toString();
        linhas[modelo->index(r, 0, raiz).data().toString()] = celulas;
    }
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas["sub"][0], QString());
    EXPECT_EQ(linhas["sub"][1], QStringLiteral("Pasta"));
    EXPECT_EQ(linhas["ajov.txt"][0], QStringLiteral("2,47 kB"));
    EXPECT_EQ(linhas["ajov.txt"][2], QStringLiteral("05/03/2012 14:30"));

    EXPECT_EQ(modelo->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Data de modificação"));
    for (int c = 1; c < 4; ++c) {
        EXPECT_GE(cabecalho->sectionSize(c), cabecalho->sectionSizeHint(c)) << c;
        EXPECT_GE(cabecalho->sectionSize(c),
                  static_cast<const QAbstractItemView*>(lista)->sizeHintForColumn(c))
            << c;
    }
    // The places ("Computador", the home folder) keep their room when the divider is pulled
    // over them.
    auto* lugares = dialogo.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* divisao = dialogo.findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_NE(lugares, nullptr);
    ASSERT_NE(divisao, nullptr);
    divisao->setSizes({10, dialogo.width()});
    EXPECT_GE(lugares->viewport()->width(), lugares->sizeHintForColumn(0));
}

}  // namespace
}  // namespace jov
