#pragma once
// The entries and exits windows (Quadros 08 to 11) are one window with the side as parameter:
// a header naming the working declaration, the locality combo, the operation grid of the
// locality's lines and the UF grid with its totals. The rows live in the mode (typing mode
// now; import mode plugs into ModoEdicao); the window holds the wiring of the grid events.

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "ModoEdicao.h"
#include "declaration/LadoOperacoes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace jov {

class UnboundGrid;
class LigacoesQuadro13;

class JanelaOperacoes : public QWidget {
    Q_OBJECT
  public:
    ~JanelaOperacoes() override;

    // The window's load on the working declaration: header, combo, line names, tables and
    // the UF rows. False (its message shown) when the tables could not be opened; the window
    // is then not to be shown.
    bool Carrega();

    const Lado& lado() const { return m_lado; }
    ModoEdicao* modo() const { return m_modo.get(); }

    // Controls by their names (the grids of the entries window are tdgEntradas / tdgUF, of the
    // exits window tdgSaidas / tdgUf).
    QComboBox* cmbLocal() const { return m_cmbLocal; }
    UnboundGrid* gradeOperacoes() const { return m_gradeOperacoes; }
    UnboundGrid* gradeUF() const { return m_gradeUF; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }
    QPushButton* cmdFechar() const { return m_cmdFechar; }
    QLineEdit* txtPeriodo() const { return m_txtPeriodo; }
    QLineEdit* txtEmpresa() const { return m_txtEmpresa; }
    QLineEdit* txtModo() const { return m_txtModo; }
    QLabel* lblConsolidada() const { return m_lblConsolidada; }
    // The links to Quadro 13: the cmdAtivo, cmdMaterial (entries) and cmdOutras buttons.
    LigacoesQuadro13* quadro13() const { return m_quadro13; }
    // The total boxes under the UF grid, in column order.
    const std::vector<QLineEdit*>& totaisUF() const { return m_totaisUF; }

  protected:
    JanelaOperacoes(const Lado& lado, QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void montaTela();
    void montaGradeOperacoes();
    void montaGradeUF();
    void aplicaModo();
    void mostraTotaisUF();
    void posicionaRotulos();

    // Grid events.
    bool checaCelula(const QString& texto, QWidget* saindoPara, bool gradeUF);
    bool checaLinha(int linha, const QStringList& valores);
    bool gravaLinha(int linha, const QStringList& valores);
    void aposGravarLinha();
    bool gravaUF(int linha, const QStringList& valores);
    void aposGravarUF();
    // The amount cells of the current UF row as the grid shows them.
    std::vector<QString> textosUFMostrados() const;
    void regrasLinhaOperacoes(int linha, int coluna);
    void regrasLinhaUF(int linha, int coluna);
    // Cancelar and Fechar show whether a row is pending.
    void mostraPendencia();
    // An engine or table failure inside an event: reported, never let out of the event.
    void reportaFalha(const std::exception& e, const QString& acao);

    // Controls' events.
    void trocaLocal(int indice);
    bool recusaTrocaPendente();
    bool perguntaICMS();
    void cancela();
    void fecha();
    void ajustaColunasSaidas();

    const Lado& m_lado;
    bool m_digitacao = true;
    std::unique_ptr<ModoEdicao> m_modo;

    // Locality whose lines are loaded (LocalAtual, IndiceLocalAtual) and PrimeiraSelecao.
    QString m_localAtual;
    int m_indiceLocalAtual = -1;
    bool m_primeiraSelecao = true;
    // A stored line puts the cursor back on the first value column of the row arrived at.
    bool m_voltaPrimeiraColuna = false;
    bool m_voltaPrimeiraColunaUF = false;

    QGroupBox* m_fraInfoJOV = nullptr;
    QLineEdit* m_txtPeriodo = nullptr;
    QLineEdit* m_txtEmpresa = nullptr;
    QLineEdit* m_txtModo = nullptr;
    QLabel* m_lblConsolidada = nullptr;
    QComboBox* m_cmbLocal = nullptr;
    QGroupBox* m_fraGridMovimento = nullptr;
    QGroupBox* m_fraGridUF = nullptr;
    QWidget* m_faixaOperacoes = nullptr;
    QWidget* m_faixaUF = nullptr;
    // Labels over column groups: the widget and its first and last grid columns.
    struct Rotulo {
        QLabel* rotulo;
        UnboundGrid* grade;
        int primeira;
        int ultima;
    };
    std::vector<Rotulo> m_rotulos;
    QLabel* m_lblValores = nullptr;
    QLabel* m_lblVlContabil = nullptr;
    QLabel* m_lblBaseCalculo = nullptr;
    UnboundGrid* m_gradeOperacoes = nullptr;
    UnboundGrid* m_gradeUF = nullptr;
    QWidget* m_linhaTotais = nullptr;
    QLineEdit* m_txtTOTAL = nullptr;
    std::vector<QLineEdit*> m_totaisUF;
    QPushButton* m_cmdCancelar = nullptr;
    QPushButton* m_cmdFechar = nullptr;
    LigacoesQuadro13* m_quadro13 = nullptr;
};

}  // namespace jov
