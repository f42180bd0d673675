// Group 10: the supplementary schedule (CS-JOV): allowed, required, its municipalities and its
// totals against Quadros 10 and 11 less Quadro 13.

#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

// On an undeclared schedule, entries rows give kS1 and end the group's checks. Exits rows alone
// give kS2, and the municipality and total checks still run after it.
const QString kS1 = QStringLiteral(
    "O cadastramento da CS-JOV não é permitido, uma vez que a declaração não é de Inscrição "
    "Única, nem de Regime Especial nem é de Empresa de Transporte ou Telecomunicações.");
const QString kS2 = QStringLiteral(
    "O cadastramento da CS-JOV não é permitido, uma vez que a declaração não é de Inscrição "
    "Única, nem de Regime Especial nem é de Empresa de Transporte.");
// The code is inserted as given, so an empty code yields "()" and "0108" keeps its leading zero.
QString S3(const char* codigo) {
    return QStringLiteral("O código do Município informado (%1) está inválido.")
        .arg(QLatin1String(codigo));
}
QString S4(const char* codigo) {
    return QStringLiteral("O código do município (%1) está duplicado.").arg(QLatin1String(codigo));
}
// kS5 and kS10 are expected when a side has something to spread but no rows. kS6 and kS11 are
// expected when the rows' total differs from the quadro less Quadro 13.
const QString kS5 = QStringLiteral("Os valores de Entrada para a CS-JOV não foram informados.");
const QString kS6 = QStringLiteral(
    "O Total de valores informados para CS-JOV de Entradas não está correspondendo à subtração "
    "do total do quadro 10 (Entradas) com o total do quadro 13 (Entradas).");
// Each column's total over a side's rows is compared with the limit on its own: two exits rows of
// 5000000000 exceed it in all three columns.
const QString kS7 = QStringLiteral(
    "ENTRADAS - O Total de valores informados para a coluna Base de Cálculo ultrapassa o limite "
    "máximo (9.999.999.999,99).");
