// The import run: marked declarations stored in place of stored ones only once they were read
// whole, failures that leave the tables as they were, the responsible person, the messages.

#include <zip.h>

#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>

#include "ImportacaoTeste.h"
#include "core/declarations/FixtureDeclaracoes.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/PastaNova.h"
#include "core/startup/LimpaTemporarios.h"
#include "core/zip/GravaZip.h"
#include "import/ImportacaoMarcadas.h"
#include "import/ListaJOVs.h"
#include "support/DescargaRasgada.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using importacao::ImportaMarcadas;
using importacao::kImportacaoAnterior;
using importacao::kImportacaoAtual;
using importacao::LinhaLista;
using Fim = importacao::ResultadoImportacao::Fim;

const QString kSucesso = QStringLiteral(
    "Importação concluída com sucesso. Os caracteres acentuados e com 'ç' foram substituidos "
    "por espaço em branco e podem ser alterados no sistema. Você deve entrar no quadro 1 e "
    "confirmar os dados após conferência");
const QString kFalhou = QStringLiteral("A importação não foi concluída com sucesso");

std::string V12(const std::string& d) {
    return std::string(12 - d.size(), ' ') + d;
}

// A file of two declarations: A 03/2012 (two records 08, 14, 15, 21, 22, 30 and a detail line) and
// B 03/2012 consolidated (record 16).
std::vector<std::string> DuasDeclaracoes(const std::string& cpf = "12345678909") {
    return {Cabecalho("512W", cpf, "FULANO DE TAL"),
            Registro01(kInscA, "2012", "03", "EMPRESA A"),
            Cabeca("08", "2012", "03", kInscA).em(18, "SP").em(20, V12("12345")),
            Cabeca("08", "2012", "03", kInscA).em(18, "RJ"),
            Cabeca("14", "2012", "03", kInscA).em(18, V12("100")),
            Cabeca("15", "2012", "03", kInscA).em(30, V12("250")),
            Cabeca("21", "2012", "03", kInscA)
                .em(18, "   4321")
                .em(25, "SP")
                .em(62, "  1")
                .em(65, "RUA A")
                .em(95, "SP"),
            Cabeca("22", "2012", "03", kInscA)
                .em(18, "CENTRO")
                .em(34, "       10")
                .em(43, "0011")
                .em(47, "12345678")
                .em(59, "01001000")
                .em(67, "03550"),
            Cabeca("30", "2012", "03", kInscA).em(18, "E").em(19, "03550").em(24, V12("500")),
            Cabeca("45", "2012", "03", kInscA).em(18, V12("700")),
            Registro01(kInscB, "2012", "03", "EMPRESA B", "S"),
            Cabeca("16", "2012", "03", kInscB).em(18, V12("1")),
            Trailer()};
}

// The same two declarations in the previous layout: registrations of 8 digits, every column from
// 17 on one less.
std::vector<std::string> DuasDeclaracoesAnteriores() {
    auto P = [](const char* tipo, const std::string& inscricao = kInsc8) {
        return Cabeca(tipo, "2012", "03", inscricao);
    };
    return {Cabecalho("504W", "12345678909", "FULANO DE TAL"),
            P("01").em(29, "EMPRESA A").em(93, "N"),
            P("08").em(17, "SP").em(19, V12("12345")),
            P("08").em(17, "RJ"),
            P("10").em(17, "E").em(18, "0").em(19, "01").em(21, V12("500")),
            P("12").em(17, "I").em(18, "01").em(20, V12("300")),
            P("13").em(17, "E").em(18, V12("100")).em(30, V12("200")),
            P("14").em(17, V12("100")),
            P("30").em(17, "E").em(18, "03550").em(23, V12("500")),
            P("41").em(17, V12("10")).em(29, V12("20")),
            P("01", "60001030").em(29, "EMPRESA B").em(93, "S"),
            P("16", "60001030").em(17, V12("1")),
            Trailer()};
}

// The registrations of those two declarations, as the tables keep them.
std::vector<std::string> Inscricoes(const importacao::LadoImportacao& lado) {
    return lado.anterior ? std::vector<std::string>{"010000289", "060001030"}
                         : std::vector<std::string>{kInscA, kInscB};
}

// The lines without their trailing blanks, each followed by `depois` and its line end.
std::string Aparadas(const std::vector<std::string>& linhas, const std::string& depois = "") {
    std::string texto;
    for (std::string l : linhas) {
        l.erase(l.find_last_not_of(' ') + 1);
        texto += l + depois + "\r\n";
    }
    return texto;
}

