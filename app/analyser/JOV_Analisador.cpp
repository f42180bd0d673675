#include "JOV_Analisador.h"

#include <QFileDialog>
#include <QLabel>

#include "ExecucaoAnalisador.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {

JOV_Analisador::JOV_Analisador(QWidget* parent)
    : JanelaArquivo(QStringLiteral("Analisador"),
                    QStringLiteral("Confirmar análise das informações para unidade selecionada"),
                    QString(), &JOV_Analisador::ConfiguraDialogo, parent) {
    move(1, 75);
}

void JOV_Analisador::ConfiguraDialogo(QFileDialog& dialogo) {
    dialogo.setWindowTitle(QStringLiteral("Selecione o arquivo ajov.txt para Análise!"));
    dialogo.setDirectory(Compartilhado().PastaPadrao);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    // The pattern in the last parentheses is "*" and is hidden: the user sees "Text (*.txt)"
    // and every file, JOV_ZT.env included.
    dialogo.setOption(QFileDialog::HideNameFilterDetails, true);
    dialogo.setNameFilter(QStringLiteral("Text (*.txt) (*)"));
}

void JOV_Analisador::EscolheArquivo(const QString& escolhido) {
    if (analisador::NomeAceito(escolhido)) {
        lbl_Arquivo->setText(escolhido);
    } else {
        MessageService::Show({QStringLiteral("Arquivo Inválido!"), MsgIcon::Warning,
                              QStringLiteral("Arquivo Inválido! O nome do arquivo selecionado deve "
                                             "ser ajov.txt ou JOV_ZT.ENV!"),
                              MsgButtons::Ok});
        lbl_Arquivo->clear();
    }
}

void JOV_Analisador::Confirmar() {
    if (analisador::ExecutaAnalisador(lbl_Arquivo->text())) accept();
}

}  // namespace jov
