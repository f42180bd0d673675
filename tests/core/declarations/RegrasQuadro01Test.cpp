/*
 * Checks the rules behind the first declaration board, each test driving them straight from a
 * table of cases. A typed month/year or balance date is first completed into its full form and
 * then accepted or refused against a fixed today. The tests also cover which characters each
 * field's key filter lets in, how a CampoFiltrado treats pasted text and text the window sets
 * itself, and when Quadro12Devido reports Quadro 12 as due.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/declarations/AtivacaoDeclaracao.h"
#include "core/declarations/CampoFiltrado.h"
#include "core/declarations/RegrasQuadro01.h"
#include "core/platform/MessageService.h"

namespace {

using namespace jov::quadro01;

// A fixed today, 15 March 2005, keeps every limit stable. The future-month message names 05/2005,
// two months past today's month, and the cases below accept 05/2005 and refuse 06/2005.
const QDate kHoje(2005, 3, 15);
const QString kFuturo =
    QStringLiteral("Mês/ano de referência digitado não pode ser superior a 05/2005.");
const QString kAntes1997 = QStringLiteral("Mês/ano de referência não pode ser inferior a 1997.");
const QString kInvalido = QStringLiteral("Mês/Ano Inválido.");

// One case: the raw text, the form the normalizer is expected to give, and the refusal message the
// check is expected to give.
struct CasoMes {
    const char* digitado;
    const char* normalizado;
    QString recusa;  // empty: accepted
};

TEST(MesAno, IsCompletedThenCheckedAgainstToday) {
    // "3/05" pads the month and widens the year to 2005. "3/5" keeps its one-digit year and is
    // refused as invalid, and the empty string stays empty and is refused too.
    const CasoMes casos[] = {
        {"3/05", "03/2005", {}},
        {"0305", "03/2005", {}},
        {"032005", "03/2005", {}},
        {"3/2005", "03/2005", {}},
        {"0197", "01/1997", {}},
        {"1297", "12/1997", {}},
        {"05/2005", "05/2005", {}},
        // Two-digit years get "19" only above 96.
        {"1296", "12/2096", kFuturo},
        {"12/1996", "12/1996", kAntes1997},
        {"06/2005", "06/2005", kFuturo},
        {"1305", "13/2005", kInvalido},
        {"0005", "00/2005", kInvalido},
        {"3/5", "03/5", kInvalido},
        {"", "", kInvalido},
    };
    for (const CasoMes& c : casos) {
        SCOPED_TRACE(c.digitado);
        const QString mes = NormalizaMesAno(QString::fromLatin1(c.digitado));
        EXPECT_EQ(mes, QString::fromLatin1(c.normalizado));
        // value_or(QString()) turns "no refusal" into an empty string, so it compares equal to the
        // case's empty recusa.
        EXPECT_EQ(ChecaMesAno(mes, kHoje).value_or(QString()), c.recusa);
    }
    // Among these months, only December 1997 and December 1998 allow a consolidated declaration;
    // November 1997 and December 1999 do not.
    EXPECT_TRUE(PermiteConsolidada("12/1997"));
    EXPECT_TRUE(PermiteConsolidada("12/1998"));
    EXPECT_FALSE(PermiteConsolidada("12/1999"));
    EXPECT_FALSE(PermiteConsolidada("11/1997"));
    // The previous balance is the last day of the year before the reference: 03/2005 gives
    // 31/12/2004.
    EXPECT_EQ(BalancoAnterior("03/2005"), "31/12/2004");
}

// The normalizer takes today as well, because the century it gives a two-digit year depends on it.
TEST(DataBalanco, IsCompletedThenCheckedAgainstToday) {
    const QString invalida = QStringLiteral("Data de encerramento do balanço inválida.");
    const QString antes1996 = QStringLiteral("Data de encerramento não pode ser inferior a 1996.");
    const QString futura =
        QStringLiteral("Data de encerramento não pode ser superior a data atual.");
    // 15/03/2005 (today) passes and 16/03/2005 is refused as future. "30022004" is completed but
    // refused, since February has no 30th, and "3112" completes only to "31/12/".
    const CasoMes casos[] = {
        {"311204", "31/12/2004", {}},
        {"31/12/2004", "31/12/2004", {}},
        {"1/3/2005", "01/03/2005", {}},
        {"15032005", "15/03/2005", {}},
        {"16032005", "16/03/2005", futura},
        {"010197", "01/01/1997", {}},
        {"31/12/1995", "31/12/1995", antes1996},
        // A balance date cannot lie ahead, so a two-digit year that would put it after this
        // year belongs to the 1900s; the others get the month's century.
        {"1/1/95", "01/01/1995", antes1996},
        {"311296", "31/12/1996", {}},
        {"31/12/99", "31/12/1999", {}},
        {"010105", "01/01/2005", {}},
        {"1/1/00", "01/01/2000", {}},
        {"010106", "01/01/1906", antes1996},
        {"30022004", "30/02/2004", invalida},
        {"3112", "31/12/", invalida},
    };
    for (const CasoMes& c : casos) {
        SCOPED_TRACE(c.digitado);
        const QString data = NormalizaDataBalanco(QString::fromLatin1(c.digitado), kHoje);
        EXPECT_EQ(data, QString::fromLatin1(c.normalizado));
        EXPECT_EQ(ChecaDataBalanco(data, kHoje).value_or(QString()), c.recusa);
    }
}

// Each FiltroTecla gets the field's current text and the typed character, and returns whether the
// character may be added. For example, the month/year filter takes a slash after "03" but no
// second slash, and it stops at seven characters with a slash or six without one.
TEST(FiltroDeTeclas, EachFieldTakesItsCharacters) {
    struct Caso {
        FiltroTecla filtro;
        const char* nome;
        QString atual;
        QChar c;
        bool aceita;
    };
    const Caso casos[] = {
        {TeclaInscricao, "inscricao", "12345678", '9', true},
        {TeclaInscricao, "inscricao cheia", "123456789", '0', false},
        {TeclaInscricao, "inscricao letra", "1", 'a', false},
        {TeclaCodigo, "codigo", "", '7', true},
        {TeclaCodigo, "codigo barra", "1", '/', false},
        {TeclaMesAno, "mes barra", "03", '/', true},
        {TeclaMesAno, "mes segunda barra", "03/", '/', false},
        {TeclaMesAno, "mes completo sem barra", "032005", '1', false},
        {TeclaMesAno, "mes barra depois de seis", "032005", '/', false},
        {TeclaMesAno, "mes com barra", "03/200", '5', true},
        {TeclaMesAno, "mes com barra cheio", "03/2005", '1', false},
        {TeclaDataBalanco, "data terceira barra", "01/01/", '/', false},
        {TeclaDataBalanco, "data sem barra", "0101199", '6', true},
        {TeclaDataBalanco, "data sem barra cheia", "01011996", '1', false},
        {TeclaDataBalanco, "data com barra", "01/01/199", '6', true},
        {TeclaRazao, "razao letra", "", 'A', true},
        {TeclaRazao, "razao acento", "", QChar(0xE9), false},
        {TeclaRazao, "razao aspas", "", '"', false},
        {TeclaRazao, "razao apostrofo", "", '\'', false},
        {TeclaRazao, "razao circunflexo", "", '^', false},
        {TeclaRazao, "razao crase", "", '`', false},
        {TeclaRazao, "razao til", "", '~', false},
        {TeclaRazao, "razao tab", "", '\t', false},
        {TeclaRazao, "razao ponto", "", '.', true},
    };
    // The case's name is streamed into the failure, so a failing row is identified.
    for (const Caso& c : casos) EXPECT_EQ(c.filtro(c.atual, c.c), c.aceita) << c.nome;
}

TEST(FiltroDeTeclas, PastedTextKeepsWhatTheFilterLetsThrough) {
    // The field is built from a filter and a maximum length. insert keeps only what the filter
    // accepts: ç, í, the quotes and the tilde drop out, leaving "Aa Ltda ME".
    jov::CampoFiltrado razao(TeclaRazao, 50);
    razao.insert(QStringLiteral("Açaí \"Ltda\" ~ME"));
    EXPECT_EQ(razao.text(), "Aa Ltda ME");
    jov::CampoFiltrado inscricao(TeclaInscricao, 9);
    // Only digits pass, and the tenth digit is cut at the limit of nine, so "90" keeps its 9 and
    // loses its 0.
    inscricao.insert(QStringLiteral("12.345-678/90"));
    EXPECT_EQ(inscricao.text(), "123456789");
    jov::CampoFiltrado mes(TeclaMesAno, 7);
    mes.insert(QStringLiteral("03//2005x"));
    EXPECT_EQ(mes.text(), "03/2005");
    // Text the window sets itself is taken as it is.
    razao.Define(QStringLiteral("Indústria Zé"));
    EXPECT_EQ(razao.text(), QStringLiteral("Indústria Zé"));
    // end(false) puts the cursor after the text without selecting it, so the next insert appends.
    // The é is then filtered out, '!' is kept, and the accents that Define set stay.
    razao.end(false);
    razao.insert(QStringLiteral("é!"));
    EXPECT_EQ(razao.text(), QStringLiteral("Indústria Zé!"));
}

// The reference is yyyymm. With neither flag set, 200502, 200012 and 199712 are due, while 200512,
// 200102, 200112 and 200503 are not. Setting baixa, or mudanca, makes a month due that otherwise
// is not.
TEST(Quadro12, IsDueForClosingChangeOfConditionOrTheInventoryMonth) {
    struct Caso {
        const char* referencia;
        bool baixa, mudanca, devido;
    };
    const Caso casos[] = {
        {"200502", false, false, true},  {"200012", false, false, true},
        {"199712", false, false, true},  {"200512", false, false, false},
        {"200102", false, false, false}, {"200112", false, false, false},
        {"200503", false, false, false}, {"200503", true, false, true},
        {"200107", false, true, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(jov::Quadro12Devido(c.referencia, c.baixa, c.mudanca), c.devido) << c.referencia;
}

}  // namespace
