// Quadro 12 saves killed before each of their writes in turn and undone at the next start: the
// stock's records are the old ones or the new ones, whole, and the Total row is the sum of the
// nature rows either way. The journal such a save left, cut short as a crash cuts it, damaged
// as a crash never leaves it, or made up with its checks right and its contents wrong: what was
// whole is undone, and what is damaged is set aside without a record of the table touched.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>

#include "QuadroTeste.h"
#include "core/Amount.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/FormatoDiario.h"
#include "core/startup/GravacaoInterrompida.h"
#include "core/tables/CaminhoMotor.h"
#include "quadros/EstoqueDeclaracao.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using quadros::EstoqueDeclaracao;

// jov_estoque after the key: cod_tipo_estoque|sts_natureza|tributada|isenta|outras|total.
const QStringList kEstoque = {"1|I|100|20|30|150", "3|I|10|0|0|10", "99|I|110|20|30|160",
                              "1|F|5|5|5|15", "99|F|5|5|5|15"};

struct Caso {
    const char* nome;
    std::function<void(EstoqueDeclaracao&, velmor::Velmor&)> edita;
    QStringList depois;
};

class EstoqueInterrompido : public DeclaracaoTeste {
  protected:
    // The stock of kEstoque, in a table made afresh.
    static void Prepara() {
        const QString caminho = Caminho("jov_estoque");
        QFile::remove(caminho);
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, kInscricao);
        for (const QString& r : kEstoque) {
            const QStringList c = r.split('|');
            GravaQuadro("jov_estoque", {{"cod_tipo_estoque", c[0].toStdString()},
                                        {"sts_natureza", c[1].toStdString()},
                                        {"val_tributada_estoq", c[2].toStdString()},
                                        {"val_isenta_estoque", c[3].toStdString()},
                                        {"val_outras_estoque", c[4].toStdString()},
                                        {"val_total", c[5].toStdString()}});
        }
    }

    // Each stock's Total record against the sum of its nature records, column by column.
    static void ConfereTotais(const QStringList& registros) {
        for (const QString tipo : {"I", "F"}) {
            SCOPED_TRACE(tipo.toStdString());
            std::array<Amount, 4> soma{};
            std::optional<std::array<Amount, 4>> total;
            for (const QString& r : registros) {
                const QStringList c = r.split('|');
                if (c[1] != tipo) continue;
                std::array<Amount, 4> valores{};
                for (size_t k = 0; k < 4; ++k) valores[k] = Amount::orZero(c[int(k) + 2]);
                if (c[0] == "99") {
                    EXPECT_FALSE(total) << "one Total record";
                    total = valores;
                } else {
                    for (size_t k = 0; k < 4; ++k) soma[k] += valores[k];
                }
            }
            ASSERT_TRUE(total);
            for (size_t k = 0; k < 4; ++k) EXPECT_EQ((*total)[k], soma[k]) << k;
        }
    }
};

