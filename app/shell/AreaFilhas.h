#pragma once
// The main window's child-window area, with the emblem centred on its background, and the
// arrangements of the "&Janela" menu.

#include <QMdiArea>
#include <QPixmap>

namespace jov {

class AreaFilhas : public QMdiArea {
  public:
    explicit AreaFilhas(QWidget* parent = nullptr);

    // The child windows that are not minimised side by side, each the area's full height and
    // never narrower than its fields need (the area scrolls to the ones past its edge).
    void LadoALado();
    // The minimised child windows in a row along the bottom edge.
    void OrganizaIcones();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap brasao_;
};

}  // namespace jov
