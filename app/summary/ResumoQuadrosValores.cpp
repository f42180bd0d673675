// Quadros 14, 19, 20 and 21: the stored values of one record of the declaration, one labelled
// line per value given, grouped under headings.

#include <variant>
#include <vector>

#include "declaration/CalculoApuracao.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {

namespace {

// The value field of every line of these quadros is 17 columns wide.
constexpr int kLarguraValor = 17;

// Selects the branch of EscreveQuadro's switch taken for each line of a quadro.
enum class Tipo {
    Grupo,             // a heading and its underline
    GrupoCondicional,  // the same, only when one of the next three values is given
    Valor,             // "#,##0.00", only when given
    Quantidade,        // "#,###", only when given; nothing for 0
    Branca,
    SubTotalCredito,  // Quadro 14's computed credit sub-total, always
};

// campo stays null for headings and blank lines; the credit sub-total reads fixed fields instead
// of campo.
struct Linha {
    Tipo tipo;
    QString rotulo;
    const char* campo = nullptr;
};

// Quadros 14, 19 and 20 use one step before the body and Quadro 21 none; EscreveQuadro always adds
// one more after the table closes.
struct QuadroValores {
    const char* tabela;
    QString titulo;
    int passos;  // steps before the body
    std::vector<Linha> linhas;
};

// A heading line; its field stays null.
Linha Grupo(const char* titulo) {
    return {Tipo::Grupo, QString::fromUtf8(titulo)};
}
// A value line whose label is the text padded by Pontilhado with the given count and ": ".
Linha Valor(const char* campo, const char* texto, int pontos) {
    return {Tipo::Valor, Pontilhado(QString::fromUtf8(texto), pontos, QStringLiteral(": ")), campo};
}
// A value line whose label is used exactly as given, for labels that need no padding.
Linha ValorRotulo(const char* campo, const QString& rotulo) {
    return {Tipo::Valor, rotulo, campo};
}
// One shared blank-line entry, reused wherever a quadro needs a blank line.
const Linha kBranca{Tipo::Branca, QString()};

// "#,###": the whole number nearest the value (a half to the even neighbour), a period between
// thousands; nothing for 0.
QString Quantidade(const Amount& valor) {
    // The raw count for one whole unit, 10 raised to Amount::kDecimals, worked out at compile
    // time.
    constexpr Amount::Raw kUnidade = [] {
        Amount::Raw u = 1;
        for (int i = 0; i < Amount::kDecimals; ++i) u *= 10;
        return u;
    }();
    const bool negativo = valor.raw() < 0;
    // Rounding works on the magnitude, so ties go to the even neighbour on both sides: -2.5
    // becomes -2 and -3.5 becomes -4.
    const Amount::Raw absoluto = negativo ? -valor.raw() : valor.raw();
    Amount::Raw inteiro = absoluto / kUnidade;
    const Amount::Raw resto = absoluto % kUnidade;
    // Above half rounds up; exactly half rounds up only from an odd whole number: 2.5 gives 2, 3.5
    // gives 4 and 2.6 gives 3.
    if (resto * 2 > kUnidade || (resto * 2 == kUnidade && inteiro % 2 == 1)) ++inteiro;
    // A value under one half, such as 0.4, rounds to 0 and gives an empty text.
    if (inteiro == 0) return QString();
    const auto centavos = static_cast<std::int64_t>(inteiro) * 100;
    // Goes through cents so display adds the thousands periods, then chopped(3) drops the comma
    // and the two zero cents: 1234 gives "1.234,00", which becomes "1.234".
    return Amount::fromCents(negativo ? -centavos : centavos).display().chopped(3);
}

// Writes the title and a blank line before opening the table, so these appear even when the
// declaration's record is missing.
void EscreveQuadro(RelatorioResumo& r, const QuadroValores& q) {
    r.Linha(q.titulo);
    r.Branca();
    {
        TabelaResumo tabela(r.Caminho(q.tabela), QString::fromLatin1(q.tabela));
        for (int i = 0; i < q.passos; ++i) r.Passo();
        // Only the first record with the declaration's key is printed; with no records or no
        // match, the section ends with just its title.
        if (tabela.TemRegistros() && tabela.Procura(CamposChave(), r.ChaveCom())) {
            // Every value line is its label followed by the value in a 17-column field.
            const auto linhaValor = [&](const QString& rotulo, const QString& texto) {
                r.Linha(LinhaResumo(rotulo).Campo(texto, kLarguraValor));
            };
            for (size_t i = 0; i < q.linhas.size(); ++i) {
                const Linha& l = q.linhas[i];
                switch (l.tipo) {
                    case Tipo::GrupoCondicional: {
                        bool algum = false;
                        // Looks only at the next three lines, fewer near the end of the list; in
                        // Quadro 21 these are the three rate lines under that heading.
                        for (size_t j = i + 1; j < i + 4 && j < q.linhas.size(); ++j)
                            algum = algum || tabela.Valor(q.linhas[j].campo).has_value();
                        // With none of them given, the heading is skipped and, for the same
                        // reason, none of the three value lines prints.
                        if (!algum) break;
                        // When any is given, the heading is written exactly as for a plain Grupo.
                        [[fallthrough]];
                    }
                    case Tipo::Grupo:
                        r.Linha(l.rotulo);
                        r.Linha(QString(l.rotulo.size(), QLatin1Char('-')));
                        break;
                    case Tipo::Valor:
                        // A missing value gives no line at all, while a stored zero is still
                        // printed.
                        if (const auto valor = tabela.Valor(l.campo))
                            linhaValor(l.rotulo, valor->display());
                        break;
                    case Tipo::Quantidade:
                        // A value that rounds to 0 still prints its label, followed by an empty
                        // field.
                        if (const auto valor = tabela.Valor(l.campo))
                            linhaValor(l.rotulo, Quantidade(*valor));
                        break;
                    case Tipo::Branca:
                        r.Branca();
                        break;
                    // Printed even when none of the three fields is given, each missing one
                    // counting as a default Amount; the stored credit total is not read here.
                    case Tipo::SubTotalCredito:
                        linhaValor(l.rotulo,
                                   apuracao::SubtotalCreditos(
                                       tabela.Valor("val_entrada_tributada").value_or(Amount()),
                                       tabela.Valor("val_outros_creditos").value_or(Amount()),
                                       tabela.Valor("val_estorno_debito").value_or(Amount()))
                                       .display());
                        break;
                }
            }
        }
        r.FimSecao();
    }
    // This step comes after the table has been closed, whether or not a body was written.
    r.Passo();
}

// The label of the debit and credit total lines: 31 blanks, then "TOTAL: ", in place of a dotted
// label.
QString Total() {
    return LinhaResumo().Brancos(31).Texto(QStringLiteral("TOTAL: "));
}

}  // namespace

