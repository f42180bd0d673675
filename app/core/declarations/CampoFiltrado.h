#pragma once
// A text box whose typed characters pass a key filter, whichever way they arrive: typed one by
// one or pasted (a pasted text keeps the characters the filter lets through, each judged
// against the text as it stands), up to the field's length. Text that the window sets itself is not
// filtered.

#include <QLineEdit>
#include <QValidator>

#include "RegrasQuadro01.h"

namespace jov {

class FiltroDigitacao : public QValidator {
  public:
    FiltroDigitacao(quadro01::FiltroTecla filtro, int limite, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // The text the window is about to set: passes as it is.
    void Aceita(const QString& texto) const { anterior_ = texto; }

  private:
    quadro01::FiltroTecla filtro_;
    int limite_;
    mutable QString anterior_;
};

class CampoFiltrado : public QLineEdit {
    Q_OBJECT
  public:
    CampoFiltrado(quadro01::FiltroTecla filtro, int limite, QWidget* parent = nullptr);

    // Sets the text as the window's own change (no key filter, not a user edit).
    void Define(const QString& texto);

  private:
    FiltroDigitacao* filtro_;
};

}  // namespace jov