class ImportacaoMarcadasTest : public ImportacaoTeste {
  protected:
    // Lists the file as the window does and marks the rows given.
    std::vector<LinhaLista> Lista(const QString& arquivo, std::vector<int> marcadas) {
        auto r = importacao::LeListaJOVs(arquivo, *lado_);
        EXPECT_TRUE(r.aprovado);
        for (int i : marcadas) r.linhas.at(size_t(i)).seleciona = 1;
        return r.linhas;
    }
    importacao::ResultadoImportacao Importa(const QString& arquivo, std::vector<int> marcadas,
                                            const importacao::AntesDeAcrescentar& antes = {}) {
        return ImportaMarcadas(cursor_, arquivo, *lado_, Lista(arquivo, marcadas), antes);
    }

    // A stored declaration of A 03/2012, typed, with its rows, and other rows that must stay.
    void DeclaracaoGuardada() {
        Inscricao(kInscA);
        Acrescenta(Generica("jov"), {{{{"num_inscricao_estad", kInscA},
                                       {"dtr_referencia_jov", "201203"},
                                       {"sts_consolidada_jov", "N"},
                                       {"sts_modo", "D"},
                                       {"nom_razsocial_contrb", "ANTIGA"}}},
                                     {{{"num_inscricao_estad", kInscA},
                                       {"dtr_referencia_jov", "201203"},
                                       {"sts_consolidada_jov", "S"}}}});
        auto linha = [&](const char* tabela, std::vector<std::pair<std::string, std::string>> c,
                         const char* consolidada = "N") {
            c.insert(c.begin(),
                     {{"dtr_referencia_jov", "201203"}, {"sts_consolidada_jov", consolidada}});
            Acrescenta(DaInscricao(kInscA, tabela), {{c}});
        };
        linha("jov_entrada_dig", {{"cod_localidade", "0"}});
        linha("jov_entrada_dig", {{"cod_localidade", "1"}, {"cod_tipo_detalhe_linha", "2"}});
        linha("jov_saida_dig", {{"cod_localidade", "0"}});
        linha("jov_detalhe_val_dedutiveis_dig", {{"cod_entrada_saida", "S"}});
        linha("jov_apuracao", {{"val_saida_tributada", "9"}});
        linha("jov_anexo", {{"num_inscricao_estad", kInscA}, {"cod_municipio", "1"}});
        linha("jov_anexo", {{"num_inscricao_estad", kInscC}, {"cod_municipio", "2"}});
        linha("jov_apuracao", {{"val_saida_tributada", "8"}}, "S");  // the consolidated one
    }