void ResumoQuadro14(RelatorioResumo& r) {
    // Static, so the labels and dotted texts are built only on the first call.
    static const QuadroValores quadro{
        "jov_apuracao",
        QStringLiteral("QUADRO 14 - APURAÇÃO DO IMPOSTO"),
        1,
        {Grupo("Débito de Imposto:"),
         Valor("val_saida_tributada", "Saídas tributadas", 19),
         Valor("val_outros_debitos", "Outros débitos", 22),
         Valor("val_estorno_credito", "Estorno crédito", 21),
         Valor("val_difer_aliquota", "Diferencial de alíquota", 13),
         ValorRotulo("val_total_deb", Total()),
         kBranca,
         Grupo("Crédito de Imposto:"),
         Valor("val_entrada_tributada", "Entradas tributadas", 17),
         Valor("val_outros_creditos", "Outros créditos", 21),
         Valor("val_estorno_debito", "Estorno débito", 22),
         {Tipo::SubTotalCredito, LinhaResumo().Brancos(27).Texto(QStringLiteral("Sub-Total: "))},
         Valor("val_saldo_cred_anter", "Saldo credor período anterior", 7),
         ValorRotulo("val_total_cred", Total()),
         kBranca,
         Grupo("Conta Corrente:"),
         Valor("val_saldo_dev", "Saldo devedor", 23),
         Valor("val_deducoes", "Deduções", 28),
         Valor("val_imposto_recolher", "Imposto a recolher", 18),
         ValorRotulo("val_saldo_cred_seguinte",
                     QStringLiteral("Saldo credor para o período seguinte: "))}};
    EscreveQuadro(r, quadro);
}

