// The CS-JOV consistency figures: the schedule's side (C) against Quadro 10 or 11 (A) less the
// side's Quadro 13 total (B), each rounded to cents a half to the even cent; computed without
// the window from a table of fixtures, then shown once through each view.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/Amount.h"
#include "core/TabelasTeste.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/Settings.h"
#include "core/tables/ListasReferencia.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/CSJOVTeste.h"
#include "quadros/ConsistenciaCSJOV.h"
#include "quadros/JOV_CSJOV.h"
#include "quadros/JOV_ConsCSJOV.h"
#include "support/ModalAnswer.h"

namespace jov::test {
namespace {

using csjov::ConsistenciaCSJOV;

// A line of Quadro 10 or 11: side, origin, line, base, isentas, outras.
struct Linha {
    const char* lado;
    // Stored as cod_detalhe_linha. Origins 0, 1 and 2 appear in the fixtures, and origin 9 counts
    // nothing.
    const char* origem;
    // Stored as cod_tipo_detalhe_linha. On entries, line "10" is a total and is left out.
    const char* linha;
    const char* base;
    const char* isentas = "";
    const char* outras = "";
    // "S" marks the consolidated declaration's record, which the figures of "N" ignore.
    const char* consolidada = "N";
};
// A schedule row: side, base, isentas, outras.
struct LinhaAnexo {
    const char* lado;
    const char* base;
    const char* isentas = "";
    const char* outras = "";
    const char* consolidada = "N";
};
// A Quadro 13 side total.
struct Quadro13 {
    const char* lado;
    const char* total;
};

// Flags every record of a table as deleted.
void Esvazia(const QString& caminho) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(caminho));
    const int n = t.RecordCount();
    if (n > 0) t.MoveFirst();
    for (int i = 0; i < n; ++i) {
        // Records already flagged are skipped, so each record is deleted at most once.
        if (!t.Deleted) t.Delete();
        // The cursor only advances while it is not at the end, so the loop never steps past the
        // last record.
        if (!t.EOF_) t.MoveNext();
    }
    t.StopDb();
}

// Appends the records of period 201203 to the three tables without clearing them, so a caller that
// needs only these records must empty the tables first.
void Grava(const std::vector<Linha>& linhas, const std::vector<LinhaAnexo>& anexos,
           const std::vector<Quadro13>& quadro13) {
    std::vector<Registro> q;
    for (const Linha& l : linhas)
        q.push_back({{{"dtr_referencia_jov", "201203"},
                      {"sts_consolidada_jov", l.consolidada},
                      {"cod_entrada_saida", l.lado},
                      {"cod_detalhe_linha", l.origem},
                      {"cod_tipo_detalhe_linha", l.linha},
                      {"val_base_calculo", l.base},
                      {"val_isentas_ntribut", l.isentas},
                      {"val_outras", l.outras}}});
    Acrescenta(ChaveDeclaracao::Atual().caminho("jov_entrada_saida"), q);
    std::vector<Registro> a;
    // Every schedule row gets the next municipality code from 100 on, across both sides, so no two
    // rows share a code. All of them share the registration 123456789.
    int codigo = 100;
    for (const LinhaAnexo& x : anexos)
        a.push_back({{{"dtr_referencia_jov", "201203"},
                      {"sts_consolidada_jov", x.consolidada},
                      {"cod_entrada_saida", x.lado},
                      {"num_inscricao_estad", "123456789"},
                      {"cod_municipio", std::to_string(codigo++)},
                      {"val_basecalc_anexo", x.base},
                      {"val_isenta_anexo", x.isentas},
                      {"val_outras_anexo", x.outras}}});
    Acrescenta(ChaveDeclaracao::Atual().caminho("jov_anexo"), a);
    std::vector<Registro> d;
    // Quadro 13 totals are always stored as non-consolidated.
    for (const Quadro13& x : quadro13)
        d.push_back({{{"dtr_referencia_jov", "201203"},
                      {"sts_consolidada_jov", "N"},
                      {"cod_entrada_saida", x.lado},
                      {"val_total", x.total}}});
    Acrescenta(ChaveDeclaracao::Atual().caminho("jov_val_dedutiveis"), d);
}

class ConsistenciaCSJOVTeste : public DeclaracaoTeste {
  protected:
    ConsistenciaCSJOVTeste() { RegistraDeclaracao("S"); }
};

