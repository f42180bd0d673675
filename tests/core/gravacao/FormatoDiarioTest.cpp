// The journal's bytes: what a journal cut short anywhere still tells, and that damage a crash
// cannot leave is told from where a save stopped.

#include <gtest/gtest.h>

#include "core/gravacao/FormatoDiario.h"

namespace jov::gravacao {
namespace {

using Estado = LeituraDiario::Estado;

constexpr uint64_t kIdentidade = 0x0123456789abcdefull;
const std::vector<TabelaDiario> kTabelas = {{"tabelas_genericas/jov.vlm", 1234},
                                            {"123456789/jov_estoque.vlm", 98765}};
const ImagemAnterior kPrimeira{1, 700, std::string("\0antes um", 9)};
const ImagemAnterior kSegunda{0, 1100, "antes dois"};
const PastaColocada kPasta{"123456789", 4242};
// A folder entry as earlier builds wrote it, without the folder's inode.
const PastaColocada kPastaAntiga{"987654321", std::nullopt};

const std::string kCabecalho = CodificaCabecalho(kIdentidade, kTabelas);
const std::string kDiario = kCabecalho + CodificaImagem(kIdentidade, kPrimeira) +
                            CodificaPasta(kIdentidade, kPasta) +
                            CodificaImagem(kIdentidade, kSegunda);
// Where each part ends: the header's two copies, then each entry.
const std::vector<size_t> kFins = {
    kCabecalho.size() / 2, kCabecalho.size(),
    kCabecalho.size() + CodificaImagem(kIdentidade, kPrimeira).size(),
    kCabecalho.size() + CodificaImagem(kIdentidade, kPrimeira).size() +
        CodificaPasta(kIdentidade, kPasta).size(),
    kDiario.size()};

// How many entries come before byte n.
size_t EntradasAntes(size_t n) {
    size_t k = 0;
    while (k + 2 < kFins.size() && kFins[k + 2] <= n) ++k;
    return k;
}

void ConfereEntradas(const ConteudoDiario& c, size_t entradas) {
    EXPECT_EQ(c.imagens.size() + c.pastas.size(), entradas);
    if (entradas >= 1) {
        ASSERT_FALSE(c.imagens.empty());
        EXPECT_EQ(c.imagens[0].bytes, kPrimeira.bytes);
    }
    EXPECT_EQ(c.pastas.size(), entradas >= 2 ? 1u : 0u);
}

TEST(FormatoDiario, AWholeJournalReadsBackAsWritten) {
    const LeituraDiario lido = LeDiario(kDiario);
    ASSERT_EQ(lido.estado, Estado::Inteiro);
    const ConteudoDiario& c = lido.conteudo;
    EXPECT_EQ(c.identidade, kIdentidade);
    ASSERT_EQ(c.tabelas.size(), 2u);
    EXPECT_EQ(c.tabelas[1].caminho, kTabelas[1].caminho);
    EXPECT_EQ(c.tabelas[1].comprimento, kTabelas[1].comprimento);
    ASSERT_EQ(c.imagens.size(), 2u);
    EXPECT_EQ(c.imagens[0].tabela, 1u);
    EXPECT_EQ(c.imagens[0].posicao, 700u);
    EXPECT_EQ(c.imagens[0].bytes, kPrimeira.bytes);
    EXPECT_EQ(c.imagens[1].bytes, kSegunda.bytes);
    EXPECT_EQ(c.pastas, std::vector<PastaColocada>{kPasta});
}

// A journal an earlier build left reads on after an update: its folder entries carry no inode.
TEST(FormatoDiario, FolderEntriesWithAndWithoutTheInodeReadBackAsWritten) {
    const std::string diario = kCabecalho + CodificaPasta(kIdentidade, kPastaAntiga) +
                               CodificaPasta(kIdentidade, kPasta) +
                               CodificaImagem(kIdentidade, kSegunda);
    const LeituraDiario lido = LeDiario(diario);
    ASSERT_EQ(lido.estado, Estado::Inteiro);
    EXPECT_EQ(lido.conteudo.pastas, (std::vector<PastaColocada>{kPastaAntiga, kPasta}));
    EXPECT_EQ(lido.conteudo.imagens.size(), 1u);
    // The inode is under the entry's sum: a damaged one is no entry, and with a whole entry
    // after it, damage.
    std::string danificado = diario;
    danificado[kCabecalho.size() + CodificaPasta(kIdentidade, kPastaAntiga).size() + 17] ^= 1;
    EXPECT_EQ(LeDiario(danificado).estado, Estado::Danificado);
}

// A crash may cut the journal at any byte: the header's write cut short tells nothing (no table
// was touched yet), a last entry cut short is left out (its record was not changed yet).
TEST(FormatoDiario, AJournalCutAnywhereKeepsOnlyWhatWasWrittenWhole) {
    for (size_t n = 0; n < kDiario.size(); ++n) {
        SCOPED_TRACE(n);
        const LeituraDiario lido = LeDiario(std::string_view(kDiario).substr(0, n));
        if (n < kFins[0]) {
            EXPECT_EQ(lido.estado, Estado::Cortado);
            continue;
        }
        // From the first copy on the header is known; a second copy cut short is the header's
        // write torn, with nothing after it.
        ASSERT_EQ(lido.estado, Estado::Inteiro);
        EXPECT_EQ(lido.conteudo.tabelas.size(), 2u);
        ConfereEntradas(lido.conteudo, EntradasAntes(n));
    }
}

// Stale bytes where the crash tore the last part: that part is where the save stopped. So are
// whole entries of an older journal that the disk held there.
TEST(FormatoDiario, GarbageWhereTheLastPartWasTornEndsTheJournalThere) {
    const std::string antigas =
        CodificaImagem(kIdentidade + 1, kSegunda) + CodificaPasta(kIdentidade + 1, kPasta);
    const struct {
        const char* nome;
        std::string bytes;
        Estado estado;
        size_t entradas;
    } casos[] = {
        {"second copy of the header garbled",
         kCabecalho.substr(0, kFins[0]) + std::string(kFins[0], '\xee'), Estado::Inteiro, 0},
        {"zeros after the header", kCabecalho + std::string(40, '\0'), Estado::Inteiro, 0},
        {"the last entry's end zeroed",
         kDiario.substr(0, kDiario.size() - 5) + std::string(5, '\0'), Estado::Inteiro, 2},
        {"an older journal's entries after the last one", kDiario + antigas, Estado::Inteiro, 3},
        {"an older journal's entries where the first was torn", kCabecalho + antigas.substr(3),
         Estado::Inteiro, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const LeituraDiario lido = LeDiario(caso.bytes);
        EXPECT_EQ(lido.estado, caso.estado);
        ConfereEntradas(lido.conteudo, caso.entradas);
    }
}

// One byte damaged anywhere: in a copy of the header or in an entry that others follow, no crash
// leaves it. In the last entry it cannot be told from that entry torn by a crash.
TEST(FormatoDiario, ADamagedByteIsDamageUnlessItIsInTheLastPart) {
    for (size_t n = 0; n < kDiario.size(); ++n) {
        SCOPED_TRACE(n);
        std::string danificado = kDiario;
        danificado[n] = static_cast<char>(danificado[n] ^ 0x20);
        const LeituraDiario lido = LeDiario(danificado);
        if (n >= kFins[3]) {
            EXPECT_EQ(lido.estado, Estado::Inteiro);
            ConfereEntradas(lido.conteudo, 2);
            continue;
        }
        EXPECT_EQ(lido.estado, Estado::Danificado);
        // With one copy of the header whole, the tables the save touched are still known.
        EXPECT_EQ(lido.conteudo.tabelas.size(), 2u);
    }
}

TEST(FormatoDiario, WholePartsThatNoSaveWritesAreDamage) {
    const struct {
        const char* nome;
        std::string bytes;
    } casos[] = {
        {"an entry for a table the header lacks", kCabecalho +
                                                      CodificaImagem(kIdentidade, {2, 10, "x"}) +
                                                      CodificaImagem(kIdentidade, kSegunda)},
        {"the second copy of the header differing from the first, entries after it",
         kCabecalho.substr(0, kFins[0]) + CodificaCabecalho(kIdentidade, {kTabelas[0]}) +
             CodificaImagem(kIdentidade, kSegunda)},
        {"an entry missing from the middle", kCabecalho +
                                                 CodificaImagem(kIdentidade, kPrimeira).substr(4) +
                                                 CodificaImagem(kIdentidade, kSegunda)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(LeDiario(caso.bytes).estado, Estado::Danificado);
    }
}

}  // namespace
}  // namespace jov::gravacao
