#pragma once
// What an Outras detail window reads of the entries or exits window that opens it: the text of
// its locality combo and the cells of its grid's current row, by data field.

#include <QString>

namespace jov::quadro13 {

class ChamadorQuadro13 {
  public:
    virtual ~ChamadorQuadro13() = default;

    // The text of cmbLocal; empty while no locality is chosen.
    virtual QString TextoLocal() const = 0;
    // A cell of the grid's current row by its data field ("val_outras", ...), as the grid shows
    // it; empty when empty.
    virtual QString Celula(const char* campo) const = 0;
};

}  // namespace jov::quadro13
