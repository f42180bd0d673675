#pragma once
// What the backup and the restore windows share: the destination or source folder with its
// picker, the two modes and the grid of the selection list, and the confirm and exit buttons.
// Each window adds how its list is filled and what its confirm does.

#include <QDialog>
#include <functional>

#include "SelecaoBackup.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace jov {

class UnboundGrid;

class JanelaSelecaoBackup : public QDialog {
    Q_OBJECT
  public:
    // The folder picker: caption and starting folder in, the folder chosen out (empty: none).
    // DirUtil::SelecionaPasta unless a test puts its own.
    using SeletorPasta = std::function<QString(const QString& titulo, const QString& pasta)>;

    ~JanelaSelecaoBackup() override;

    // The mark (column 0) or the name (column 1) of row 1 to the row count; nothing otherwise.
    QString ValorCelula(int linha, int coluna) const;
    const BasBackup::ListaSelecao& Lista() const { return lista_; }
    BasBackup::Modo ModoAtual() const;

    void setSeletorPasta(SeletorPasta seletor) { seletor_ = std::move(seletor); }

    QToolButton* cmdConfirmar;
    QToolButton* cmdCancelar;
    QGroupBox* fraArquivo;
    QLabel* lbl_Arquivo;
    QPushButton* cmd_Arquivo;
    QRadioButton* OptCopiaTotal;
    QRadioButton* OptCopiaPorparte;
    UnboundGrid* tdgJOV;

  protected:
    JanelaSelecaoBackup(const QString& caption, const QString& dicaConfirmar,
                        const QString& tituloSeletor, QWidget* parent);

    // The list changed: the grid shows it again from its first row.
    void MostraLista(BasBackup::ListaSelecao lista);
    // Stores the mark being typed in the grid.
    void ConfirmaEdicao();

    virtual void Confirmar() = 0;
    // After the folder picker changed lbl_Arquivo.
    virtual void PastaEscolhida() {}

  private:
    void MostraPasta(const QString& pasta);
    void EscolhePasta();
    void MudaModo(BasBackup::Modo modo);

    BasBackup::ListaSelecao lista_;
    QString tituloSeletor_;
    SeletorPasta seletor_;
};

}  // namespace jov