// The agreeing case as a worked example. A = 300 + 200 + 100 = 600,00. C takes only the
// non-consolidated entries rows: 300 + 100 + 100 = 500,00. The difference is C - (A - B) = 500 -
// (600 - 100) = 0,00. In "50 short", C = 450 and the difference is -50,00.
TEST_F(ConsistenciaCSJOVTeste, FiguresOfASide) {
    // The entries of the worked example: 600,00 over the home-state and other-state lines, the
    // total line "10" (600,00) left out, Quadro 13 100,00. Noise that never counts: the
    // consolidated declaration's records and the other side's.
    const std::vector<Linha> exemplo = {
        {"E", "0", "1", "300"},  {"E", "1", "2", "", "200"},  {"E", "0", "3", "", "", "100"},
        {"E", "0", "10", "600"}, {"E", "1", "10", "", "200"}, {"E", "0", "1", "999", "", "", "S"},
        {"S", "0", "1", "40"}};
    struct Caso {
        const char* nome;
        TipoLado lado;
        std::vector<Linha> linhas;
        std::vector<LinhaAnexo> anexos;
        std::vector<Quadro13> quadro13;
        ConsistenciaCSJOV esperado;
    };
    // The expected figures are, in order, A, B, C, the difference and the verdict.
    const std::vector<Caso> casos = {
        {"nothing stored", TipoLado::Entradas, {}, {}, {}, {"0,00", "0,00", "0,00", "0,00", true}},
        {"agreeing",
         TipoLado::Entradas,
         exemplo,
         {{"E", "300", "100"}, {"E", "", "", "100"}, {"S", "77"}, {"E", "5", "", "", "S"}},
         {{"E", "100"}, {"S", "3"}},
         {"600,00", "100,00", "500,00", "0,00", true}},
        {"50 short",
         TipoLado::Entradas,
         exemplo,
         {{"E", "300", "100"}, {"E", "", "", "50"}},
         {{"E", "100"}},
         {"600,00", "100,00", "450,00", "-50,00", false}},
        {"exits total lines",
         TipoLado::Saidas,
         {{"S", "0", "8", "50"},
          {"S", "1", "8", "60"},
          {"S", "2", "5", "70"},
          {"S", "0", "7", "40"},
          {"S", "2", "4", "", "10"},
          {"S", "1", "10", "1"}},
         {{"S", "51"}},
         {{"S", ""}},
         {"51,00", "0,00", "51,00", "0,00", true}},
        {"origin 9",
         TipoLado::Entradas,
         {{"E", "9", "1", "100"}},
         {},
         {},
         {"0,00", "0,00", "0,00", "0,00", true}},
        {"beyond the cents",
         TipoLado::Entradas,
         {{"E", "0", "1", "100"}},
         {{"E", "100,004"}},
         {},
         {"100,00", "0,00", "100,00", "0,00", true}},
        {"a half to the even cent",
         TipoLado::Saidas,
         {{"S", "0", "1", "0,12"}},
         {{"S", "0,125"}},
         {{"S", "0,005"}},
         {"0,12", "0,00", "0,12", "0,00", true}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Grava only appends, so each case first flags every record left over from the case
        // before.
        for (const char* t : {"jov_entrada_saida", "jov_anexo", "jov_val_dedutiveis"})
            Esvazia(Caminho(t));
        Grava(caso.linhas, caso.anexos, caso.quadro13);
        // CalculaTotaisCSJOV reads the tables for one side. MostraConsistencia turns those totals
        // into the texts and verdict compared below.
        const ConsistenciaCSJOV c = csjov::MostraConsistencia(
            csjov::CalculaTotaisCSJOV(ChaveDeclaracao::Atual(), caso.lado));
        EXPECT_EQ(c.quadro10, caso.esperado.quadro10);
        EXPECT_EQ(c.quadro13, caso.esperado.quadro13);
        EXPECT_EQ(c.csjov, caso.esperado.csjov);
        EXPECT_EQ(c.diferenca, caso.esperado.diferenca);
        EXPECT_EQ(c.correto, caso.esperado.correto);
    }
}

TEST_F(ConsistenciaCSJOVTeste, MissingTablesCountZeroAndAStoredTextThatIsNoNumberIsNoFigure) {
    for (const char* t : {"jov_entrada_saida", "jov_anexo", "jov_val_dedutiveis"})
        ASSERT_TRUE(QFile::remove(Caminho(t)));
    const ConsistenciaCSJOV c = csjov::MostraConsistencia(
        csjov::CalculaTotaisCSJOV(ChaveDeclaracao::Atual(), TipoLado::Saidas));
    EXPECT_EQ(QStringList({c.quadro10, c.quadro13, c.csjov, c.diferenca}),
              QStringList({"0,00", "0,00", "0,00", "0,00"}));

    velmor::Velmor cursor;
    // Makes tables for the declaration's registration again, so that Esvazia and Grava below have
    // files to work on.
    BasVelmor::CriaTabelasInscricao(cursor, kInscricao);
    for (const auto& [linhas, anexos] :
         std::vector<std::pair<std::vector<Linha>, std::vector<LinhaAnexo>>>{
             {{{"S", "0", "1", "1x"}}, {}}, {{}, {{"S", "", "abc"}}}}) {
        for (const char* t : {"jov_entrada_saida", "jov_anexo"}) Esvazia(Caminho(t));
        Grava(linhas, anexos, {});
        // A stored base of "1x", or isentas of "abc", makes the computation throw AmountError
        // instead of counting the value as zero.
        EXPECT_THROW(csjov::CalculaTotaisCSJOV(ChaveDeclaracao::Atual(), TipoLado::Saidas),
                     AmountError);
    }
}

// ---- through the views ----------------------------------------------------------------------

class ConsistenciaNaJanela : public CSJOVTeste {
  protected:
    void SetUp() override {
        // Grava gives the entries row code 100 and the exits row code 101. These are the two codes
        // the lists define.
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"}},
                                       {{"Alfa", "100", "ZT"}, {"Beta", "101", "ZT"}});
        // Entries: A 600, B 100, C 450, so the difference is -50 and the verdict is incorrect.
        // Exits: A 80, B 10, C 70, so the difference is 0 and the verdict is correct.
        Grava({{"E", "0", "1", "600"}, {"S", "0", "1", "80"}}, {{"E", "450"}, {"S", "70"}},
              {{"E", "100"}, {"S", "10"}});
        Abre();
    }

    // What the view of a button shows: A, B, C, the difference, the verdict and the labels.
    QStringList Mostra(QPushButton* botao) {
        QStringList mostrado;
        // The answer is registered before the click because the view opens modally. The lambda
        // reads the view's fields, then closes it with its own button, which lets the click
        // return.
        AnswerNextModal<JOV_ConsCSJOV>([&](JOV_ConsCSJOV* v) {
            mostrado << v->objectName() << v->windowTitle() << v->txtQuadro10()->text()
                     << v->txtQuadro13()->text() << v->txtCSJOV()->text()
                     << v->txtDiferenca()->text() << v->lblValores()->text();
            // Only the labels starting with "Quadro 1" or "Dif" are collected. These are the
            // caption labels of A, B and the difference.
            for (QLabel* l : v->findChildren<QLabel*>())
                if (l->text().startsWith("Quadro 1") || l->text().startsWith(QStringLiteral("Dif")))
                    mostrado << l->text();
            QTest::mouseClick(v->cmdFechar(), Qt::LeftButton);
        });
        QTest::mouseClick(botao, Qt::LeftButton);
        return mostrado;
    }
};

