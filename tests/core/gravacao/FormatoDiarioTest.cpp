// The journal's bytes: what a journal cut short or damaged anywhere still tells.

#include <gtest/gtest.h>

#include "core/gravacao/FormatoDiario.h"

namespace jov::gravacao {
namespace {

const std::vector<TabelaDiario> kTabelas = {{"tabelas_genericas/jov.vlm", 1234},
                                            {"123456789/jov_estoque.vlm", 98765}};
const ImagemAnterior kPrimeira{1, 700, std::string("\0antes um", 9)};
const ImagemAnterior kSegunda{0, 1100, "antes dois"};

std::string Diario() {
    return CodificaCabecalho(kTabelas) + CodificaImagem(kPrimeira) + CodificaImagem(kSegunda);
}

// A crash may cut the journal at any byte: a header cut short tells nothing (no table was
// touched yet), an entry cut short is left out (its record was not changed yet). These are
// where the header and the first entry end.
const size_t kFimCabecalho = CodificaCabecalho(kTabelas).size();
const size_t kFimPrimeira = kFimCabecalho + CodificaImagem(kPrimeira).size();

// The entries read from a journal whose byte n was cut or damaged: none up to the first
// entry's end, the first one after it; no journal at all when n falls in the header.
void ConfereLido(size_t n, const std::optional<ConteudoDiario>& lido) {
    if (n < kFimCabecalho) {
        EXPECT_FALSE(lido);
        return;
    }
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->tabelas.size(), 2u);
    EXPECT_EQ(lido->imagens.size(), n < kFimPrimeira ? 0u : 1u);
}

TEST(FormatoDiario, AWholeJournalReadsBackAsWritten) {
    const auto lido = LeDiario(Diario());
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->tabelas.size(), 2u);
    EXPECT_EQ(lido->tabelas[1].caminho, kTabelas[1].caminho);
    EXPECT_EQ(lido->tabelas[1].comprimento, kTabelas[1].comprimento);
    ASSERT_EQ(lido->imagens.size(), 2u);
    EXPECT_EQ(lido->imagens[0].tabela, 1u);
    EXPECT_EQ(lido->imagens[0].posicao, 700u);
    EXPECT_EQ(lido->imagens[0].bytes, kPrimeira.bytes);
    EXPECT_EQ(lido->imagens[1].bytes, kSegunda.bytes);
}

TEST(FormatoDiario, AJournalCutAnywhereKeepsOnlyWhatWasWrittenWhole) {
    const std::string inteiro = Diario();
    for (size_t n = 0; n < inteiro.size(); ++n) {
        SCOPED_TRACE(n);
        ConfereLido(n, LeDiario(std::string_view(inteiro).substr(0, n)));
    }
}

TEST(FormatoDiario, ADamagedByteDropsItsPartAndAllAfterIt) {
    const std::string inteiro = Diario();
    for (size_t n = 0; n < inteiro.size(); ++n) {
        SCOPED_TRACE(n);
        std::string danificado = inteiro;
        danificado[n] = static_cast<char>(danificado[n] ^ 0x20);
        ConfereLido(n, LeDiario(danificado));
    }
}

TEST(FormatoDiario, AnEntryForATableTheHeaderLacksIsDamaged) {
    const auto lido = LeDiario(CodificaCabecalho(kTabelas) + CodificaImagem({2, 10, "x"}) +
                               CodificaImagem(kSegunda));
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->imagens.empty());
}

}  // namespace
}  // namespace jov::gravacao
