// Records 12 (stock at the start and end of the period), 13 (deductible values) and 14 with its
// record 15 (the tax calculation and its balance rules).

#include <set>

#include "Analisador.h"
#include "CamposValor.h"
#include "Colunas.h"
#include "LinhasAnalise.h"
#include "LogAnalisador.h"

namespace jov::analisador {
namespace {

// Tributadas, Isentas ou Não Tributadas, Outras, Total.
constexpr std::array<size_t, 4> kColunas12 = {21, 33, 45, 57};

// One nature of record 12 ("I" start, "F" end) while its block is read.
struct Estoque {
    // Only the message name is set here; the counters start fresh for each call.
    explicit Estoque(const char* n) : nome(n) {}
    const char* nome;  // as the messages name it
    // Starts at 1 and grows by one per accepted detail line, so it is the position the next line
    // would take.
    int64_t contador = 1;
    // The value of contador when the "99" line was read; it equals contador at the end only if no
    // detail line followed it.
    int64_t posicaoTotal = 0;
    std::string total;  // the nature's last "99" line; empty when none was taken
    // Running sums of the four value columns over accepted detail lines, in kColunas12 order.
    std::array<Amount, 4> somas{};
    // Type codes already taken, so a repeated code is refused and not summed twice.
    std::set<std::string> tipos;
};

bool AnoAcimaDe1997(long long ano) {
    return ano > 1997;
}

}  // namespace

// Reads lines until the block of 12 ends, checking each line and summing stock per nature. After
// the loop, a block whose first line carries a year above 1997 must have a total line for each
// nature, in last position, matching the sums.
void Analisador::AnalisaTipo12() {
    auto entrada = [&](int64_t numero, const std::string& texto) {
        Registra(numero, QStringLiteral("   Registro Tipo 12 - ") + QString::fromUtf8(texto));
    };
    estado.declaracao.existe12 = true;
    Estoque inicial("inicial"), final("final");
    // The end-of-block tests follow the year of the block's own first line.
    long long anoDoBloco = 0;
    // Read once before the loop, so a later line with another year does not change the
    // end-of-block checks.
    const bool anoLido = NumeroInteiro(Aparado(Colunas(linhas_.Atual(), 3, 6)), anoDoBloco);
    const bool blocoAcimaDe1997 = anoLido && AnoAcimaDe1997(anoDoBloco);
    for (;;) {
        const std::string linha = linhas_.Atual();
        const int64_t numero = linhas_.Numero();
        estado.numeroLinha = numero;
        // Field errors are logged by AnalisaValores; the line is still checked below.
        if (!AnalisaValores("12", linha, numero, log_)) estado.resultado = false;
        const std::string_view natureza = Colunas(linha, 18, 18);
        const bool naturezaValida = natureza == "I" || natureza == "F";
        if (!naturezaValida) entrada(numero, "Tipo de natureza inválido.");
        // Null for an invalid nature, which then takes no part in sums or totals.
        Estoque* estoque = natureza == "I" ? &inicial : natureza == "F" ? &final : nullptr;

        const std::string_view colunasAno = Aparado(Colunas(linha, 3, 6));
        long long ano = 0;
        // A blank year skips the type checks; a line of 1997 or earlier gets only the nature and
        // value checks.
        if (!colunasAno.empty() && !NumeroInteiro(colunasAno, ano)) {
            entrada(numero, "Ano de referência inválido.");
        } else if (!colunasAno.empty() && AnoAcimaDe1997(ano)) {
            const std::string_view tipo = Colunas(linha, 19, 20);
            long long numeroTipo = 0;
            if (tipo == "99") {
                if (estoque) {
                    // A second "99" line of the same nature replaces the first.
                    estoque->posicaoTotal = estoque->contador;
                    estoque->total = linha;
                }
            } else if (!NumeroInteiro(Aparado(tipo), numeroTipo) || numeroTipo < 1 ||
                       numeroTipo > 7) {
                // Only types 1 to 7 are accepted besides "99".
                entrada(numero, "Tipo de natureza inválido.");
            } else if (estoque) {
                // insert returns false in second for a code already present.
                if (!estoque->tipos.insert(std::string(tipo)).second) {
                    entrada(numero, "Tipo de natureza duplicado.");
                } else {
                    // Example: Tributadas 100, Isentas 20 and Outras 5 must give a Total of 125.
                    Amount tresValores;
                    for (size_t i = 0; i < kColunas12.size(); ++i) {
                        const Amount valor = ValorOuZero(linha, kColunas12[i]);
                        estoque->somas[i] += valor;
                        if (i < 3) tresValores += valor;
                    }
                    if (ValorOuZero(linha, kColunas12[3]) != tresValores)
                        entrada(numero,
                                "A fórmula Tributadas + Isentas + outras não corresponde ao Total "
                                "informado na linha.");
                    // Counts the line even when its own total disagrees, so the position check is
                    // about order only.
                    ++estoque->contador;
                }
            }
        }
        // The loop leaves with the reader on the block's last line.
        if (!linhas_.ContinuaBloco("12")) break;
    }

    // A block of 1997 or earlier takes no total line, so none is asked of it.
    if (!blocoAcimaDe1997) return;
    // All end-of-block messages cite the last line of the block.
    const int64_t numero = linhas_.Numero();
    estado.numeroLinha = numero;
    for (const Estoque* estoque : {&inicial, &final}) {
        const std::string nome = estoque->nome;
        bool emBranco = true;
        for (size_t coluna : kColunas12)
            if (LeCampo(estoque->total, coluna).Informado()) emBranco = false;
        // No informed field in the stored total line, or no line stored at all; the remaining
        // checks make no sense then, so that nature is skipped.
        if (emBranco) {
            entrada(numero, "A linha de totalização do estoque " + nome + " não foi informada.");
            continue;
        }
        if (estoque->contador != estoque->posicaoTotal)
            entrada(numero,
                    "A linha de total do estoque " + nome + " não está na posição correta.");
        const std::array<const char*, 4> somas = {
            "A totalização do Valor Tributadas não corresponde ao total do Valor Tributadas "
            "informado.",
            "A totalização do Valor de Isentas ou Não Tributadas não corresponde ao total do "
            "Valor de Isentas ou Não Tributadas informado.",
            "A totalização do Valor de Outras não corresponde ao total do Valor de Outras "
            "informado.",
            "A totalização do Valor Total não corresponde ao total do Valor Total informado."};
        // The total line's own values are compared with the sums of the accepted detail lines.
        for (size_t i = 0; i < kColunas12.size(); ++i)
            if (ValorOuZero(estoque->total, kColunas12[i]) != estoque->somas[i])
                entrada(numero, somas[i]);
    }
}

// Accumulates the record 13 values into the declaration state for later records, checking each
// line's movement and its total formula.
void Analisador::AnalisaTipo13() {
    EstadoDeclaracao& d = estado.declaracao;
    d.existe13 = true;
    auto entrada = [&](int64_t numero, const char* texto) {
        Registra(numero, QStringLiteral("   Registro Tipo 13 - ") + QString::fromUtf8(texto));
    };
    for (;;) {
        const std::string linha = linhas_.Atual();
        const int64_t numero = linhas_.Numero();
        estado.numeroLinha = numero;
        if (!AnalisaValores("13", linha, numero, log_)) estado.resultado = false;
        const std::string_view movimento = Colunas(linha, 18, 18);
        // Lowercase letters count as valid movements here.
        if (movimento != "E" && movimento != "S" && movimento != "e" && movimento != "s")
            entrada(numero, "Tipo de movimento inválido.");
        auto v = [&](size_t coluna) { return ValorOuZero(linha, coluna); };
        // Keeps the last counted value of the field, unlike the running sums that add each line.
        auto guarda = [&](Amount& destino, size_t coluna) {
            if (const auto valor = ValorQueConta(linha, coluna)) destino = *valor;
        };
        // The total formula is checked only when the total itself counts; otherwise blank totals
        // would be compared.
        const bool totalConta = ValorQueConta(linha, 91).has_value();
        if (movimento == "E") {
            // Purchases and transfers of fixed assets (columns 19 and 43) and of use material (31
            // and 55) add up across lines.
            d.ativoImobilizado13 += v(19) + v(43);
            d.usoConsumo13 += v(31) + v(55);
            guarda(d.remessaSimbolica13E, 67);
            guarda(d.outrasOperacoes13E, 79);
            if (totalConta && v(91) != v(19) + v(31) + v(43) + v(55) + v(67) + v(79))
                entrada(numero,
                        "A fórmula Compra Ativo + Aquisição Material + Transferência Ativo + "
                        "Transferência Material + Remessa Simbólicas + Outras Operações não "
                        "corresponde ao total informado.");
        } else if (movimento == "S" || movimento == "s") {
            guarda(d.remessaSimbolica13S, 67);
            guarda(d.outrasOperacoes13S, 79);
            // For outgoing movement the total covers only the symbolic-shipment and
            // other-operation columns.
            if (totalConta && v(91) != v(67) + v(79))
                entrada(numero,
                        "A fórmula Remessa Simbólicas + Outras Operações não corresponde ao total "
                        "informado.");
        }
        // Returns with the reader on the block's last line.
        if (!linhas_.ContinuaBloco("13")) return;
    }
}

// Checks the record 14 line, then needs the next line to be a 15. It combines both lines' values
// into Saldos and applies the total checks and the balance rules for the declaration's
// consolidation status.
void Analisador::AnalisaTipo14() {
    const std::string linha14 = linhas_.Atual();
    const int64_t numero14 = linhas_.Numero();
    if (!AnalisaValores("14", linha14, numero14, log_)) estado.resultado = false;
    // Columns 18, 30, up to 90: seven fields, any of them counted and above zero marks record 14
    // present.
    for (size_t coluna = 18; coluna <= 90; coluna += 12) {
        const auto valor = ValorQueConta(linha14, coluna);
        if (valor && *valor > Amount()) estado.declaracao.existe14 = true;
    }
    auto v14 = [&](size_t coluna) { return ValorOuZero(linha14, coluna); };
    // Debits get a fourth term from the 15 line once it is read.
    Amount debitos = v14(18) + v14(30) + v14(42);
    // Example: 10 + 20 + 30 + 40 across the four credit columns must equal the 15 line's total
    // credit, 100.
    const Amount creditos = v14(54) + v14(66) + v14(78) + v14(90);

    const QString falta15 = QStringLiteral("   Registro Tipo 14 e 15 - A linha 15 está faltando.");
    // A file that ends right after the 14 line lacks its 15 line like any other.
    if (!linhas_.Proxima()) {
        Registra(numero14, falta15);
        return;
    }
    // A line of another type is put back with Devolve so that the main loop analyses it as its own
    // record.
    if (Colunas(linhas_.Atual(), 1, 2) != "15") {
        Registra(linhas_.Numero(), falta15);
        linhas_.Devolve();
        return;
    }
    const std::string linha15 = linhas_.Atual();
    const int64_t numero = linhas_.Numero();
    estado.numeroLinha = numero;
    if (!AnalisaValores("15", linha15, numero, log_)) estado.resultado = false;
    debitos += ValorOuZero(linha15, 90);
    Saldos saldos;
    saldos.totalDebito = ValorOuZero(linha15, 42);
    saldos.totalCredito = ValorOuZero(linha15, 54);
    // The flags tell a counted value from a blank one read as zero, which the balance rules treat
    // differently.
    saldos.totalCreditoDado = ValorQueConta(linha15, 54).has_value();
    saldos.saldoDevedor = ValorOuZero(linha15, 66);
    saldos.saldoDevedorDado = ValorQueConta(linha15, 66).has_value();
    saldos.saldoCredor = ValorOuZero(linha15, 78);
    saldos.saldoCredorDado = ValorQueConta(linha15, 78).has_value();
    if (saldos.totalDebito != debitos)
        Registra(numero, QStringLiteral("   Registro Tipo 14 e 15 - O Total de Débitos não "
                                        "corresponde a soma dos valores: Saídas Tributadas") +
                             QStringLiteral("+ Outros Débitos + Estorno de Crédito + Diferença "
                                            "de Alíquota."));
    if (saldos.totalCredito != creditos)
        Registra(numero, QStringLiteral("   Registro Tipo 14 e 15 - O Total de Créditos não "
                                        "corresponde a soma dos valores: Entradas Tributadas") +
                             QStringLiteral("+ Outros Créditos + Estorno de Débitos + Saldo "
                                            "Credor do Período Anterior."));
    // Uses the status stored by AnalisaTipo01, so record 01 must have been analysed first.
    const std::string_view consolidada = Aparado(estado.statusConsolidada);
    const bool ehConsolidada = consolidada == "S" || consolidada == "s";
    // Each rule whose test returns true logs its message; nothing stops at the first.
    for (const RegraSaldo& regra : RegrasSaldo())
        if (regra.consolidada == ehConsolidada && regra.falha(saldos))
            Registra(numero,
                     QStringLiteral("   Registro Tipo 15 - ") + QString::fromUtf8(regra.mensagem));
}

// A 15 line met outside a pair is still value-checked before its missing 14 is logged.
void Analisador::AnalisaTipo15Avulso(std::string_view linha, int64_t numero) {
    if (!AnalisaValores("15", linha, numero, log_)) estado.resultado = false;
    Registra(numero, QStringLiteral("   Registro Tipo 14 e 15 - A linha 14 está faltando."));
}

}  // namespace jov::analisador