    // What the run leaves in another application folder, prepared by `prepara`, when nothing
    // interrupts it.
    std::map<std::string, std::vector<Valores>> SemInterrupcao(
        const QString& arquivo, std::vector<int> marcadas,
        const std::vector<std::string>& inscricoes, const std::function<void()>& prepara = {}) {
        TempAppHome outra;
        QDir().mkpath(outra.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        if (prepara) prepara();
        EXPECT_EQ(Importa(arquivo, std::move(marcadas)).fim, Fim::Concluida);
        return Tudo(inscricoes);
    }

    velmor::Velmor cursor_;
    const importacao::LadoImportacao* lado_ = &kImportacaoAtual;  // the window's layout
};

TEST_F(ImportacaoMarcadasTest, StoresAMarkedDeclarationOfANewRegistrationFieldByField) {
    const QString arquivo = Arquivo(DuasDeclaracoes());
    const auto r = Importa(arquivo, {0});
    EXPECT_EQ(r.fim, Fim::Concluida);
    EXPECT_EQ(r.gravadas, 1);
    EXPECT_EQ(mensagens_.Texts(), QStringList{kSucesso});
    EXPECT_EQ(Log(), "<ausente>") << "a successful run removes the log";

    EXPECT_EQ(Vivos(Generica("jov")),
              (std::vector<Valores>{{{"num_inscricao_estad", kInscA},
                                     {"dtr_referencia_jov", "201203"},
                                     {"sts_consolidada_jov", "N"},
                                     {"cod_cs_jov", "N"},
                                     {"sts_movimento_jov", "S"},
                                     {"sts_modo", "I"},
                                     {"nom_razsocial_contrb", "EMPRESA A"},
                                     {"cod_municipio", "0"},
                                     {"num_cpf_resp_jov", "12345678909"}}}));
    const Valores chave = {{"dtr_referencia_jov", "201203"}, {"sts_consolidada_jov", "N"}};
    auto com = [&](Valores v) {
        v.insert(chave.begin(), chave.end());
        return v;
    };
    EXPECT_EQ(Vivos(DaInscricao(kInscA, "jov_entrada_sinief")),
              (std::vector<Valores>{com({{"sig_unid_federacao", "SP"},
                                         {"val_contabil_sinief", "123,45"},
                                         {"val_basecalc_sinief", "0"},
                                         {"val_outras_sinief", "0"},
                                         {"val_substrib_petrol", "0"},
                                         {"val_substrib_outros", "0"}}),
                                    com({{"sig_unid_federacao", "RJ"},
                                         {"val_contabil_sinief", "0"},
                                         {"val_basecalc_sinief", "0"},
                                         {"val_outras_sinief", "0"},
                                         {"val_substrib_petrol", "0"},
                                         {"val_substrib_outros", "0"}})}));
    const auto apuracao = Vivos(DaInscricao(kInscA, "jov_apuracao"));
    ASSERT_EQ(apuracao.size(), 1u);
    EXPECT_EQ(apuracao[0].at("val_saida_tributada"), "1");
    EXPECT_EQ(apuracao[0].at("val_imposto_recolher"), "2,5");
    EXPECT_EQ(apuracao[0].size(), 16u);
    EXPECT_EQ(Vivos(DaInscricao(kInscA, "jov_anexo")),
              (std::vector<Valores>{com({{"num_inscricao_estad", kInscA},
                                         {"cod_entrada_saida", "E"},
                                         {"cod_municipio", "3550"},
                                         {"val_basecalc_anexo", "5"},
                                         {"val_isenta_anexo", "0"},
                                         {"val_outras_anexo", "0"}})}));
    EXPECT_EQ(Vivos(DaInscricao(kInscA, "jov_detalhe_val_dedutiveis")),
              (std::vector<Valores>{com({{"cod_entrada_saida", "E"},
                                         {"cod_detalhe_linha", "0"},
                                         {"cod_tipo_detalhe_linha", "6"},
                                         {"val_base_calculo", "7"}})}));
    EXPECT_EQ(Vivos(Generica("responsavel_declaracao")),
              (std::vector<Valores>{{{"num_cpf_resp_jov", "12345678909"},
                                     {"nom_responsavel_jov", "FULANO DE TAL"},
                                     {"num_crc_contab_jov", "4321"},
                                     {"sig_uf_crc_contador", "SP"},
                                     {"cod_tipo_logradouro", "1"},
                                     {"des_logradouro_resp", "RUA A"},
                                     {"sig_unid_federacao", "SP"},
                                     {"des_bairro_resp", "CENTRO"},
                                     {"des_num_lograd_resp", "10"},
                                     {"num_ddd_resp", "0011"},
                                     {"num_telefone_resp", "12345678"},
                                     {"num_cep_resp", "01001000"},
                                     {"cod_municipio", "3550"}}}));
    EXPECT_FALSE(QFileInfo(BasVelmor::PastaInscricao(QString::fromStdString(kInscB))).exists())
        << "the unmarked declaration is not loaded";
    // The working declaration is left on the last row looked at.
    EXPECT_EQ(Atual().InscricaoAtual, QString::fromStdString(kInscB));
    EXPECT_EQ(Atual().ConsolidadaAtual, "S");
}

TEST_F(ImportacaoMarcadasTest, ReplacingAsksAndTakesEveryRowOfTheKeyOnly) {
    DeclaracaoGuardada();
    const auto antes = Tudo({kInscA});
    mensagens_.Queue(MsgAnswer::No);
    const QString arquivo = Arquivo(DuasDeclaracoes());
    auto r = Importa(arquivo, {0, 1});
    EXPECT_EQ(r.fim, Fim::Interrompida);
    EXPECT_EQ(mensagens_.Texts(),
              QStringList{QStringLiteral("A JOV 012345663 já existe. Deseja atualizar?")});
    EXPECT_EQ(Tudo({kInscA}), antes) << "No changes nothing, and later rows are not handled";
    EXPECT_FALSE(QFileInfo(BasVelmor::PastaInscricao(QString::fromStdString(kInscB))).exists());

    r = Importa(arquivo, {0, 1});  // the recorder answers Yes
    EXPECT_EQ(r.fim, Fim::Concluida);
    EXPECT_EQ(r.gravadas, 2);
    const auto depois = Tudo({kInscA});
    for (const char* tabela :
         {"jov_entrada_dig", "jov_saida_dig", "jov_detalhe_val_dedutiveis_dig"})
        EXPECT_TRUE(depois.at(kInscA + "/" + tabela).empty()) << tabela;
    const auto registro = depois.at("jov");
    ASSERT_EQ(registro.size(), 3u);
    EXPECT_EQ(registro[0].at("sts_consolidada_jov"), "S") << "the consolidated one stays";
    EXPECT_EQ(registro[1].at("num_inscricao_estad"), kInscA);
    EXPECT_EQ(registro[1].at("sts_modo"), "I");
    EXPECT_EQ(registro[2].at("num_inscricao_estad"), kInscB);
    const auto apuracao = depois.at(kInscA + "/jov_apuracao");
    ASSERT_EQ(apuracao.size(), 2u);
    EXPECT_EQ(apuracao[0].at("val_saida_tributada"), "8");
    EXPECT_EQ(apuracao[1].at("val_saida_tributada"), "1");
    const auto anexo = depois.at(kInscA + "/jov_anexo");
    ASSERT_EQ(anexo.size(), 2u) << "the schedule row of another registration stays";
    EXPECT_EQ(anexo[0].at("num_inscricao_estad"), kInscC);
    EXPECT_EQ(anexo[1].at("cod_municipio"), "3550");
}

TEST_F(ImportacaoMarcadasTest, ACutFileNeverReplacesTheStoredDeclaration) {
    const QString arquivo = Arquivo(DuasDeclaracoes());
    const std::string inteiro = LeArquivo(arquivo);
    // Listed while whole, as the list step would have refused it afterwards.
    const std::vector<LinhaLista> linhas = Lista(arquivo, {0});
    ASSERT_EQ(ImportaMarcadas(cursor_, arquivo, kImportacaoAtual, linhas).fim, Fim::Concluida);
    const auto antes = Tudo({kInscA});

    // Line 5 is the record 14 of A, 122 bytes a line with its end.
    const size_t linha5 = 4 * (kLarguraRegistro + 2);
    std::string tipoInvalido = inteiro;
    tipoInvalido.replace(linha5, 2, " 9");
    const struct Caso {
        std::string texto;
        QString falha;
    } casos[] = {
        {inteiro.substr(0, linha5 + 40),
         "Arquivo incompleto: a última linha não é o registro tipo 99."},
        {inteiro.substr(0, linha5 + kLarguraRegistro + 2),
         "Arquivo incompleto: a última linha não é o registro tipo 99."},
        {tipoInvalido, "Registro Tipo  9 - tipo de registro inválido."},
    };
    for (const Caso& c : casos) {
        mensagens_.Clear();
        GravaArquivo(arquivo, c.texto);
        const auto r = ImportaMarcadas(cursor_, arquivo, kImportacaoAtual, linhas);
        const QString falha = QStringLiteral("JOV 012345663 03/2012, linha 5: ") + c.falha;
        EXPECT_EQ(r.fim, Fim::ComFalhas) << c.falha.toStdString();
        EXPECT_EQ(r.gravadas, 0);
        EXPECT_EQ(mensagens_.Texts(),
                  (QStringList{QStringLiteral("A JOV 012345663 já existe. Deseja atualizar?"),
                               kFalhou + "\n\n" + falha}));
        EXPECT_EQ(Tudo({kInscA}), antes) << "the stored declaration stays whole";
    }
}

// Files as other programs write them: lines without their trailing blanks, filler after the
// trailer, the text in a folder of the archive. Each stores, table by table, what its
// blank-filled form stores; a text cut before its trailer still replaces nothing.
TEST_F(ImportacaoMarcadasTest, TrimmedAndWindowsWrittenFilesStoreWhatTheirPaddedFormsStore) {
    const std::vector<std::string> atual = DuasDeclaracoes(),
                                   anterior = DuasDeclaracoesAnteriores();
    const QString texto = pasta_.filePath("ajov.txt"), env = pasta_.filePath("JOV_ZT.ENV");
    // The text as the only member of an archive, under a stored name with its folder.
    const auto membro = [&](const std::string& bytes) {
        QFile::remove(env);
        ::zip* z = zip_open(QFile::encodeName(env).constData(), ZIP_CREATE, nullptr);
        zip_source_t* fonte = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t i = zip_file_add(z, "envio/ajov.txt", fonte, 0);
        EXPECT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_TRAD_PKWARE, "senha#teste"),
                  0);
        EXPECT_EQ(zip_close(z), 0);
        return env;
    };
    const struct Caso {
        const char* nome;
        const importacao::LadoImportacao& lado;
        std::function<QString()> arquivo;
        int cortadoNaLinha = 0;  // refused: the last line of a text without its trailer
    } casos[] = {
        {"trimmed", kImportacaoAtual, [&] { return GravaArquivo(texto, Aparadas(atual)); }},
        {"trimmed, previous layout", kImportacaoAnterior,
         [&] { return GravaArquivo(texto, Aparadas(anterior)); }},
        {"trimmed with a tab", kImportacaoAtual,
         [&] { return GravaArquivo(texto, Aparadas(atual, "\t")); }},
        {"empty lines after the trailer", kImportacaoAtual,
         [&] { return GravaArquivo(texto, Texto(atual) + "\r\n\r\n"); }},
        {"a Ctrl-Z after the trailer", kImportacaoAnterior,
         [&] { return GravaArquivo(texto, Aparadas(anterior) + "\x1A"); }},
        {"the member in a folder", kImportacaoAtual, [&] { return membro(Aparadas(atual)); }},
        // Cut inside the first declaration, after its record 22.
        {"trimmed, cut before its trailer", kImportacaoAtual,
         [&] {
             return GravaArquivo(
                 texto, Aparadas(std::vector<std::string>(atual.begin(), atual.begin() + 8)));
         },
         8},
    };
    std::map<const importacao::LadoImportacao*, std::map<std::string, std::vector<Valores>>>
        preenchidas;
    for (const auto* lado : {&kImportacaoAtual, &kImportacaoAnterior}) {
        lado_ = lado;
        const auto& linhas = lado->anterior ? anterior : atual;
        const QString arquivo = GravaArquivo(texto, Texto(linhas));
        preenchidas[lado] = SemInterrupcao(arquivo, {0, 1}, Inscricoes(*lado));
        ASSERT_EQ(preenchidas[lado].at("jov").size(), 2u);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        lado_ = &c.lado;
        const auto& preenchida = preenchidas.at(&c.lado);
        if (c.cortadoNaLinha == 0) {
            EXPECT_EQ(SemInterrupcao(c.arquivo(), {0, 1}, Inscricoes(c.lado)), preenchida);
            continue;
        }
        // Stored whole first, then the cut text in its place: the list refuses it and a run
        // over the rows listed before replaces nothing.
        TempAppHome outra;
        QDir().mkpath(outra.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        const QString whole = GravaArquivo(texto, Texto(c.lado.anterior ? anterior : atual));
        const auto linhas = Lista(whole, {0, 1});
        ASSERT_EQ(ImportaMarcadas(cursor_, whole, c.lado, linhas).fim, Fim::Concluida);
        ASSERT_EQ(Tudo(Inscricoes(c.lado)), preenchida);
        const QString cortado = c.arquivo();
        const auto lista = importacao::LeListaJOVs(cortado, c.lado);
        EXPECT_FALSE(lista.aprovado);
        EXPECT_EQ(Log(), ToCp1252(QStringLiteral("Linha %1 - Arquivo incompleto: a última linha "
                                                 "não é o registro tipo 99.\r\n")
                                      .arg(c.cortadoNaLinha)));
        EXPECT_EQ(ImportaMarcadas(cursor_, cortado, c.lado, linhas).fim, Fim::ComFalhas);
        EXPECT_EQ(Tudo(Inscricoes(c.lado)), preenchida);
    }
}