TEST_F(ConsistenciaNaJanela, EachButtonShowsItsSideAndTheSameFiguresTwice) {
    const QStringList entradas = {"JOV_ConsEntradaCSJOV",
                                  QStringLiteral("Consistência dos Valores das Entradas"),
                                  "600,00",
                                  "100,00",
                                  "450,00",
                                  "-50,00",
                                  "VALORES INCORRETOS!!!",
                                  "Quadro 10 (A):",
                                  "Quadro 13 (B):",
                                  QStringLiteral("Diferença: (C- (A - B))")};
    // A second opening shows the same figures, so nothing builds up between views.
    EXPECT_EQ(Mostra(janela->cmdConsValEnt()), entradas);
    EXPECT_EQ(Mostra(janela->cmdConsValEnt()), entradas);
    // Exits name Quadro 11 where entries name Quadro 10. The two difference captions also differ
    // in their spacing after "C".
    EXPECT_EQ(
        Mostra(janela->cmdConsValSaida()),
        QStringList({"JOV_ConsSaidaCSJOV", QStringLiteral("Consistência dos Valores das Saídas"),
                     "80,00", "10,00", "70,00", "0,00", "VALORES CORRETOS!!!", "Quadro 11 (A):",
                     "Quadro 13 (B):", QStringLiteral("Diferença: (C - (A - B))")}));
    EXPECT_TRUE(mensagens.Texts().isEmpty());
}

TEST_F(ConsistenciaNaJanela, APendingRowIsStoredBeforeTheSumAndARefusalShowsNoView) {
    UnboundGrid* e = janela->tdgEntrada();
    e->setFocus();
    e->setCurrentCell(0, 3);
    // With a null widget, QTest sends the keys to the focused widget, which here is the grid,
    // leaving the typed cell pending.
    for (const char tecla : {'5', '0'}) QTest::keyClick(static_cast<QWidget*>(nullptr), tecla);
    QStringList mostrado = Mostra(janela->cmdConsValEnt());
    ASSERT_GE(mostrado.size(), 7);
    // Items 4-6 are C, the difference and the verdict. The typed 50 is in C, 500 where the stored
    // rows give 450, so the pending row was stored before the sum.
    EXPECT_EQ(mostrado.mid(4, 3), QStringList({"500,00", "0,00", "VALORES CORRETOS!!!"}));
    EXPECT_FALSE(e->isPending());

    // A stored amount that is not a number: the failure is reported and no view opens.
    Esvazia(Caminho("jov_entrada_saida"));
    // This base is not a number, so the sum throws when the button is clicked.
    Grava({{"E", "0", "1", "6x"}}, {}, {});
    bool abriu = false;
    AnswerNextModal<JOV_ConsCSJOV>(
        [&](JOV_ConsCSJOV* v) {
            abriu = true;
            v->close();
        },
        20);
    QTest::mouseClick(janela->cmdConsValEnt(), Qt::LeftButton);
    // Settles any answer still waiting, so abriu is only checked once no view can open any more.
    SettlePendingAnswers();
    EXPECT_FALSE(abriu);
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    // The failure reaches the user as a single critical message, and no view is shown.
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
}

}  // namespace
}  // namespace jov::test
