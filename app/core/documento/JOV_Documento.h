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
    // The 100-column reports: Courier New 8 on screen and on paper.
    void FonteMono();

    // Loads a document and shows the viewer (modally when asked); the common use of callers.
    static void MostraDocumento(const QString& sDoc, bool modal, bool mono = false);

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

    QString sDoc_;
    QStringList paginas_;
    NavegacaoPaginas navegacao_;
    bool mono_ = false;

    static QPointer<JOV_Documento>& Unica();
};

}  // namespace jov