// A folder the import makes is searched for no older rows, but the register still is: a
// declaration it lists whose folder was lost is replaced, not doubled.
TEST_F(ImportacaoMarcadasTest, ARegistrationWhoseFolderWasLostIsReplacedInTheRegister) {
    Acrescenta(Generica("jov"), {{{{"num_inscricao_estad", kInscA},
                                   {"dtr_referencia_jov", "201203"},
                                   {"sts_consolidada_jov", "N"},
                                   {"nom_razsocial_contrb", "ANTIGA"}}}});
    ASSERT_FALSE(QFileInfo(BasVelmor::PastaInscricao(QString::fromStdString(kInscA))).exists());
    const auto r = Importa(Arquivo(DuasDeclaracoes()), {0});  // the recorder answers Yes
    EXPECT_EQ(r.fim, Fim::Concluida);
    const auto depois = Tudo({kInscA});
    ASSERT_EQ(depois.at("jov").size(), 1u);
    EXPECT_EQ(depois.at("jov")[0].at("nom_razsocial_contrb"), "EMPRESA A");
    EXPECT_EQ(depois.at(kInscA + "/jov_apuracao").size(), 1u);
}

TEST_F(ImportacaoMarcadasTest, AFailureWhileStoringLeavesEveryTableAsItWas) {
    DeclaracaoGuardada();
    const QString arquivo = Arquivo(DuasDeclaracoes());
    const auto antes = Tudo({kInscA});
    // The first append, one inside a table, the first of a later table, the register.
    for (const int ponto : {1, 2, 3, 6}) {
        int contados = 0;
        const auto r = Importa(arquivo, {0}, [&](std::string_view) {
            if (++contados == ponto) throw std::runtime_error("falha forçada");
        });
        EXPECT_EQ(r.fim, Fim::ComFalhas) << ponto;
        EXPECT_EQ(r.gravadas, 0) << ponto;
        EXPECT_EQ(Tudo({kInscA}), antes) << ponto;
    }
    // Six appends in all, the register's last.
    std::vector<std::string> tabelas;
    Importa(arquivo, {0}, [&](std::string_view t) { tabelas.emplace_back(t); });
    EXPECT_EQ(tabelas,
              (std::vector<std::string>{"jov_entrada_sinief", "jov_entrada_sinief", "jov_apuracao",
                                        "jov_anexo", "jov_detalhe_val_dedutiveis", "jov"}));
}