TEST_F(EstoqueInterrompido, AKillAnywhereLeavesTheOldStockOrTheNewWholeWithItsTotal) {
    const auto digita = [](int linha, std::vector<std::pair<int, QString>> celulas) {
        return [=](EstoqueDeclaracao& e, velmor::Velmor& t) {
            for (const auto& [coluna, texto] : celulas) e.AtualizaTotais(linha, coluna, texto);
            e.Grava(t, linha);
        };
    };
    const std::vector<Caso> casos = {
        {"a row and the Total rewritten",
         digita(0, {{0, "40"}}),
         {"1|I|40|20|30|90", "3|I|10|0|0|10", "99|I|50|20|30|100", "1|F|5|5|5|15",
          "99|F|5|5|5|15"}},
        {"a row emptied: flagged, the Total rewritten",
         digita(2, {{0, ""}, {1, ""}, {2, ""}}),
         {"1|I|100|20|30|150", "99|I|100|20|30|150", "1|F|5|5|5|15", "99|F|5|5|5|15"}},
        {"a row appended, the Total rewritten",
         digita(4, {{1, "7"}}),
         {"1|I|100|20|30|150", "3|I|10|0|0|10", "99|I|110|27|30|167", "1|F|5|5|5|15",
          "99|F|5|5|5|15", "5|I||7||7"}},
        {"the zero button: records rewritten and appended",
         [](EstoqueDeclaracao& e, velmor::Velmor& t) { e.Zera(t); },
         {"1|I|0|0|0|0", "3|I|0|0|0|0", "99|I|0|0|0|0", "1|F|5|5|5|15", "99|F|5|5|5|15",
          "2|I|0|0|0|0", "4|I|0|0|0|0", "5|I|0|0|0|0", "6|I|0|0|0|0", "7|I|0|0|0|0"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Prepara();
        const int mortes = VarreGravacao(
            [&] {
                velmor::Velmor t;
                t.StartDb(CaminhoMotor(Caminho("jov_estoque")));
                EstoqueDeclaracao e(QStringLiteral("I"));
                e.Carrega(t);
                caso.edita(e, t);
            },
            [&](bool concluida) {
                const QStringList registros = Registros("jov_estoque");
                EXPECT_EQ(registros, concluida ? caso.depois : kEstoque);
                ConfereTotais(registros);
            });
        EXPECT_GE(mortes, 5);
    }
}

const QString kDesfeita = QStringLiteral(
    "A última gravação foi interrompida antes de terminar e foi desfeita: os dados estão como "
    "estavam antes dela.");
const QString kRecusada = QStringLiteral(
    "ERRO: A última gravação foi interrompida e o arquivo que permitiria desfazê-la está "
    "danificado: ela não foi desfeita e os dados que gravou podem estar incompletos. Confira "
    "esses dados ou restaure o último BACKUP. O arquivo danificado foi guardado como "
    "gravacao-danificada.jnl.");

// The zero button's save killed before its 29th write: part of the stock rewritten, records
// appended, and the journal of the records it kept, all in one batch. Each case puts the killed
// table back with a journal made from that one, its records kept in two batches as a save that
// flushed twice keeps them, and runs the start's undo.
class DiarioDoEstoque : public EstoqueInterrompido {
  protected:
    void SetUp() override {
        Prepara();
        antes_ = LeBytes(Caminho("jov_estoque"));
        ASSERT_EQ(GravaAte(29, [] { Zera(); }), FimDaGravacao::Interrompida);
        depois_ = LeBytes(Caminho("jov_estoque"));
        const std::string deixado = LeBytes(gravacao::CaminhoDiario());
        gravacao::LeituraDiario lido = gravacao::LeDiario(deixado);
        ASSERT_EQ(lido.estado, gravacao::LeituraDiario::Estado::Inteiro);
        c_ = std::move(lido.conteudo);
        ASSERT_EQ(c_.tabelas.size(), 1u);
        ASSERT_GE(c_.imagens.size(), 2u);
        ASSERT_EQ(deixado, Cabecalho(c_.tabelas) + Lote(1, 0, c_.imagens.size()))
            << "the save wrote its records in one batch";
        diario_ = Cabecalho(c_.tabelas) + Lotes();
        comprimento_ = c_.tabelas[0].comprimento;
        registro_ = c_.imagens[0].bytes.size();
        inicio_ = comprimento_ - uint64_t(kEstoque.size()) * registro_;
        ASSERT_GT(depois_.size(), comprimento_) << "records appended";
        ASSERT_NE(depois_.substr(0, comprimento_), antes_) << "records rewritten";
        // Where the first copy of the tables, the header and each batch end.
        const size_t cabecalho = Cabecalho(c_.tabelas).size();
        fins_ = {64 + (cabecalho - 64) / 2, cabecalho, cabecalho + Lote(1, 0, 1).size(),
                 diario_.size()};
    }

    static void Zera() {
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(Caminho("jov_estoque")));
        EstoqueDeclaracao e(QStringLiteral("I"));
        e.Carrega(t);
        e.Zera(t);
    }

    std::string Cabecalho(const std::vector<gravacao::TabelaDiario>& tabelas) const {
        return gravacao::CodificaCabecalho(c_.identidade, tabelas);
    }
    // Batch `numero`, of the images kept from `de` to `ate`.
    std::string Lote(uint32_t numero, size_t de, size_t ate, uint64_t identidade = 0) const {
        gravacao::LoteDiario lote;
        for (size_t i = de; i < ate; ++i) lote.Acrescenta(c_.imagens[i]);
        return lote.Codifica(identidade ? identidade : c_.identidade, numero);
    }
    // The first image kept in a batch of its own, the others in a second one.
    std::string Lotes() const { return Lote(1, 0, 1) + Lote(2, 1, c_.imagens.size()); }
    // One more batch after the two.
    template <typename Entrada>
    std::string ComLote(const Entrada& entrada) const {
        gravacao::LoteDiario lote;
        lote.Acrescenta(entrada);
        return diario_ + lote.Codifica(c_.identidade, 3);
    }

    // The start's undo of the killed table under the journal given: the messages it showed.
    QStringList Desfaz(const std::string& diario) {
        GravaBytes(Caminho("jov_estoque"), depois_);
        QFile::remove(home.File("gravacao-danificada.jnl"));
        GravaBytes(gravacao::CaminhoDiario(), diario);
        mensagens.Clear();
        DesfazGravacaoInterrompida();
        EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario()));
        return mensagens.Texts();
    }

    // The killed table with the journal's first k images written back and the appends cut off.
    std::string DesfeitaAte(size_t k) const {
        std::string t = depois_.substr(0, comprimento_);
        for (size_t i = k; i-- > 0;)
            t.replace(c_.imagens[i].posicao, registro_, c_.imagens[i].bytes);
        return t;
    }
    // How many images the batches that end by byte n hold.
    size_t Inteiras(size_t n) const {
        if (n >= fins_[3]) return c_.imagens.size();
        return n >= fins_[2] ? 1 : 0;
    }

    // A damaged journal: set aside as it was, the table left as the kill left it, the user told.
    void ConfereRecusado(const std::string& diario, const QStringList& mensagens) {
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0].startsWith(kRecusada)) << mensagens[0].toStdString();
        EXPECT_EQ(LeBytes(Caminho("jov_estoque")), depois_);
        EXPECT_EQ(LeBytes(home.File("gravacao-danificada.jnl")), diario);
    }

    std::string antes_, depois_, diario_;
    gravacao::ConteudoDiario c_;
    uint64_t comprimento_ = 0, registro_ = 0, inicio_ = 0;
    std::vector<size_t> fins_;
};

