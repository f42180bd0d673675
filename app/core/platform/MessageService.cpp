/*
 * Routes every message box through one replaceable handler: Show calls the handler installed, by
 * default ShowDialog, which runs a modal QMessageBox with Portuguese button texts. Aviso, Erro,
 * Pergunta and PerguntaDestrutiva only fill a MessageRequest for Show. ScopedMessageHandler swaps
 * a handler in while it lives, and ScopedMessageRecorder uses one to log requests and answer them
 * from a queue.
 */
#include "MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace jov {
namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Any result other than Yes, No or Cancel, Ok included, maps to MsgAnswer::Ok.
MsgAnswer FromQt(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            return MsgAnswer::Ok;
    }
}

MsgAnswer ShowDialog(const MessageRequest& request) {
    // An empty request title falls back to kProgramTitle, not kTitle; the box is parented to the
    // active window, if there is one.
    QMessageBox box(ToQt(request.icon),
                    request.title.isEmpty() ? MessageService::kProgramTitle : request.title,
                    request.text, ToQt(request.buttons), QApplication::activeWindow());
    // The system speaks Portuguese whatever translations the machine has installed.
    const std::pair<QMessageBox::StandardButton, const char*> textos[] = {
        {QMessageBox::Yes, "&Sim"},
        {QMessageBox::No, "&Não"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Cancelar"}};
    // Only the buttons the box holds are renamed; box.button gives null for the rest.
    for (const auto& [botao, texto] : textos)
        if (QAbstractButton* b = box.button(botao)) b->setText(QString::fromUtf8(texto));
    if (request.defaultNo) box.setDefaultButton(QMessageBox::No);
    // With no window manager (a bare virtual display, some remote sessions) nothing gives the
    // focus back when the box closes, and keys would reach a window whose fields get no focus
    // events: the window that was active takes the focus back itself.
    const QPointer<QWidget> ativa = QApplication::activeWindow();
    const int resposta = box.exec();
    // The QPointer becomes null if that window was deleted while the box was open, so it is
    // checked before use.
    if (ativa && ativa->isVisible()) ativa->activateWindow();
    return FromQt(resposta);
}

MessageService::Handler& Installed() {
    // Function-local static: the single handler slot shared by Show, Current and Swap, set to
    // ShowDialog on first use.
    static MessageService::Handler handler = ShowDialog;
    return handler;
}

// Ok and OkCancel answer Ok; YesNo and YesNoCancel answer Yes.
MsgAnswer FirstButton(MsgButtons buttons) {
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok
                                                                        : MsgAnswer::Yes;
}

}  // namespace

MsgAnswer MessageService::Show(const MessageRequest& request) {
    return Installed()(request);
}

void MessageService::Aviso(const QString& text, const QString& title) {
    Show({title, MsgIcon::Warning, text, MsgButtons::Ok});
}

void MessageService::Erro(const QString& text, const QString& title) {
    Show({title, MsgIcon::Critical, text, MsgButtons::Ok});
}

bool MessageService::Pergunta(const QString& text, const QString& title, MsgIcon icon) {
    return Show({title, icon, text, MsgButtons::YesNo}) == MsgAnswer::Yes;
}

bool MessageService::PerguntaDestrutiva(const QString& text, const QString& title) {
    MessageRequest pergunta{title, MsgIcon::Question, text, MsgButtons::YesNo};
    pergunta.defaultNo = true;
    return Show(pergunta) == MsgAnswer::Yes;
}

MessageService::Handler MessageService::Current() {
    return Installed();
}

MessageService::Handler MessageService::Swap(Handler handler) {
    // After the swap, handler holds the one that was installed, which the caller keeps to restore
    // it later.
    std::swap(Installed(), handler);
    return handler;
}

ScopedMessageHandler::ScopedMessageHandler(MessageService::Handler handler)
    : previous_(MessageService::Swap(std::move(handler))) {}

// Puts back the handler in force at construction, so nested scopes have to end in the reverse
// order of their creation.
ScopedMessageHandler::~ScopedMessageHandler() {
    MessageService::Swap(std::move(previous_));
}

// scope_ is declared last, so it installs the recorder after requests_ and answers_ exist and
// removes it before they are destroyed.
ScopedMessageRecorder::ScopedMessageRecorder()
    : scope_([this](const MessageRequest& r) { return Answer(r); }) {}

// Each request is recorded before it is answered; queued answers are used in order, one per
// request.
MsgAnswer ScopedMessageRecorder::Answer(const MessageRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return FirstButton(request.buttons);
    const MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QStringList ScopedMessageRecorder::Texts() const {
    QStringList texts;
    for (const auto& r : requests_) texts << r.text;
    return texts;
}

}  // namespace jov