// A replacement killed before each of its writes in turn, then started again: the register holds
// one live record per declaration, and every table the old declaration or the new one, whole,
// never both.
TEST_F(ImportacaoMarcadasTest, AKillAnywhereInAReplacementLeavesTheOldDeclarationOrTheNewWhole) {
    const QString arquivo = Arquivo(DuasDeclaracoes());
    const auto nova = SemInterrupcao(arquivo, {0}, {kInscA}, [&] { DeclaracaoGuardada(); });
    DeclaracaoGuardada();
    const auto antiga = Tudo({kInscA});
    ASSERT_NE(nova, antiga);
    const auto linhas = Lista(arquivo, {0});
    const int mortes = VarreGravacao(
        [&] { ImportaMarcadas(cursor_, arquivo, kImportacaoAtual, linhas); },
        [&](bool concluida) {
            const auto agora = Tudo({kInscA});
            EXPECT_EQ(agora, concluida ? nova : antiga);
            // A record cut short has empty fields: it counts under the key it shows.
            const auto campo = [](const Valores& r, const char* nome) {
                const auto it = r.find(nome);
                return it == r.end() ? std::string() : it->second;
            };
            std::map<std::string, int> vivos;
            for (const Valores& r : agora.at("jov"))
                ++vivos[campo(r, "num_inscricao_estad") + " " + campo(r, "dtr_referencia_jov") +
                        " " + campo(r, "sts_consolidada_jov")];
            for (const auto& [chave, n] : vivos) EXPECT_EQ(n, 1) << chave;
        });
    EXPECT_GT(mortes, 50);
}