TEST_F(DiarioDoEstoque, TheWholeJournalGivesTheOldStockBack) {
    EXPECT_EQ(Desfaz(diario_), QStringList{kDesfeita});
    EXPECT_EQ(LeBytes(Caminho("jov_estoque")), antes_);
    EXPECT_EQ(Registros("jov_estoque"), kEstoque);
}

// Cut at every byte, as a crash cuts it: a header cut short is dropped (no table was touched
// under it yet), every batch whole before the cut is written back, the one cut short is passed
// over (none of its records was touched yet).
TEST_F(DiarioDoEstoque, AJournalCutAnywhereUndoesTheBatchesWrittenWhole) {
    for (size_t n = 0; n <= diario_.size(); ++n) {
        SCOPED_TRACE(n);
        const QStringList mensagens = Desfaz(diario_.substr(0, n));
        if (n < fins_[0]) {
            EXPECT_TRUE(mensagens.isEmpty());
            EXPECT_EQ(LeBytes(Caminho("jov_estoque")), depois_);
        } else {
            EXPECT_EQ(mensagens, QStringList{kDesfeita});
            EXPECT_EQ(LeBytes(Caminho("jov_estoque")), DesfeitaAte(Inteiras(n)));
        }
        EXPECT_FALSE(QFile::exists(home.File("gravacao-danificada.jnl")));
    }
}

// What a crash may leave past the last batch whole: stale bytes, zeros where the last batch was
// being written, batches of an older journal that the disk held there.
TEST_F(DiarioDoEstoque, GarbageAtTheEndIsWhereTheSaveStopped) {
    const size_t k = c_.imagens.size();
    const auto antiga = Lote(3, 0, 1, c_.identidade + 1);
    const struct {
        const char* nome;
        std::string diario;
        size_t desfeitas;
    } casos[] = {
        {"stale bytes after the last batch", diario_ + std::string(100, '\x5a'), k},
        {"the last batch's end zeroed",
         diario_.substr(0, diario_.size() - 9) + std::string(9, '\0'), 1},
        {"the last batch's first entry zeroed",
         diario_.substr(0, fins_[2] + 30) + std::string(20, '\0') + diario_.substr(fins_[2] + 50),
         1},
        {"an older journal's batch after the last one", diario_ + antiga, k},
        {"an older journal's batch in place of the last one", diario_.substr(0, fins_[2]) + antiga,
         1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Desfaz(caso.diario), QStringList{kDesfeita});
        EXPECT_EQ(LeBytes(Caminho("jov_estoque")), DesfeitaAte(caso.desfeitas));
    }
}

