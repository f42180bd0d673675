// The blocks of records 10 and 11: every line's movement, sequence, origin and line type,
// duplicates, warnings and sums; the total line against the sums at the end of the block.

#include "BlocosOrigem.h"

#include <set>

#include "Analisador.h"
#include "CamposValor.h"
#include "Colunas.h"
#include "LinhasAnalise.h"

namespace jov::analisador {

// Built once and shared. Record 10 takes the movement "E" as written. Line types may run 1–9 for
// origins 0 and 1, and 1–6 for origin 2. The asset, use and "outras" line types are 07/08/09 for
// origins 0 and 1, and 04/05/06 for origin 2.
const RegrasBlocoOrigem& RegrasTipo10() {
    static const RegrasBlocoOrigem regras{"10",
                                          false,
                                          "E",
                                          "Status de entrada inválido.",
                                          {9, 9, 6},
                                          {"07", "07", "04"},
                                          {"08", "08", "05"},
                                          {"09", "09", "06"}};
    return regras;
}

// Record 11 upper-cases the movement letter, so "s" passes. Line types may run 1–7, 1–7 and 1–4.
// Only the "outras" role has line types (07, 07, 04); the other two tables are empty strings.
const RegrasBlocoOrigem& RegrasTipo11() {
    static const RegrasBlocoOrigem regras{
        "11",      true,         "S",          "Status de saída inválido.",
        {7, 7, 4}, {"", "", ""}, {"", "", ""}, {"07", "07", "04"}};
    return regras;
}

namespace {

// Contábil, Base de Cálculo, Isentas ou Não Tributadas, Outras.
constexpr std::array<size_t, 4> kColunas = {22, 34, 46, 58};

// Entries are in the order of kColunas, so index i reports column kColunas[i].
const std::array<const char*, 4> kSomas = {
    "A totalização do Valor Contábil não corresponde ao total do Valor Contábil informado.",
    "A totalização da Base de Cálculo não corresponde ao total do Base de Cálculo informado.",
    "A totalização do Valor de Isentas ou Não Tributadas não corresponde ao total do Valor de "
    "Isentas ou Não Tributadas informado.",
    "A totalização do Valor Outras não corresponde ao total do Valor Outras informado."};

// ASCII only; it does not depend on the locale.
char Maiuscula(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

}  // namespace

void Analisador::AnalisaBlocoOrigem(const RegrasBlocoOrigem& regras, TotaisOrigem& totais) {
    const QString prefixo =
        QStringLiteral("   Registro Tipo %1 - ").arg(QLatin1StringView(regras.tipo));
    auto entrada = [&](int64_t numero, const char* texto, bool conta = true) {
        Registra(numero, prefixo + QString::fromUtf8(texto), conta);
    };
    const char* tipoInvalido = "Tipo de detalhamento inválido.";
    // `contador` counts the stored lines and the origin-9 lines that are not totals, starting at
    // 1. It is never raised for a valid total, so a total after every other line ends equal to it.
    int64_t contador = 1;
    int64_t posicaoTotal = 0;
    // Keys must not decrease, and equal keys pass here. After "101", a "099" gets an entry and
    // "101" stays the bar.
    long long ultimaSequencia = 0;
    std::string total;              // the last total line of the block; empty when none
    std::array<Amount, 4> somas{};  // the lines other than origin-9 lines
    std::set<std::string> chaves;   // origin and line type of every earlier line
    for (;;) {
        const std::string linha = linhas_.Atual();
        const int64_t numero = linhas_.Numero();
        estado.numeroLinha = numero;
        if (!AnalisaValores(regras.tipo, linha, numero, log_)) estado.resultado = false;

        std::string movimento(Colunas(linha, 18, 18));
        if (regras.movimentoMaiusculo && !movimento.empty()) movimento[0] = Maiuscula(movimento[0]);
        if (movimento != regras.movimento) entrada(numero, regras.movimentoInvalido);

        // A line type that is no number is reported once and takes no sequence test.
        bool tipoRelatado = false;
        const std::string_view chave = Colunas(linha, 19, 21);
        // An all-blank key, columns 19–21, takes no sequence test.
        if (!Aparado(Colunas(linha, 19, 19)).empty() || !Aparado(Colunas(linha, 20, 21)).empty()) {
            long long sequencia = 0;
            if (!NumeroInteiro(Aparado(chave), sequencia)) {
                entrada(numero, tipoInvalido);
                tipoRelatado = true;
            } else if (sequencia < ultimaSequencia) {
                entrada(numero, "Sequência de informações inválida.");
            } else {
                ultimaSequencia = sequencia;
            }
        }
        const std::string_view tipoLinha = Colunas(linha, 20, 21);
        long long numeroTipo = 0;
        const bool tipoNumero = NumeroInteiro(Aparado(tipoLinha), numeroTipo);
        // This keeps a line from getting the invalid-type entry twice when the sequence test
        // already gave it.
        auto exigeTipo = [&](bool valido) {
            if (!valido && !tipoRelatado) entrada(numero, tipoInvalido);
        };

        const std::string_view origem = Colunas(linha, 19, 19);
        int indiceOrigem = -1;
        // The origin digit indexes the rule tables. In record 10, origin 2 with type 07 gives 7 >
        // 6, so it gets an entry.
        if (origem == "0" || origem == "1" || origem == "2") {
            indiceOrigem = origem[0] - '0';
            exigeTipo(tipoNumero && numeroTipo >= 1 &&
                      numeroTipo <= regras.ultimoTipo[size_t(indiceOrigem)]);
        } else if (origem == "9") {
            if (!tipoNumero || numeroTipo != 99) {
                exigeTipo(false);
                // Not stored, yet it takes its place in the count of the block's lines.
                ++contador;
            } else {
                // When there are several total lines, the last one is kept along with its
                // position.
                posicaoTotal = contador;
                total = linha;
            }
        } else {
            // An unknown origin is still stored: it takes part in the duplicates, the block sums
            // and `totais.base`, but in no role sum.
            entrada(numero, "Número de detalhamento inválido.");
        }

        if (origem != "9") {
            // The key is the raw three columns, so " 01" and "001" are different keys.
            if (!chaves.insert(std::string(chave)).second)
                entrada(numero, "Número de detalhamento e tipo de detalhamento duplicados.");
            std::array<std::optional<Amount>, 4> valores;
            bool contabil = false, fiscal = false;
            for (size_t i = 0; i < kColunas.size(); ++i) {
                valores[i] = ValorQueConta(linha, kColunas[i]);
                const bool informado = LeCampo(linha, kColunas[i]).Informado();
                (i == 0 ? contabil : fiscal) |= informado;
            }
            AvisaContabilFiscal(prefixo, numero, contabil, fiscal);
            // A field that does not count adds a zero Amount to the running totals.
            auto valor = [&](size_t i) { return valores[i].value_or(Amount()); };
            for (size_t i = 0; i < kColunas.size(); ++i) {
                if (!valores[i]) continue;
                totais.existeValor = true;
                somas[i] += *valores[i];
            }
            totais.base += valor(1);
            // Origin 1 lines also add their accounting, base and "outras" values to the OutrasUF
            // totals, but not their exempt value.
            if (indiceOrigem == 1) {
                totais.existeOutrasUF = true;
                totais.contabilOutrasUF += valor(0);
                totais.baseOutrasUF += valor(1);
                totais.outrasOutrasUF += valor(3);
            }
            if (indiceOrigem >= 0) {
                const size_t o = size_t(indiceOrigem);
                const Amount fiscalDaLinha = valor(1) + valor(2) + valor(3);
                // Roles match the raw two characters, so " 7" is not "07" even though it passes
                // the numeric test.
                if (tipoLinha == regras.ativoImobilizado[o])
                    totais.ativoImobilizado += fiscalDaLinha;
                if (tipoLinha == regras.usoConsumo[o]) totais.usoConsumo += fiscalDaLinha;
                if (tipoLinha == regras.outras[o]) {
                    SomasOutras& outras = totais.outras[o];
                    outras.existe = true;
                    // Base, exempt and "outras" go into valores[0], [1] and [2].
                    for (size_t k = 0; k < 3; ++k) outras.valores[k] += valor(k + 1);
                }
            }
            ++contador;
        }
        if (!linhas_.ContinuaBloco(regras.tipo)) break;
    }

    // End of the block: the entries carry the number of the line after it (or of the last line
    // of the file).
    const int64_t numero = linhas_.Numero();
    estado.numeroLinha = numero;
    // With no total line, `total` stays empty and is judged by the same test.
    bool totalEmBranco = true;
    for (size_t coluna : kColunas)
        if (LeCampo(total, coluna).Informado()) totalEmBranco = false;
    if (totalEmBranco) {
        entrada(numero, "A linha de totalização não foi informada.");
        // A blank total gets this entry only; the position and sum tests are skipped.
        return;
    }
    // Three lines then the total give 4 and 4. A total first gives posicaoTotal 1 against contador
    // 4, so it gets an entry.
    if (contador != posicaoTotal) entrada(numero, "A linha de total não está na posição correta.");
    // The sums leave out origin-9 lines and fields that do not count. A total field that is no
    // number compares as zero.
    for (size_t i = 0; i < kColunas.size(); ++i)
        if (ValorOuZero(total, kColunas[i]) != somas[i]) entrada(numero, kSomas[i]);
}

}  // namespace jov::analisador
