/*
 * Checks SuperFind and SuperFindNext against a small three-field table made in a temporary
 * application home. SetUp creates the table, appends eight records (r0, r5 and r6 carry the
 * trailing true flag) and opens it on the cursor t that every test drives. Atual reads the current
 * record's nome, so each hit can be named in the results. The tests cover which records match, how
 * field and value arrays of different sizes are refused through a message, and how engine errors
 * reach the caller as exceptions.
 */
#include <gtest/gtest.h>

#include "core/TabelasTeste.h"
#include "core/platform/MessageService.h"
#include "core/tables/BuscaChave.h"
#include "support/TempAppHome.h"

namespace BasVelmor {
namespace {

using Textos = std::vector<std::string>;

class Busca : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString path = home.File("t.vlm");
        velmor::Velmor def;
        def.StartCreate();
        for (const char* campo : {"num", "sts", "nome"})
            def.AddField(std::string(campo), int16_t{0}, int16_t{10});
        def.CreateDb(jov::CaminhoMotor(path));
        // The num values differ only in case and blanks (A, a, ' A ') so the first-field
        // comparison can be probed, and r2 alone has sts in lower case so exact comparison of
        // later fields shows.
        jov::test::Acrescenta(path, {
                                        {{{"num", "A"}, {"sts", "S"}, {"nome", "r0"}}, true},
                                        {{{"num", "a"}, {"sts", "S"}, {"nome", "r1"}}},
                                        {{{"num", " A "}, {"sts", "s"}, {"nome", "r2"}}},
                                        {{{"num", "b"}, {"sts", "S"}, {"nome", "r3"}}},
                                        {{{"num", "A"}, {"sts", "S"}, {"nome", "r4"}}},
                                        {{{"num", "c"}, {"sts", "N"}, {"nome", "r5"}}, true},
                                        {{{"num", "d"}, {"sts", "S"}, {"nome", "r6"}}, true},
                                        {{{"num", "d"}, {"sts", "S"}, {"nome", "r7"}}},
                                    });
        t.StartDb(jov::CaminhoMotor(path));
    }

    std::string Atual() { return velmor::ToText(t.Field("nome")); }

    jov::test::TempAppHome home;
    jov::ScopedMessageRecorder mensagens;
    velmor::Velmor t;
};

TEST_F(Busca, FirstFieldIgnoresCaseAndBlanksTheOthersCompareExactlyFlaggedAreSkipped) {
    // Tracing one case: ' a ' matches 'A', 'a' and ' A ' because the first field ignores case and
    // surrounding blanks, but sts 's' matches only r2, since later fields compare exactly; so {' a
    // ', 's'} yields r2 alone.
    struct Case {
        Textos campos, valores;
        std::vector<std::string> encontrados;  // SuperFind, then SuperFindNext until false
    } cases[] = {
        {{"num"}, {"a"}, {"r1", "r2", "r4"}},
        {{"num", "sts"}, {"A", "S"}, {"r1", "r4"}},
        {{"NUM", "Sts"}, {" a ", "s"}, {"r2"}},
        {{"num", "sts", "nome"}, {"A", "S", "r4"}, {"r4"}},
        {{"num", "sts"}, {"A", "N"}, {}},
        {{"num"}, {"c"}, {}},                  // the only match is flagged
        {{"num", "sts"}, {"d", "S"}, {"r7"}},  // the first of two equal records is flagged
        {{"num"}, {"z"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> encontrados;
        // SuperFind puts the cursor on the first match and each SuperFindNext moves to the next
        // one; the cap of ten ends the loop if the search keeps returning true.
        for (bool achou = SuperFind(t, c.campos, c.valores); achou;
             achou = SuperFindNext(t, c.campos, c.valores)) {
            // Every hit must be unflagged, since flagged records are skipped.
            EXPECT_FALSE(t.Deleted);
            encontrados.push_back(Atual());
            ASSERT_LT(encontrados.size(), 10u);
        }
        EXPECT_EQ(encontrados, c.encontrados) << c.campos.size() << " " << c.valores[0];
    }
    // A search that finds nothing is not an error, so no case may raise a message.
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(Busca, ArraysOfDifferentSizesAreRefusedWithAMessageAndTheCursorStays) {
    // The cursor is placed on record 3 first, so the test can show that a refused call leaves it
    // there.
    t.Record(3);
    EXPECT_FALSE(SuperFind(t, {"num", "sts", "nome"}, {"b", "S"}));
    EXPECT_FALSE(SuperFindNext(t, {"num"}, {}));
    // Two empty arrays are refused as well, which gives the third message.
    EXPECT_FALSE(SuperFind(t, {}, {}));
    EXPECT_EQ(t.Record(), 3);
    ASSERT_EQ(mensagens.Requests().size(), 3u);
    EXPECT_EQ(mensagens.Requests()[0].text, QStringLiteral("ERRO: número de parâmetros"));
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("SuperFind()"));
    EXPECT_EQ(mensagens.Requests()[0].icon, jov::MsgIcon::Critical);
}

TEST_F(Busca, EngineErrorsReachTheCaller) {
    try {
        // The unknown field name 'nada' makes the engine raise VelmorError with Number 93, and
        // SuperFind lets it through instead of turning it into a message.
        SuperFind(t, {"num", "nada"}, {"b", "x"});
        ADD_FAILURE();
    } catch (const velmor::VelmorError& e) {
        EXPECT_EQ(e.Number, 93);
    }
    // A cursor with no table open throws too.
    velmor::Velmor fechado;
    EXPECT_THROW(SuperFind(fechado, {"num"}, {"b"}), velmor::VelmorError);
}

}  // namespace
}  // namespace BasVelmor
