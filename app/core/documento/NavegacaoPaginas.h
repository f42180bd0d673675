#pragma once
// Page navigation of the viewer: the current page, the page label and which of the four
// buttons (first, previous, next, last) are enabled.

#include <QString>

namespace jov {

class NavegacaoPaginas {
  public:
    void Reinicia(int total);

    void Primeira();
    void Anterior();
    void Proxima();
    void Ultima();

    int Atual() const { return atual_; }
    int Total() const { return total_; }
    bool VoltaHabilitado() const { return volta_; }      // first and previous
    bool AvancaHabilitado() const { return avanca_; }    // next and last
    bool BotoesVisiveis() const { return total_ >= 2; }  // one page needs no navigation
    QString Rotulo() const;

  private:
    int atual_ = 1;
    int total_ = 0;
    bool volta_ = false;
    bool avanca_ = true;
};

}  // namespace jov
