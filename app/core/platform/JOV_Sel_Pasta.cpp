#include "JOV_Sel_Pasta.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "MessageService.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov {
namespace {

const QString kTituloErroDrive = QStringLiteral("Erro no Drive!");

// The nearest folder of a path that exists; the home folder when none does.
QString PastaExistente(const QString& pasta) {
    QString atual = pasta.isEmpty() ? QDir::homePath() : QDir::cleanPath(pasta);
    while (!QFileInfo(atual).isDir()) {
        const QString acima = QFileInfo(atual).path();
        if (acima == atual) return QDir::homePath();
        atual = acima;
    }
    return QFileInfo(atual).absoluteFilePath();
}

}  // namespace

bool PastaAcessivel(const QString& pasta) {
    const QFileInfo info(pasta);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

JOV_Sel_Pasta::JOV_Sel_Pasta(QWidget* parent) : DialogoArquivo(parent) {
    setOption(QFileDialog::ShowDirsOnly, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLabelText(QFileDialog::Accept, QStringLiteral("&Fechar"));
    if (auto* botoes = findChild<QDialogButtonBox*>())
        if (QPushButton* cancelar = botoes->button(QDialogButtonBox::Cancel)) cancelar->hide();

    txt_nome_pasta = new QPlainTextEdit(this);
    txt_nome_pasta->setReadOnly(true);
    txt_nome_pasta->setMaximumHeight(txt_nome_pasta->fontMetrics().lineSpacing() * 3);
    if (auto* grade = qobject_cast<QGridLayout*>(layout()))
        grade->addWidget(txt_nome_pasta, grade->rowCount(), 0, 1, grade->columnCount());

    // Enter in the name box always ends here, also while the dialog's own button is disabled
    // for a name it does not know.
    if (auto* nome = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nome->installEventFilter(this);
    connect(this, &QFileDialog::directoryEntered, this, &JOV_Sel_Pasta::EntraPasta);
    // The back and forward buttons change the folder list without entering a folder: the text
    // box follows every change of the list, so that the folder shown is the folder returned.
    if (auto* modelo = findChild<QFileSystemModel*>())
        connect(modelo, &QFileSystemModel::rootPathChanged, this, [this](const QString& pasta) {
            if (PastaAcessivel(pasta)) MostraPasta(pasta);
        });
    connect(this, &QFileDialog::currentChanged, this, [this](const QString& caminho) {
        if (QFileInfo(caminho).isDir()) MostraPasta(caminho);
    });
    // Both "&Fechar" and closing the window give the folder shown.
    connect(this, &QDialog::finished, this,
            [this] { Compartilhado().PastaSelecionada = pastaMostrada_; });
}

void JOV_Sel_Pasta::Inicia(const QString& titulo, const QString& pasta) {
    const QString inicio = PastaExistente(pasta);
    setDirectory(inicio);
    setWindowTitle(titulo);
    MostraPasta(inicio);
}

bool JOV_Sel_Pasta::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return DialogoArquivo::eventFilter(objeto, evento);
}

void JOV_Sel_Pasta::accept() {
    auto* digitada = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString texto = digitada ? digitada->text().trimmed() : QString();
    if (!texto.isEmpty()) {
        // The dialog rewrites a typed path that names a folder it lists as that folder's name,
        // selected: the selection then holds the whole path.
        QString pasta = QDir::fromNativeSeparators(texto);
        if (QDir::isRelativePath(pasta)) {
            const QStringList escolhidas = selectedFiles();
            pasta = escolhidas.isEmpty() ? QDir(directory().absolutePath()).absoluteFilePath(pasta)
                                         : escolhidas.first();
        }
        pasta = QDir::cleanPath(pasta);
        if (!PastaAcessivel(pasta)) {
            MessageService::Aviso(QStringLiteral("Pasta não encontrada: <") +
                                  QDir::toNativeSeparators(pasta) + QStringLiteral(">."));
            digitada->selectAll();
            digitada->setFocus();
            return;
        }
        MostraPasta(pasta);
    }
    QDialog::accept();
}

void JOV_Sel_Pasta::MostraPasta(const QString& pasta) {
    pastaMostrada_ = QDir::cleanPath(pasta);
    txt_nome_pasta->setPlainText(QDir::toNativeSeparators(pastaMostrada_));
    Compartilhado().PastaSelecionada = pastaMostrada_;
}

void JOV_Sel_Pasta::EntraPasta(const QString& pasta) {
    // "Computador" in the side list is the list of drives, no folder: here that is the one root
    // of the file system, entered once the dialog has done with its own list.
    if (pasta.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { setDirectory(QDir::rootPath()); }, Qt::QueuedConnection);
        return;
    }
    if (PastaAcessivel(pasta)) {
        MostraPasta(pasta);
        return;
    }
    MessageService::Show({kTituloErroDrive, MsgIcon::Critical,
                          QStringLiteral("Não foi possível acessar o disco selecionado: <") +
                              QDir::toNativeSeparators(pasta) +
                              QStringLiteral(">.\nCertifique-se que o drive está preparado e "
                                             "tente novamente."),
                          MsgButtons::Ok});
    if (PastaAcessivel(pastaMostrada_)) {
        setDirectory(pastaMostrada_);
        return;
    }
    MessageService::Show({kTituloErroDrive, MsgIcon::Critical,
                          QStringLiteral("Problema com o disco! Contacte o suporte para "
                                         "averiguação!"),
                          MsgButtons::Ok});
    Inicia(windowTitle(), pastaMostrada_);
}

}  // namespace jov
