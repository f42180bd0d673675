#pragma once
// While the keyboard is in one of the main window's child windows, that window's own mnemonics
// (Alt and the underlined letter of a button or a label) win over the menu bar's: Alt+F in the
// entries window presses its "&Fechar" instead of opening "&Ferramentas". A letter the child
// window does not use still opens the menu.

#include <QObject>

class QKeyEvent;
class QMdiArea;
class QWidget;

namespace jov {

class MnemonicosFilhas : public QObject {
  public:
    // Watches the program's keys for as long as the area lives.
    explicit MnemonicosFilhas(QMdiArea* area);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The control of the focused child window whose mnemonic is the key; nullptr when none.
    QWidget* Alvo(const QKeyEvent* tecla) const;

    QMdiArea* area_;
};

}  // namespace jov
