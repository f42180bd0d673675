// The swap record's bytes: read back whole or not at all, and never trusted with a name that
// could lead a rename out of the application folder or onto a file that is not the swap's.

#include <gtest/gtest.h>

#include "core/gravacao/FormatoTroca.h"

namespace jov::gravacao {
namespace {

// Items list the staged name inside the working folder, the live name relative to the application
// folder, whether it is a folder, whether it existed, and an identity. The second item is a new
// folder that did not exist.
const PlanoTroca kPlano = {
    ".restauracao-Ab12Cd",
    {{".restauracao-Ab12Cd/111111111/jov_icms.vlm", "111111111/jov_icms.vlm", false, true,
      0x0123456789abcdefull},
     {".restauracao-Ab12Cd/222222222", "222222222", true, false, 42},
     {".restauracao-Ab12Cd/jov_mesclado.vlm", "Tabelas_genericas/jov.vlm", false, false, 7}}};

// Every field of every item must survive encoding and reading, including the 64-bit identity of
// the first.
TEST(FormatoTroca, ARecordReadsBackAsWritten) {
    const auto lido = LePlano(CodificaPlano(kPlano));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->trabalho, kPlano.trabalho);
    ASSERT_EQ(lido->itens.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lido->itens[i].novo, kPlano.itens[i].novo);
        EXPECT_EQ(lido->itens[i].destino, kPlano.itens[i].destino);
        EXPECT_EQ(lido->itens[i].pasta, kPlano.itens[i].pasta);
        EXPECT_EQ(lido->itens[i].existia, kPlano.itens[i].existia);
        EXPECT_EQ(lido->itens[i].identidade, kPlano.itens[i].identidade);
    }
}

// The record is only ever trusted whole: every part carries its own check, so a byte cut off or
// changed anywhere, or a byte too many, makes the whole record unusable.
TEST(FormatoTroca, ARecordCutDamagedOrLengthenedAnywhereIsRefused) {
    const QByteArray inteiro = CodificaPlano(kPlano);
    // Each strict prefix is refused, and so is the whole record with any single byte's bit 0x04
    // flipped.
    for (qsizetype n = 0; n < inteiro.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(LePlano(inteiro.left(n)));
        QByteArray danificado = inteiro;
        danificado[n] = static_cast<char>(danificado[n] ^ 0x04);
        EXPECT_FALSE(LePlano(danificado));
    }
    // One extra byte after a whole record is refused too.
    EXPECT_FALSE(LePlano(inteiro + QByteArray(1, '\0')));
}

TEST(FormatoTroca, OnlyNamesThatKeepTheSwapToItsOwnFilesAreTaken) {
    // Copies the accepted plan and applies one change, so each refused case breaks exactly one
    // rule.
    const auto com = [](auto muda) {
        PlanoTroca p = kPlano;
        muda(p);
        return p;
    };
    // The rules here: the working folder is a single top-level name of the restore's form, and new
    // names lie strictly inside it. Live names are relative, with no "..", drive, backslash, empty
    // component or control character. A live table is a .vlm file inside a subfolder, outside any
    // working folder. A new folder sits at the top level, is not hidden and did not exist. No live
    // name appears twice.
    const struct {
        const char* caso;
        PlanoTroca plano;
        bool aceito;
    } casos[] = {
        {"the plan as the restore makes it", kPlano, true},
        {"no item at all", com([](PlanoTroca& p) { p.itens.clear(); }), true},
        {"a working folder of another name", com([](PlanoTroca& p) { p.trabalho = "tabelas"; }),
         false},
        {"a working folder below another",
         com([](PlanoTroca& p) { p.trabalho = "a/.restauracao-Ab12Cd"; }), false},
        {"a new file outside the working folder",
         com([](PlanoTroca& p) { p.itens[0].novo = "111111111/jov_icms.vlm"; }), false},
        {"the working folder itself as a new file",
         com([](PlanoTroca& p) { p.itens[0].novo = ".restauracao-Ab12Cd"; }), false},
        {"a parent folder in a new name",
         com([](PlanoTroca& p) { p.itens[0].novo = ".restauracao-Ab12Cd/../../etc/passwd"; }),
         false},
        {"a parent folder in a live name",
         com([](PlanoTroca& p) { p.itens[0].destino = "111111111/../../x.vlm"; }), false},
        {"an absolute live name", com([](PlanoTroca& p) { p.itens[0].destino = "/tmp/x.vlm"; }),
         false},
        {"a drive", com([](PlanoTroca& p) { p.itens[0].destino = "C:/x/jov.vlm"; }), false},
        {"a backslash", com([](PlanoTroca& p) { p.itens[0].destino = "111111111\\jov.vlm"; }),
         false},
        {"an empty component", com([](PlanoTroca& p) { p.itens[0].destino = "111111111//x.vlm"; }),
         false},
        {"a control character",
         com([](PlanoTroca& p) { p.itens[0].destino = "111111111/x\n.vlm"; }), false},
        {"a live file that is not a table",
         com([](PlanoTroca& p) { p.itens[0].destino = "111111111/JOV_2012.cfg"; }), false},
        {"a live table directly in the application folder",
         com([](PlanoTroca& p) { p.itens[0].destino = "jov.vlm"; }), false},
        {"a live name in the working folder",
         com([](PlanoTroca& p) { p.itens[0].destino = ".restauracao-Ab12Cd/x/jov.vlm"; }), false},
        {"a live name in another working folder",
         com([](PlanoTroca& p) { p.itens[0].destino = ".restauracao-Zz99Zz/x/jov.vlm"; }), false},
        {"a new folder below another",
         com([](PlanoTroca& p) { p.itens[1].destino = "tabelas_genericas/222222222"; }), false},
        {"a new folder of a hidden name",
         com([](PlanoTroca& p) { p.itens[1].destino = ".config"; }), false},
        {"a new folder said to exist", com([](PlanoTroca& p) { p.itens[1].existia = true; }),
         false},
        {"a live name twice", com([](PlanoTroca& p) { p.itens[2].destino = p.itens[0].destino; }),
         false},
    };
    // An empty item list is accepted, so a plan with nothing to swap is still valid.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Checking the names directly and reading the encoded record must agree, so a well-formed
        // record with bad names is still refused.
        EXPECT_EQ(NomesDoPlanoValidos(c.plano), c.aceito);
        // The reader applies the same checks: a record written by hand is no way round them.
        EXPECT_EQ(LePlano(CodificaPlano(c.plano)).has_value(), c.aceito);
    }
}

}  // namespace
}  // namespace jov::gravacao
