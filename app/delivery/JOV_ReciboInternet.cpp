/*
 * Implements the receipt window on top of JanelaArquivo. The constructor gives the base its
 * captions and ConfiguraDialogo. The chosen path is echoed into the label. Confirmar runs the
 * confirmation under a wait cursor and then opens the receipt report.
 */
#include "JOV_ReciboInternet.h"

#include <QFileDialog>
#include <QLabel>

#include "ConfirmacaoRecibo.h"
#include "DocumentoRecibo.h"
#include "core/documento/JOV_Documento.h"
#include "core/platform/AppFolder.h"
#include "core/platform/CursorEspera.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {

JOV_ReciboInternet::JOV_ReciboInternet(QWidget* parent)
    : JanelaArquivo(QStringLiteral("Recibo Internet"), QStringLiteral("Gerar Recibo"),
                    QStringLiteral("Unidade / Pasta onde o arquivo será lido"),
                    &JOV_ReciboInternet::ConfiguraDialogo, parent) {}

void JOV_ReciboInternet::ConfiguraDialogo(QFileDialog& dialogo) {
    dialogo.setWindowTitle(QStringLiteral("Selecione o arquivo com extensão rec para Análise!"));
    dialogo.setDirectory(Compartilhado().PastaPadrao);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setNameFilter(QStringLiteral("Text (*.rec)"));
}

void JOV_ReciboInternet::EscolheArquivo(const QString& escolhido) {
    lbl_Arquivo->setText(escolhido);
}

void JOV_ReciboInternet::Confirmar() {
    CursorEspera espera;
    // When ConfirmaRecibo returns false, the method stops here: the document folder is left as it
    // was and no report is shown.
    if (!entrega::ConfirmaRecibo(ArquivoEscolhido())) return;
    espera.Restaura();
    // PastaDocumento is set to the app's document folder, with a trailing slash, before
    // MostraDocumento runs.
    Compartilhado().PastaDocumento = AppFolder::Doc() + QLatin1Char('/');
    JOV_Documento::MostraDocumento(entrega::kNomeRecibo, true, FormaDocumento::Relatorio);
}

}  // namespace jov
