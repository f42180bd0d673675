// The journal's bytes: what a journal cut short or torn by a power cut in its last flush still
// tells, that damage a crash cannot leave is told from where a save stopped, and that either is
// read in time linear in the journal's size.

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <functional>

#include "core/gravacao/FormatoDiario.h"

namespace jov::gravacao {
namespace {

using Estado = LeituraDiario::Estado;

constexpr uint64_t kIdentidade = 0x0123456789abcdefull;
constexpr size_t kSetor = 512;
const std::vector<TabelaDiario> kTabelas = {{"tabelas_genericas/jov.vlm", 1234},
                                            {"123456789/jov_estoque.vlm", 98765}};

ImagemAnterior Imagem(uint32_t tabela, uint64_t posicao, size_t tamanho, char c) {
    return {tabela, posicao, std::string(tamanho, c)};
}

// The flushes of a save: one record kept; a folder put in place and a record kept at once; then
// two records kept at once, long enough to lie across several sectors.
const std::vector<std::vector<std::variant<ImagemAnterior, PastaColocada>>> kLotes = {
    {Imagem(1, 700, 9, 'a')},
    {PastaColocada{"987654321", 4242}, Imagem(0, 1100, 10, 'b')},
    {Imagem(1, 1400, 700, 'c'), Imagem(1, 2100, 700, 'd')},
};

std::string Lote(uint64_t identidade, uint32_t numero,
                 const std::vector<std::variant<ImagemAnterior, PastaColocada>>& entradas) {
    LoteDiario lote;
    for (const auto& e : entradas) std::visit([&](const auto& x) { lote.Acrescenta(x); }, e);
    return lote.Codifica(identidade, numero);
}

const std::string kCabecalho = CodificaCabecalho(kIdentidade, kTabelas);
// Where each part ends: the first copy of the tables, the header, then each batch.
const std::vector<size_t> kFins = [] {
    std::vector<size_t> fins = {64 + (kCabecalho.size() - 64) / 2, kCabecalho.size()};
    for (uint32_t i = 0; i < kLotes.size(); ++i)
        fins.push_back(fins.back() + Lote(kIdentidade, i + 1, kLotes[i]).size());
    return fins;
}();
const std::string kDiario = [] {
    std::string d = kCabecalho;
    for (uint32_t i = 0; i < kLotes.size(); ++i) d += Lote(kIdentidade, i + 1, kLotes[i]);
    return d;
}();

// The entries of the first `lotes` batches, as read.
void ConfereLotes(const ConteudoDiario& c, size_t lotes) {
    std::vector<std::string> imagens;
    std::vector<PastaColocada> pastas;
    for (size_t i = 0; i < lotes; ++i)
        for (const auto& e : kLotes[i]) {
            if (const auto* imagem = std::get_if<ImagemAnterior>(&e))
                imagens.push_back(imagem->bytes);
            else
                pastas.push_back(std::get<PastaColocada>(e));
        }
    std::vector<std::string> lidas;
    for (const ImagemAnterior& i : c.imagens) lidas.push_back(i.bytes);
    EXPECT_EQ(lidas, imagens);
    EXPECT_EQ(c.pastas, pastas);
}

// How many batches end by byte n.
size_t LotesAte(size_t n) {
    size_t k = 0;
    while (k + 2 < kFins.size() && kFins[k + 2] <= n) ++k;
    return k;
}

TEST(FormatoDiario, AWholeJournalReadsBackAsWritten) {
    const LeituraDiario lido = LeDiario(kDiario);
    ASSERT_EQ(lido.estado, Estado::Inteiro);
    const ConteudoDiario& c = lido.conteudo;
    EXPECT_EQ(c.identidade, kIdentidade);
    ASSERT_EQ(c.tabelas.size(), 2u);
    EXPECT_EQ(c.tabelas[1].caminho, kTabelas[1].caminho);
    EXPECT_EQ(c.tabelas[1].comprimento, kTabelas[1].comprimento);
    ASSERT_EQ(c.imagens.size(), 4u);
    EXPECT_EQ(c.imagens[0].tabela, 1u);
    EXPECT_EQ(c.imagens[0].posicao, 700u);
    EXPECT_EQ(c.imagens[3].posicao, 2100u);
    ConfereLotes(c, 3);
}

// A killed process may cut the journal at any byte: the header cut short tells nothing (no table
// was touched yet), a last batch cut short is left out (none of its records was changed yet).
TEST(FormatoDiario, AJournalCutAnywhereKeepsOnlyTheBatchesWrittenWhole) {
    for (size_t n = 0; n < kDiario.size(); ++n) {
        SCOPED_TRACE(n);
        const LeituraDiario lido = LeDiario(std::string_view(kDiario).substr(0, n));
        if (n < kFins[0]) {
            EXPECT_EQ(lido.estado, Estado::Cortado);
            continue;
        }
        // From the first copy of the tables on the header is known; the second copy cut short is
        // the header's write torn, with nothing after it.
        ASSERT_EQ(lido.estado, Estado::Inteiro);
        EXPECT_EQ(lido.conteudo.tabelas.size(), 2u);
        ConfereLotes(lido.conteudo, LotesAte(n));
    }
}

// Sectors of a write left stale by a power cut (zeros, or what the disk held before), one or
// several at once, in any order; the file's length anywhere in that write.
struct Rasgo {
    std::string nome;
    std::function<void(std::string&, size_t inicio, size_t fim)> rasga;
};

std::vector<Rasgo> Rasgos() {
    std::vector<Rasgo> rasgos;
    const auto setores = [](size_t inicio, size_t fim) {
        std::vector<size_t> s;
        for (size_t p = inicio / kSetor * kSetor; p < fim; p += kSetor) s.push_back(p);
        return s;
    };
    const auto estraga = [](std::string& d, size_t setor, size_t inicio, size_t fim, char c) {
        for (size_t p = std::max(setor, inicio); p < std::min(setor + kSetor, fim); ++p) d[p] = c;
    };
    for (const char c : {'\0', '\xee'})
        for (size_t k = 0; k < 8; ++k)
            rasgos.push_back({"sector " + std::to_string(k) + (c ? " stale" : " zeroed"),
                              [=](std::string& d, size_t inicio, size_t fim) {
                                  const auto s = setores(inicio, fim);
                                  if (k < s.size()) estraga(d, s[k], inicio, fim, c);
                              }});
    rasgos.push_back({"every sector but the last zeroed", [=](std::string& d, size_t i, size_t f) {
                          const auto s = setores(i, f);
                          for (size_t k = 0; k + 1 < s.size(); ++k) estraga(d, s[k], i, f, '\0');
                      }});
    rasgos.push_back(
        {"the first and the last sector stale", [=](std::string& d, size_t i, size_t f) {
             const auto s = setores(i, f);
             estraga(d, s.front(), i, f, '\xee');
             estraga(d, s.back(), i, f, '\xee');
         }});
    rasgos.push_back(
        {"its first entry zeroed, the next whole", [](std::string& d, size_t i, size_t) {
             std::fill(d.begin() + std::ptrdiff_t(i + 28), d.begin() + std::ptrdiff_t(i + 28 + 20),
                       '\0');
         }});
    rasgos.push_back({"the length cut inside it, a sector before the cut zeroed",
                      [=](std::string& d, size_t i, size_t f) {
                          const size_t corte = i + (f - i) * 2 / 3;
                          estraga(d, setores(i, f).front(), i, f, '\0');
                          d.resize(corte);
                      }});
    return rasgos;
}

// A power cut during the last flush: whatever it left of that batch, the batches flushed before
// it are what to undo. The same damage in a batch that a whole one follows is damage no crash
// leaves: the journal is not applied.
TEST(FormatoDiario, ATornLastFlushEndsTheJournalAndTheSameDamageBeforeItIsRefused) {
    for (const Rasgo& rasgo : Rasgos()) {
        SCOPED_TRACE(rasgo.nome);
        std::string ultimo = kDiario;
        rasgo.rasga(ultimo, kFins[3], kFins[4]);
        if (ultimo == kDiario) continue;  // the batch has fewer sectors
        const LeituraDiario lido = LeDiario(ultimo);
        EXPECT_EQ(lido.estado, Estado::Inteiro);
        ConfereLotes(lido.conteudo, 2);

        std::string anterior = kDiario;
        rasgo.rasga(anterior, kFins[2], kFins[3]);
        if (anterior == kDiario) continue;  // the batch has fewer sectors
        if (anterior.size() < kDiario.size())
            anterior += kDiario.substr(anterior.size());  // a cut is no damage before the end
        EXPECT_EQ(LeDiario(anterior).estado, Estado::Danificado);
    }
}

// Stale bytes where the last batch was torn or past it, an older journal's batches among them:
// the journal ends where the save stopped.
TEST(FormatoDiario, GarbageWhereTheLastBatchWasTornEndsTheJournalThere) {
    const std::string antigas =
        Lote(kIdentidade + 1, 4, kLotes[2]) + Lote(kIdentidade + 1, 3, kLotes[0]);
    const struct {
        const char* nome;
        std::string bytes;
        Estado estado;
        size_t lotes;
    } casos[] = {
        {"second copy of the tables garbled",
         kCabecalho.substr(0, kFins[0]) + std::string(kFins[1] - kFins[0], '\xee'), Estado::Inteiro,
         0},
        {"zeros after the header", kCabecalho + std::string(40, '\0'), Estado::Inteiro, 0},
        {"an older journal's batches after the last one", kDiario + antigas, Estado::Inteiro, 3},
        {"an older journal's batches where the first was torn", kCabecalho + antigas.substr(3),
         Estado::Inteiro, 0},
        {"an older journal's batch numbered as the next one",
         kDiario.substr(0, kFins[3]) + Lote(kIdentidade + 1, 2, kLotes[1]), Estado::Inteiro, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const LeituraDiario lido = LeDiario(caso.bytes);
        EXPECT_EQ(lido.estado, caso.estado);
        ConfereLotes(lido.conteudo, caso.lotes);
    }
}

// One byte damaged anywhere: in a copy of the header or in a batch that others follow, no crash
// leaves it. In the last batch it cannot be told from that batch torn by a crash.
TEST(FormatoDiario, ADamagedByteIsDamageUnlessItIsInTheLastBatch) {
    for (size_t n = 0; n < kDiario.size(); ++n) {
        SCOPED_TRACE(n);
        std::string danificado = kDiario;
        danificado[n] = static_cast<char>(danificado[n] ^ 0x20);
        const LeituraDiario lido = LeDiario(danificado);
        if (n >= kFins[3]) {
            EXPECT_EQ(lido.estado, Estado::Inteiro);
            ConfereLotes(lido.conteudo, 2);
            continue;
        }
        EXPECT_EQ(lido.estado, Estado::Danificado);
        // With one copy of the header whole, the tables the save touched are still known.
        EXPECT_EQ(lido.conteudo.tabelas.size(), 2u);
    }
}

TEST(FormatoDiario, WholePartsThatNoSaveWritesAreDamage) {
    std::string preludiosDiferentes = kDiario;
    preludiosDiferentes.replace(32, 32, CodificaCabecalho(kIdentidade + 1, kTabelas).substr(0, 32));
    const std::string outrasTabelas = CodificaCabecalho(kIdentidade, {kTabelas[0]});
    const struct {
        const char* nome;
        std::string bytes;
    } casos[] = {
        {"an entry for a table the header lacks",
         kCabecalho + Lote(kIdentidade, 1, {Imagem(2, 10, 1, 'x')})},
        {"a batch out of its turn",
         kCabecalho + Lote(kIdentidade, 1, kLotes[0]) + Lote(kIdentidade, 3, kLotes[1])},
        {"the two copies of the prelude differing", preludiosDiferentes},
        {"the second copy of the tables differing from the first, batches after it",
         kCabecalho.substr(0, kFins[0]) + outrasTabelas.substr(64, kFins[1] - kFins[0]) +
             Lote(kIdentidade, 1, kLotes[0])},
        {"a journal of an earlier layout, its save perhaps half done",
         "JOVDIAR2" + kDiario.substr(8)},
        {"a batch missing from the middle",
         kCabecalho + Lote(kIdentidade, 1, kLotes[0]).substr(4) + Lote(kIdentidade, 2, kLotes[1])},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(LeDiario(caso.bytes).estado, Estado::Danificado);
    }
}

// The processor time of the reading, the least of a few runs: what the reading itself costs,
// whatever else the machine is doing.
double Tempo(const std::string& bytes) {
    double menor = 1e9;
    for (int i = 0; i < 5; ++i) {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        const LeituraDiario lido = LeDiario(bytes);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        EXPECT_NE(lido.estado, Estado::Cortado);
        menor = std::min(menor, double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) / 1e9);
    }
    return menor;
}

// A large journal damaged at its start is read in the time of a whole one of its size, however
// many batch marks its records hold: the search for a whole batch after the damage is linear.
TEST(FormatoDiario, ALargeJournalDamagedAtItsStartReadsAsFastAsAWholeOne) {
    constexpr size_t kTamanho = size_t{2} << 20;
    // Records full of batch marks, kept 64 at a time.
    const auto diario = [&](uint64_t identidadeDosLotes, const std::string& registro) {
        std::string d = kCabecalho;
        for (uint32_t n = 1; d.size() < kTamanho; ++n) {
            LoteDiario lote;
            for (int k = 0; k < 64; ++k) lote.Acrescenta(ImagemAnterior{1, 700, registro});
            d += lote.Codifica(identidadeDosLotes, n);
        }
        return d;
    };
    const std::string marcas = [] {
        std::string r;
        while (r.size() < 480) r += "LOTE";
        return r;
    }();
    const struct {
        const char* nome;
        std::string inteiro;
        std::function<void(std::string&)> danifica;
        Estado estado;
    } casos[] = {
        {"its first batch damaged", diario(kIdentidade, std::string(480, 'r')),
         [](std::string& d) { d[kCabecalho.size() + 40] ^= 1; }, Estado::Danificado},
        {"its first batch damaged, records full of marks", diario(kIdentidade, marcas),
         [](std::string& d) { d[kCabecalho.size() + 40] ^= 1; }, Estado::Danificado},
        {"every batch an older journal's, records full of marks", diario(kIdentidade + 1, marcas),
         [](std::string&) {}, Estado::Inteiro},
        {"its first batch's head damaged, records full of marks", diario(kIdentidade, marcas),
         [](std::string& d) { d[kCabecalho.size() + 5] ^= 1; }, Estado::Danificado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::string danificado = caso.inteiro;
        caso.danifica(danificado);
        ASSERT_EQ(LeDiario(danificado).estado, caso.estado);
        const std::string inteiro = diario(kIdentidade, std::string(480, 'r'));
        const double tempoInteiro = Tempo(inteiro);
        const double tempoDanificado = Tempo(danificado);
        EXPECT_LE(tempoDanificado, 5 * tempoInteiro)
            << tempoDanificado << " s against " << tempoInteiro << " s";
    }
}

}  // namespace
}  // namespace jov::gravacao
