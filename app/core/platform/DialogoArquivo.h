#pragma once
// The file dialog of the program: Qt's own widgets rather than the desktop's, so that it looks
// and behaves the same everywhere, with sizes and dates written the Portuguese way whatever
// the machine's language, and columns wide enough for their captions and contents.

#include <QFileDialog>

namespace jov {

class DialogoArquivo : public QFileDialog {
    Q_OBJECT
  public:
    explicit DialogoArquivo(QWidget* parent = nullptr);

  private:
    void AlargaColunas();
};

// How the dialog writes a file's size ("2,47 kB") and its time of change ("05/03/2012 14:30").
QString TamanhoArquivo(qint64 bytes);
QString DataArquivo(const QDateTime& quando);

}  // namespace jov
