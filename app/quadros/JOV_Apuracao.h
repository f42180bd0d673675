#pragma once
// Quadro 14, the tax calculation: debits and credits typed, their totals, the balance, the
// deductions and the tax to pay computed as the user leaves each box.

#include <optional>

#include "JanelaQuadro.h"
#include "declaration/CalculoApuracao.h"

namespace jov {

class JOV_Apuracao : public JanelaQuadro {
    Q_OBJECT
  public:
    static inline const QString kDeducaoAcima =
        QStringLiteral("O valor da Dedução não pode ser superior ao valor do débito");

    explicit JOV_Apuracao(QWidget* parent = nullptr);

    // Loads the declaration's record and computes the figures again.
    void CarregaDadosApuracao() { Carregar_Dados(); }

  protected:
    void AposCarregar(bool achou) override;
    void AposChecar(QLineEdit* caixa) override;
    void AposGravar() override;

  private:
    // Applies the calculation to the boxes; the stored deductions while a record loads.
    apuracao::ResultadoApuracao Recalcula(const std::optional<QString>& deducaoGravada,
                                          bool soImposto = false);
    void AvisaDeducao();

    bool primeiraCarga_ = true;
    // The deductions last warned about: leaving the box again with the same entry does not
    // warn again.
    QString deducaoAvisada_;
};

}  // namespace jov
