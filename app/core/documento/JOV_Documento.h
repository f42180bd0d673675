#pragma once
// The document viewer: one text file in pages, one page at a time, with page navigation and
// printing. One viewer exists at a time; it is created by its first use and destroyed when the
// user closes it.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "NavegacaoPaginas.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace jov {

// How a document's lines are shown. Prose wraps at the box's width. A log or a report is laid
// out by the column, its lines already cut to their width by the program that wrote them: a
// second wrap would strand a word on a line of its own or put a figure under the wrong heading.
enum class FormaDocumento {
    Texto,        // prose: wrapped
    LinhasFixas,  // logs of fixed width: each line as written
    Relatorio,    // the column reports: each line as written, in the monospaced font
};

class JOV_Documento : public QDialog {
    Q_OBJECT
  public:
    // The viewer, created when it does not exist yet.
    static JOV_Documento& Instancia();
    // The viewer when it exists, else nullptr.
    static JOV_Documento* Existente();

    // Loads PastaDocumento\<sDoc without blanks>.txt and shows its first page. A missing file
    // leaves the viewer empty without a message. False when the file could not be read: the
    // failure was reported and the viewer is closing, so the caller must not show it.
    bool CarregaDocumento(const QString& sDoc);
    // The 100-column reports: Courier New 8 on screen and on paper, lines kept.
    void FonteMono();
    // Each line is shown as written; a line wider than the box scrolls. The viewer opens wide
    // enough for the longest line, as far as the screen allows.
    void LinhasFixas();

    // Loads a document and shows the viewer (modally when asked); the common use of callers.
    static void MostraDocumento(const QString& sDoc, bool modal,
                                FormaDocumento forma = FormaDocumento::Texto);

    // The print choice: 0 nothing, 1 the current page, 2 the whole document.
    qint16 TipoImpressao = 0;

    QString NomeDocumento() const { return sDoc_; }
    const QStringList& Paginas() const { return paginas_; }
    int PaginaAtual() const { return navegacao_.Atual(); }
    int TotalPaginas() const { return navegacao_.Total(); }
    bool Mono() const { return mono_; }

    QToolButton* cmdImprimir;
    QToolButton* cmdSair;
    QLabel* lblPagina;
    QPlainTextEdit* Text1;
    QToolButton* Command1;  // first page
    QToolButton* Command2;  // previous page
    QToolButton* Command3;  // next page
    QToolButton* Command4;  // last page

  public slots:
    void Imprime();

  private:
    explicit JOV_Documento(QWidget* parent);
    void Navega(void (NavegacaoPaginas::*passo)());
    void MostraPagina();
    void MostraBotoes(bool navegacao, bool impressao);
    void FechaAposFalha();
    void AjustaLargura();

    QString sDoc_;
    QStringList paginas_;
    NavegacaoPaginas navegacao_;
    bool mono_ = false;
    bool linhasFixas_ = false;

    static QPointer<JOV_Documento>& Unica();
};

}  // namespace jov
