// The blocks of records 08 and 09: every line's value fields, UF, warnings and sums; the
// substitution-tax rule; the total line against the sums at the end of the block.

#include "BlocosUF.h"

#include "Analisador.h"
#include "CamposValor.h"
#include "Colunas.h"
#include "LinhasAnalise.h"
#include "LogAnalisador.h"
#include "Referencias.h"

namespace jov::analisador {

// Record 08 has five 12-column fields from column 20. Field 0 is accounting and fields 1 and 2 are
// fiscal. Fields 3 and 4 are substitution tax. The messages follow the field order.
const RegrasBlocoUF& RegrasTipo08() {
    static const RegrasBlocoUF regras{
        "08",
        {20, 32, 44, 56, 68},
        {0},
        {1, 2},
        3,
        {"A totalização do Valor Contábil não corresponde ao total do Valor Contábil informado.",
         "A totalização da Base de Cálculo não corresponde ao total do Base de Cálculo informado.",
         "A totalização do Valor Outras não corresponde ao total do Valor Outras informado.",
         "A totalização do ICMS do Petróleo e Energia Elétrica Cobrado por Substituição "
         "Tributária não corresponde ao total do ICMS do Petróleo e Energia Elétrica Cobrado por "
         "Substituição Tributária informado.",
         "A totalização do ICMS de Outros Produtos Cobrado por Substituição Tributária não "
         "corresponde ao total do ICMS de Outros Produtos Cobrado por Substituição Tributária "
         "informado."}};
    return regras;
}

// Record 09 has six fields from column 20. Fields 0 and 1 are accounting and 2 to 4 are fiscal.
// Field 5 alone is substitution tax.
const RegrasBlocoUF& RegrasTipo09() {
    static const RegrasBlocoUF regras{
        "09",
        {20, 32, 44, 56, 68, 80},
        {0, 1},
        {2, 3, 4},
        5,
        {"A totalização do Valor Contábil Não Contribuinte não corresponde ao total do Valor "
         "Contábil Não Contribuinte informado.",
         "A totalização do Valor Contábil Contribuinte não corresponde ao total do Valor "
         "Contábil Contribuinte informado.",
         "A totalização da Base de Cálculo Não Contribuinte não corresponde ao total do Base de "
         "Cálculo Não Contribuinte informado.",
         "A totalização da Base de Cálculo Contribuinte não corresponde ao total do Base de "
         "Cálculo Contribuinte informado.",
         "A totalização do Valor Outros não corresponde ao total do Valor Outros informado.",
         "A totalização do ICMS Cobrado por Substituição Tributária não corresponde ao total do "
         "ICMS Cobrado por Substituição Tributária informado."}};
    return regras;
}

void Analisador::AnalisaBlocoUF(const RegrasBlocoUF& regras, TotaisUF& totais) {
    const QString prefixo =
        QStringLiteral("   Registro Tipo %1 - ").arg(QLatin1StringView(regras.tipo));
    auto entrada = [&](int64_t numero, const char* texto, bool conta = true) {
        Registra(numero, prefixo + QString::fromUtf8(texto), conta);
    };
    // Only non-total lines raise `linhaAtual`. With two UF lines and then "ZZ", both the total's
    // position and the final count are 3.
    size_t linhaAtual = 1;
    size_t linhaDoTotal = 0;
    std::string total;  // the block's total line, empty when none was met
    for (;;) {
        const std::string linha = linhas_.Atual();
        const int64_t numero = linhas_.Numero();
        estado.numeroLinha = numero;
        if (!AnalisaValores(regras.tipo, linha, numero, log_)) estado.resultado = false;
        const std::string_view uf = Colunas(linha, 18, 19);
        // When there are several "ZZ" lines, the last one is the total that is compared.
        if (uf == "ZZ") {
            linhaDoTotal = linhaAtual;
            totais.existeTotal = true;
            total = linha;
        } else {
            // A "ZT" line gets an entry but is still stored and summed. It takes no UF, duplicate
            // or substitution-tax test.
            const bool casa = uf == "ZT";
            if (casa) {
                entrada(numero,
                        "a Unidade da Federação não pode ser Zanti porque as informações são "
                        "referentes a outros estados.");
            } else {
                if (!referencias_.UFValida(uf)) entrada(numero, "Unidade da Federação inválida.");
                // The set lives in the declaration's totals, so a UF repeated in another block of
                // the same type within one declaration is also a duplicate.
                if (!totais.ufs.insert(std::string(Aparado(uf))).second)
                    entrada(numero, "Unidade da Federação duplicada.");
            }
            totais.existe = true;
            std::vector<CampoLido> campos;
            LinhaUF guardada{std::string(uf), {}};
            for (size_t coluna : regras.colunas) {
                campos.push_back(LeCampo(linha, coluna));
                // The raw 12-character text of each field is kept with the UF.
                guardada.valores.emplace_back(Colunas(linha, coluna, coluna + 11));
            }
            totais.linhas.push_back(std::move(guardada));

            auto algum = [&](const std::vector<size_t>& indices, auto teste) {
                for (size_t i : indices)
                    if (teste(campos[i])) return true;
                return false;
            };
            auto informado = [](const CampoLido& c) { return c.Informado(); };
            const bool contabil = algum(regras.contabeis, informado);
            const bool fiscal = algum(regras.fiscais, informado);
            AvisaContabilFiscal(prefixo, numero, contabil, fiscal);
            // Only fields whose value counts are added to the sums.
            for (size_t i = 0; i < campos.size(); ++i)
                if (campos[i].Conta()) totais.somas[i] += campos[i].valor;

            if (!casa) {
                bool ordinario = false, ordinarioComValor = false, st = false;
                for (size_t i = 0; i < campos.size(); ++i) {
                    if (i < regras.primeiroST) {
                        ordinario |= campos[i].Informado();
                        ordinarioComValor |= campos[i].Conta() && !campos[i].valor.isZero();
                    } else {
                        st |= campos[i].Informado();
                    }
                }
                const char* textoST =
                    "Valor do ICMS Cobrado por Substituição Tributária não deveria ser informado.";
                // With no ordinary field informed, any informed substitution-tax field gets a
                // single entry. If ordinary fields are informed but none holds a nonzero value,
                // each nonzero substitution-tax field gets its own entry. In record 08, an
                // accounting value of zero with field 3 at 5,00 gives one entry.
                if (!ordinario && st) {
                    entrada(numero, textoST);
                } else if (!ordinarioComValor) {
                    // Amount fields are digits only, so "above zero" and "not zero" agree.
                    for (size_t i = regras.primeiroST; i < campos.size(); ++i)
                        if (campos[i].Conta() && !campos[i].valor.isZero())
                            entrada(numero, textoST);
                }
            }
            ++linhaAtual;
        }
        if (!linhas_.ContinuaBloco(regras.tipo)) break;
    }

    // End of the block: the entries carry the number of the line after it (or of the last line
    // of the file).
    const int64_t numero = linhas_.Numero();
    estado.numeroLinha = numero;
    bool totalEmBranco = true;
    for (size_t coluna : regras.colunas)
        if (LeCampo(total, coluna).Informado()) totalEmBranco = false;
    // A block without a "ZZ" line is judged here through the empty `total`, and the later tests
    // are skipped.
    if (totalEmBranco) {
        entrada(numero, "A linha de totalização não foi informada.");
        return;
    }
    if (linhaAtual != linhaDoTotal)
        entrada(numero, "A linha de total não está na posição correta.");
    for (size_t i = 0; i < regras.colunas.size(); ++i) {
        // A total field whose value does not count compares as zero against the sum.
        const CampoLido campo = LeCampo(total, regras.colunas[i]);
        const Amount informado = campo.Conta() ? campo.valor : Amount();
        if (informado != totais.somas[i]) entrada(numero, regras.somas[i]);
    }
}

}  // namespace jov::analisador
