#pragma once
// The two import windows ("Importar Dados" for the current layout, "JOV Importar Dados Versão
// Anterior 504W" for the previous one) are one window with the layout as data: pick the
// declaration text or the delivery archive, list its declarations (the list step), mark some in
// the grid and import them (the run of ImportaMarcadas). The window holds the wiring and the
// button states; reading, checking and storing live in the window-free import code.

#include <QDialog>
#include <QString>
#include <vector>

#include "ImportacaoMarcadas.h"
#include "LadoImportacao.h"
#include "ListaJOVs.h"
#include "Velmor.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace jov {

class UnboundGrid;

class JanelaImportacao : public QDialog {
    Q_OBJECT
  public:
    ~JanelaImportacao() override;

    const importacao::LadoImportacao& lado() const { return lado_; }

    // The window's state: the folder of the file listed, the list and its size, the outcome
    // of the last run.
    const QString& PastaArquivo() const { return pastaArquivo_; }
    const std::vector<importacao::LinhaLista>& ListaJOVs() const { return lista_; }
    int TotalJOVs() const { return static_cast<int>(lista_.size()); }
    const importacao::ResultadoImportacao& UltimaImportacao() const { return ultima_; }
    // Whether the list frame shows (the window is at its list height).
    bool ListaVisivel() const;

    // The handlers of the buttons.
    void cmd_Arquivo_Click();
    void cmdConfirmar_Click();
    void cmdCancelar_Click();
    void cmdMarcar_Click();
    void cmdDesmarcar_Click();
    void cmdImportarDados_Click();

    QToolButton* cmdConfirmar = nullptr;
    QToolButton* cmdCancelar = nullptr;
    QToolButton* cmdImportarDados = nullptr;
    QToolButton* cmdFechar = nullptr;
    QLabel* lbl_Arquivo = nullptr;
    QPushButton* cmd_Arquivo = nullptr;
    QGroupBox* fraJOVs = nullptr;
    QPushButton* cmdMarcar = nullptr;
    QPushButton* cmdDesmarcar = nullptr;
    UnboundGrid* tdgJOV = nullptr;

  signals:
    // A run stored at least one declaration: the main window sets its menus as with no
    // declaration open.
    void Importou();

  protected:
    JanelaImportacao(const importacao::LadoImportacao& lado, QWidget* parent);

  private:
    // The window's heights: with the button row and the file only, with the list, and after
    // the list is cancelled.
    enum class Altura { Abertura, Lista, Cancelada };
    void Dimensiona(Altura altura);
    void AjustaGradeAosNomes();
    // Every mark to `valor`, and the buttons of the mark buttons.
    void MarcaTodas(int valor);
    QString ValorCelula(int linha, int coluna) const;

    const importacao::LadoImportacao& lado_;
    QString pastaArquivo_;
    QString arquivoLista_;  // the file the list was read from: the run reads the same
    bool listaAprovada_ = false;
    std::vector<importacao::LinhaLista> lista_;
    importacao::ResultadoImportacao ultima_;
    velmor::Velmor vlmImportar_;
};

// Shows the system's general error: the one failure the import windows report of their own,
// one while a window opens.
void ErroAberturaImportacao();

// Makes an import window with `cria`; a failure while it opens is reported and gives none.
template <typename Cria>
auto AbreJanelaImportacao(Cria&& cria) -> decltype(cria()) {
    try {
        return cria();
    } catch (...) {
        ErroAberturaImportacao();
        return nullptr;
    }
}

// "&Importar Dados": declaration files of the current layout.
class JOV_ImportarDados : public JanelaImportacao {
    Q_OBJECT
  public:
    explicit JOV_ImportarDados(QWidget* parent = nullptr);
};

// "&Importar Dados Versão 5.0.4": declaration files of the previous layout.
class JOV_ImportarVersaoAnterior : public JanelaImportacao {
    Q_OBJECT
  public:
    explicit JOV_ImportarVersaoAnterior(QWidget* parent = nullptr);
};

}  // namespace jov
