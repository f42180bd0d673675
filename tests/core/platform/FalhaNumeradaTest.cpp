/*
 * Checks how a caught failure becomes the text the user sees. MensagemDaFalha turns each kind of
 * exception into "Erro N: text", with a number for each kind and either the exception's own text
 * or a fixed one. Protegido runs a callable, catches what it throws, and shows that text in one
 * critical box titled JOV.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "VelmorError.h"
#include "core/Amount.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/platform/Protegido.h"
#include "core/zip/ZipErro.h"

namespace jov {
namespace {

// Hands back what the callable threw, so each case reaches MensagemDaFalha outside its catch
// block; a callable that throws nothing gives an empty pointer.
std::exception_ptr Falha(const std::function<void()>& lanca) {
    try {
        lanca();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

TEST(MensagemDaFalha, EachKindOfFailureShowsItsNumberAndItsOwnText) {
    struct Caso {
        std::function<void()> lanca;
        QString mensagem;
    };
    const Caso casos[] = {
        // The engine's texts are Windows-1252: a path with accents must read as typed.
        {[] {
             throw velmor::VelmorError(75,
                                       "Cannot write C:\\Declara\xe7\xf5"
                                       "es\\jov.vlm.");
         },
         QStringLiteral("Erro 75: Cannot write C:\\Declarações\\jov.vlm.")},
        {[] { throw velmor::VelmorError(velmor::err::FileNotFound); },
         QStringLiteral("Erro 53: File not found")},
        {[] {
             // A ZipErro of kind Origem is numbered 53, like a missing file, and keeps its own
             // text unchanged.
             throw zip::ZipErro(zip::ZipErro::Tipo::Origem,
                                QStringLiteral("Não foi possível ler o arquivo."));
         },
         QStringLiteral("Erro 53: Não foi possível ler o arquivo.")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("Erro 7: Out of memory")},
        {[] { (void)Amount::orZero(u"1,2x"); }, QStringLiteral("Erro 51: not an amount: 1,2x")},
        {[] { throw 42; }, QStringLiteral("Erro 51: Internal error")},
    };
    // Each case shows its number: 75 and 53 come from the engine error, 7 from bad_alloc, and 51
    // covers both the amount parse failure and an unknown thrown value.
    for (const Caso& caso : casos) EXPECT_EQ(MensagemDaFalha(Falha(caso.lanca)), caso.mensagem);
}

TEST(Protegido, AFailureIsShownAsAnErrorBoxTitledJOVAndGoesNoFurther) {
    ScopedMessageRecorder mensagens;
    Protegido([] { throw velmor::VelmorError(velmor::err::PathNotFound); });
    // Only one request is recorded, and the test carries on, so Protegido ended the failure
    // instead of letting it through.
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("JOV"));
    EXPECT_EQ(mensagens.Requests()[0].text, QStringLiteral("Erro 76: Path not found"));
}

}  // namespace
}  // namespace jov
