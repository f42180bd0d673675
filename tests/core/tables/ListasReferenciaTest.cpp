/*
 * Tests the municipality and UF reference lists. It covers how LeMunicipios parses text items, how
 * CarregaMunicipios reads municipio.txt from the application folder into the shared list, how
 * IndiceMunicipios looks rows up by code and UF, and how SiglaUF finds a state code by name. Each
 * ScopedListas starts the shared lists empty and, when its scope ends, puts back what they held.
 * ScopedListas::Define fills the lists directly, so lookups can be tested without files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "core/tables/IndiceMunicipios.h"
#include "core/tables/ListasReferencia.h"
#include "support/TempAppHome.h"

namespace BasGeral {
namespace {

struct Linha {
    const char* nome;
    const char* codigo;
    const char* uf;
};

// The size is asserted first, so lista[i] stays in range in the loop.
void Compara(const ListaMunicipios& lista, std::initializer_list<Linha> esperado) {
    ASSERT_EQ(lista.size(), esperado.size());
    size_t i = 0;
    for (const auto& e : esperado) {
        EXPECT_EQ(lista[i].nome, QString::fromUtf8(e.nome)) << "row " << i;
        EXPECT_EQ(lista[i].codigo, QString::fromUtf8(e.codigo)) << "row " << i;
        EXPECT_EQ(lista[i].uf, QString::fromUtf8(e.uf)) << "row " << i;
        ++i;
    }
}

TEST(LeMunicipios, EachItemGivesOneRow) {
    // Items are split at commas outside quotes and trimmed, then read as two letters of UF, five
    // characters of code and the rest as name: 'ZT00007X' gives ZT, 7 (leading zeros dropped) and
    // X. Unquoted 'Campos, Norte' gives two items, and 'Norte' reads as UF 'No' with code 0 and no
    // name; 'ZTabcde' has no digits, so its code is 0.
    Compara(LeMunicipios("ZT12345Nome\r\n"
                         "ZT00007X\r\n"
                         "  SP00123S\xE3o Paulo  \n"  // leading and trailing blanks go
                         "\r\n"                       // an empty line still fills a row
                         "ZT1\r\n"                    // short: the digits present
                         "\"ZT00012Vila, Sul\"\r\n"   // quoted: the comma stays
                         "ZT00011Campos, Norte\r\n"   // unquoted: two items
                         "ZTabcdeSem c\xF3"
                         "digo"),  // no final line end
            {{"Nome", "12345", "ZT"},
             {"X", "7", "ZT"},
             {"São Paulo", "123", "SP"},
             {"", "0", ""},
             {"", "1", "ZT"},
             {"Vila, Sul", "12", "ZT"},
             {"Campos", "11", "ZT"},
             {"", "0", "No"},
             {"Sem código", "0", "ZT"}});
}

TEST(CarregaMunicipios, ReadsTheFileOfTheApplicationFolderAndGrowsAsNeeded) {
    jov::test::TempAppHome home;
    ScopedListas listas;
    QDir().mkpath(home.File("Tabelas_Genericas"));
    QFile arquivo(home.File("Tabelas_Genericas/municipio.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // More items than the country's 5551 municipalities: the list grows.
    for (int i = 0; i < 6000; ++i)
        arquivo.write(QStringLiteral("ZT%1M%2\r\n").arg(i, 5, 10, QChar('0')).arg(i).toLatin1());
    arquivo.close();

    ASSERT_TRUE(CarregaMunicipios());
    ASSERT_EQ(TabelaMunicipios().size(), 6000u);
    // Item i is ZT, then i padded to five digits, then M and i, so item 0 reads as code 0 once the
    // padding zeros drop, and item 5999 as name M5999.
    EXPECT_EQ(TabelaMunicipios()[0].codigo, QStringLiteral("0"));
    EXPECT_EQ(TabelaMunicipios()[5999].nome, QStringLiteral("M5999"));
}

TEST(CarregaMunicipios, WithoutTheFileTheListStaysEmpty) {
    jov::test::TempAppHome home;
    ScopedListas listas;
    // The list is filled first, so the test shows that a failed load empties it instead of keeping
    // the old rows.
    ScopedListas::Define({}, {{"x", "1", "ZT"}});
    EXPECT_FALSE(CarregaMunicipios());
    EXPECT_TRUE(TabelaMunicipios().empty());
}

TEST(CarregaMunicipios, ShippedFileFollowsTheItemRules) {
    jov::test::TempAppHome home;
    ScopedListas listas;
    // The real shipped file is loaded here, not test data.
    ASSERT_TRUE(home.CopyTree(JOV_SOURCE_DIR "/install", "tabelas_genericas"));
    ASSERT_TRUE(CarregaMunicipios());
    std::set<QString> zanti;
    for (const auto& m : TabelaMunicipios()) {
        EXPECT_EQ(m.uf.size(), 2) << m.nome.toStdString();
        EXPECT_FALSE(m.nome.trimmed().isEmpty());
        // A code of 0 is what an item without digits gives, so none may appear in the shipped
        // file.
        EXPECT_NE(m.codigo, QStringLiteral("0")) << m.nome.toStdString();
        if (m.uf == QStringLiteral("ZT")) zanti.insert(m.codigo);
    }
    EXPECT_GE(zanti.size(), 24u);
    for (const char* codigo : {"41705", "41802", "3202", "30500"})
        EXPECT_TRUE(zanti.count(codigo)) << codigo;
}

TEST(IndiceMunicipios, FindsTheFirstRowOfTheCodesValueAndTheUF) {
    // Rows share code 12 across UFs, with blanks around some values, so the lookups show which
    // blanks are trimmed and which row wins.
    const IndiceMunicipios indice({{"Primeira", "12", "ZT"},
                                   {"Repetida", "12", "ZT"},
                                   {" Paulista ", "12", "SP "},
                                   {"Sem número", "x1", "ZT"},
                                   {"Zero", "0", "ZT"}});
    // Nome reads the asked code as a number and trims the UF, so ' 00012 ' with ' ZT' reaches the
    // first row with 12 and ZT; the row ' Paulista ' under 'SP ' answers 'SP' with its name
    // trimmed, and a miss gives an empty name.
    struct Case {
        const char* codigo;
        const char* uf;
        const char* nome;
    } cases[] = {
        {"12", "ZT", "Primeira"},  // the first of two rows
        {" 00012 ", " ZT", "Primeira"},
        {"12", "SP", "Paulista"},
        {"12", "sp", ""},  // letter case counts
        {"13", "ZT", ""},
        {"x1", "ZT", ""},  // a code that is no number names nothing
        {"", "ZT", ""},
        {"0", "ZT", "Zero"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indice.Nome(c.codigo, c.uf), QString::fromUtf8(c.nome)) << c.codigo << c.uf;
    // Unlike Nome, ExisteCodigo compares the stored code text as it is, so 'x1' exists while '012'
    // and ' 12' do not.
    EXPECT_TRUE(indice.ExisteCodigo("12"));
    EXPECT_TRUE(indice.ExisteCodigo("x1"));
    EXPECT_FALSE(indice.ExisteCodigo("012"));  // the exact text only
    EXPECT_FALSE(indice.ExisteCodigo(" 12"));
}

// The index answers for the list as it is now: loaded, replaced, emptied, put back.
TEST(IndiceMunicipios, FollowsTheListWheneverItIsReplaced) {
    jov::test::TempAppHome home;
    ScopedListas fora;
    ScopedListas::Define({}, {{"Velha", "1", "ZT"}});
    {
        ScopedListas dentro;
        // The inner ScopedListas starts empty, so the outer row 'Velha' is not seen inside.
        EXPECT_FALSE(IndiceTabelaMunicipios().ExisteCodigo("1"));
        ScopedListas::Define({}, {{"Nova", "2", "ZT"}});
        EXPECT_EQ(IndiceTabelaMunicipios().Nome("2", "ZT"), QStringLiteral("Nova"));
        EXPECT_FALSE(IndiceTabelaMunicipios().ExisteCodigo("1"));

        QDir().mkpath(home.File("tabelas_genericas"));
        QFile arquivo(home.File("tabelas_genericas/municipio.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("ZT00003Lida\r\n");
        arquivo.close();
        // Loading from the file replaces the defined list, and the index follows the new one.
        ASSERT_TRUE(CarregaMunicipios());
        EXPECT_EQ(IndiceTabelaMunicipios().Nome("3", "ZT"), QStringLiteral("Lida"));
        EXPECT_FALSE(IndiceTabelaMunicipios().ExisteCodigo("2"));

        ASSERT_TRUE(arquivo.remove());
        // With the file gone the load fails and empties the list, so code 3 is no longer found.
        EXPECT_FALSE(CarregaMunicipios());
        EXPECT_FALSE(IndiceTabelaMunicipios().ExisteCodigo("3"));
    }
    // Leaving the inner scope puts the outer list back, and the index answers for it again.
    EXPECT_EQ(IndiceTabelaMunicipios().Nome("1", "ZT"), QStringLiteral("Velha"));
}

TEST(SiglaUF, FindsTheCodeByTheExactName) {
    // Blanks around the stored sigla and name, and around the asked name, are all trimmed, which
    // is why '  Zanti' gives 'ZT'.
    const ListaUF lista = {{"SP", QStringLiteral("São Paulo")}, {"ZT ", " Zanti "}};
    struct Case {
        QString nome, sigla;
    } cases[] = {
        {QStringLiteral("São Paulo"), "SP"},
        {"Zanti", "ZT"},
        {"  Zanti", "ZT"},
        {"zanti", "-1"},  // letter case counts
        {"Nada", "-1"},
        {"", ""},  // an unused row while fewer than 31 are loaded
    };
    for (const auto& c : cases) EXPECT_EQ(SiglaUF(lista, c.nome), c.sigla) << c.nome.toStdString();

    // With 31 rows there is no unused row left to match an empty name, so the result is -1 instead
    // of an empty code.
    ListaUF cheia;
    for (int i = 0; i < 31; ++i) cheia.push_back({QString::number(i), QString::number(i)});
    EXPECT_EQ(SiglaUF(cheia, ""), QStringLiteral("-1"));
}

TEST(SiglaUF, ReadsTheLoadedList) {
    ScopedListas listas;
    // With the loaded list empty, any name finds nothing and gives -1.
    EXPECT_EQ(SiglaUF("Zanti"), QStringLiteral("-1"));
    ScopedListas::Define({{"ZT", "Zanti"}}, {});
    EXPECT_EQ(SiglaUF("Zanti"), QStringLiteral("ZT"));
}

}  // namespace
}  // namespace BasGeral
