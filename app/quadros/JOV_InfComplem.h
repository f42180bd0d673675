#pragma once
// Quadro 21, complementary information: the ICMS credited on fixed assets and on material for
// use or consumption by rate (declarations with movement only), the number of employees and the
// kilowatt-hours consumed.

#include "JanelaQuadro.h"

namespace jov {

class JOV_InfComplem : public JanelaQuadro {
    Q_OBJECT
  public:
    static inline const QString kTelaVazia = QStringLiteral(
        "É necessário informar os dados desta tela, ainda que os valores sejam zero.");

    explicit JOV_InfComplem(QWidget* parent = nullptr);

  protected:
    void AposCarregar(bool achou) override;
    bool AntesDeGravar() override;

  private:
    // Whether the register says the working declaration has movement.
    static bool TemMovimento();

    bool primeiraCarga_ = true;
};

}  // namespace jov
