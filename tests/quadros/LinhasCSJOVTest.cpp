// The rows of a CS-JOV side without the window: table order, names by code, a stored code the
// list lacks kept so the row can still be deleted, the row check, and the write of a row to its
// own record.

#include "core/TabelasTeste.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/CSJOVTeste.h"
#include "quadros/LinhasCSJOV.h"

namespace jov::csjov {
void PrintTo(const LinhaCSJOV& l, std::ostream* out) {
    *out << QStringList{l.municipio, l.base, l.isentas, l.outras, l.codigo}.join('|').toStdString();
}
}  // namespace jov::csjov

namespace jov::test {
namespace {

using csjov::LinhaCSJOV;

class LinhasCSJOV : public DeclaracaoTeste {
  protected:
    LinhasCSJOV() {
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"}}, {{"Alfa", "100", "ZT"},
                                                           {"Beta", "200", "ZT"},
                                                           {"Outra UF", "300", "SP"},
                                                           {QStringLiteral("Gama"), "300", "ZT"}});
        Acrescenta(Caminho("jov_anexo"),
                   {Anexo("N", "E", "200", "1,5", "", "2"), Anexo("N", "S", "100", "9"),
                    Anexo("S", "E", "100", "7"), Anexo("N", "E", "00300", "", "0"),
                    Anexo("N", "E", "555", "4"), Anexo("N", "E", "100", "abc")});
        anexo.StartDb(CaminhoMotor(Caminho("jov_anexo")));
    }
    ~LinhasCSJOV() override { anexo.StopDb(); }

    std::vector<LinhaCSJOV> Lado(const char* lado) {
        const csjov::IndiceMunicipios indice(BasGeral::TabelaMunicipios());
        return csjov::CarregaLado(anexo, ChaveDeclaracao::Atual(), QString::fromLatin1(lado),
                                  indice);
    }

    velmor::Velmor anexo;
};

TEST_F(LinhasCSJOV, ASideIsItsDeclarationsRowsInTableOrderNamedThroughTheList) {
    EXPECT_EQ(Lado("E"), (std::vector<LinhaCSJOV>{{"Beta", "1,5", "", "2", "200"},
                                                  {"Gama", "", "0", "", "300"},
                                                  {"", "4", "", "", "555"},
                                                  {"Alfa", "abc", "", "", "100"}}));
    EXPECT_EQ(Lado("S"), (std::vector<LinhaCSJOV>{{"Alfa", "9", "", "", "100"}}));
}

TEST_F(LinhasCSJOV, RowCheck) {
    struct Caso {
        LinhaCSJOV linha;
        QString mensagem;
        int coluna;
    };
    const std::vector<Caso> casos = {
        {{"Alfa", "1", "", "0,5", "100"}, {}, -1},
        {{"Alfa", "", "", "", "100"}, {}, -1},
        {{"Alfa", "x", "y", "", "100"}, csjov::kDadoInvalido, 1},
        {{"Alfa", "1", "1,2,3", "", "100"}, csjov::kDadoInvalido, 2},
        {{"Alfa", "", "", "-", "100"}, csjov::kDadoInvalido, 3},
        {{"", "", "", "x", "555"}, csjov::kDadoInvalido, 3},
        {{"", "4", "", "", "555"}, csjov::kInformarMunicipio, 0},
        {{" ", "", "0", "", ""}, csjov::kInformarMunicipio, 0},
    };
    for (const Caso& c : casos) {
        const csjov::ChecagemLinha r = csjov::ChecaLinha(c.linha);
        EXPECT_EQ(r.mensagem, c.mensagem) << c.linha.base.toStdString();
        EXPECT_EQ(r.coluna, c.coluna) << c.linha.base.toStdString();
    }
}

TEST_F(LinhasCSJOV, ARowIsWrittenToTheRecordOfItsOwnCode) {
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    const QStringList antes = Registros("jov_anexo");
    // The first row written while the cursor stands on the last record: only Beta's entries
    // change, each amount stored in cents ("1,999" becomes 2).
    std::vector<LinhaCSJOV> linhas = Lado("E");
    linhas[0].base = QStringLiteral("1,999");
    linhas[0].isentas = QStringLiteral("");
    linhas[0].outras = QStringLiteral("1.234,50");
    EXPECT_TRUE(csjov::GravaLinha(anexo, chave, QStringLiteral("E"), linhas[0]));
    QStringList esperado = antes;
    esperado[0] = QStringLiteral("E|123456789|1234,5||2|200");
    EXPECT_EQ(Registros("jov_anexo"), esperado);

    // A code without a record of the declaration writes nothing.
    EXPECT_FALSE(csjov::GravaLinha(anexo, chave, QStringLiteral("S"), linhas[0]));
    EXPECT_EQ(Registros("jov_anexo"), esperado);
    // A text wider than the field writes none of the three.
    linhas[0].outras = QStringLiteral("1");
    linhas[0].base = QStringLiteral("123456789012,5");
    EXPECT_THROW(csjov::GravaLinha(anexo, chave, QStringLiteral("E"), linhas[0]),
                 ValorForaDoLimite);
    EXPECT_EQ(Registros("jov_anexo"), esperado);
}

TEST_F(LinhasCSJOV, ARowWhoseCodeTheListLacksCanStillBeDeleted) {
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    std::vector<LinhaCSJOV> linhas = Lado("E");
    EXPECT_TRUE(csjov::ExcluiMunicipio(anexo, chave, QStringLiteral("E"), linhas[2].codigo));
    // The monthly declaration's Alfa entries go; the consolidated one's stay.
    EXPECT_TRUE(csjov::ExcluiMunicipio(anexo, chave, QStringLiteral("E"), QStringLiteral("100")));
    EXPECT_FALSE(csjov::ExcluiMunicipio(anexo, chave, QStringLiteral("E"), QString()));
    EXPECT_FALSE(csjov::ExcluiMunicipio(anexo, chave, QStringLiteral("E"), QStringLiteral("555")));
    EXPECT_EQ(Lado("E"), (std::vector<LinhaCSJOV>{{"Beta", "1,5", "", "2", "200"},
                                                  {"Gama", "", "0", "", "300"}}));
    EXPECT_EQ(Registros("jov_anexo").size(), 4);
}

}  // namespace
}  // namespace jov::test
