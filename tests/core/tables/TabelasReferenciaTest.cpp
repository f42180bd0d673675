// The shipped reference tables, as the build writes them from their text sources, and the UF
// list loaded from one of them.

#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "core/TabelasTeste.h"
#include "core/tables/ListasReferencia.h"
#include "support/TempAppHome.h"

namespace BasGeral {
namespace {

using jov::CaminhoMotor;

// Every record of a built reference table: field name -> value, in stored order.
std::vector<std::map<std::string, std::string>> Registros(const char* tabela) {
    // Opens the built table from the install tree; each record is read by index in stored order,
    // field 1 is left out, and every value is taken as text.
    velmor::Velmor t;
    t.StartDb(
        CaminhoMotor(QStringLiteral(JOV_INSTALL_TREE "/tabelas_genericas/%1.vlm").arg(tabela)));
    std::vector<std::map<std::string, std::string>> registros;
    for (int32_t i = 0; i < t.RecordCount(); ++i) {
        t.Record(i);
        std::map<std::string, std::string> r;
        for (int f = 2; f <= t.FieldCount(); ++f) {
            const std::string nome = t.FieldName(int32_t{f});
            r[nome] = velmor::ToText(t.Field(nome));
        }
        registros.push_back(std::move(r));
    }
    return registros;
}

TEST(TabelasReferencia, ActivitiesHoldTheRefusedDepotAndTransportActivities) {
    // Maps each activity code to its transport flag; a repeated code would keep only the last
    // value.
    std::map<std::string, std::string> transporte;
    for (const auto& r : Registros("atividade_economica"))
        transporte[r.at("COD_ATIVIDADE")] = r.at("STS_ATIV_TRANSPORTE");
    EXPECT_EQ(transporte.at("6312603"), "N");
    EXPECT_EQ(transporte.at("4930202"), "S");
    EXPECT_EQ(transporte.count("0111301"), 0u) << "codes are written without leading zeros";
    EXPECT_EQ(transporte.count("111301"), 1u);
    // Every flag must be exactly S or N, with no blank or other letter.
    for (const auto& [codigo, sts] : transporte) EXPECT_TRUE(sts == "S" || sts == "N") << codigo;
}

TEST(TabelasReferencia, StreetTypesHaveNumericCodesAndWindows1252Names) {
    std::map<std::string, std::string> tipos;
    for (const auto& r : Registros("tipo_logradouro"))
        tipos[r.at("COD_TIPO_LOGRADOURO")] = r.at("DES_TIPO_LOGRADOURO");
    EXPECT_EQ(tipos.at("1"), "RUA");
    // The expected name is written with a byte escape, and the literal is split so the escape is
    // not read together with the hex letter A after it.
    EXPECT_EQ(tipos.at("4"),
              "PRA\xC7"
              "A");
}

// An empty UF table of the application folder, with the two fields the list reads.
QString CriaTabelaUF(const jov::test::TempAppHome& home) {
    // The folder is made first, then a table with no records and only the two text fields the UF
    // list reads: sigla of width 2 and name of width 30.
    QDir().mkpath(home.File("tabelas_genericas"));
    const QString path = home.File("tabelas_genericas/unidade_federacao.vlm");
    velmor::Velmor t;
    t.StartCreate();
    t.AddField(std::string("sig_unid_federacao"), int16_t{0}, int16_t{2});
    t.AddField(std::string("des_unid_federacao"), int16_t{0}, int16_t{30});
    t.CreateDb(CaminhoMotor(path));
    return path;
}

TEST(CarregaUF, LoadsTheShippedTableInStoredOrder) {
    jov::test::TempAppHome home;
    ScopedListas listas;
    // The shipped tables are copied into the home, so the real UF table is loaded.
    ASSERT_TRUE(home.CopyInstallTree());
    velmor::Velmor cursor;
    // The cursor is closed before the load and must be closed again after it.
    CarregaUF(cursor);
    EXPECT_FALSE(cursor.DBOpen) << "the table is closed again";
    ASSERT_EQ(TabelaUF().size(), 27u) << "the home state and 26 others";
    EXPECT_EQ(TabelaUF().front().sigla, QStringLiteral("AC"));
    EXPECT_EQ(TabelaUF().back().sigla, QStringLiteral("ZT"));
    EXPECT_EQ(SiglaUF(QStringLiteral("Zanti")), QStringLiteral("ZT"));
    EXPECT_EQ(SiglaUF(QStringLiteral("São Paulo")), QStringLiteral("SP"));
    // Names are matched with exact letter case, so lower case finds nothing.
    EXPECT_EQ(SiglaUF(QStringLiteral("são paulo")), QStringLiteral("-1"));
}

TEST(CarregaUF, GrowsBeyondThirtyOneAndKeepsFlaggedRecords) {
    jov::test::TempAppHome home;
    ScopedListas listas;
    const QString path = CriaTabelaUF(home);
    // Forty records with siglas 10 through 49 and names UF 0 through UF 39; record 5 is flagged
    // yet still loaded, as the check of index 5 shows.
    std::vector<jov::test::Registro> registros;
    for (int i = 0; i < 40; ++i)
        registros.push_back({{{"sig_unid_federacao", std::to_string(10 + i)},
                              {"des_unid_federacao", "UF " + std::to_string(i)}},
                             i == 5});
    jov::test::Acrescenta(path, registros);

    // A cursor that a caller left with another table open is not disturbed.
    velmor::Velmor cursor;
    // The cursor is opened and moved to record 7 before the load, to show that CarregaUF leaves it
    // open and still at record 7.
    cursor.StartDb(CaminhoMotor(path));
    cursor.Record(7);
    CarregaUF(cursor);
    EXPECT_TRUE(cursor.DBOpen);
    EXPECT_EQ(cursor.Record(), 7);
    ASSERT_EQ(TabelaUF().size(), 40u);
    EXPECT_EQ(TabelaUF()[5].nome, QStringLiteral("UF 5"));
    EXPECT_EQ(TabelaUF()[39].sigla, QStringLiteral("49"));
    // All 40 rows are filled, so no unused row can match an empty name and the result is -1.
    EXPECT_EQ(SiglaUF(""), QStringLiteral("-1"));
}

// A UF table whose records are not UFs is refused at the first bad record, named with what is
// wrong, and the list keeps what it held.
TEST(CarregaUF, ARecordThatIsNotAUFIsRefusedNamingIt) {
    struct Caso {
        std::string sigla;
        std::string nome;
        const char* motivo;
    };
    // Each bad record comes second, after a valid SP, so the reason names record 2 and the load
    // stops there before reaching the third record '!!'.
    const Caso casos[] = {
        {"Z", "Zanti", "Registro 2: sigla da UF inválida."},
        {"Z\x01", "Zanti", "Registro 2: sigla da UF inválida."},
        {"Z-", "Zanti", "Registro 2: sigla da UF inválida."},
        {"ZT", "", "Registro 2: nome da UF vazio."},
        {"ZT", "Za\tnti", "Registro 2: nome da UF com caracteres inválidos."},
        {"ZT", "Zant\x7F", "Registro 2: nome da UF com caracteres inválidos."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.motivo);
        jov::test::TempAppHome home;
        ScopedListas listas;
        // The list holds one AC row before the load and must hold only that row after the refusal,
        // so a refused table changes nothing.
        ScopedListas::Define({{"AC", "Acre"}}, {});
        const QString path = CriaTabelaUF(home);
        jov::test::Acrescenta(
            path, {{{{"sig_unid_federacao", "SP"}, {"des_unid_federacao", "S\xE3o Paulo"}}},
                   {{{"sig_unid_federacao", caso.sigla}, {"des_unid_federacao", caso.nome}}},
                   {{{"sig_unid_federacao", "!!"}, {"des_unid_federacao", ""}}}});
        velmor::Velmor cursor;
        try {
            CarregaUF(cursor);
            ADD_FAILURE() << "accepted";
        } catch (const ListaDanificada& e) {
            // Caminho gives the table's path as this fixed text, with a backslash.
            EXPECT_EQ(e.Caminho(), "Tabelas_genericas\\unidade_federacao.vlm");
            EXPECT_EQ(e.Motivo(), QString::fromUtf8(caso.motivo));
        }
        EXPECT_FALSE(cursor.DBOpen) << "the table is closed again";
        ASSERT_EQ(TabelaUF().size(), 1u);
        EXPECT_EQ(TabelaUF()[0].sigla, QStringLiteral("AC"));
    }
}

TEST(CarregaUF, AMissingTableIsTheEnginesErrorAndTheListStays) {
    jov::test::TempAppHome home;
    ScopedListas listas;
    ScopedListas::Define({{"ZT", "Zanti"}}, {});
    velmor::Velmor cursor;
    // The fresh home has no UF table, so the engine's own error is thrown and the defined row
    // stays.
    EXPECT_THROW(CarregaUF(cursor), velmor::VelmorError);
    EXPECT_EQ(TabelaUF().size(), 1u);
}

}  // namespace
}  // namespace BasGeral
