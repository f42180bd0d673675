#pragma once
// The help viewer: the program's help is a folder of HTML pages beside the program, one page
// per context number ("topicoN.html") and a contents page ("index.html"), shown in a window of
// its own that the main window owns.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace jov {

// The help folder beside the program.
QString PastaAjuda();

// The page of a context number in a help folder: its topic page, else the contents page;
// empty when the folder holds neither.
QString PaginaAjuda(const QString& pasta, int contexto);

class JanelaAjuda : public QWidget {
    Q_OBJECT
  public:
    explicit JanelaAjuda(QWidget* dono);

    // Shows the page of the context number and brings the window forward. False, with nothing
    // shown, when the help folder holds no page for it.
    bool Abre(const QString& pasta, int contexto);

    QTextBrowser* Navegador() const { return navegador_; }

  private:
    QTextBrowser* navegador_;
};

}  // namespace jov
