#pragma once
// The about window: the system's name and version, the emblem, and the six lines naming the
// government, the tax authority and the developers (settings of the settings file).

#include <QDialog>

class QLabel;
class QPushButton;

namespace jov {

class JOV_Sobre : public QDialog {
    Q_OBJECT
  public:
    // The one instance, owned by the main window.
    static JOV_Sobre& Instance();

    QLabel* lblSistema() const { return lblSistema_; }
    // The six lines, in order.
    QList<QLabel*> Linhas() const { return linhas_; }
    QPushButton* cmdOk() const { return cmdOk_; }

  private:
    explicit JOV_Sobre(QWidget* dono);

    QLabel* lblSistema_;
    QList<QLabel*> linhas_;
    QPushButton* cmdOk_;
};

}  // namespace jov