const QString kS8 = QStringLiteral(
    "ENTRADAS - O Total de valores informados para a coluna Isentas ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kS9 = QStringLiteral(
    "ENTRADAS - O Total de valores informados para a coluna Outras ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kS10 = QStringLiteral("Os valores de Saída para a CS-JOV não foram informados.");
const QString kS11 = QStringLiteral(
    "O Total de valores informados para CS-JOV de Saídas não está correspondendo à subtração do "
    "total do quadro 11 (Saidas) com o total do quadro 13 (Saidas).");
const QString kS12 = QStringLiteral(
    "SAÍDAS - O Total de valores informados para a coluna Base de Cálculo ultrapassa o limite "
    "máximo (9.999.999.999,99).");
const QString kS13 = QStringLiteral(
    "SAÍDAS - O Total de valores informados para a coluna Isentas ultrapassa o limite máximo "
    "(9.999.999.999,99).");
const QString kS14 = QStringLiteral(
    "SAÍDAS - O Total de valores informados para a coluna Outras ultrapassa o limite máximo "
    "(9.999.999.999,99).");

// A row of the schedule: side, municipality code and base, isentas, outras.
CamposTeste Anexo(const char* lado, const char* municipio, const char* base,
                  const char* isentas = "", const char* outras = "") {
    // Each row carries the verified registration and three amounts. An empty isentas or outras
    // adds nothing to the side's total.
    return {
        {"cod_entrada_saida", lado},   {"num_inscricao_estad", kInscricaoVerificada.toStdString()},
        {"cod_municipio", municipio},  {"val_basecalc_anexo", base},
        {"val_isenta_anexo", isentas}, {"val_outras_anexo", outras}};
}
// A line of Quadro 10 or 11 with its base.
CamposTeste Linha(const char* lado, const char* origem, const char* linha, const char* base) {
    // The same amount goes into val_contabil and val_base_calculo. The origin and line numbers
    // decide whether the schedule spreads the line.
    return {{"cod_entrada_saida", lado},
            {"cod_detalhe_linha", origem},
            {"cod_tipo_detalhe_linha", linha},
            {"val_contabil", base},
            {"val_base_calculo", base}};
}
// One Quadro 13 total for a side, subtracted from Quadro 10 or 11 before the comparison with the
// schedule.
CamposTeste Quadro13(const char* lado, const char* total) {
    return {{"cod_entrada_saida", lado}, {"val_total", total}};
}
// A Quadro 13 detail item in the typed layout, with cod_localidade. TheModeComesFromTheRegister
// swaps that field for cod_detalhe_linha to fit the imported layout.
CamposTeste Item(const char* lado, const char* item, const char* base) {
    return {{"cod_entrada_saida", lado},
            {"cod_localidade", "0"},
            {"cod_tipo_detalhe_linha", item},
            {"val_base_calculo", base}};
}

class CSJOV : public VerificacaoTeste {
  protected:
    // Defaults to a schedule declared "I" with no rows, so brace initialisation fills only the
    // leading members a case needs.
    struct Declaracao {
        const char* csjov = "I";
        std::vector<CamposTeste> anexo = {};
        std::vector<CamposTeste> linhas = {};
        std::vector<CamposTeste> quadro13 = {};
        std::vector<CamposTeste> itens = {};
    };
    pendencias::ResultadoGrupo Grupo10(const Declaracao& d, const char* modo = "D") {
        // The reference is stepped back before writing, so every call is a new period and rows
        // from earlier calls never mix in.
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
        Registro({{"cod_cs_jov", d.csjov}, {"sts_modo", modo}});
        Linhas("jov_anexo", d.anexo);
        Linhas("jov_entrada_saida", d.linhas);
        Linhas("jov_val_dedutiveis", d.quadro13);
        // The items go to the table of the register's mode: the imported table for "I", the typed
        // one otherwise.
        Linhas(modo[0] == 'I' ? "jov_detalhe_val_dedutiveis" : "jov_detalhe_val_dedutiveis_dig",
               d.itens);
        const auto r = Verifica().grupos[10];
        // Group 10 must have run, and must be approved exactly when it reports nothing.
        EXPECT_TRUE(r.chamado);
        EXPECT_EQ(r.aprovado, r.texto.isEmpty());
        return r;
    }
    QStringList Mensagens10(const Declaracao& d) { return Mensagens(Grupo10(d).texto); }
};

TEST_F(CSJOV, AllowedOnlyWhenTheDeclarationIsObliged) {
    const struct {
        const char* caso;
        Declaracao d;
        QStringList esperadas;
    } casos[] = {
        {"not obliged, empty",
         {"N", {}, {Linha("E", "0", "1", "100")}, {Quadro13("E", "5")}, {}},
         {}},
        {"not obliged, entries rows: the check ends",
         {"N", {Anexo("S", "999", "1"), Anexo("E", "999", "1"), Anexo("E", "108", "2")}},
         {kS1}},
        {"not obliged, exits rows still checked",
         {"N", {Anexo("S", "999", "5"), Anexo("S", "108", "1")}, {Linha("S", "0", "1", "1")}},
         {kS2, S3("999"), kS11}},
        {"obliged, transport", {"T", {Anexo("E", "108", "10")}, {Linha("E", "0", "1", "10")}}, {}},
        {"obliged, special regime",
         {"R", {Anexo("S", "205", "10")}, {Linha("S", "2", "4", "10")}},
         {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Mensagens10(c.d), c.esperadas) << c.caso;
}

TEST_F(CSJOV, RequiredWhenThereIsSomethingToSpread) {
    const struct {
        const char* caso;
        Declaracao d;
        QStringList esperadas;
    } casos[] = {
        {"nothing to spread", {}, {}},
        // Quadro 10 above 0 with only its Outras line, and no non-deductible item.
        {"only lines the schedule does not spread",
         {"I", {}, {Linha("E", "0", "9", "100"), Linha("S", "0", "7", "50")}, {}},
         {}},
        {"a Compras line", {"I", {}, {Linha("E", "0", "1", "100")}}, {kS5}},
        {"an abroad line 5 counts", {"I", {}, {Linha("E", "2", "5", "1")}}, {kS5}},
        {"a Vendas line", {"U", {}, {Linha("S", "1", "1", "100")}}, {kS10}},
        {"the non-deductible items",
         {"I",
          {},
          {},
          {Quadro13("E", "5"), Quadro13("S", "5")},
          {Item("E", "10", "5"), Item("S", "11", "5")}},
         {kS5, kS10}},
        {"another item is deductible",
         {"I", {}, {}, {Quadro13("E", "5")}, {Item("E", "9", "5")}},
         {}},
        {"rows of the side given",
         {"I", {Anexo("E", "108", "100")}, {Linha("E", "0", "1", "100")}},
         {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Mensagens10(c.d), c.esperadas) << c.caso;
}

// Entries rows sum to 600 + 0 + 300 + 100 = 1000 over all columns, and Quadro 10 sums to 1000 +
// 500 = 1500. A Quadro 13 entry of 500 agrees, and 500,004 agrees at two decimals. 400 or an empty
// entry leaves 1100 or 1500 and gives kS6.
TEST_F(CSJOV, RowsAgainstQuadro10LessQuadro13) {
    const std::vector<CamposTeste> linhas = {
        Linha("E", "0", "1", "1000"), Linha("E", "1", "9", "500"), Linha("S", "0", "1", "300")};
    const struct {
        const char* quadro13;
        QStringList esperadas;
    } casos[] = {{"500", {}}, {"500,004", {}}, {"400", {kS6}}, {"", {kS6}}};
    for (const auto& c : casos) {
        Declaracao d{"I",
                     {Anexo("E", "108", "600", "", "0"), Anexo("E", "205", "", "300", "100"),
                      Anexo("S", "108", "300")},
                     linhas,
                     {Quadro13("E", c.quadro13)}};
        EXPECT_EQ(Mensagens10(d), c.esperadas) << c.quadro13;
    }
    // Each origin's total line is not part of the quadro's total.
    EXPECT_EQ(Mensagens10({"I",
                           {Anexo("S", "108", "300")},
                           {Linha("S", "0", "1", "300"), Linha("S", "0", "8", "300")}}),
              QStringList());
    // With no lines, the exits quadro is 0 less 0,01, so the row of 300 disagrees.
    EXPECT_EQ(Mensagens10({"I", {Anexo("S", "108", "300")}, {}, {Quadro13("S", "0,01")}}),
              QStringList{kS11});
}

// Codes are compared as text, so 0108 is invalid though 108 is known. A code repeated on one side
// is reported at its repeat, the same code on the other side is no repeat, and an empty code is
// invalid. Entries total 4 and exits 3, matching their lines.
TEST_F(CSJOV, MunicipalitiesKnownAndOncePerSide) {
    EXPECT_EQ(Mensagens10({"I",
                           {Anexo("E", "108", "1"), Anexo("E", "0108", "1"), Anexo("E", "108", "1"),
                            Anexo("S", "108", "1"), Anexo("E", "", "1"), Anexo("S", "205", "1"),
                            Anexo("S", "205", "1")},
                           {Linha("E", "0", "1", "4"), Linha("S", "0", "1", "3")}}),
              (QStringList{S3("0108"), S4("108"), S3(""), S4("205")}));
}

// There are no Quadro 10 or 11 lines, so each side with rows also gets kS6 or kS11. 9999999999,99
// per column stays within the limit, but two exits rows of 5000000000 reach 10000000000 and exceed
// it.
TEST_F(CSJOV, ColumnTotalsWithinTheLimit) {
    EXPECT_EQ(Mensagens10({"I",
                           {Anexo("E", "108", "9999999999,99", "9999999999,99", "9999999999,99"),
                            Anexo("S", "108", "5000000000", "5000000000", "5000000000"),
                            Anexo("S", "205", "5000000000", "5000000000", "5000000000")}}),
              (QStringList{kS6, kS11, kS12, kS13, kS14}));
    // A single entries row is above the limit in each column. The exits side, with no rows and
    // nothing to spread, raises nothing.
    EXPECT_EQ(Mensagens10({"I", {Anexo("E", "108", "10000000000", "10000000000", "10000000000")}}),
              (QStringList{kS6, kS7, kS8, kS9}));
}

TEST_F(CSJOV, TheModeComesFromTheRegisterNotFromTheLastWindow) {
    // The items only the register's mode's table holds decide S5 and S10, whatever mode the
    // windows last left behind (a delivery run never sets it).
    const Declaracao d{"I",
                       {},
                       {},
                       {Quadro13("E", "5"), Quadro13("S", "5")},
                       {Item("E", "10", "5"), Item("S", "11", "5")}};
    // Every pairing of the register's mode with a mode left on Atual() must give the same two
    // messages.
    for (const char* modo : {"D", "I"})
        for (const QString& atual : {kModoDigitacao, kModoImportacao, QString()}) {
            Atual().ModoAtual = atual;
            Declaracao dm = d;
            // The imported items table takes cod_detalhe_linha in place of cod_localidade.
            if (modo[0] == 'I')
                for (CamposTeste& item : dm.itens) {
                    item.erase("cod_localidade");
                    item["cod_detalhe_linha"] = "0";
                }
            EXPECT_EQ(Mensagens(Grupo10(dm, modo).texto), (QStringList{kS5, kS10}))
                << modo << " " << atual.toStdString();
        }
}

TEST_F(CSJOV, AnEmptyTableAndOnlyFlaggedRows) {
    // A declared schedule with no rows and nothing to spread raises nothing.
    ASSERT_EQ(Mensagens10({"I"}), QStringList());
    // A row flagged deleted is no row.
    chave.referencia = QStringLiteral("201001");
    // Undeclared, with an entries row, which would otherwise give kS1.
    Registro({{"cod_cs_jov", "N"}});
    Linhas("jov_anexo", {Anexo("E", "108", "1")});
    {
        // The row is flagged deleted directly through the table's file, and the file is closed
        // before the verification reads it.
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(chave.caminho("jov_anexo")));
        t.MoveFirst();
        t.Delete();
        t.StopDb();
    }
    EXPECT_EQ(Mensagens(10), QStringList());
}

// Each unreadable amount is named with its field and table, in the order the tables are read, and
// kS6 is still expected after both.
TEST_F(CSJOV, StoredAmountsThatAreNotNumbers) {
    const QStringList m = Mensagens10({"I",
                                       {Anexo("E", "108", "1x")},
                                       {Linha("E", "0", "1", "1")},
                                       {{{"cod_entrada_saida", "E"}, {"val_total", "y"}}}});
    EXPECT_EQ(m, (QStringList{QStringLiteral("Valor não numérico (1x) no campo "
                                             "val_basecalc_anexo da tabela jov_anexo."),
                              QStringLiteral("Valor não numérico (y) no campo val_total da "
                                             "tabela jov_val_dedutiveis."),
                              kS6}));
}

}  // namespace
}  // namespace jov::test
