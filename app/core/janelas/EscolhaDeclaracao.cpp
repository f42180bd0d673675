/*
 * Sets up and runs the declaration file dialog, then checks the picked name. MostraEscolha puts an
 * accepted path in the label, or warns and clears the label.
 */
#include "EscolhaDeclaracao.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

#include "core/platform/DialogoArquivo.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov::entrega {

void ConfiguraDialogoDeclaracao(QFileDialog& dialogo) {
    dialogo.setWindowTitle(QStringLiteral("Selecione o arquivo ajov.txt para Análise!"));
    dialogo.setDirectory(Compartilhado().PastaPadrao);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    // The pattern in the last parentheses is "*" and is hidden: the user sees "Text (*.txt)"
    // and every file, JOV_ZT.env included.
    dialogo.setOption(QFileDialog::HideNameFilterDetails, true);
    dialogo.setNameFilter(QStringLiteral("Text (*.txt) (*)"));
}

QString PerguntaDeclaracao(QWidget* pai) {
    DialogoArquivo dialogo(pai);
    ConfiguraDialogoDeclaracao(dialogo);
    // An accepted dialog with no selection is treated like a cancel and returns an empty path.
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
               ? dialogo.selectedFiles().first()
               : QString();
}

bool NomeDeclaracaoAceito(const QString& arquivo) {
    const QString nome = QFileInfo(arquivo).fileName().toUpper();
    // Only the file name is compared, upper-cased, so the folder plays no part and "Ajov.Txt"
    // passes.
    return nome == QLatin1String("AJOV.TXT") || nome == QLatin1String("JOV_ZT.ENV");
}

void MostraEscolha(const QString& escolhido, QLabel* rotulo) {
    // A pick of only blanks counts as cancelled and leaves the label as it was.
    if (escolhido.trimmed().isEmpty()) return;
    if (NomeDeclaracaoAceito(escolhido)) {
        rotulo->setText(escolhido);
        return;
    }
    MessageService::Show({QStringLiteral("Arquivo Inválido!"), MsgIcon::Warning,
                          QStringLiteral("Arquivo Inválido! O nome do arquivo selecionado deve "
                                         "ser ajov.txt ou JOV_ZT.ENV!"),
                          MsgButtons::Ok});
    // After a refusal, the earlier accepted path is also gone from the label.
    rotulo->clear();
}

}  // namespace jov::entrega
