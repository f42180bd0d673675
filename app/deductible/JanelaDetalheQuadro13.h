#pragma once
// The Outras detail windows of Quadro 13: the "Outras" line of one locality of the entries or
// the exits split into its numbered items, three amount boxes per item. The twins are one
// window with the side as data; JOV_Quadro13EntradasOutras and JOV_Quadro13SaidasOutras name
// them. The window takes its locality from the caller's combo when it loads and shows the
// items stored for it.

#include <QDialog>
#include <vector>

#include "CaixaValor.h"
#include "ChamadorQuadro13.h"
#include "ConfereDetalhe.h"
#include "DetalheQuadro13.h"
#include "declaration/CatalogoQuadro13.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace jov::quadro13 {

class JanelaDetalheQuadro13 : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kTwipsPorPixel = 13;
    // The window's size in pixels for a side and kind of locality, and the height of its items
    // frame.
    struct Tamanho {
        int altura;
        int alturaFrame;
    };
    static Tamanho TamanhoDe(TipoLado lado, bool exterior);

    JanelaDetalheQuadro13(TipoLado lado, const ChamadorQuadro13& chamador,
                          QWidget* parent = nullptr);

    // The window's load: the locality of the caller's combo chooses the layout, the frame's
    // caption and the labels, then the stored items fill the boxes; the window opens clean.
    // False when the items could not be read (reported); the window is not to be shown.
    bool Carrega();

    TipoLado Lado() const { return lado_; }
    const ChamadorQuadro13& Chamador() const { return chamador_; }
    // The locality's code in the detail table; empty while none is chosen.
    const QString& CodLocalidade() const { return codLocalidade_; }
    // The items of the locality's layout (0 while none is chosen).
    int ItensVisiveis() const { return itensVisiveis_; }

    // Boxes and labels of item n (from 1).
    CaixaValor* txtBaseCalcItem(int n) const { return linhas_.at(size_t(n - 1)).base; }
    CaixaValor* txtIsentasntribItem(int n) const { return linhas_.at(size_t(n - 1)).isentas; }
    CaixaValor* txtOutrasItem(int n) const { return linhas_.at(size_t(n - 1)).outras; }
    QLabel* lblItem(int n) const { return linhas_.at(size_t(n - 1)).rotulo; }
    // What every box holds, item n at n - 1, for the store and the consistency view.
    ItensDetalhe Caixas() const;

    QGroupBox* Frame2() const { return frame2_; }
    QPushButton* cmdConfirmar() const { return cmdConfirmar_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }
    QPushButton* cmdConsistencia() const { return cmdConsistencia_; }
    QPushButton* cmdExceto() const { return cmdExceto_; }
    QLabel* lblBaseCalc() const { return lblBaseCalc_; }
    QLabel* lblIsentasntrib() const { return lblIsentasntrib_; }
    QLabel* lblOutras() const { return lblOutras_; }

    // The confirm's store of the boxes under the locality of the caller's combo as it reads
    // now, then the side's totals (DetalheQuadro13.h); false for an unknown mode or no locality.
    bool GravaDetalhes();

    // The Click of cmdConfirmar: the boxes checked against the caller's Outras line, then, when
    // they agree, the store and the window closed.
    void Confirma();

    // Whether an amount may be stored: one above 9.999.999.999,99 is refused with its message.
    bool ChecaValor(const Amount& valor);

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    struct LinhaItem {
        QLabel* rotulo;
        CaixaValor* base;
        CaixaValor* isentas;
        CaixaValor* outras;
    };

    void Monta();
    void OcultaItens();
    void ExibeItens(int quantos);
    bool RecusaFecharPendente();
    void Cancela();
    void Exceto();
    CaixaValor* Caixa(ColunaDetalhe coluna, int item) const;

    TipoLado lado_;
    const ChamadorQuadro13& chamador_;
    QString codLocalidade_;
    int itensVisiveis_ = 0;
    std::vector<LinhaItem> linhas_;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QPushButton* cmdConfirmar_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
    QPushButton* cmdConsistencia_ = nullptr;
    QPushButton* cmdExceto_ = nullptr;
    QLabel* lblBaseCalc_ = nullptr;
    QLabel* lblIsentasntrib_ = nullptr;
    QLabel* lblOutras_ = nullptr;
};

class JOV_Quadro13EntradasOutras : public JanelaDetalheQuadro13 {
    Q_OBJECT
  public:
    explicit JOV_Quadro13EntradasOutras(const ChamadorQuadro13& chamador, QWidget* parent = nullptr)
        : JanelaDetalheQuadro13(TipoLado::Entradas, chamador, parent) {}
};

class JOV_Quadro13SaidasOutras : public JanelaDetalheQuadro13 {
    Q_OBJECT
  public:
    explicit JOV_Quadro13SaidasOutras(const ChamadorQuadro13& chamador, QWidget* parent = nullptr)
        : JanelaDetalheQuadro13(TipoLado::Saidas, chamador, parent) {}
};

}  // namespace jov::quadro13
