/*
 * Sums the detail lines of types 40 to 92 into group and subset totals, and holds the list of
 * cross-record rules the analyser runs over the whole declaration. AcumulaDetalhamento reads a
 * detail line's three amount fields and adds them to each group whose type range holds the line's
 * type. It also adds their sum to each subset listing that type. VerificaConsistenciaJOV then
 * evaluates the rules against the shared EstadoAnalise and logs each failing rule's message under
 * one line number. The rules only read state that the line analyses filled, so every line must be
 * accumulated before the check is run.
 */
#include "ConsistenciaJOV.h"

#include <algorithm>

#include "Analisador.h"
#include "CamposValor.h"
#include "Colunas.h"

namespace jov::analisador {
namespace {

using D = EstadoDeclaracao;
using E = EstadoAnalise;

// Trims, then upper-cases ASCII letters only, so " s " and "S" both give "S". Other characters are
// left as they are.
std::string Maiusculo(std::string_view texto) {
    std::string s(Aparado(texto));
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}
// Record 01 and the CS-JOV blocks accept the CS-JOV status in either case, but the rules that
// span the declaration take only an upper-case "S" or "N": a lower-case status takes part in
// none of them.
bool CSJOV(const E& e, const char* valor) {
    return Aparado(e.statusCSJOV) == valor;
}
bool Transporte(const E& e, const char* valor) {
    return Aparado(e.statusAtivTransporte) == valor;
}
bool Baixa(const E& e) {
    // The declaration's baixa and mudança flags compare without regard to case, unlike the two
    // statuses above.
    return Maiusculo(e.declaracao.statusBaixa) == "S";
}
bool Mudanca(const E& e) {
    return Maiusculo(e.declaracao.statusMudancaCondicao) == "S";
}
bool NemBaixaNemMudanca(const E& e) {
    // Both flags must read "N". A blank or any other value makes this false, so the R41 rules stay
    // silent.
    return Maiusculo(e.declaracao.statusBaixa) == "N" &&
           Maiusculo(e.declaracao.statusMudancaCondicao) == "N";
}

// The year and month of the declaration's reference ("mm/yyyy"); false when no record 01 gave
// a year that reads as a number.
bool Periodo(const E& e, long long& ano, std::string& mes) {
    const std::string& ref = e.declaracao.referenciaJOV;
    // The year is read from characters four to seven, trimmed, and must be digits. The month is
    // taken as the first two characters and is not checked. A reference shorter than seven
    // characters gives false.
    if (ref.size() < 7 || !NumeroInteiro(Aparado(std::string_view(ref).substr(3, 4)), ano))
        return false;
    mes = ref.substr(0, 2);
    return true;
}

QString T(const char* texto) {
    return QString::fromUtf8(texto);
}

// Names of the three amounts at columns 18, 30 and 42 of a detail line, in that order. These
// indices match valores in AcumulaDetalhamento and the value index k of the rule messages.
const char* kValores[3] = {"Base de Cálculo", "Isentas ou Não Tributadas", "Outras"};

}  // namespace

const std::vector<GrupoDetalhe>& GruposDetalhe() {
    // Each entry is {first type, last type, index into detalhes}: type 52 falls in 50 to 59, so it
    // adds to detalhes[1]. The indices must agree with the grupo numbers of the origens list in
    // RegrasConsistencia.
    static const std::vector<GrupoDetalhe> grupos = {{40, 49, 0}, {50, 59, 1}, {60, 64, 2},
                                                     {65, 75, 3}, {76, 86, 4}, {87, 92, 5}};
    return grupos;
}

const std::vector<SubconjuntoDetalhe>& SubconjuntosDetalhe() {
    // Each subset pairs a sum of EstadoDeclaracao with the types that feed it. Types 49, 59, 64,
    // 75, 86 and 92 are in none, so they reach only their group totals.
    static const std::vector<SubconjuntoDetalhe> subconjuntos = {
        {&D::somaRemessaEntradas, {41, 45, 51, 55, 61}},
        {&D::somaOutrasEntradas,
         {40, 42, 43, 44, 46, 47, 48, 50, 52, 53, 54, 56, 57, 58, 60, 62, 63}},
        {&D::somaRemessaSaidas, {67, 71, 78, 82, 89}},
        {&D::somaOutrasSaidas,
         {65, 66, 68, 69, 70, 72, 73, 74, 76, 77, 79, 80, 81, 83, 84, 85, 87, 88, 90, 91}},
    };
    return subconjuntos;
}

void Analisador::AcumulaDetalhamento(std::string_view linha, int64_t numero) {
    const std::string_view tipo = Colunas(linha, 1, 2);
    // Expects the first two columns to hold digit characters: "45" becomes 45.
    const int numeroTipo = (tipo[0] - '0') * 10 + (tipo[1] - '0');
    // Zero-initialised, so a blank field, or one that is no number, adds nothing.
    std::array<Amount, 3> valores{};
    for (size_t k = 0; k < 3; ++k) {
        const size_t coluna = 18 + 12 * k;
        if (Aparado(Colunas(linha, coluna, coluna + 11)).empty()) continue;
        // ValorQueConta accepts signs and a decimal comma, so "-1,5" counts here though LeCampo
        // would call it invalid. Text that is no number is logged by its value name and left at
        // zero.
        if (const auto valor = ValorQueConta(linha, coluna))
            valores[k] = *valor;
        else
            Registra(numero, QStringLiteral("   Registro Tipo %1 - Valor %2 inválido.")
                                 .arg(QLatin1StringView(tipo), T(kValores[k])));
    }
    EstadoDeclaracao& d = estado.declaracao;
    for (const GrupoDetalhe& g : GruposDetalhe()) {
        if (numeroTipo < g.primeiro || numeroTipo > g.ultimo) continue;
        SomasOutras& grupo = d.detalhes[g.indice];
        // Any line of the range marks the group present, even one whose three fields are blank.
        // R59 to R64 test exactly this flag.
        grupo.existe = true;
        for (size_t k = 0; k < 3; ++k) grupo.valores[k] += valores[k];
    }
    // Example: a type 41 line with 100, 0 and 50 cents adds those three values separately to
    // detalhes[0], and adds 150 cents to somaRemessaEntradas.
    for (const SubconjuntoDetalhe& s : SubconjuntosDetalhe())
        if (std::ranges::find(s.tipos, numeroTipo) != s.tipos.end())
            d.*s.soma += valores[0] + valores[1] + valores[2];
}

void Analisador::VerificaConsistenciaJOV(int64_t numero) {
    // Every rule is evaluated, in list order, and each failing rule logs its own message under the
    // same line number. One failure does not stop the others.
    for (const RegraConsistencia& regra : RegrasConsistencia())
        if (regra.falha(estado)) Registra(numero, regra.mensagem);
}

const std::vector<RegraConsistencia>& RegrasConsistencia() {
    // Built once, on first use, by a lambda that runs at once. Rule names are stored but not
    // unique: three rules are named "R41".
    static const std::vector<RegraConsistencia> regras = [] {
        std::vector<RegraConsistencia> r;
        auto regra = [&](std::string nome, std::function<bool(const E&)> falha, QString msg) {
            r.push_back({std::move(nome), std::move(falha), std::move(msg)});
        };
        const QString obrigatoria30 =
            T("   Registro Tipo 30 - CS-JOV é obrigatória. Não existe informação para entrada na "
              "CS-JOV.");
        const QString obrigatoria31 =
            T("   Registro Tipo 31 - CS-JOV é obrigatória. Não existe informação para saída na "
              "CS-JOV.");
        regra(
            "R1",
            [](const E& e) {
                // The CS-JOV status must be exactly "S" after trimming, so "s" leaves R1 false.
                return !e.declaracao.existe30 && e.declaracao.tipo10.existeValor && CSJOV(e, "S");
            },
            obrigatoria30);
        regra(
            "R2",
            [](const E& e) {
                return !e.declaracao.existe31 && e.declaracao.tipo11.existeValor && CSJOV(e, "S");
            },
            obrigatoria31);
        regra(
            "R3",
            [](const E& e) {
                return !e.declaracao.existe30 && e.declaracao.tipo10.existeValor &&
                       Transporte(e, "S");
            },
            obrigatoria30);
        regra(
            "R4",
            [](const E& e) {
                return !e.declaracao.existe31 && e.declaracao.tipo11.existeValor &&
                       Transporte(e, "S");
            },
            obrigatoria31);
        regra(
            "R5",
            [](const E& e) { return e.declaracao.existe30 && Transporte(e, "N") && CSJOV(e, "N"); },
            T("   Registro Tipo 30 - CS-JOV não deve ser informada. Existe informação para "
              "entrada na CS-JOV."));
        regra(
            "R6",
            [](const E& e) { return e.declaracao.existe31 && Transporte(e, "N") && CSJOV(e, "N"); },
            T("   Registro Tipo 31 - CS-JOV não deve ser informada. Existe informação para saída "
              "na CS-JOV."));

        regra(
            "R7",
            [](const E& e) {
                // R7 and R17 are mirror rules: together they require that record 08 and record
                // 10's other-UF lines both exist or both be absent.
                return e.declaracao.tipo10.existeOutrasUF && !e.declaracao.tipo08.existe;
            },
            T("   Registro Tipo 08 - Não existe informação para a linha 08 e existe para a linha "
              "10."));
        regra(
            "R8", [](const E& e) { return !e.declaracao.tipo08.existeTotal; },
            T("   Registro Tipo 08 - A linha de totalização não foi informada."));
        regra(
            "R9",
            [](const E& e) {
                // Totals compare exactly, so a difference of one cent fails the rule.
                return e.declaracao.tipo10.contabilOutrasUF != e.declaracao.tipo08.somas[0];
            },
            T("   Registro Tipo 08 - O total do Valor Contábil da linha 08 não corresponde ao "
              "total do Valor Contábil da linha 10."));
        regra(
            "R10",
            [](const E& e) {
                return e.declaracao.tipo10.baseOutrasUF != e.declaracao.tipo08.somas[1];
            },
            T("   Registro Tipo 08 - O total da Base de Cálculo da linha 08 não corresponde ao "
              "total da Base de Cálculo da linha 10."));
        regra(
            "R11",
            [](const E& e) {
                return e.declaracao.tipo10.outrasOutrasUF != e.declaracao.tipo08.somas[2];
            },
            T("   Registro Tipo 08 - O total do Valor de Outras da linha 08 não corresponde ao "
              "total do Valor de Outras da linha 10."));
        regra(
            "R12",
            [](const E& e) {
                return e.declaracao.tipo11.existeOutrasUF && !e.declaracao.tipo09.existe;
            },
            T("   Registro Tipo 09 - Não existe informação para a linha 09 e existe para a linha "
              "11."));
        regra(
            "R13", [](const E& e) { return !e.declaracao.tipo09.existeTotal; },
            T("   Registro Tipo 09 - A linha de totalização não foi informada."));
        regra(
            "R14",
            [](const E& e) {
                const auto& s = e.declaracao.tipo09.somas;
                // Record 11's contábil total must equal the sum of record 09's sums at indices 1
                // and 0. R15 likewise adds indices 3 and 2.
                return e.declaracao.tipo11.contabilOutrasUF != s[1] + s[0];
            },
            T("   Registro Tipo 09 - O total do Valor Contábil da linha 09 não corresponde ao "
              "total do Valor Contábil da linha 11."));
        regra(
            "R15",
            [](const E& e) {
                const auto& s = e.declaracao.tipo09.somas;
                return e.declaracao.tipo11.baseOutrasUF != s[3] + s[2];
            },
            T("   Registro Tipo 09 - O total da Base de Cálculo da linha 09 não corresponde ao "
              "total da Base de Cálculo da linha 11."));
        regra(
            "R16",
            [](const E& e) {
                return e.declaracao.tipo11.outrasOutrasUF != e.declaracao.tipo09.somas[4];
            },
            T("   Registro Tipo 09 - O total do Valor de Outras da linha 09 não corresponde ao "
              "total do Valor de Outras da linha 11."));
        regra(
            "R17",
            [](const E& e) {
                return e.declaracao.tipo08.existe && !e.declaracao.tipo10.existeOutrasUF;
            },
            T("   Registro Tipo 10 - Não existe informação para a linha 10 e existe para a linha "
              "08."));
        // A present record 30 requires record 10's other-UF information; R29 applies the same rule
        // to record 31 and record 11.
        regra(
            "R18",
            [](const E& e) { return e.declaracao.existe30 && !e.declaracao.tipo10.existeOutrasUF; },
            T("   Registro Tipo 10 - Não existe informação para a linha 10 e existe para a linha "
              "30."));

        // The "Outras" lines of records 10 and 11 against the sums of their detail groups.
        struct Outras {
            // Number of the first of the three value rules that each entry generates.
            int regra;
            bool saidas;
            // Index into the outras totals of record 10 or, when saidas is set, record 11.
            size_t origem;
            // Index into detalhes, matching the third number of GruposDetalhe.
            size_t grupo;
            const char* texto;
            const char* nomeGrupo;
        };
        const std::vector<Outras> origens = {
            {19, false, 0, 0, "Dentro do Estado", "40 a 49"},
            {22, false, 1, 1, "Outras Unidades da Federação", "50 a 59"},
            {25, false, 2, 2, "o Exterior", "60 a 64"},
            {30, true, 0, 3, "Dentro do Estado", "65 a 75"},
            {33, true, 1, 4, "Outras Unidades da Federação", "76 a 86"},
            {36, true, 2, 5, "o Exterior", "87 a 92"},
        };
        for (const Outras& o : origens) {
            // R28 and R29 are added just before the first saídas rule, so the list keeps number
            // order: R19 to R27, R28, R29, then R30 to R38.
            if (o.regra == 30) {
                regra(
                    "R28",
                    [](const E& e) {
                        return e.declaracao.tipo09.existe && !e.declaracao.tipo11.existeOutrasUF;
                    },
                    T("   Registro Tipo 11 - Não existe informação para a linha 11 e existe para "
                      "a linha 09."));
                regra(
                    "R29",
                    [](const E& e) {
                        return e.declaracao.existe31 && !e.declaracao.tipo11.existeOutrasUF;
                    },
                    T("   Registro Tipo 11 - Não existe informação para a linha 11 e existe para "
                      "a linha 31."));
            }
            for (size_t k = 0; k < 3; ++k) {
                // The rule keeps its own copies of the entry and of k. o refers into origens,
                // which ends when this builder returns, so a captured reference would outlive it.
                const Outras c = o;
                regra(
                    "R" + std::to_string(o.regra + int(k)),
                    [c, k](const E& e) {
                        const TotaisOrigem& t =
                            c.saidas ? e.declaracao.tipo11 : e.declaracao.tipo10;
                        return t.outras[c.origem].valores[k] !=
                               e.declaracao.detalhes[c.grupo].valores[k];
                    },
                    QStringLiteral("   Registro Tipo %1 - O total %2 para %3 procedência Outras "
                                   "não corresponde a soma %2 informadas nas linhas do tipos "
                                   "%4.")
                        .arg(QLatin1StringView(o.saidas ? "11" : "10"), T(kValores[k]), T(o.texto),
                             T(o.nomeGrupo)));
            }
        }
        // Stock record 12 by year and month.
        regra(
            "R39", [](const E& e) { return !e.declaracao.existe12 && Baixa(e); },
            T("   Registro Tipo 12 - A JOV é de Baixa e não existe informação para a linha 12."));
        regra(
            "R40", [](const E& e) { return !e.declaracao.existe12 && Mudanca(e); },
            T("   Registro Tipo 12 - A JOV é de Mudança de Condição e não existe informação "
              "para a linha 12."));
        // Without a year (no record 01, or one that is no number) there is nothing to compare.
        auto r41 = [](const E& e, int comparacao) {
            long long ano = 0;
            std::string mes;
            if (!e.declaracao.existe12 || !NemBaixaNemMudanca(e) || !Periodo(e, ano, mes))
                return false;
            // A year below 2001 may carry record 12 only in month "12", and 2001 may not carry it
            // in any month. A later year may carry it only in month "02". All three cases require
            // a declaration that is neither baixa nor mudança.
            if (comparacao < 0) return ano < 2001 && mes != "12";
            if (comparacao == 0) return ano == 2001;
            return ano > 2001 && mes != "02";
        };
        // The three R41 rules cover disjoint years, so at most one of them logs for a declaration.
        regra(
            "R41", [r41](const E& e) { return r41(e, -1); },
            T("   Registro Tipo 12 - A JOV do ano inferior a 2001 não é do mês 12, nem de "
              "Baixa, nem de Mudança de Condição e existe informação para a linha 12."));
        regra(
            "R41", [r41](const E& e) { return r41(e, 0); },
            T("   Registro Tipo 12 - A JOV do ano de 2001 não é nem de Baixa, nem de Mudança de "
              "Condição e existe informação para a linha 12."));
        regra(
            "R41", [r41](const E& e) { return r41(e, 1); },
            T("   Registro Tipo 12 - A JOV do ano superior a 2001 não é do mês 02, nem de "
              "Baixa, nem de Mudança de Condição e existe informação para a linha 12."));

        // Deductible values of record 13.
        regra(
            "R42", [](const E& e) { return !e.declaracao.existe13; },
            T("   Registro Tipo 13 - Não existe informação para a linha 13."));
        regra(
            "R43",
            [](const E& e) {
                // Record 13's fixed-asset amount must equal the total that record 10 gathered for
                // it. R44 applies the same comparison to use and consumption.
                return e.declaracao.ativoImobilizado13 != e.declaracao.tipo10.ativoImobilizado;
            },
            T("   Registro Tipo 13 - Compras para o Ativo Imobilizado + Transferências de Material "
              "para o Ativo Imobilizado ") +
                T("não corresponde a Base de Cálculo + Isentas ou não Tributadas + Outras "
                  "(quadro 10)."));
        regra(
            "R44",
            [](const E& e) { return e.declaracao.usoConsumo13 != e.declaracao.tipo10.usoConsumo; },
            T("   Registro Tipo 13 - Aquisição de Material para Uso ou Consumo + Transferências de "
              "Material para Uso ou Consumo ") +
                T("não corresponde a Base de Cálculo + Isentas ou Não Tributadas + Outras "
                  "(quadro 10)."));
        // Shared message tail. The type lists in the messages of R45 to R48 repeat the
        // SubconjuntosDetalhe lists and must be edited along with them.
        const QString soma =
            T("a soma: Base de Cálculo + Isentas ou Não Tributadas + Outras "
              "informadas nas linhas do tipos ");
        regra(
            "R45",
            [](const E& e) {
                return e.declaracao.somaRemessaEntradas != e.declaracao.remessaSimbolica13E;
            },
            T("   Registro Tipo 13 - ENTRADAS - Entradas e Retornos de Insumos para "
              "Industrialização por Encomendas não corresponde ") +
                soma + T("41,45,51,55 e 61."));
        regra(
            "R46",
            [](const E& e) {
                return e.declaracao.somaOutrasEntradas != e.declaracao.outrasOperacoes13E;
            },
            T("   Registro Tipo 13 - ENTRADAS - Outras Entradas e Aquisições de Serviços Não "
              "Especificados não corresponde ") +
                soma + T("40,42,43,44,46,47,48,50,52,53,54,56,57,58,60,62 e 63."));
        regra(
            "R47",
            [](const E& e) {
                return e.declaracao.somaRemessaSaidas != e.declaracao.remessaSimbolica13S;
            },
            T("   Registro Tipo 13 - SAÍDAS - Saídas e Remessas Simbólicas de Insumos para "
              "Industrialização por Encomendas não corresponde ") +
                soma + T("67,71,78,82 e 89."));
        regra(
            "R48",
            [](const E& e) {
                return e.declaracao.somaOutrasSaidas != e.declaracao.outrasOperacoes13S;
            },
            T("   Registro Tipo 13 - SAÍDAS - Outras Saídas e Prestações de Serviços Não "
              "Especificados não corresponde ") +
                soma + T("65,66,68,69,70,72,73,74,76,77,79,80,81,83,84,85,87,88,90 e 91."));

        // Tax calculation, record 14.
        const QString sem14 =
            T("   Registro Tipo 14 - Não existe informação para a linha 14 e "
              "existe Base de Cálculo ");
        regra(
            "R49",
            [](const E& e) {
                // Record 14 becomes required once the record 08 sum at index 1 is non-zero. R50
                // does the same for record 09's indices 3 or 2, and R51 and R52 for the base
                // totals of records 10 and 11.
                return !e.declaracao.existe14 && !e.declaracao.tipo08.somas[1].isZero();
            },
            sem14 + T("linha 08."));
        regra(
            "R50",
            [](const E& e) {
                const auto& s = e.declaracao.tipo09.somas;
                return !e.declaracao.existe14 && (!s[3].isZero() || !s[2].isZero());
            },
            sem14 + T("linha 09."));
        regra(
            "R51",
            [](const E& e) { return !e.declaracao.existe14 && !e.declaracao.tipo10.base.isZero(); },
            sem14 + T("linha 10."));
        regra(
            "R52",
            [](const E& e) { return !e.declaracao.existe14 && !e.declaracao.tipo11.base.isZero(); },
            sem14 + T("linha 11."));

        // Records 17, 18, 21, 22 and the accumulated credits.
        regra(
            "R53", [](const E& e) { return !e.declaracao.existe17; },
            T("   Registro Tipo 17 - A linha 17 não foi informada."));
        regra(
            "R54", [](const E& e) { return !e.declaracao.existe18; },
            T("   Registro Tipo 18 - A linha 18 não foi informada."));
        const QString creditos =
            T("   Registro Tipo 18 - A soma dos créditos utilizados no mês "
              "está superior à soma do saldo anterior e dos valores gerados "
              "no mês, relativos ");
        regra(
            "R55",
            [](const E& e) {
                // Strictly greater: using exactly the available credit passes.
                return e.declaracao.creditosUtilizadosExportacao >
                       e.declaracao.creditosDisponiveisExportacao;
            },
            creditos + T("à Exportação de Mercadorias."));
        regra(
            "R56",
            [](const E& e) {
                return e.declaracao.creditosUtilizadosDiversos >
                       e.declaracao.creditosDisponiveisDiversos;
            },
            creditos + T("ao Diferimento, Isenção, Redução de Base de Cálculo e Outros Motivos."));
        regra(
            "R57", [](const E& e) { return !e.declaracao.existe21; },
            T("   Registro Tipo 21 - A linha 21 não foi informada."));
        regra(
            "R58", [](const E& e) { return !e.declaracao.existe22; },
            T("   Registro Tipo 22 - A linha 22 não foi informada."));

        // Detail lines required by the "Outras" lines.
        for (size_t i = 0; i < origens.size(); ++i) {
            const Outras o = origens[i];
            // One character per origens entry, in the same order, filling the fourth slot of the
            // message.
            const char* tipoLinha[6] = {"9", "9", "6", "7", "7", "4"};
            // Gives R59 to R64, one per origens entry. Each fails when record 10 or 11 has that
            // origin's Outras line but no detail line of its group was read.
            regra(
                "R" + std::to_string(59 + i),
                [o](const E& e) {
                    const TotaisOrigem& t = o.saidas ? e.declaracao.tipo11 : e.declaracao.tipo10;
                    return t.outras[o.origem].existe && !e.declaracao.detalhes[o.grupo].existe;
                },
                QStringLiteral("   Registro Tipo %1 - Não existe informação para as linhas do "
                               "tipo %1 e existe para a linha do tipo %2, número de "
                               "detalhamento %3 e tipo de detalhamento %4.")
                    .arg(T(o.nomeGrupo), QLatin1StringView(o.saidas ? "11" : "10"),
                         QString::number(o.origem), QLatin1StringView(tipoLinha[i])));
        }
        return r;
    }();
    return regras;
}

}  // namespace jov::analisador
