#pragma once
// The window "Gerar Arquivo": the responsible person's CPF, the reference month, the
// declarations of both ticked in a grid, and the destination folder; its button starts the
// generation run.

#include <QDialog>
#include <functional>
#include <vector>

#include "GeracaoDisco.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace jov {

class UnboundGrid;

class JOV_GerarDisco : public QDialog {
    Q_OBJECT
  public:
    // The folder picker: caption and starting folder in, the folder chosen out.
    using SeletorPasta = std::function<QString(const QString& titulo, const QString& pasta)>;

    explicit JOV_GerarDisco(QWidget* parent = nullptr);
    ~JOV_GerarDisco() override;

    static QString CPF_Formatado(const QString& cpf);
    static QString CPF_Desformatado(const QString& cpf);

    void PreencheComboCPF();
    void PreencheComboMesAno();
    // Replaces the rows by the declarations of the chosen CPF and month, every one marked or
    // every one not.
    void PopularVet_GridGera(bool marcadas);
    // A cell of row 1 to QtdLinhasGera by grid column; empty otherwise.
    QString ValorCelulaGrid(int linha, int coluna) const;

    void cmbCPF_Click();
    void cmbMesAno_Click();
    void cmdGerarDisco_Click();

    const std::vector<entrega::LinhaGera>& VetGridGera() const { return vetGridGera_; }
    int QtdLinhasGera() const { return static_cast<int>(vetGridGera_.size()); }
    const entrega::ResultadoGeracao& UltimaGeracao() const { return ultima_; }

    void setSeletorPasta(SeletorPasta seletor) { seletor_ = std::move(seletor); }
    void setServicos(entrega::ServicosGeracao servicos) { servicos_ = std::move(servicos); }

    QToolButton* cmdGerarDisco;
    QToolButton* cmdFechar;
    QComboBox* cmbCPF;
    QComboBox* cmbMesAno;
    QLabel* lbl_Arquivo;
    QPushButton* cmd_Arquivo;
    QPushButton* cmdMarcar;
    QPushButton* cmdDesmarcar;
    UnboundGrid* tdgGerarDisco;

  private:
    bool GravaLinhaGrid(int linha, const QStringList& valores);
    void Recarrega(bool marcadas);

    std::vector<entrega::LinhaGera> vetGridGera_;
    SeletorPasta seletor_;
    entrega::ServicosGeracao servicos_;
    entrega::ResultadoGeracao ultima_;
};

}  // namespace jov
