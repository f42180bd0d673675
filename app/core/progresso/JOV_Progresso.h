#pragma once
// The progress runner: a small window that runs one long job of another subsystem while the
// job itself advances the bar. The caller sets PASSOS first, then the caption, then nom_pai,
// and shows the window (modally when it needs the job done before it goes on); the window runs
// the job as soon as it is shown and closes itself when the job is over.

#include <QDialog>
#include <QPointer>

#include "BarraProgresso.h"

namespace jov {

// Settings key of the web address of the tax authority's delivery service.
inline const QString kEnderecoEntrega = QStringLiteral("endereco_entrega");

// How to send the delivery file and get its receipt, with the delivery web address: the tail of
// every message that announces a file ready to be delivered.
QString InstrucoesEntrega();

class JOV_Progresso : public QDialog {
    Q_OBJECT
  public:
    // The runner, created when it does not exist yet.
    static JOV_Progresso& Instancia();
    // The runner while it exists, else nullptr.
    static JOV_Progresso* Existente();

    // A step of the running job: adds iBarSize to the bar's width and repaints the runner.
    // Without a runner (a job run on its own) nothing happens.
    static void AvancaBarra();

    // Sets the steps, the caption and the job name in the callers' order and shows the runner.
    static void Executa(qint16 passos, const QString& legenda, const QString& nomPai, bool modal);

    qint16 PASSOS = 1;    // the number of steps, set before anything else
    QString nom_pai;      // the job name
    qint16 iBarSize = 0;  // the width of one step in twips, fixed when the runner loads
    BarraProgresso* shpProgresso;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    explicit JOV_Progresso(QWidget* parent);
    void Carrega();
    void Ativa();
    void ExecutaTarefa();

    bool carregado_ = false;
    bool ativado_ = false;

    static QPointer<JOV_Progresso>& Unica();
};

}  // namespace jov
