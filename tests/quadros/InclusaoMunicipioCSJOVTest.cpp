// Including a municipality in the CS-JOV without the window: the refusals, the duplicate check
// per side on the declaration's whole key, the appended records, and the offered list.

#include "core/Amount.h"
#include "core/ChecagemValor.h"
#include "core/TabelasTeste.h"
#include "core/platform/Settings.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/ListasReferencia.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/InclusaoMunicipioCSJOV.h"
#include "quadros/MunicipiosCSJOV.h"
#include "support/GravacaoInterrompida.h"

namespace jov::test {
namespace {

using csjov::FocoInclusao;
using csjov::PedidoInclusao;

// Alfa is defined twice, as 100 under ZT and as 999 under SP. The tests below expect the offered
// list to name Alfa once and its code lookup to give 100. Ortiguel and Tavicena carry the codes
// that the 2001 setting names.
void DefineMunicipios() {
    BasGeral::ScopedListas::Define({{"ZT", "Zanti"}, {"SP", QStringLiteral("São Paulo")}},
                                   {{"Tavicena", "41802", "ZT"},
                                    {"Alfa", "100", "ZT"},
                                    {QStringLiteral("Beta"), "200", "ZT"},
                                    {"Gama", "300", "ZT"},
                                    {"Ortiguel", "41705", "ZT"},
                                    {"Alfa", "999", "SP"}});
}

// A stored schedule record: declaration (reference, consolidated flag), side, code, base.
Registro Anexo(const char* referencia, const char* consolidada, const char* lado,
               const char* codigo, const char* base) {
    // The registration is always 123456789, so every expected line below carries it. Registros
    // reads a record back as side|registration|outras|isentas|base|code, after the declaration's
    // key.
    return {{{"dtr_referencia_jov", referencia},
             {"sts_consolidada_jov", consolidada},
             {"cod_entrada_saida", lado},
             {"num_inscricao_estad", "123456789"},
             {"cod_municipio", codigo},
             {"val_basecalc_anexo", base}}};
}

// Seeds the four records that the inclusion checks run against. Only the working declaration's
// records (flag N) count as duplicates: Gama is held only under flag S, and it is accepted on both
// sides.
class InclusaoCSJOV : public DeclaracaoTeste {
  protected:
    InclusaoCSJOV() {
        DefineMunicipios();
        // The working declaration (201203, monthly) holds Alfa's entries and Beta's exits; the
        // consolidated declaration of the month holds Gama's entries and exits.
        Acrescenta(Caminho("jov_anexo"),
                   {Anexo("201203", "N", "E", "100", "5"), Anexo("201203", "N", "S", "200", "6"),
                    Anexo("201203", "S", "E", "300", "7"), Anexo("201203", "S", "S", "300", "8")});
    }
};

TEST_F(InclusaoCSJOV, ConfirmCases) {
    const QString alfa = QStringLiteral("Alfa"), beta = QStringLiteral("Beta"),
                  gama = QStringLiteral("Gama");
    const QStringList antes = Registros("jov_anexo");
    // One inclusion attempt and what it must produce. An empty mensagem means the inclusion is
    // accepted.
    struct Caso {
        const char* nome;
        PedidoInclusao pedido;
        QString mensagem;
        FocoInclusao foco;
        // The box to focus, numbered entries 0 to 2 then exits 3 to 5. For example, "1,2,3" in the
        // second exits box gives 3 + 1 = 4. It is -1 when the focus goes to the list.
        int caixa;
        QStringList acrescentados;  // E|registration|outras|isentas|base|code
    };
    // The request is municipality, entries boxes, exits boxes, with the boxes in the order base,
    // isentas, outras. The stored order is outras, isentas, base, so "1.234,5" in entries box 0
    // and "0,10" in box 2 come back as outras 0,1 and base 1234,5. A side already held refuses the
    // whole request, even when the other side is free.
    const std::vector<Caso> casos = {
        {"nothing chosen", {}, csjov::kSemDados, FocoInclusao::Lista, -1, {}},
        {"no values", {gama, {}, {}}, csjov::kSemValores, FocoInclusao::Caixa, 0, {}},
        {"blanks are not values",
         {gama, {" ", "", ""}, {}},
         csjov::kSemValores,
         FocoInclusao::Caixa,
         0,
         {}},
        {"no municipality",
         {"", {"", "1", ""}, {}},
         csjov::kEscolherMunicipio,
         FocoInclusao::Lista,
         -1,
         {}},
        {"a box not a number",
         {gama, {"1", ""}, {"", "1,2,3", ""}},
         kValorInvalido,
         FocoInclusao::Caixa,
         4,
         {}},
        {"a box above the limit",
         {gama, {"10000000000", ""}, {}},
         QString::fromUtf8(Amount::kLimitMessage),
         FocoInclusao::Caixa,
         0,
         {}},
        {"entries held: nothing on either side",
         {alfa, {"1"}, {"2"}},
         csjov::kJaCadastradoEntradas,
         FocoInclusao::Lista,
         -1,
         {}},
        {"exits held: nothing on either side",
         {beta, {"1"}, {"2"}},
         csjov::kJaCadastradoSaidas,
         FocoInclusao::Lista,
         -1,
         {}},
        {"entries only",
         {gama, {"1.234,5", "", "0,10"}, {}},
         {},
         FocoInclusao::Lista,
         -1,
         {"E|123456789|0,1||1234,5|300"}},
        {"zero counts as filled",
         {beta, {"", "0", ""}, {}},
         {},
         FocoInclusao::Lista,
         -1,
         {"E|123456789||0||200"}},
        {"both sides",
         {gama, {"", "", "3"}, {"9999999999,99"}},
         {},
         FocoInclusao::Lista,
         -1,
         {"E|123456789|3|||300", "S|123456789|||9999999999,99|300"}},
    };
    // Every case rebuilds jov_anexo, because accepted cases append to it. This keeps the expected
    // file equal to antes plus that case's own records.
    for (const Caso& caso : casos) {
        // Each case starts from the fixture's records.
        QFile::remove(Caminho("jov_anexo"));
        velmor::Velmor recria;
        BasVelmor::CriaTabelasInscricao(recria, kInscricao);
        Acrescenta(Caminho("jov_anexo"),
                   {Anexo("201203", "N", "E", "100", "5"), Anexo("201203", "N", "S", "200", "6"),
                    Anexo("201203", "S", "E", "300", "7"), Anexo("201203", "S", "S", "300", "8")});
        velmor::Velmor anexo;
        anexo.StartDb(CaminhoMotor(Caminho("jov_anexo")));
        const csjov::ResultadoInclusao r =
            csjov::ConfirmaInclusao(anexo, ChaveDeclaracao::Atual(), caso.pedido);
        // The engine is closed before the file is read back through Registros.
        anexo.StopDb();
        EXPECT_EQ(r.mensagem, caso.mensagem) << caso.nome;
        // Focus and box are compared only for refusals. Accepted cases leave them unchecked.
        if (!caso.mensagem.isEmpty()) {
            EXPECT_EQ(r.foco, caso.foco) << caso.nome;
            EXPECT_EQ(r.caixa, caso.caixa) << caso.nome;
        }
        // entrada must be true only when an entries record was appended first. Refusals and cases
        // that add nothing expect false.
        EXPECT_EQ(r.entrada, caso.acrescentados.size() > 0 &&
                                 caso.acrescentados.front().startsWith(QLatin1Char('E')))
            << caso.nome;
        // A refusal must leave the file exactly as the fixture wrote it.
        EXPECT_EQ(Registros("jov_anexo"), antes + caso.acrescentados) << caso.nome;
    }
}

// An inclusion of both sides killed before each of its writes in turn, then started again: the
// municipality is there on both sides or on neither.
TEST_F(InclusaoCSJOV, AKillAnywhereLeavesBothSidesOrNeither) {
    const QStringList antes = Registros("jov_anexo");
    // The first lambda runs the two-sided inclusion. The second receives whether that run finished
    // and checks that both records, or neither, were stored. At least ten kill points are
    // expected.
    const int mortes = VarreGravacao(
        [] {
            velmor::Velmor anexo;
            anexo.StartDb(CaminhoMotor(Caminho("jov_anexo")));
            csjov::ConfirmaInclusao(anexo, ChaveDeclaracao::Atual(),
                                    {QStringLiteral("Gama"), {"", "", "3"}, {"9999999999,99"}});
        },
        [&](bool concluida) {
            const QStringList incluidos = {"E|123456789|3|||300",
                                           "S|123456789|||9999999999,99|300"};
            EXPECT_EQ(Registros("jov_anexo"), concluida ? antes + incluidos : antes);
        });
    EXPECT_GE(mortes, 10);
}

TEST(MunicipiosCSJOV, TheListLeavesOutTheMunicipalitiesNewIn2001BeforeThatYear) {
    BasGeral::ScopedListas listas;
    DefineMunicipios();
    {
        // The setting lists Ortiguel's and Tavicena's codes as new in 2001. So 200012 leaves them
        // out, and 200101 adds them back in alphabetical order.
        ScopedSettings settings{{{csjov::kMunicipiosNovos2001, QStringLiteral("41705, 41802")}}};
        EXPECT_EQ(csjov::MunicipiosOferecidos(QStringLiteral("200012")),
                  (QStringList{"Alfa", "Beta", "Gama"}));
        EXPECT_EQ(csjov::MunicipiosOferecidos(QStringLiteral("200101")),
                  (QStringList{"Alfa", "Beta", "Gama", "Ortiguel", "Tavicena"}));
    }
    // Without the setting nothing is left out.
    ScopedSettings vazio{{}};
    // With the setting empty, even 199901 offers all five names. The SP Alfa does not add a sixth.
    EXPECT_EQ(csjov::MunicipiosOferecidos(QStringLiteral("199901")).size(), 5);
    // The lookup ignores the surrounding spaces and gives the ZT code. An unknown name gives a
    // null string.
    EXPECT_EQ(csjov::CodigoDoMunicipio(QStringLiteral(" Alfa ")), QStringLiteral("100"));
    EXPECT_EQ(csjov::CodigoDoMunicipio(QStringLiteral("Nenhum")), QString());
}

}  // namespace
}  // namespace jov::test