// One byte damaged at every offset: in a copy of the header or in a batch that another follows
// it is damage no crash leaves, and nothing is applied. In the last batch it cannot be told from
// that batch torn by a crash, which is passed over.
TEST_F(DiarioDoEstoque, ADamagedByteIsNeverAppliedInPart) {
    for (size_t n = 0; n < diario_.size(); ++n) {
        SCOPED_TRACE(n);
        std::string diario = diario_;
        diario[n] = static_cast<char>(diario[n] ^ 0x20);
        const QStringList mensagens = Desfaz(diario);
        if (n >= fins_[2]) {
            EXPECT_EQ(mensagens, QStringList{kDesfeita});
            EXPECT_EQ(LeBytes(Caminho("jov_estoque")), DesfeitaAte(1));
        } else {
            ConfereRecusado(diario, mensagens);
            // A copy of the header is whole: the registration is named.
            EXPECT_EQ(mensagens, QStringList{kRecusada + " [ Inscrição: 123456789 ]"});
        }
    }
}

// Journals whose checks are right and whose contents no save of the program writes: nothing of
// them is applied, no file outside the application folder is touched, no folder removed; and so
// in whatever order they come.
TEST_F(DiarioDoEstoque, AJournalThatSaysWhatNoSaveWritesIsSetAside) {
    // Beside the application folder, on its file system: a hard link may reach it.
    const QTemporaryDir outra;
    const QString fora = outra.filePath("fora.vlm");
    GravaBytes(fora, antes_);
    const std::string nomeFora =
        "../" + QFileInfo(outra.path()).fileName().toStdString() + "/fora.vlm";
    QDir().mkdir(home.File("123456789/pasta.vlm"));
    GravaBytes(home.File("123456789/nota.vlm"), "texto de uma nota\r\n");
    GravaBytes(home.File("123456789/jov_estoque.vlm.bak"), antes_);
    QFile::link(fora, home.File("123456789/elo.vlm"));
    QDir().mkdir(outra.filePath("pasta"));
    GravaBytes(outra.filePath("pasta/jov_estoque.vlm"), antes_);
    QFile::link(outra.filePath("pasta"), home.File("987654321"));
    GravaBytes(home.File("tabelas_genericas/atividade_economica.vlm"), antes_);
    const std::string estoque = c_.tabelas[0].caminho;

    // Each case's files made just before it and removed just after: a table with a second name
    // is refused by either.
    struct Caso {
        const char* nome;
        std::string diario;
        std::function<void()> prepara = [] {};
        std::function<void()> desfaz = [] {};
    };
    const auto link = [](const QString& de, const QString& para) {
        return [=] { EXPECT_EQ(::link(CaminhoMotor(de).c_str(), CaminhoMotor(para).c_str()), 0); };
    };
    const auto remove = [](const QString& caminho) { return [=] { QFile::remove(caminho); }; };
    const auto comTabela = [&](const std::string& nome, uint64_t comprimento) {
        return Cabecalho({{nome, comprimento}}) + Lotes();
    };
    const auto comImagem = [&](uint32_t t, uint64_t posicao, size_t tamanho) {
        return ComLote(gravacao::ImagemAnterior{t, posicao, std::string(tamanho, 'X')});
    };
    const auto comPasta = [&](const std::string& pasta, uint64_t inode = 0) {
        return ComLote(gravacao::PastaColocada{pasta, inode});
    };
    const auto inode = [](const QString& caminho) {
        struct stat st {};
        EXPECT_EQ(stat(CaminhoMotor(caminho).c_str(), &st), 0);
        return uint64_t(st.st_ino);
    };
    std::vector<Caso> casos = {
        {"a length short of the records kept", comTabela(estoque, inicio_ + 2 * registro_)},
        {"a length inside a record", comTabela(estoque, inicio_ + 2 * registro_ + 7)},
        {"a length below the header", comTabela(estoque, inicio_ - 1)},
        {"a length past the table's end", comTabela(estoque, depois_.size() + registro_)},
        {"a length of a terabyte", comTabela(estoque, uint64_t{1} << 40)},
        {"an image of four bytes at the start", comImagem(0, 0, 4)},
        {"an image near the end of the numbers",
         comImagem(0, UINT64_MAX - registro_ + 1, registro_)},
        {"an image off a record's start", comImagem(0, inicio_ + 1, registro_)},
        {"an image shorter than a record", comImagem(0, inicio_, registro_ - 1)},
        {"an image of a record the save appended", comImagem(0, comprimento_, registro_)},
        {"an image for a table the journal lacks", comImagem(1, inicio_, registro_)},
        {"no name", comTabela("", comprimento_)},
        {"the registration's folder", comTabela("123456789", comprimento_)},
        {"a folder named as a table", comTabela("123456789/pasta.vlm", comprimento_)},
        {"a file that is no table", comTabela("123456789/nota.vlm", comprimento_)},
        {"a file of another kind", comTabela("123456789/jov_estoque.vlm.bak", comprimento_)},
        {"a table of tabelas_genericas that no save writes",
         comTabela("tabelas_genericas/atividade_economica.vlm", comprimento_)},
        {"a table outside by ..", comTabela(nomeFora, comprimento_)},
        {"a table outside by its whole path", comTabela(CaminhoMotor(fora), comprimento_)},
        {"a link to a table outside", comTabela("123456789/elo.vlm", comprimento_)},
        {"a link to the table itself", comTabela("123456789/jov_anexo.vlm", comprimento_),
         [&] {
             QFile::rename(Caminho("jov_anexo"), home.File("123456789/anexo.bak"));
             QFile::link(Caminho("jov_estoque"), Caminho("jov_anexo"));
         },
         [&] {
             QFile::remove(Caminho("jov_anexo"));
             QFile::rename(home.File("123456789/anexo.bak"), Caminho("jov_anexo"));
         }},
        {"a hard link to a file outside", comTabela("123456789/jov_anexo.vlm", comprimento_),
         [&] {
             QFile::rename(Caminho("jov_anexo"), home.File("123456789/anexo.bak"));
             link(fora, Caminho("jov_anexo"))();
         },
         [&] {
             QFile::remove(Caminho("jov_anexo"));
             QFile::rename(home.File("123456789/anexo.bak"), Caminho("jov_anexo"));
         }},
        {"the table beside its own hard link", diario_,
         link(Caminho("jov_estoque"), home.File("123456789/copia")),
         remove(home.File("123456789/copia"))},
        {"a table through a folder link to a folder outside",
         comTabela("987654321/jov_estoque.vlm", comprimento_)},
        {"a name through .", comTabela("123456789/./jov_estoque.vlm", comprimento_)},
        {"the table twice",
         Cabecalho({{estoque, comprimento_}, {estoque, comprimento_}}) + Lotes()},
        {"a folder outside", comPasta("../" + QFileInfo(outra.path()).fileName().toStdString())},
        {"a folder that is no registration's", comPasta("tabelas_genericas")},
        {"a registration's folder holding records", comPasta("123456789")},
        {"a registration's folder holding records, named with another folder's inode",
         comPasta("123456789", inode(home.File("tabelas_genericas")))},
        {"a link to a folder outside", comPasta("987654321")},
        {"a link to a folder outside, named with that folder's inode",
         comPasta("987654321", inode(outra.filePath("pasta")))},
    };
    const std::string genericas = LeBytes(home.File("tabelas_genericas/atividade_economica.vlm"));
    for (const bool inversa : {false, true}) {
        SCOPED_TRACE(inversa ? "last case first" : "first case first");
        if (inversa) std::reverse(casos.begin(), casos.end());
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            caso.prepara();
            ConfereRecusado(caso.diario, Desfaz(caso.diario));
            caso.desfaz();
            EXPECT_EQ(LeBytes(fora), antes_);
            EXPECT_EQ(LeBytes(outra.filePath("pasta/jov_estoque.vlm")), antes_);
            EXPECT_EQ(LeBytes(home.File("tabelas_genericas/atividade_economica.vlm")), genericas);
            EXPECT_TRUE(QFileInfo(home.File("123456789/jov_estoque.vlm")).isFile());
            EXPECT_TRUE(QFileInfo(Caminho("jov_anexo")).isFile());
            EXPECT_TRUE(QFileInfo(outra.filePath("pasta")).isDir());
        }
    }
}

}  // namespace
}  // namespace jov::test
