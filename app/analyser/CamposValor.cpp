/*
 * Reads the 12-column amount fields of declaration lines in three ways, and checks the amount
 * fields of ten record types against one static table. LeCampo accepts digits only, ValorQueConta
 * accepts any number text, and DigitosIniciais takes the leading digits. AnalisaValores looks up
 * the type's checker and skips the type's total line. It then reads each listed field with LeCampo
 * and logs one message per invalid field. Only the types in the table may be passed, since
 * Checador throws for any other.
 */
#include "CamposValor.h"

#include <stdexcept>

#include "Colunas.h"
#include "LogAnalisador.h"
#include "core/LeComoNumero.h"
#include "core/TextoNumerico.h"

namespace jov::analisador {

bool NumeroInteiro(std::string_view texto, long long& valor) {
    // Eighteen digits at most keep the value below the long long limit. The loop treats every
    // character as a digit, so it relies on ChecaNumerico having let only digits through.
    if (texto.empty() || texto.size() > 18 || !BasGeral::ChecaNumerico(texto)) return false;
    valor = 0;
    for (char c : texto) valor = valor * 10 + (c - '0');
    return true;
}

CampoLido LeCampo(std::string_view linha, size_t coluna) {
    // coluna is the first of twelve columns: the field at 20 spans columns 20 to 31. A blank field
    // returns the default, NaoInformado with zero.
    const std::string_view texto = Aparado(Colunas(linha, coluna, coluna + 11));
    if (texto.empty()) return {};
    long long centavos = 0;
    // "0001234" gives 1234 cents. "12,34" or "-5" is invalid here, though ValorQueConta counts
    // both.
    if (!NumeroInteiro(texto, centavos)) return {CampoLido::Estado::Invalido, {}};
    return {CampoLido::Estado::Numero, Amount::fromCents(centavos)};
}

std::optional<Amount> ValorQueConta(std::string_view linha, size_t coluna) {
    const std::string_view texto = Aparado(Colunas(linha, coluna, coluna + 11));
    if (texto.empty() || !BasGeral::LeComoNumero(QString::fromLatin1(texto))) return {};
    // The field holds cents: the number read moves two places to the right of the comma.
    std::string sinal, inteiros, decimais;
    bool depois = false;
    // Only the last sign seen counts, and a "+" clears an earlier "-". Every other character goes
    // to the integer digits until the first comma or point, and to the decimals after it.
    for (char c : texto) {
        if (c == '+' || c == '-')
            sinal = c == '-' ? "-" : "";
        else if (c == ',' || c == '.')
            depois = true;
        else
            (depois ? decimais : inteiros) += c;
    }
    // Worked: "1234" gives digits "1234" with two places, so "12,34". "12,5" gives "125" with
    // three places, padded to "0125", so "0,125". "5" is padded to "005", so "0,05".
    std::string digitos = inteiros + decimais;
    const size_t casas = decimais.size() + 2;
    // Padding to one more digit than the places keeps at least one digit before the comma.
    if (digitos.size() <= casas) digitos.insert(0, casas + 1 - digitos.size(), '0');
    const std::string numero = sinal + digitos.substr(0, digitos.size() - casas) + "," +
                               digitos.substr(digitos.size() - casas);
    return Amount::parse(QString::fromLatin1(numero)).value;
}

Amount DigitosIniciais(std::string_view linha, size_t coluna) {
    long long centavos = 0;
    // Blanks are skipped wherever they stand, and reading stops at the first other character. For
    // example "12 3A45" gives 123 cents, and an all-blank field gives 0. Twelve digits cannot
    // overflow.
    for (char c : Colunas(linha, coluna, coluna + 11)) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        centavos = centavos * 10 + (c - '0');
    }
    return Amount::fromCents(centavos);
}

