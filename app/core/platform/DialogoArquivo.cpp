#include "DialogoArquivo.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QStyle>
#include <QTreeView>

#include "IdiomaPrograma.h"

namespace jov {
namespace {

// The columns of Qt's file list.
constexpr int kTamanho = 1;
constexpr int kTipo = 2;
constexpr int kData = 3;

// Room for the name column beside the other three, and for the list beside the places.
constexpr int kLarguraInicial = 820;
constexpr int kAlturaInicial = 460;

// Qt's file list writes sizes and dates in the machine's locale ("2.47 KiB", "15 Dec 2026"
// where the machine is set up in English); the program's own locale writes them here.
class ListaEmPortugues : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel != Qt::DisplayRole || !arquivos ||
            (indice.column() != kTamanho && indice.column() != kData))
            return QIdentityProxyModel::data(indice, papel);
        const QModelIndex origem = mapToSource(indice);
        if (indice.column() == kData) return DataArquivo(arquivos->lastModified(origem));
        return arquivos->isDir(origem) ? QString() : TamanhoArquivo(arquivos->size(origem));
    }
};

}  // namespace

QString TamanhoArquivo(qint64 bytes) {
    return IdiomaPrograma::Local().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

QString DataArquivo(const QDateTime& quando) {
    return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

DialogoArquivo::DialogoArquivo(QWidget* parent) : QFileDialog(parent) {
    // First: the dialog builds its widgets only once it knows they are wanted.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setProxyModel(new ListaEmPortugues(this));
    resize(qMax(width(), kLarguraInicial), qMax(height(), kAlturaInicial));
    // The places beside the list ("Computador", the home folder) are not cut.
    if (auto* lugares = findChild<QListView*>(QStringLiteral("sidebar")))
        lugares->setMinimumWidth(lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() +
                                 lugares->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Each folder listed may bring longer types than the last.
    if (auto* arquivos = findChild<QFileSystemModel*>())
        connect(arquivos, &QFileSystemModel::directoryLoaded, this, &DialogoArquivo::AlargaColunas);
}

void DialogoArquivo::AlargaColunas() {
    auto* arvore = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!arvore) return;
    QHeaderView* cabecalho = arvore->header();
    const QAbstractItemView* lista = arvore;  // where the content's width is public
    // Only wider: a column the user widened stays as it is.
    for (const int coluna : {kTamanho, kTipo, kData}) {
        const int precisa =
            qMax(lista->sizeHintForColumn(coluna), cabecalho->sectionSizeHint(coluna));
        if (cabecalho->sectionSize(coluna) < precisa) cabecalho->resizeSection(coluna, precisa);
    }
}

}  // namespace jov