// A run replacing a stored declaration and storing one of a new registration, a power cut in
// the middle of any flush of its journal (that flush's sectors left stale in any way): every
// declaration as it was, and no folder of the new registration.
TEST_F(ImportacaoMarcadasTest, AFlushTornByAPowerCutLeavesEveryDeclarationAsItWas) {
    JOV_PRECISA_RASTREIO();
    const QString arquivo = Arquivo(DuasDeclaracoes());
    DeclaracaoGuardada();
    const auto antiga = Tudo({kInscA, kInscB});
    const auto linhas = Lista(arquivo, {0, 1});
    const int descargas = VarreDescargasRasgadas(
        home_.Path(), [&] { ImportaMarcadas(cursor_, arquivo, kImportacaoAtual, linhas); },
        [&] {
            LimpaTemporarios();  // as the start does
            EXPECT_EQ(Tudo({kInscA, kInscB}), antiga);
            EXPECT_FALSE(
                QFileInfo::exists(BasVelmor::PastaInscricao(QString::fromStdString(kInscB))));
        });
    // The header, the new folder, the records of the declaration replaced.
    EXPECT_GE(descargas, 3);
}

// The register's live records of one registration.
std::vector<Valores> DoRegistro(const std::vector<Valores>& registro,
                                const std::string& inscricao) {
    std::vector<Valores> deles;
    for (const Valores& r : registro)
        if (r.count("num_inscricao_estad") && r.at("num_inscricao_estad") == inscricao)
            deles.push_back(r);
    return deles;
}

// Whether every table of the registration holds what `nova` holds, or none holds anything.
std::pair<bool, bool> InteiraOuAusente(const std::map<std::string, std::vector<Valores>>& agora,
                                       const std::map<std::string, std::vector<Valores>>& nova,
                                       const std::string& inscricao) {
    bool inteira = true, ausente = true;
    for (const auto& [tabela, linhas] : agora)
        if (tabela.rfind(inscricao + "/", 0) == 0) {
            inteira = inteira && linhas == nova.at(tabela);
            ausente = ausente && linhas.empty();
        }
    return {inteira, ausente};
}

// The files a registration's folder holds, by name.
std::string TabelasDaPasta(const std::string& inscricao) {
    return QDir(BasVelmor::PastaInscricao(QString::fromStdString(inscricao)))
        .entryList(QDir::Files | QDir::Hidden, QDir::Name)
        .join(' ')
        .toStdString();
}

