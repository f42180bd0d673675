#pragma once
// The supplementary schedule (CS-JOV) of the working declaration: one grid per side with a row
// per home-state municipality, whose three amounts are changed or emptied in place; rows are
// added through JOV_CadMunicipioCSJOV and deleted here; each side is compared with its quadros
// in a consistency view. The two grids are one piece of code with the side as data.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "LinhasCSJOV.h"
#include "Velmor.h"
#include "core/grid/GridHandlers.h"
#include "declaration/LadoOperacoes.h"

class QPushButton;
class QToolButton;

namespace jov {

class BotoesQuadro;
class CabecalhoQuadro;
class UnboundGrid;

class JOV_CSJOV : public QWidget {
    Q_OBJECT
  public:
    static inline const QString kExcluir =
        QStringLiteral("Esta operação irá eliminar o municipio selecionado. Confirma?");

    explicit JOV_CSJOV(QWidget* parent = nullptr);
    ~JOV_CSJOV() override;

    // The window's load: caption, header, table, both sides. A table that cannot be opened
    // throws; the window is then not to be shown.
    void Carrega();

    // Rebuild one side's rows from the table and show them again (after an insertion or a
    // deletion).
    void Popularvet_GridEnt() { Popula(*lados_[0]); }
    void Popularvet_GridSaida() { Popula(*lados_[1]); }

    // The cursor on the registration's jov_anexo, open from load to unload.
    velmor::Velmor& vlmEntradas() { return *vlmEntradas_; }

    CabecalhoQuadro* fraSelecao() const { return cabecalho_; }
    UnboundGrid* tdgEntrada() const { return lados_[0]->grade; }
    UnboundGrid* tdgSaida() const { return lados_[1]->grade; }
    QToolButton* cmdNovo() const { return cmdNovo_; }
    QToolButton* cmdExcluir() const { return cmdExcluir_; }
    QToolButton* cmdConfirmar() const;
    QToolButton* cmdCancelar() const;
    QToolButton* cmdFechar() const;
    QPushButton* cmdConsValEnt() const { return lados_[0]->consistencia; }
    QPushButton* cmdConsValSaida() const { return lados_[1]->consistencia; }
    // The rows of a side as the grid shows them (stored amounts).
    const std::vector<csjov::LinhaCSJOV>& VetGridEnt() const { return lados_[0]->linhas; }
    const std::vector<csjov::LinhaCSJOV>& VetGridSaida() const { return lados_[1]->linhas; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // What tells the two sides apart; everything else is the same code.
    struct Lado {
        TipoLado tipo;
        const char* codigo;        // cod_entrada_saida
        const char* grade;         // the grid's name
        const char* moldura;       // the frame's caption, UTF-8
        const char* colunaCodigo;  // the hidden code column's caption, UTF-8
        const char* botao;         // the consistency button's name
        const char* textoBotao;    // its caption, UTF-8
        // Leaving a cell for cmdCancelar skips the cell check.
        bool semChecagemAoCancelar;
    };
    struct GradeCSJOV {
        explicit GradeCSJOV(const Lado& l) : lado(l) {}
        const Lado& lado;
        std::vector<csjov::LinhaCSJOV> linhas;
        UnboundGrid* grade = nullptr;
        QPushButton* consistencia = nullptr;
    };

    void MontaTela();
    QWidget* MontaLado(GradeCSJOV& g);
    void Popula(GradeCSJOV& g);
    QString Codigo(const GradeCSJOV& g) const;
    // The grid events.
    QString Celula(GradeCSJOV& g, int linha, int coluna) const;
    bool ChecaCelula(GradeCSJOV& g, const CellEdit& e);
    bool AntesDeGravar(GradeCSJOV& g, int linha, const QStringList& valores);
    bool GravaLinha(GradeCSJOV& g, int linha, const QStringList& valores);
    void TravaMunicipio(GradeCSJOV& g, int linha, int coluna);
    // The deletion of a row's municipality, after its question; true when it was deleted.
    bool ExcluiMunicipio(GradeCSJOV& g, int linha);
    // The buttons.
    void Exclui();
    void Confirma();
    void Cancela();
    void Novo();
    void Consistencia(GradeCSJOV& g);
    // The pending state a refused row leaves: confirm and cancel on, new and close off, the
    // delete button as it was.
    void LinhaRecusada();
    // The clean state once neither grid holds a pending row.
    void AtualizaBotoes();

    std::unique_ptr<velmor::Velmor> vlmEntradas_;
    std::unique_ptr<csjov::IndiceMunicipios> indice_;
    std::array<std::unique_ptr<GradeCSJOV>, 2> lados_;
    CabecalhoQuadro* cabecalho_ = nullptr;
    BotoesQuadro* botoes_ = nullptr;
    QToolButton* cmdNovo_ = nullptr;
    QToolButton* cmdExcluir_ = nullptr;
};

}  // namespace jov
