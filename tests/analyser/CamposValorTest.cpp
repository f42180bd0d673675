// The amount fields of the analyser: reading one field, and the ten checkers of the records that
// carry amounts.

#include "AnalisadorTeste.h"
#include "analyser/CamposValor.h"
#include "analyser/LogAnalisador.h"

namespace jov::test {
namespace {

using analisador::CampoLido;
using analisador::LeCampo;
using Estado = CampoLido::Estado;

// Each case string is 12 characters, one field wide. The value is counted in cents and is zero
// unless the state is Numero.
TEST(CampoValorAnalise, ReadsBlankDigitsOrInvalid) {
    struct Caso {
        std::string campo;
        Estado estado;
        int64_t centavos;
    };
    // Blanks are allowed on either side of the digits, so "7" padded left or right reads as 7
    // cents. A comma, a sign, an inner blank, a letter or a dot makes the field invalid. Twelve
    // nines give the largest value, 999999999999 cents.
    const std::vector<Caso> casos = {
        {"            ", Estado::NaoInformado, 0},
        {"000000000000", Estado::Numero, 0},
        {"           7", Estado::Numero, 7},
        {"7           ", Estado::Numero, 7},
        {"999999999999", Estado::Numero, 999999999999},
        {"      12,50 ", Estado::Invalido, 0},
        {"        -150", Estado::Invalido, 0},
        {"        +150", Estado::Invalido, 0},
        {"     12 345 ", Estado::Invalido, 0},
        {"      12A45 ", Estado::Invalido, 0},
        {"  1.234.567 ", Estado::Invalido, 0},
    };
    for (const Caso& c : casos) {
        // Nineteen filler characters put the field at column 20. The trailing "tail" letters would
        // spoil the field if the read went past its twelve characters.
        const std::string linha = std::string(19, 'x') + c.campo + "tail";
        const CampoLido lido = LeCampo(linha, 20);
        EXPECT_EQ(lido.estado, c.estado) << c.campo;
        EXPECT_EQ(lido.valor, Amount::fromCents(c.centavos)) << c.campo;
    }
    // Beyond the end of a short line: not given; partly beyond: what is there.
    EXPECT_EQ(LeCampo("0812345", 20).estado, Estado::NaoInformado);
    // Only "   42" lies from column 20 on, and it reads as 42 cents.
    EXPECT_EQ(LeCampo(std::string(19, 'x') + "   42", 20).valor, Amount::fromCents(42));
}

// Fixture that runs one record's amount checker alone and returns what it logged.
class ChecadoresValor : public AnalisadorTeste {
  protected:
    // The entries that one line's checker writes, and its result.
    std::vector<QString> Checa(const std::string& tipo, const std::string& linha, bool* ok) {
        {
            // The log lives only inside this block, so it is concluded and destroyed before
            // Entradas is called.
            analisador::LogAnalisador log(LogPath());
            *ok = analisador::AnalisaValores(tipo, linha, 7, log);
            log.Conclui();
        }
        return Entradas();
    }
};

TEST_F(ChecadoresValor, EachFieldOfEachRecordHasItsColumnAndMessage) {
    // Every field of every checker made invalid alone: exactly its message, on the line given.
    struct Campo {
        const char* tipo;
        size_t coluna;
        const char* mensagem;
    };
    // Columns step by 12, one field width, from each record's first amount column: 20 for records
    // 08 and 09, 22 for 10 and 11, 21 for 12, 19 for 13, 18 for 14 and 15, and 24 for 30 and 31.
    const std::vector<Campo> campos = {
        {"08", 20, "Valor Contábil inválido."},
        {"08", 32, "Valor Base de Cálculo inválido."},
        {"08", 44, "Valor Outras inválido."},
        {"08", 56, "Valor Petróleo Energia Elétrica inválido."},
        {"08", 68, "Valor Outros Produtos inválido."},
        {"09", 20, "Valor Contábil não Contribuinte inválido."},
        {"09", 32, "Valor Contábil Contribuinte inválido."},
        {"09", 44, "Valor Base de Cálculo não Contribuinte inválido."},
        {"09", 56, "Valor Base de Cálculo Contribuinte inválido."},
        {"09", 68, "Valor Outras inválido."},
        {"09", 80, "Valor Substituição Tributária inválido."},
        {"10", 22, "Valor Contábil inválido."},
        {"10", 34, "Valor Base de Cálculo inválido."},
        {"10", 46, "Valor Isentas ou Não Tributadas inválido."},
        {"10", 58, "Valor Outras inválido."},
        {"11", 22, "Valor Contábil inválido."},
        {"11", 58, "Valor Outras inválido."},
        {"12", 21, "Valor Tributadas inválido."},
        {"12", 33, "Valor Isentas Não Tributadas inválido."},
        {"12", 45, "Valor Outras inválido."},
        {"12", 57, "Valor Total inválido."},
        {"13", 19, "Valor Compras para o Ativo Imobilizado inválido."},
        {"13", 31, "Valor Aquisição de Material inválido."},
        {"13", 43, "Valor Transferência para o Ativo Imobilizado inválido."},
        {"13", 55, "Valor Transferência de Material inválido."},
        {"13", 67, "Valor Entradas e Retornos e/ou Saídas e Remessas inválido."},
        {"13", 79, "Valor Outras Entradas e/ou Outras Saídas inválido."},
        {"13", 91, "Valor Total inválido."},
        {"14", 18, "Valor Saídas Tributadas inválido."},
        {"14", 30, "Valor Outros Débitos inválido."},
        {"14", 42, "Valor Estorno de Crédito inválido."},
        {"14", 54, "Valor Entradas Tributadas inválido."},
        {"14", 66, "Valor Outros Créditos inválido."},
        {"14", 78, "Valor Estorno de Débito inválido."},
        {"14", 90, "Valor Saldo Credor Período Anterior inválido."},
        {"15", 18, "Valor Deduções inválido."},
        {"15", 30, "Valor Imposto a Recolher inválido."},
        {"15", 42, "Valor Total do Débito inválido."},
        {"15", 54, "Valor Total do Crédito inválido."},
        {"15", 66, "Valor Saldo Devedor inválido."},
        {"15", 78, "Valor Saldo Credor inválido."},
        {"15", 90, "Valor Diferencial de Alíquota inválido."},
        {"30", 24, "Valor Base de Cálculo inválido."},
        {"30", 36, "Valor Isentas ou Não Tributadas inválido."},
        {"30", 48, "Valor Outras inválido."},
        {"31", 24, "Valor Base de Cálculo inválido."},
        {"31", 36, "Valor Isentas ou Não Tributadas inválido."},
        {"31", 48, "Valor Outras inválido."},
    };
    for (const Campo& c : campos) {
        // Digits everywhere but the field, which holds a decimal comma; no total line.
        std::string linha = Prefixo(c.tipo) + std::string(103, '5');
        // Poe lays the 12-character "      12,50 " exactly over one field, which the decimal comma
        // makes invalid.
        linha = Poe(linha, c.coluna, "      12,50 ");
        bool ok = true;
        EXPECT_EQ(Checa(c.tipo, linha, &ok),
                  std::vector<QString>{QStringLiteral("Linha: 7   Registro Tipo ") +
                                       QString::fromLatin1(c.tipo) + QStringLiteral(" - ") +
                                       QString::fromUtf8(c.mensagem)})
            << c.tipo << " " << c.coluna;
        EXPECT_FALSE(ok);
    }
}

TEST_F(ChecadoresValor, TotalLinesSkippedOnlyWhereTheRecordHasThem) {
    bool ok = false;
    // Letters fill every field, so a line that is checked draws one entry per field.
    const std::string letras(100, 'X');
    // 08/09 "ZZ" (exactly) and 10/11 origin "9" are skipped whatever they hold.
    EXPECT_TRUE(Checa("08", Poe(Prefixo("08") + "ZZ", 20, letras), &ok).empty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Checa("09", Poe(Prefixo("09") + "ZZ", 20, letras), &ok).empty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Checa("11", Poe(Prefixo("11") + "S999", 22, letras), &ok).empty());
    EXPECT_TRUE(ok);
    // A lower-case "zz" and a record 12 total line are checked.
    EXPECT_EQ(Checa("08", Poe(Prefixo("08") + "zz", 20, letras), &ok).size(), 5u);
    EXPECT_FALSE(ok);
    // The record 12 total line F99 is checked like any other line: four letter fields draw four
    // entries. The flag is not checked after this call.
    EXPECT_EQ(Checa("12", Poe(Prefixo("12") + "F99", 21, letras), &ok).size(), 4u);
}

TEST_F(ChecadoresValor, BlankAndShortLinesPassAndSeveralFaultsComeInColumnOrder) {
    bool ok = false;
    // A record 10 line whose four fields are all blank passes, because blank fields count as not
    // given rather than invalid.
    EXPECT_TRUE(Checa("10", Prefixo("10") + "E001" + std::string(48, ' '), &ok).empty());
    EXPECT_TRUE(ok);
    // A line ending at column 40: the fields from column 41 on are not given.
    EXPECT_TRUE(Checa("13", Poe(Prefixo("13") + "E", 19, Val("1") + Val("2") + "12"), &ok).empty());
    EXPECT_TRUE(ok);
    // Faults at columns 19 ("1,0"), 43 ("A") and 91 ("- 3") sit among valid fives. The three
    // entries come in column order: Compras, Transferência para o Ativo, Total.
    const std::string linha = Prefixo("13") + "E" + Val("1,0") + Val("5") + Val("A") + Val("5") +
                              Val("5") + Val("5") + Val("- 3");
    EXPECT_EQ(Checa("13", linha, &ok),
              Q({"Linha: 7   Registro Tipo 13 - Valor Compras para o Ativo Imobilizado inválido.",
                 "Linha: 7   Registro Tipo 13 - Valor Transferência para o Ativo Imobilizado "
                 "inválido.",
                 "Linha: 7   Registro Tipo 13 - Valor Total inválido."}));
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace jov::test