// Every table file a registration has.
std::string TodasAsTabelas() {
    QStringList nomes;
    for (const QString& nome : gravacao::NomesTabelasInscricao()) nomes << nome;
    nomes.sort();
    return nomes.join(' ').toStdString();
}

// The table files a registration's folder holds after a declaration of it is created in Quadro 01,
// in a copy of the application folder (so that the one under test stays as it is).
std::string TabelasAposCriacao(const std::string& inscricao) {
    const QString origem = AppFolder::Root();
    TempAppHome copia(PastaEmMemoria());
    QDirIterator it(origem, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString destino = copia.File(QDir(origem).relativeFilePath(arquivo));
        QDir().mkpath(QFileInfo(destino).path());
        if (!QFile::copy(arquivo, destino)) ADD_FAILURE() << arquivo.toStdString();
    }
    IncluiDeclaracao(inscricao, QStringLiteral("04/2012"));
    return TabelasDaPasta(inscricao);
}

// A run of two new declarations killed before each of its writes, and before each table file it
// makes, in turn: each declaration is afterwards listed in the register with all its records, or
// absent with none of them. Each new registration's folder is whole or absent, so that a later
// creation of a declaration of it finds every table in place or makes them all.
TEST_F(ImportacaoMarcadasTest, AKillAnywhereInARunLeavesEachNewDeclarationWholeOrAbsent) {
    const QString arquivo = Arquivo(DuasDeclaracoes());
    const auto nova = SemInterrupcao(arquivo, {0, 1}, {kInscA, kInscB});
    const auto linhas = Lista(arquivo, {0, 1});
    const int mortes = VarreGravacao(
        [&] { ImportaMarcadas(cursor_, arquivo, kImportacaoAtual, linhas); },
        [&](bool concluida) {
            LimpaTemporarios();  // as the start does
            const auto agora = Tudo({kInscA, kInscB});
            if (concluida) {
                EXPECT_EQ(agora, nova);
            }
            for (const std::string& inscricao : {kInscA, kInscB}) {
                SCOPED_TRACE(inscricao);
                const auto [inteira, ausente] = InteiraOuAusente(agora, nova, inscricao);
                const auto listada = DoRegistro(agora.at("jov"), inscricao);
                if (listada.empty()) {
                    EXPECT_TRUE(ausente);
                } else {
                    EXPECT_EQ(listada, DoRegistro(nova.at("jov"), inscricao));
                    EXPECT_TRUE(inteira);
                }
                const std::string tabelas = TabelasDaPasta(inscricao);
                if (!tabelas.empty()) {
                    EXPECT_EQ(tabelas, TodasAsTabelas());
                }
                EXPECT_EQ(TabelasAposCriacao(inscricao), TodasAsTabelas());
            }
            QStringList pastas{"tabelas_genericas"};
            if (concluida)
                pastas << QString::fromStdString(kInscA) << QString::fromStdString(kInscB);
            pastas.sort();
            EXPECT_EQ(QDir(AppFolder::Root())
                          .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                          .join(' ')
                          .toStdString(),
                      pastas.join(' ').toStdString())
                << "no folder but those of the declarations stored";
        },
        Contagem::EscritasECriacoes);
    // The fourteen tables of each new folder, then its declaration's records.
    EXPECT_GT(mortes, 2 * 14 + 10);
}

// A declaration that fails while it is stored, after another was stored in the same run: the
// other stays whole, the failing one leaves nothing, and the run says so for it alone.
TEST_F(ImportacaoMarcadasTest, AFailureWhileStoringTheSecondDeclarationKeepsTheFirst) {
    const QString arquivo = Arquivo(DuasDeclaracoes());
    const auto nova = SemInterrupcao(arquivo, {0}, {kInscA});
    int appends = 0;
    const auto r = Importa(arquivo, {0, 1}, [&](std::string_view tabela) {
        // Past the first declaration's six appends, the second's register.
        if (++appends > 6 && tabela == "jov") throw std::runtime_error("falha forçada");
    });
    EXPECT_EQ(r.fim, Fim::ComFalhas);
    EXPECT_EQ(r.gravadas, 1);
    EXPECT_EQ(r.falhas, QStringList{"JOV 160000005 03/2012: falha forçada"});
    const auto agora = Tudo({kInscA, kInscB});
    for (const auto& [tabela, linhas] : nova) EXPECT_EQ(agora.at(tabela), linhas) << tabela;
    EXPECT_TRUE(InteiraOuAusente(agora, agora, kInscB).second);
    EXPECT_FALSE(QFileInfo::exists(gravacao::CaminhoDiario()));
}

