#include "JOV_Analisador.h"

#include <QFileDialog>
#include <QLabel>

#include "ExecucaoAnalisador.h"
#include "core/janelas/EscolhaDeclaracao.h"

namespace jov {

JOV_Analisador::JOV_Analisador(QWidget* parent)
    : JanelaArquivo(QStringLiteral("Analisador"),
                    QStringLiteral("Confirmar análise das informações para unidade selecionada"),
                    QString(), &JOV_Analisador::ConfiguraDialogo, parent) {
    // Placed at 15 and 1125 twips.
    move(1, 75);
    // Every pick starts again in the default folder, not on the file picked last.
    seletor = [this] { return entrega::PerguntaDeclaracao(this); };
}

void JOV_Analisador::ConfiguraDialogo(QFileDialog& dialogo) {
    entrega::ConfiguraDialogoDeclaracao(dialogo);
}

void JOV_Analisador::EscolheArquivo(const QString& escolhido) {
    entrega::MostraEscolha(escolhido, lbl_Arquivo);
}

void JOV_Analisador::Confirmar() {
    if (analisador::ExecutaAnalisador(lbl_Arquivo->text())) accept();
}

}  // namespace jov
