#pragma once
// Every message box of the system goes through this one service, so that tests can record
// each request and answer it from a queue instead of blocking on a real dialog.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace jov {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString title;
    MsgIcon icon = MsgIcon::Warning;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    // A question whose Yes destroys data: No is the default button.
    bool defaultNo = false;
};

class MessageService {
  public:
    using Handler = std::function<MsgAnswer(const MessageRequest&)>;

    // The title of the boxes of the system unless they give another.
    static inline const QString kTitle = QStringLiteral("JOV");
    // The program's own title, shown by boxes for which no title is given.
    static inline const QString kProgramTitle = QStringLiteral("JOV_2012");

    static MsgAnswer Show(const MessageRequest& request);

    // A refusal or notice: warning icon, OK button, title "JOV" unless given.
    static void Aviso(const QString& text, const QString& title = kTitle);
    // An error box: error icon, OK button.
    static void Erro(const QString& text, const QString& title = kTitle);
    // A question with Yes and No: true for Yes.
    static bool Pergunta(const QString& text, const QString& title = kTitle,
                         MsgIcon icon = MsgIcon::Question);

    // A question whose Yes destroys data: No is the default button.
    static bool PerguntaDestrutiva(const QString& text, const QString& title = kTitle);

    // The handler in force: a real QMessageBox unless a test replaced it.
    static Handler Current();

  private:
    friend class ScopedMessageHandler;
    static Handler Swap(Handler handler);
};

// Replaces the handler for its lifetime and puts back the previous one.
class ScopedMessageHandler {
  public:
    explicit ScopedMessageHandler(MessageService::Handler handler);
    ~ScopedMessageHandler();
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

  private:
    MessageService::Handler previous_;
};

// The test seam: records every request and answers from a queue. With the queue empty it
// answers the first button of the box (OK or Yes).
class ScopedMessageRecorder {
  public:
    ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

    void Queue(MsgAnswer answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& Requests() const { return requests_; }
    // The texts of all requests, in order.
    QStringList Texts() const;
    void Clear() { requests_.clear(); }

  private:
    MsgAnswer Answer(const MessageRequest& request);

    std::vector<MessageRequest> requests_;
    std::deque<MsgAnswer> answers_;
    ScopedMessageHandler scope_;
};

}  // namespace jov
