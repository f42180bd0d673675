/*
 * Finds and shows the help. PaginaAjuda tries the context's topic page, then the contents page,
 * and returns the first that is a file: context 12 gives topico12.html, or index.html if that is
 * missing. JanelaAjuda::Abre shows that page in its window's browser and brings the window
 * forward.
 */
#include "JanelaAjuda.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/platform/AppFolder.h"

namespace jov {

QString PastaAjuda() {
    return AppFolder::Resolve(QStringLiteral("help"));
}

QString PaginaAjuda(const QString& pasta, int contexto) {
    for (const QString& nome :
         {QStringLiteral("topico%1.html").arg(contexto), QStringLiteral("index.html")}) {
        const QString caminho = AppFolder::ResolveUnder(pasta, nome);
        if (QFileInfo(caminho).isFile()) return caminho;
    }
    return {};
}

// Qt::Window makes this a separate top-level window, which its owner still deletes.
JanelaAjuda::JanelaAjuda(QWidget* dono)
    : QWidget(dono, Qt::Window), navegador_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("JanelaAjuda"));
    setWindowTitle(QStringLiteral("Ajuda do Sistema JOV"));
    navegador_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navegador_);
    resize(720, 560);
}

bool JanelaAjuda::Abre(const QString& pasta, int contexto) {
    const QString pagina = PaginaAjuda(pasta, contexto);
    if (pagina.isEmpty()) return false;
    navegador_->setSource(QUrl::fromLocalFile(pagina));
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace jov
