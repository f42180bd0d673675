/*
 * Holds the two fixed side descriptions that the shared entries and exits window code reads: each
 * function builds its Lado once as a function-local static and returns a reference to it, so every
 * caller sees the same object for the program's lifetime. The indexes in derivados, camposUF and
 * colunasImportacao all point into the side's own camposDigitados, so reordering that list changes
 * what each of them reads.
 */
#include "LadoOperacoes.h"

namespace jov {

// Entries type four columns, so each derived column is one typed column: contábil column 0, base
// 1, isentas 2, outras 3. The six-item camposUFImportacao follows a UF grid of six amount columns,
// with a null at isentas. totalEstado 10 and totalExterior 7 match the ten names of nomesEstado
// and the seven of nomesExterior, each list ending with Total.
const Lado& LadoEntradas() {
    // Designated initialisers must follow Lado's declaration order, so a new field goes in the
    // same position here and in the exits description.
    static const Lado lado{
        .tipo = TipoLado::Entradas,
        .codigo = QStringLiteral("E"),
        .tabelaDigitada = "jov_entrada_dig",
        .tabelaUF = "jov_entrada_sinief",
        .totalEstado = 10,
        .totalExterior = 7,
        .camposDigitados = {"val_contabil", "val_base_calculo", "val_isentas_ntribut",
                            "val_outras"},
        .camposCriadosVazios = {"val_remessa_simbl", "val_outras_operacoes", "val_compra_ativo",
                                "val_transf_ativo", "val_aquisicao_mat", "val_transf_material",
                                "val_substrib_petrol", "val_substrib_outros"},
        .derivados = {{{{0}}, {{1}}, {{2}}, {{3}}}},
        // The Isentas total goes into no field of the UF table.
        .camposUF = {{"val_contabil_sinief", 0},
                     {"val_basecalc_sinief", 1},
                     {"val_outras_sinief", 3}},
        .camposST = {"val_substrib_petrol", "val_substrib_outros"},
        .colunasImportacao = {0, 1, 2, 3},
        .camposUFImportacao = {"val_contabil_sinief", "val_basecalc_sinief", nullptr,
                               "val_outras_sinief", "val_substrib_petrol", "val_substrib_outros"},
        .exigeValorComICMS = true,
        .totaisUFFormatados = true,
        .textoEstado = QStringLiteral("do Estado (Zanti)"),
        .textoExterior = QStringLiteral("do Exterior"),
        .textoOutrasUF = QStringLiteral("de Outras Unidades da Federação"),
        .nomesEstado = {QStringLiteral("Compras"), QStringLiteral("Transferências"),
                        QStringLiteral("Devoluções / Anulações"),
                        QStringLiteral("Energia Elétrica"), QStringLiteral("Comunicações"),
                        QStringLiteral("Transportes"), QStringLiteral("Ativo Imobilizado"),
                        QStringLiteral("Materiais para Uso ou Consumo"), QStringLiteral("Outras"),
                        QStringLiteral("Total")},
        .nomesExterior = {QStringLiteral("Compras"), QStringLiteral("Devoluções / Anulações"),
                          QStringLiteral("Comunicações/Transp./Energia Elétrica"),
                          QStringLiteral("Ativo Imobilizado"),
                          QStringLiteral("Materiais para Uso ou Consumo"), QStringLiteral("Outras"),
                          QStringLiteral("Total")},
        .mensagemInvalidoOperacao = QStringLiteral("Este valor está inválido."),
        .mensagemInvalidoUF = QStringLiteral("Este valor está Inválido!"),
        .mensagemPendenteCombo = QStringLiteral("Favor confirmar/cancelar informações pendentes."),
        .mensagemExclusaoUF = QStringLiteral(
            "Esta operação acarretará exclusão desta UF do Quadro 08 (ICMS Substituição "
            "Tributária)."),
    };
    return lado;
}

// Exits type six columns split by contribuinte and não contribuinte: derived contábil is column 1
// plus column 0, derived base is 3 plus 2, isentas is 4 and outras 5. In import mode
// colunasImportacao {0, 2, 4, 5} keeps the não contribuinte columns for contábil and base.
// totalEstado 8 and totalExterior 5 match the eight and five line names, each list ending with
// Total.
const Lado& LadoSaidas() {
    static const Lado lado{
        .tipo = TipoLado::Saidas,
        .codigo = QStringLiteral("S"),
        .tabelaDigitada = "jov_saida_dig",
        .tabelaUF = "jov_saida_sinief",
        .totalEstado = 8,
        .totalExterior = 5,
        .camposDigitados = {"val_contabil_ncontrb", "val_contabil_contrb", "val_basecalc_ncontrb",
                            "val_basecalc_contrb", "val_isentas_ntribut", "val_outras"},
        .camposCriadosVazios = {"val_remessa_simbl", "val_outras_operacoes",
                                "val_subst_tributaria"},
        // Valor Contábil and Base de Cálculo add both kinds of recipient, contribuinte first.
        .derivados = {{{{1, 0}}, {{3, 2}}, {{4}}, {{5}}}},
        .camposUF = {{"val_contabil_contrb", 1},
                     {"val_contabil_ncontrb", 0},
                     {"val_basecalc_contrb", 3},
                     {"val_basecalc_ncontrb", 2},
                     {"val_outras_sinief", 5}},
        .camposST = {"val_subst_tributaria"},
        // Valor Contábil and Base de Cálculo are the não contribuinte columns.
        .colunasImportacao = {0, 2, 4, 5},
        .camposUFImportacao = {"val_contabil_ncontrb", "val_contabil_contrb",
                               "val_basecalc_ncontrb", "val_basecalc_contrb", nullptr,
                               "val_outras_sinief", "val_subst_tributaria"},
        .exigeValorComICMS = false,
        .totaisUFFormatados = false,
        .textoEstado = QStringLiteral("para o Estado (Zanti)"),
        .textoExterior = QStringLiteral("para o Exterior"),
        .textoOutrasUF = QStringLiteral("para Outras Unidades da Federação"),
        .nomesEstado = {QStringLiteral("Vendas"), QStringLiteral("Transferências"),
                        QStringLiteral("Devoluções / Anulações"),
                        QStringLiteral("Energia Elétrica"), QStringLiteral("Comunicações"),
                        QStringLiteral("Transportes"), QStringLiteral("Outras"),
                        QStringLiteral("Total")},
        .nomesExterior = {QStringLiteral("Vendas"), QStringLiteral("Devoluções / Anulações"),
                          QStringLiteral("Comunicações/Transp./Energia Elétrica"),
                          QStringLiteral("Outras"), QStringLiteral("Total")},
        .mensagemInvalidoOperacao = QStringLiteral("Valor inválido!"),
        .mensagemInvalidoUF = QStringLiteral("Valor inválido!"),
        .mensagemPendenteCombo = QStringLiteral("Favor Confirmar/Cancelar informações pendentes."),
        // The text begins with a blank.
        .mensagemExclusaoUF = QStringLiteral(
            " Esta operação acarretará na exclusão desta UF do Quadro 09 (ICMS Substituição "
            "Tributária)."),
    };
    return lado;
}

}  // namespace jov
