#pragma once
// Quadro 12, the stock statement: the initial and the final stock, each typed in a grid of the
// seven natures and a Total row, written row by row into jov_estoque as the grid commits it.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "EstoqueDeclaracao.h"
#include "Velmor.h"

class QPushButton;

namespace jov {

class BotoesQuadro;
class CabecalhoQuadro;
class UnboundGrid;

class JOV_Estoque : public QWidget {
    Q_OBJECT
  public:
    static inline const QString kTitulo = QStringLiteral("Demonstrativo de Estoque (Quadro 12)");
    static inline const QString kMensagemFevereiro =
        QStringLiteral("Deve ser informado o estoque inicial e final do exercício anterior");
    static inline const QString kMensagemOutrosMeses = QStringLiteral(
        "Deve ser informado o estoque referente ao início do exercício e final do mês de "
        "referência desta JOV");

    explicit JOV_Estoque(QWidget* parent = nullptr);
    ~JOV_Estoque() override;

    // The window's load: table, header, the load message of the declaration's month, both
    // stocks. A table that cannot be opened throws; the window is then not to be shown.
    void Carrega();

    CabecalhoQuadro* fraSelecao() const { return cabecalho_; }
    BotoesQuadro* Botoes() const { return botoes_; }
    UnboundGrid* tdgEstInicial() const { return estoques_[0]->grade; }
    UnboundGrid* tdgEstFinal() const { return estoques_[1]->grade; }
    QPushButton* cmdZerarEstInicial() const { return estoques_[0]->zerar; }
    QPushButton* cmdZerarEstFinal() const { return estoques_[1]->zerar; }
    bool EstoqueInicialInformado() const { return estoques_[0]->estoque.Informado(); }
    bool EstoqueFinalInformado() const { return estoques_[1]->estoque.Informado(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // What tells the two stocks apart; everything else is the same code.
    struct Lado {
        const char* tipo;   // "I" or "F"
        const char* nome;   // "Inicial" or "Final"
        const char* grade;  // the grid's name
        const char* botao;  // the zero button's name
    };
    struct GradeEstoque {
        explicit GradeEstoque(const Lado& l) : lado(l), estoque(QString::fromLatin1(l.tipo)) {}
        const Lado& lado;
        quadros::EstoqueDeclaracao estoque;
        UnboundGrid* grade = nullptr;
        QPushButton* zerar = nullptr;
    };

    void MontaTela();
    QWidget* MontaEstoque(GradeEstoque& g);
    bool ChecaCelula(GradeEstoque& g, const QString& texto);
    bool GravaEstoque(GradeEstoque& g, int linha);
    void MantemCursor(GradeEstoque& g, int linha, int coluna);
    void Zera(GradeEstoque& g);
    void Confirma();
    void Cancela();
    // The clean state once neither grid holds a pending row.
    void AtualizaBotoes();

    std::unique_ptr<velmor::Velmor> vlmEstoque_;
    std::array<std::unique_ptr<GradeEstoque>, 2> estoques_;
    CabecalhoQuadro* cabecalho_ = nullptr;
    BotoesQuadro* botoes_ = nullptr;
};

}  // namespace jov
