#pragma once
// The pending-items window: runs the verification of the open declaration when it is
// activated, shows one row per group as the groups finish (ok or error picture), and writes
// and shows the error logs. It only reports; nothing is refused here.

#include <QDialog>
#include <QPointer>
#include <array>

#include "VerificaPendencias.h"
#include "declaration/CatalogoPendencias.h"

class QLabel;
class QToolButton;
class QFrame;

namespace jov {

class JOV_CheckList : public QDialog {
    Q_OBJECT
  public:
    // The window, created when it does not exist yet; modeless, owned by the main window.
    static JOV_CheckList& Instancia();
    static JOV_CheckList* Existente();

    // Runs every group on the working declaration unless a log was shown from the window or a
    // run is under way.
    void Ativa();

    // True once a log was shown: activations no longer run the groups.
    bool TelaAberta = false;

    const pendencias::ResultadoVerificacao& Resultado() const { return resultado_; }

    QFrame* fraToolbar;
    QToolButton* cmdListarErros;
    QToolButton* cmdFechar;
    QLabel* lblMensagem;
    QFrame* fraCheckList;
    std::array<QToolButton*, pendencias::kGrupos> cmdStatus;
    std::array<QLabel*, pendencias::kGrupos> lblCheck;

  protected:
    bool event(QEvent* e) override;

  private:
    explicit JOV_CheckList(QWidget* parent);
    void MostraLinha(int grupo, const pendencias::ResultadoGrupo& r);
    void cmdStatus_Click(int grupo);
    void cmdListarErros_Click();
    void MostraLog(const QString& nome, const QByteArray& conteudo);

    pendencias::ResultadoVerificacao resultado_;
    bool verificando_ = false;

    static QPointer<JOV_CheckList>& Unica();
};

}  // namespace jov