void ResumoQuadro19(RelatorioResumo& r) {
    // Quadros 19 and 20 read the same table, each its own fields.
    static const QuadroValores quadro{
        "jov_credito_fiscal_diversos",
        QStringLiteral("QUADRO 19 - CRÉDITO FISCAL ACUMULADO NA EXPORTAÇÃO DE MERCADORIAS"),
        1,
        {Valor("val_saldo_exp_ant", "Saldo anterior", 26), kBranca, Grupo("Crédito gerado no mês:"),
         Valor("val_cred_exp_direta", "Exportações diretas", 21),
         Valor("val_cred_exp_indireta", "Exportações indiretas", 19), kBranca,
         Grupo("Crédito utilizados no mês:"),
         Valor("val_cred_pgto_icms", "Para pagamento do ICMS normal", 11),
         Valor("val_transferencia", "Transf. para outros estabelecimentos", 4),
         ValorRotulo("val_cred_importacao",
                     QStringLiteral("Na importação de mercadorias do exterior: ")),
         Valor("val_cred_denuncia_exp", "Decorrente de denúncia espontânea", 7),
         Valor("val_cred_autuacao_fiscal", "Decorrente de autuação fiscal", 11),
         Valor("val_cred_terceiros", "Transferido para terceiros", 14)}};
    EscreveQuadro(r, quadro);
}

void ResumoQuadro20(RelatorioResumo& r) {
    static const QuadroValores quadro{
        "jov_credito_fiscal_diversos",
        QStringLiteral(
            "QUADRO 20 - CRÉDITO FISCAL ACUMULADO: DIFERIMENTO, ISENÇÃO, REDUÇÃO BC E OUTROS"),
        1,
        {Valor("val_saldo_ant_div", "Saldo anterior", 29), kBranca, Grupo("Crédito gerado no mês:"),
         Valor("val_cred_diferimento_div", "Decorrente de diferimento", 18),
         Valor("val_cred_isencao_div", "Decorrente de isenção", 22),
         Valor("val_cred_reducao_base_div", "Decorrente de redução de base de cálculo", 3),
         Valor("val_cred_outros_motivos_div", "Outros motivos", 29), kBranca,
         Grupo("Crédito utilizados no mês:"),
         Valor("val_cred_pagto_icms_div", "Para pagamento do ICMS normal", 14),
         Valor("val_cred_importacao_div", "Na importação de mercadorias do exterior", 3),
         Valor("val_cred_denuncia_esp_div", "Decorrente de denúncia espontânea", 10),
         Valor("val_cred_autuacao_fiscal_div", "Decorrente de autuação fiscal", 14),
         ValorRotulo("val_cred_transferido_div",
                     QStringLiteral("Transferido(art. 108, inc. III do RICMS/ZT): "))}};
    EscreveQuadro(r, quadro);
}

// Built on every call; with no steps before the body, this quadro makes only the step after the
// table closes.
void ResumoQuadro21(RelatorioResumo& r) {
    const auto sul = [](const char* campo) {
        return Valor(campo, "Procedente do Sul/Sudeste (Aliq. 7%)", 17);
    };
    const auto norte = [](const char* campo) {
        return ValorRotulo(
            campo, QStringLiteral("Procedente do Norte/Nordeste/Centro Oeste (Aliq. 12%): "));
    };
    const auto estado = [](const char* campo) {
        return Valor(campo, "Procedente do estado e do exterior (Aliq. 17%)", 7);
    };
    // The first heading always prints; the second only when one of its three values is given.
    const QuadroValores quadro{
        "jov_informacoes_comp",
        QStringLiteral("QUADRO 21 - INFORMAÇÕES COMPLEMENTARES"),
        0,
        {Grupo("ICMS creditado na compra e/ou transferência para o ativo:"),
         sul("val_compra_ativo_7"),
         norte("val_compra_ativo_12"),
         estado("val_compra_ativo_17"),
         {Tipo::GrupoCondicional,
          QStringLiteral("ICMS creditado na compra e/ou transferência de material para uso ou "
                         "consumo:")},
         sul("val_compra_uso_7"),
         norte("val_compra_uso_12"),
         estado("val_compra_uso_17"),
         kBranca,
         {Tipo::Quantidade,
          Pontilhado(QStringLiteral("Número de empregados no último dia do mês"), 12,
                     QStringLiteral(": ")),
          "qtd_empreg_contrb"},
         {Tipo::Quantidade,
          Pontilhado(QStringLiteral("KWh consumidos no período"), 28, QStringLiteral(": ")),
          "qtd_energia_consum"},
         Valor("val_confins_recolhid", "Valor devido de COFINS", 31)}};
    EscreveQuadro(r, quadro);
}

}  // namespace jov::resumo
