// Quadro 13 (the deductible fiscal values, entries and exits side by side, the stored total
// checked against the sum of its parts) and Quadros 15 to 18 (ICMS under substitution, on
// import, deferral and tax paid).

#include <array>

#include "summary/SecoesResumo.h"

namespace jov::resumo {
namespace {

// The index of each field here is the parte number the label lines of ResumoQuadro13 pass, 0 to 5.
constexpr std::array<const char*, 6> kPartes = {"val_compra_ativo",  "val_aquisicao_mat",
                                                "val_transf_ativo",  "val_transf_material",
                                                "val_remessa_simbl", "val_outras_operacoes"};

// One column of Quadro 13: the printed part texts, the printed total (empty unless some record
// stores val_total) and the running sum of the parts.
struct LadoQuadro13 {
    std::array<QString, 6> textos;
    QString total;
    Amount soma;

    // A record of the side: its parts replace the texts and add to the sum; a stored total is
    // printed when it equals the sum of the parts, else the sum is.
    void Le(TabelaResumo& tabela) {
        // Each record of the side overwrites all six texts, but soma keeps adding across records,
        // so with two "E" records the texts come from the last one and the sum from both.
        for (size_t i = 0; i < kPartes.size(); ++i) {
            const std::optional<Amount> valor = tabela.Valor(kPartes[i]);
            textos[i] = TextoValor(valor);
            // A part that is not given adds nothing to the sum.
            if (valor) soma += *valor;
        }
        // Parts 100 and 50 with a stored total of 150 print 150; a stored 160 prints the sum, 150,
        // so the printed figure is always the sum.
        if (const std::optional<Amount> guardado = tabela.Valor("val_total"))
            total = (*guardado == soma ? *guardado : soma).display();
    }
};

// The dot count goes to Pontilhado unchanged; each label line at the bottom passes its own count.
QString Rotulo(const char* texto, int pontos) {
    return Pontilhado(QString::fromUtf8(texto), pontos, QStringLiteral(":"));
}

}  // namespace

void ResumoQuadro13(RelatorioResumo& r) {
    r.Linha(QStringLiteral("QUADRO 13 - VALORES FISCAIS DEDUTÍVEIS"));
    r.Branca();
    r.Linha(LinhaResumo()
                .Brancos(61)
                .Texto(QStringLiteral("Entradas"))
                .Brancos(15)
                .Texto(QStringLiteral("Saídas")));
    {
        // The table is opened after the title and column headers, so these are written even when
        // it is empty.
        TabelaResumo tabela(r.Caminho("jov_val_dedutiveis"), QStringLiteral("jov_val_dedutiveis"));
        if (tabela.TemRegistros()) {
            LadoQuadro13 entradas, saidas;
            const Campos campos = CamposChave();
            const Valores valores = r.ChaveCom();
            // Walks every record with the declaration's key; records whose side code is neither
            // "E" nor "S" are read past and ignored.
            for (bool achou = tabela.Procura(campos, valores); achou;
                 achou = tabela.ProcuraProxima(campos, valores)) {
                const QString lado = tabela.Texto("cod_entrada_saida");
                if (lado == QLatin1String("E"))
                    entradas.Le(tabela);
                else if (lado == QLatin1String("S"))
                    saidas.Le(tabela);
            }
            // A negative part prints only its label, the first half of a two-line label; the
            // values then go on the next line, ending at columns 73 and 93.
            const auto linha = [&](const QString& rotulo, int parte) {
                if (parte < 0) return r.Linha(rotulo);
                r.Linha(LinhaResumo(rotulo)
                            .CampoAte(entradas.textos[parte], 73)
                            .CampoAte(saidas.textos[parte], 93));
            };
            linha(Rotulo("Compras para o ativo imobilizado", 20), 0);
            linha(Rotulo("Aquisição de material para uso ou consumo", 11), 1);
            linha(Rotulo("Transferências para o ativo imobilizado", 13), 2);
            linha(Rotulo("Transferência de material para uso ou consumo", 7), 3);
            // Together with the next line, a label split over two lines with part 4's values on
            // the second.
            linha(QStringLiteral("Entradas ou saídas e remessas simbólicas de "), -1);
            linha(Rotulo("insumos para industrialização por encomendas", 8), 4);
            linha(QStringLiteral("Outras entradas e aquisições de serviços"), -1);
            linha(QStringLiteral("e/ou outras saídas e prest. de serviços não especif.:"), 5);
            // The rule and the Total line are written only when the table has records.
            r.Linha(ReguaTabela());
            r.Linha(LinhaResumo()
                        .Brancos(47)
                        .Texto(QStringLiteral("Total:"))
                        .CampoAte(entradas.total, 73)
                        .CampoAte(saidas.total, 93));
        }
        // Called even when the table is empty; the progress step below comes after the table has
        // been closed.
        r.FimSecao();
    }
    r.Passo();
}

// Quadros 15 to 18 come from a single record; each group gets its title, a dash underline and one
// line for each value that is given.
void ResumoQuadros15a18(RelatorioResumo& r) {
    struct Valor {
        const char* campo;
        QString rotulo;
    };
    struct Grupo {
        QString titulo;
        std::vector<Valor> valores;
    };
    // Unlike Rotulo above, the label ends in ": " with a trailing space.
    const auto rotulo = [](const char* texto, int pontos) {
        return Pontilhado(QString::fromUtf8(texto), pontos, QStringLiteral(": "));
    };
    // Built on every call, not held as a static.
    const std::vector<Grupo> grupos = {
        {QStringLiteral("ICMS substituição tributária:"),
         {{"val_subst_antecip", rotulo("por antecipação (entrada)", 10)},
          {"val_subst_retencao", rotulo("por retenção (saídas)", 14)}}},
        {QStringLiteral("ICMS importação:"),
         {{"val_import_industr", QStringLiteral("p/ industrialização/Comercialização: ")},
          {"val_import_imobiliz", rotulo("p/ imobilizado/uso ou consumo", 6)}}},
        {QStringLiteral("Diferimento:"), {{"val_diferimento", rotulo("Recolhimento", 23)}}},
        {QStringLiteral("Imposto recolhido (conta corrente):"),
         {{"val_imposto_recolhid", rotulo("Valor", 30)}}},
    };
    r.Linha(
        QStringLiteral("QUADROS 15, 16, 17 e 18 - ICMS SUBST. E IMPORTAÇÃO/DIFERIMENTO/IMP. "
                       "RECOLHIDO"));
    r.Branca();
    TabelaResumo tabela(r.Caminho("jov_icms"), QStringLiteral("jov_icms"));
    // Without the declaration's record nothing follows the title, not even an end rule.
    if (!tabela.TemRegistros() || !tabela.Procura(CamposChave(), r.ChaveCom())) return;
    for (size_t g = 0; g < grupos.size(); ++g) {
        // A blank line separates groups, with none before the first.
        if (g > 0) r.Branca();
        r.Linha(grupos[g].titulo);
        // The underline has as many dashes as the title has characters.
        r.Linha(QString(grupos[g].titulo.size(), QLatin1Char('-')));
        // A group whose values are all missing still prints its title and underline.
        for (const Valor& v : grupos[g].valores)
            if (const std::optional<Amount> valor = tabela.Valor(v.campo))
                r.Linha(LinhaResumo(v.rotulo).CampoAte(valor->display(), 54));
    }
    // This section makes no progress step of its own.
    r.FimSecao();
}

}  // namespace jov::resumo