TEST_F(ImportacaoMarcadasTest, EachDeclarationStandsOrFailsAloneAndFailuresAreListed) {
    auto linhas = DuasDeclaracoes();
    linhas[2] = Cabeca("08", "2012", "03", kInscA).em(18, "SP").em(20, V12("-12,50"));
    const QString arquivo = Arquivo(linhas);
    const auto r = Importa(arquivo, {0, 1});
    EXPECT_EQ(r.fim, Fim::ComFalhas);
    EXPECT_EQ(r.gravadas, 1);
    const QString falha = QStringLiteral(
        "JOV 012345663 03/2012, linha 3: Registro Tipo 08 - valor inválido nas colunas 20 a 31.");
    EXPECT_EQ(r.falhas, QStringList{falha});
    EXPECT_EQ(mensagens_.Texts(), QStringList{kFalhou + "\n\n" + falha});
    EXPECT_EQ(Log(), ToCp1252(falha + "\r\n"));
    EXPECT_TRUE(Vivos(Generica("jov")).size() == 1u);
    EXPECT_EQ(Vivos(Generica("jov"))[0].at("num_inscricao_estad"), kInscB);
    EXPECT_TRUE(Vivos(Generica("responsavel_declaracao")).size() == 1u)
        << "the person comes with the stored declaration";
}

TEST_F(ImportacaoMarcadasTest, AKnownPersonIsAskedAboutOnceAndNoLeavesTheRecordAlone) {
    Acrescenta(Generica("responsavel_declaracao"), {{{{"num_cpf_resp_jov", "12345678909"},
                                                      {"nom_responsavel_jov", "ANTIGO"},
                                                      {"num_crc_contab_jov", "1"}}}});
    const auto antes = Vivos(Generica("responsavel_declaracao"));
    mensagens_.Queue(MsgAnswer::No);
    const auto r = Importa(Arquivo(DuasDeclaracoes()), {0, 1});
    EXPECT_EQ(r.fim, Fim::Concluida);
    EXPECT_EQ(mensagens_.Texts(),
              (QStringList{QStringLiteral("Deseja alterar os dados do responsável?"), kSucesso}));
    EXPECT_EQ(Vivos(Generica("responsavel_declaracao")), antes);
}

TEST_F(ImportacaoMarcadasTest, ARefusedCpfIsWarnedAboutOnceAndStoresNoPerson) {
    const auto r = Importa(Arquivo(DuasDeclaracoes("12345678900")), {0, 1});
    EXPECT_EQ(r.fim, Fim::Concluida);
    EXPECT_EQ(mensagens_.Texts(),
              (QStringList{QStringLiteral("Número do CPF está inválido. Os dados do responsável "
                                          "não serão importados."),
                           kSucesso}));
    EXPECT_TRUE(Vivos(Generica("responsavel_declaracao")).empty());
    for (const auto& registro : Vivos(Generica("jov")))
        EXPECT_EQ(registro.count("num_cpf_resp_jov"), 0u);
}

TEST_F(ImportacaoMarcadasTest, NothingMarked) {
    const auto r = Importa(Arquivo(DuasDeclaracoes()), {});
    EXPECT_EQ(r.fim, Fim::NadaMarcado);
    EXPECT_EQ(mensagens_.Texts(), QStringList{QStringLiteral("Selecione a JOV a ser importada")});
}

TEST_F(ImportacaoMarcadasTest, AnArchiveIsReadWithThePasswordAndAWrongOneSaysWhy) {
    QTemporaryDir fontes;
    const QString texto = GravaArquivo(fontes.filePath("t"), Texto(DuasDeclaracoes()));
    const QString arquivo = pasta_.filePath("JOV_ZT.env");
    zip::GravaZip(arquivo, {{QStringLiteral("AJOV.TXT"), texto}}, "senha#teste");
    const auto r = Importa(arquivo, {1});
    EXPECT_EQ(r.fim, Fim::Concluida);
    EXPECT_EQ(Vivos(Generica("jov")).size(), 1u);
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files), QStringList{"JOV_ZT.env"})
        << "nothing unpacked beside the archive";

    const auto linhas = Lista(arquivo, {1});
    ScopedSettings outra({{Settings::kSenhaArquivo, "errada"}});
    const auto falha = ImportaMarcadas(cursor_, arquivo, kImportacaoAtual, linhas);
    EXPECT_EQ(falha.fim, Fim::ComFalhas);
    ASSERT_EQ(falha.falhas.size(), 1);
    EXPECT_FALSE(falha.falhas[0].isEmpty());
}

}  // namespace
}  // namespace jov::test