namespace {

const std::vector<ChecadorValores>& Tabela() {
    using enum LinhaSaltada;
    // Built once, on first use. Each number is the first column of a 12-column field, and the
    // order of the fields sets the order of the messages.
    static const std::vector<ChecadorValores> tabela = {
        {"08",
         TotalUF,
         {{20, "Contábil"},
          {32, "Base de Cálculo"},
          {44, "Outras"},
          {56, "Petróleo Energia Elétrica"},
          {68, "Outros Produtos"}}},
        {"09",
         TotalUF,
         {{20, "Contábil não Contribuinte"},
          {32, "Contábil Contribuinte"},
          {44, "Base de Cálculo não Contribuinte"},
          {56, "Base de Cálculo Contribuinte"},
          {68, "Outras"},
          {80, "Substituição Tributária"}}},
        {"10",
         TotalOrigem,
         {{22, "Contábil"},
          {34, "Base de Cálculo"},
          {46, "Isentas ou Não Tributadas"},
          {58, "Outras"}}},
        {"11",
         TotalOrigem,
         {{22, "Contábil"},
          {34, "Base de Cálculo"},
          {46, "Isentas ou Não Tributadas"},
          {58, "Outras"}}},
        {"12",
         Nenhuma,
         {{21, "Tributadas"}, {33, "Isentas Não Tributadas"}, {45, "Outras"}, {57, "Total"}}},
        {"13",
         Nenhuma,
         {{19, "Compras para o Ativo Imobilizado"},
          {31, "Aquisição de Material"},
          {43, "Transferência para o Ativo Imobilizado"},
          {55, "Transferência de Material"},
          {67, "Entradas e Retornos e/ou Saídas e Remessas"},
          {79, "Outras Entradas e/ou Outras Saídas"},
          {91, "Total"}}},
        {"14",
         Nenhuma,
         {{18, "Saídas Tributadas"},
          {30, "Outros Débitos"},
          {42, "Estorno de Crédito"},
          {54, "Entradas Tributadas"},
          {66, "Outros Créditos"},
          {78, "Estorno de Débito"},
          {90, "Saldo Credor Período Anterior"}}},
        {"15",
         Nenhuma,
         {{18, "Deduções"},
          {30, "Imposto a Recolher"},
          {42, "Total do Débito"},
          {54, "Total do Crédito"},
          {66, "Saldo Devedor"},
          {78, "Saldo Credor"},
          {90, "Diferencial de Alíquota"}}},
        {"30",
         Nenhuma,
         {{24, "Base de Cálculo"}, {36, "Isentas ou Não Tributadas"}, {48, "Outras"}}},
        {"31",
         Nenhuma,
         {{24, "Base de Cálculo"}, {36, "Isentas ou Não Tributadas"}, {48, "Outras"}}},
    };
    return tabela;
}

bool Saltada(LinhaSaltada saltada, std::string_view linha) {
    switch (saltada) {
        case LinhaSaltada::TotalUF:
            // The comparison is exact, so " Z" or "Zz" is not taken for the total line and gets
            // checked.
            return Colunas(linha, 18, 19) == "ZZ";
        case LinhaSaltada::TotalOrigem:
            return Colunas(linha, 19, 19) == "9";
        case LinhaSaltada::Nenhuma:
            break;
    }
    return false;
}

}  // namespace

QString ChecadorValores::Mensagem(const CampoNomeado& campo) const {
    return QStringLiteral("   Registro Tipo %1 - Valor %2 inválido.")
        .arg(QLatin1StringView(tipo), QString::fromUtf8(campo.nome));
}

const ChecadorValores& Checador(std::string_view tipo) {
    for (const ChecadorValores& c : Tabela())
        if (c.tipo == tipo) return c;
    // A type outside the table throws, so callers must pass one of the ten listed types.
    throw std::out_of_range("no amount checker for this record type");
}

bool AnalisaValores(std::string_view tipo, std::string_view linha, int64_t numero,
                    LogAnalisador& log) {
    const ChecadorValores& checador = Checador(tipo);
    // A total line is left wholly unchecked, whatever its fields hold.
    if (Saltada(checador.saltada, linha)) return true;
    bool resultado = true;
    for (const CampoNomeado& campo : checador.campos) {
        // Blank fields and digit fields both pass. Every field is checked, so a line with two bad
        // fields logs two entries and returns false.
        if (LeCampo(linha, campo.coluna).estado != CampoLido::Estado::Invalido) continue;
        log.Entrada(numero, checador.Mensagem(campo));
        resultado = false;
    }
    return resultado;
}

}  // namespace jov::analisador
