/*
 * Checks ScopedMessageRecorder, which takes the place of real dialogs in tests. While it lives, it
 * keeps each request that MessageService gets and answers questions from a queue filled by Queue.
 * A recorder made inside another one takes the requests only until it ends.
 */
#include <gtest/gtest.h>

#include "core/platform/MessageService.h"

namespace jov {
namespace {

TEST(MessageService, RecorderRecordsEveryRequestAndAnswersFromItsQueue) {
    ScopedMessageRecorder recorder;
    recorder.Queue(MsgAnswer::No);
    // The queued No is used by this first question, which is why it returns false.
    EXPECT_FALSE(MessageService::Pergunta(QStringLiteral("Deseja finalizar a aplicação?")));
    // Queue empty: the first button answers.
    EXPECT_TRUE(MessageService::Pergunta(QStringLiteral("Confirma?")));
    MessageService::Aviso(QStringLiteral("Favor confirmar/cancelar informações pendentes."));
    // Erro takes its own title, while Aviso and Pergunta get "JOV".
    MessageService::Erro(QStringLiteral("ERRO SF07"), QStringLiteral("JOV - SELFCHECK"));

    // Four requests are recorded: both questions count, even though only the first had a queued
    // answer.
    ASSERT_EQ(recorder.Requests().size(), 4u);
    const auto& r = recorder.Requests();
    EXPECT_EQ(r[0].title, QStringLiteral("JOV"));
    EXPECT_EQ(r[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(r[2].icon, MsgIcon::Warning);
    EXPECT_EQ(r[2].buttons, MsgButtons::Ok);
    EXPECT_EQ(r[2].title, QStringLiteral("JOV"));
    EXPECT_EQ(r[3].icon, MsgIcon::Critical);
    EXPECT_EQ(r[3].title, QStringLiteral("JOV - SELFCHECK"));
    EXPECT_EQ(recorder.Texts().at(1), QStringLiteral("Confirma?"));
}

TEST(MessageService, NestedRecordersEachSeeOnlyTheirOwnRequests) {
    ScopedMessageRecorder outer;
    {
        ScopedMessageRecorder inner;
        inner.Queue(MsgAnswer::Cancel);
        // The queued Cancel is returned even though the request offers OkCancel.
        EXPECT_EQ(MessageService::Show({"T", MsgIcon::None, "inner", MsgButtons::OkCancel}),
                  MsgAnswer::Cancel);
        EXPECT_EQ(inner.Requests().size(), 1u);
    }
    // Once the inner recorder is gone, requests reach the outer one again, and the outer one never
    // saw the inner request.
    MessageService::Aviso("outer");
    ASSERT_EQ(outer.Requests().size(), 1u);
    EXPECT_EQ(outer.Requests()[0].text, QStringLiteral("outer"));
}

}  // namespace
}  // namespace jov
