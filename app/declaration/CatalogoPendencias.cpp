/*
 * Builds, once, the table of pending-item messages for the declaration checks, with Mensagem as
 * the lookup over it. Each group's function pushes entries through catalogo::M, giving a group
 * number, a code, a text and sometimes a second text and a Final value. Groups 1 and 2 come from
 * one template, Operacoes, which swaps the quadro numbers and the few texts that differ between
 * entries and exits. Grupos lists the eleven groups with their check names, titles and when each
 * runs. Mensagem finds a message by group and code in a map built on first use, falling back to
 * kTodosGrupos.
 */
#include "CatalogoPendencias.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MensagensCatalogo.h"

namespace jov::pendencias {
namespace {

using catalogo::M;

// Converts UTF-8 literals to QString, which the accented titles in Grupos need.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Group 0: Quadro 01 and the delivery password.
void Informacoes(std::vector<MensagemPendencia>& m) {
    // Group 0's texts are fixed; a code only needs to be unique within its group, since Mensagem
    // keys on group and code together.
    m.push_back(M(0, "ConsolidadaInvalida",
                  "O valor informado para o campo de consolidada deve ser necessariamente S (JOV "
                  "Consolidada) ou N (JOV não Consolidada)."));
    m.push_back(M(0, "ConsolidadaMes",
                  "Só é permitido criar uma JOV Consolidada para declarações cujo periodo de "
                  "referência seja referente ao mês 12."));
    // The month and year conditions for a consolidated declaration are separate codes, so each
    // failure gets its own text.
    m.push_back(M(0, "ConsolidadaAno",
                  "Só é permitido criar uma JOV Consolidada para declarações cujo periodo de "
                  "referência seja referente ao ano 1997 ou 1998."));
    m.push_back(M(0, "RetificadaInvalida",
                  "O conteudo informado para o campo de Retificada deve ser necessariamente S "
                  "ou N."));
    m.push_back(M(0, "BaixaInvalida",
                  "O conteudo informado para o campo de Motivo de Baixa deve ser necessariamente "
                  "S ou N."));
    m.push_back(M(0, "MudancaInvalida",
                  "O conteudo informado para o campo de Mudança de Condição deve ser "
                  "necessariamente S ou N."));
    m.push_back(M(0, "BaixaEMudanca",
                  "Uma declaração não pode ser simultaneamente de Mudança de Condição e de Baixa"));
    m.push_back(M(0, "RazaoSocialVazia", "É necessário informar a Razão Social da empresa"));
    m.push_back(M(0, "AtividadeInvalida", "O código da Atividade Econômica está inválido"));
    m.push_back(M(0, "MunicipioInvalido", "O código do município está inválido"));
    m.push_back(M(0, "BalancoVazio", "A data de encerramento do balanço deve ser informada."));
    m.push_back(M(0, "BalancoInvalido", "A data de encerramento do balanço está inválida."));
    m.push_back(M(0, "BalancoAno",
                  "O ano informado para a data de encerramento do balanço não deve ser inferior "
                  "a 1996."));
    m.push_back(M(0, "BalancoFuturo",
                  "A data de encerramento do balanço não deve ser superior à data atual."));
    m.push_back(M(0, "SemSenha",
                  "Não existe senha cadastrada para a Inscrição/Contador. Para cadastrá-la "
                  "escolha a opção Cadastro de Senhas no menu Ferramentas.",
                  nullptr, Final::Nenhum));
}

// The messages groups 1 and 2 share word for word.
void ContabilFiscal(std::vector<MensagemPendencia>& m, int g) {
    // Called by Operacoes for groups 1 and 2, so each group gets its own entries under the same
    // codes.
    m.push_back(M(g, "ContabilSemFiscalEstado",
                  "Foi informado Valor Contábil para dentro do estado e não foi informado o "
                  "Valor Fiscal correspondente."));
    m.push_back(M(g, "FiscalSemContabilEstado",
                  "Foi informado Valor Fiscal para dentro do estado e não foi informado o Valor "
                  "Contábil correspondente."));
    m.push_back(M(g, "ContabilSemFiscalExterior",
                  "Foi informado Valor Contábil para o exterior e não foi informado o Valor "
                  "Fiscal correspondente."));
    m.push_back(M(g, "FiscalSemContabilExterior",
                  "Foi informado Valor Fiscal para o exterior e não foi informado o Valor "
                  "Contábil correspondente."));
    m.push_back(M(g, "FiscalSemContabilUF",
                  "Foi informado Valor Fiscal para uma ou mais Unidade(s) da Federação e não foi "
                  "informado o Valor Contábil correspondente."));
    m.push_back(M(g, "ContabilSemFiscalUF",
                  "Foi informado Valor Contábil para uma ou mais Unidade(s) da Federação e não "
                  "foi informado o Valor Fiscal correspondente."));
}

// The three messages of a column of the UF quadro compared with the other-states lines.
void Comparacao(std::vector<MensagemPendencia>& m, int g, const char* coluna, const char* qUF,
                const char* qLinhas, std::string_view diferenca, std::string_view ufVazio,
                std::string_view linhasVazio, const char* colunaSemAcento) {
    // With g = 1 and coluna "Valor Contábil" this reads "O total da coluna Valor Contábil do
    // quadro 08 deve ser igual ao total da coluna Valor Contábil do quadro 10 referente a Outras
    // Unidades da Federação".
    const std::string igual = std::string("O total da coluna ") + coluna + " do quadro " + qUF +
                              " deve ser igual ao total da coluna " + coluna + " do quadro " +
                              qLinhas + " referente a Outras Unidades da Federação";
    // The two presence messages name the column with colunaSemAcento and list the two quadros in
    // opposite orders.
    const std::string semUF =
        std::string("Os dados da coluna ") + colunaSemAcento + " do quadro " + qUF +
        " devem ser preenchidos sempre que forem informados dados para " + colunaSemAcento +
        " do quadro " + qLinhas + " referente a Outras Unidades da Federação";
    const std::string semLinhas = std::string("Os dados da coluna ") + colunaSemAcento +
                                  " do quadro " + qLinhas +
                                  " referente a Outras Unidades da Federação devem ser "
                                  "preenchidos sempre que forem informados dados para " +
                                  colunaSemAcento + " no quadro " + qUF + " ";
    // The codes come from the caller, so entries and exits share them and differ only in g.
    m.push_back(M(g, diferenca, igual.c_str()));
    m.push_back(M(g, ufVazio, semUF.c_str()));
    m.push_back(M(g, linhasVazio, semLinhas.c_str()));
}

std::string Limite(const std::string& coluna, const char* quadro) {
    return "O valor total da coluna " + coluna + " do quadro " + quadro +
           " ultrapassa o limite máximo (9.999.999.999,99).";
}

void Operacoes(std::vector<MensagemPendencia>& m, int g) {
    // Group 1 works on quadros 08 and 10; any other group works on 09 and 11.
    const bool entradas = g == 1;
    const char* qUF = entradas ? "08" : "09";
    const char* qLinhas = entradas ? "10" : "11";
    ContabilFiscal(m, g);
    const char* st =
        "Só é permitido informar valores para ICMS Substituição Tributária se pelo menos um "
        "outro valor tiver sido informado.";
    // For entries the first text adds "na linha correspondente"; both groups keep st as the second
    // text.
    m.push_back(M(g, "SubstituicaoSozinha",
                  entradas ? "Só é permitido informar valores para ICMS Substituição Tributária "
                             "se pelo menos um outro valor tiver sido informado na linha "
                             "correspondente."
                           : st,
                  st));

    m.push_back(M(g, "LimiteContabilLinhas", Limite("Valor Contábil", qLinhas).c_str()));
    m.push_back(M(g, "LimiteBaseLinhas", Limite("Base de Cálculo", qLinhas).c_str()));
    m.push_back(M(g, "LimiteOutrasLinhas", Limite("Outras", qLinhas).c_str()));
    // Entries get one Valor Contábil and one Base de Cálculo limit for the UF quadro; exits split
    // each into Contribuinte and Não Contribuinte, giving four codes.
    if (entradas) {
        m.push_back(M(g, "LimiteContabilUF", Limite("Valor Contábil", qUF).c_str()));
        m.push_back(M(g, "LimiteBaseUF", Limite("Base de Cálculo", qUF).c_str()));
    } else {
        m.push_back(M(g, "LimiteContabilUFContribuinte",
                      Limite("Valor Contábil Contribuinte", qUF).c_str()));
        m.push_back(M(g, "LimiteContabilUFNaoContribuinte",
                      Limite("Valor Contábil Não Contribuinte", qUF).c_str()));
        m.push_back(
            M(g, "LimiteBaseUFContribuinte", Limite("Base de Cálculo Contribuinte", qUF).c_str()));
        m.push_back(M(g, "LimiteBaseUFNaoContribuinte",
                      Limite("Base de Cálculo Não Contribuinte", qUF).c_str()));
    }
    m.push_back(M(g, "LimiteOutrasUF", Limite("Outras", qUF).c_str()));
    // Each call adds three messages, so the three columns contribute nine codes per group.
    Comparacao(m, g, "Valor Contábil", qUF, qLinhas, "DiferencaContabil", "ContabilUFVazio",
               "ContabilLinhasVazio", "Valor Contabil");
    Comparacao(m, g, "Base de Cálculo", qUF, qLinhas, "DiferencaBase", "BaseUFVazio",
               "BaseLinhasVazio", "Base de Cálculo");
    Comparacao(m, g, "Outras", qUF, qLinhas, "DiferencaOutras", "OutrasUFVazio",
               "OutrasLinhasVazio", "Outras");
    // Unlike the column limits above, this one names only the quadro of lines.
    m.push_back(M(g, "LimiteTotalLinhas",
                  (std::string("O total do valor Contábil do Quadro ") + qLinhas +
                   " ultrapassa o limite máximo (9.999.999.999,99).")
                      .c_str()));

    const std::string ufEstado = std::string(
                                     "A sigla da Unidade da Federação não pode ser ZT, "
                                     "pois o quadro ") +
                                 qUF + " refere-se a outros ";
    // The first text ends in "Estados." for entries and "estados." for exits; the second text
    // always ends in lower case.
    m.push_back(M(g, "UFEstado", (ufEstado + (entradas ? "Estados." : "estados.")).c_str(),
                  (ufEstado + "estados.").c_str()));
    // %1 stays in the stored text as a placeholder.
    m.push_back(M(
        g, "UFDuplicada",
        (std::string("A sigla da Unidade da Federação (%1) está duplicada no quadro ") + qUF + ".")
            .c_str()));
    m.push_back(M(g, "UFInvalida", "A sigla da Unidade da Federação está inválida (%1)"));

    m.push_back(M(g, "OrigemInvalida",
                  entradas ? "O Número do detalhamento está inválido (%1). Os valores aceitáveis "
                             "são: 0(Estado), 1(Outras Unidades da Federação), 2(Exterior) ou 9 "
                             "(Total)"
                           : "O Número do detalhamento está inválido (%1). Os valores aceitáveis "
                             "são: 0(Estado), 1(Outras Unidades da Federação), 2(Exterior) ou 9 "
                             "(Total) "));
    if (entradas) {
        // Entries accept detail types 01 to 09 for the state lines, 01 to 06 abroad and 99 for the
        // total; the second text writes the first range as 1 to 9.
        m.push_back(M(g, "LinhaInvalidaEstado",
                      "O Tipo do detalhamento está inválido (%1). Os valores aceitáveis são "
                      "entre 01 e 09 inclusive.",
                      "O Tipo do detalhamento está inválido (%1). Os valores aceitáveis são "
                      "entre 1 e 9 inclusive."));
        m.push_back(M(g, "LinhaInvalidaExterior",
                      "O Tipo do detalhamento está inválido (%1). Os valores aceitáveis são "
                      "entre 01 e 06 inclusive."));
        m.push_back(M(g, "LinhaInvalidaTotal",
                      "O Tipo do detalhamento está inválido (%1). Só é aceitável o valor 99 para "
                      "a linha de total."));
    } else {
        // Exits accept 01 to 07 for other UFs and 01 to 04 abroad; the second text also names the
        // state in the first range.
        m.push_back(M(g, "LinhaInvalidaEstado",
                      "O Tipo do detalhamento está inválido (%1). Os valores aceitáveis para "
                      "outras UFs são entre 01 e 07 inclusive.",
                      "O Tipo do detalhamento está inválido (%1). Os valores aceitáveis para o "
                      "estado e outras UFs são entre 01 e 07 inclusive."));
        m.push_back(M(g, "LinhaInvalidaExterior",
                      "O Tipo do detalhamento está inválido (%1). Os valores aceitáveis para o "
                      "exterior são entre 01 e 04 inclusive."));
        m.push_back(M(g, "LinhaInvalidaTotal",
                      "O Tipo do detalhamento está inválido (%1). O valor aceitável para a linha "
                      "de total é 99."));
    }
    // A single prefix, carrying %1 and the quadro of lines, is completed with each of the three
    // destinations.
    const std::string duplicada =
        std::string("O Tipo do Detalhamento (%1) está duplicada no quadro ") + qLinhas + " para ";
    m.push_back(M(g, "LinhaDuplicadaEstado", (duplicada + "dentro do Estado.").c_str()));
    m.push_back(
        M(g, "LinhaDuplicadaOutrasUF", (duplicada + "Outras Unidades da Federação.").c_str()));
    m.push_back(M(g, "LinhaDuplicadaExterior", (duplicada + "Exterior.").c_str()));
}

// Group 3: Quadro 12. Codes ending in "I" or "F" are the initial and final stock's forms.
void Estoque(std::vector<MensagemPendencia>& m) {
    // Group 3's codes are short; M1 and M2 cover whether quadro 12 may or must be filled at all.
    m.push_back(M(3, "M1",
                  "Os dados do quadro 12 (Demonstrativo do Estoque) não podem ser informados, uma "
                  "vez que a JOV não é de Baixa, nem de Mudança de Condição, nem o período é "
                  "válido. Acesse o Quadro 01 - Informações JOV e confime seus dados."));
    m.push_back(M(3, "M2",
                  "Os dados do quadro 12 (Demonstrativo do Estoque) devem ser informados tanto "
                  "para Estoque Inicial como Final"));
    // In M3 and M4, %1 is the informed total and %2 the sum of the fields, as the texts say.
    m.push_back(
        M(3, "M3", "O valor total informado (%1) não corresponde à soma dos campos (%2) ."));
    // The first text when the total is given, the second when it is empty.
    m.push_back(M(3, "M4I",
                  "O valor total informado para o estoque inicial(%1) não corresponde à soma dos "
                  "campos (%2) .",
                  "O valor total informado para o Estoque Inicial (%1) não corresponde à soma dos "
                  "campos (%2) ."));
    m.push_back(M(3, "M4F",
                  "O valor total informado para o Estoque Final(%1) não corresponde à soma dos "
                  "campos (%2) ."));
    // M5 names a line (%1) and its total (%2); M6 carries only the stock's total.
    m.push_back(M(3, "M5I",
                  "ESTOQUE INICIAL - O valor total da linha %1(%2) ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(3, "M5F",
                  "ESTOQUE FINAL - O valor total da linha %1(%2) ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(3, "M6I",
                  "O valor total informado para o Estoque Inicial (%1) ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(3, "M6F",
                  "O valor total informado para o Estoque Final (%1) ultrapassa o limite máximo "
                  "(9.999.999.999,99)."));
    m.push_back(M(3, "M7",
                  "O tipo de Natureza está inválido (%1) . Só são permitidos I (Estoque Inicial) "
                  "ou F (Estoque Final)."));
    // M8I and M8F pass a second text and Final::LfCrLf, unlike the other group 3 messages.
    m.push_back(M(3, "M8I",
                  "O tipo de Demonstrativo está inválido (%1) no estoque inicial. Só são "
                  "permitidos valores de 1 a 7 ou 99.",
                  "O tipo de Demonstrativo está inválido (%1) no estoque inicial . Só são "
                  "permitidos valores de 1 a 7 ou 99.",
                  Final::LfCrLf));
    m.push_back(M(3, "M8F",
                  "O tipo de Demonstrativo está inválido (%1) no estoque final. Só são "
                  "permitidos valores de 1 a 7 ou 99.",
                  "O tipo de Demonstrativo está inválido (%1) no Estoque Final. Só são "
                  "permitidos valores de 1 a 7 ou 99.",
                  Final::LfCrLf));
    m.push_back(M(3, "M9I", "O Tipo de Demonstrativo (%1) no estoque inicial está duplicado."));
    m.push_back(M(3, "M9F", "O Tipo de Demonstrativo (%1) está duplicado no Estoque Final."));
}

// Group 5: Quadro 14.
void Apuracao(std::vector<MensagemPendencia>& m) {
    // A1 states the same rule that ImpostoRecolher computes in CalculoApuracao: the debit balance
    // less the deductions.
    m.push_back(M(5, "A1",
                  "O Valor de Imposto a Recolher não corresponde ao Valor do Saldo Devedor menos "
                  "Valor de Deduções."));
    // The tax calculation window's own warning: a negative tax to pay cannot be delivered.
    m.push_back(M(5, "DeducaoAcimaDoDebito",
                  "O valor da Dedução não pode ser superior ao valor do débito"));
    // A2 and A3 carry the typed value as %1 and the computed one as %2.
    m.push_back(M(5, "A2",
                  "O Saldo Credor para Periodo Seguinte (%1 não corresponde ao valor real (%2), "
                  "Total de Créditos menos o Total de Débitos."));
    m.push_back(M(5, "A3",
                  "O Saldo Devedor (%1 não corresponde ao valor real (%2), Total de Débitos menos "
                  "o Total de Créditos."));
    m.push_back(M(5, "A4",
                  "Não é permitida informação de Saldo credor e saldo devedor ao mesmo tempo, "
                  "para uma mesma JOV."));
    m.push_back(M(5, "A5",
                  "O Saldo Credor para Período Seguinte não pode ser superior ao Total de "
                  "Créditos."));
    m.push_back(M(5, "A6", "O Saldo Credor para Período Seguinte não pode ser negativo."));
    m.push_back(M(5, "A7", "O Saldo Devedor informado não corresponde ao saldo devedor real."));
    m.push_back(M(5, "A8", "O Saldo Devedor não pode ser negativo."));
    m.push_back(M(5, "A9", "O Total de Créditos ultrapassa o limite máximo (9.999.999.999,99)."));
    m.push_back(M(5, "A10", "O Total de Débitos ultrapassa o limite máximo (9.999.999.999,99)."));
    // A11 and A13 carry both the typed total and the sum; A12 carries only the sum, as %1.
    m.push_back(M(5, "A11",
                  "O valor informado para o Total de Débitos (%1) não está igual à soma dos "
                  "campos (%2) ."));
    m.push_back(M(5, "A12",
                  "O valor informado para o Total de Débitos () não está igual à soma dos campos "
                  "referentes a débito (%1) ."));
    m.push_back(M(5, "A13",
                  "O valor informado para o Total de Créditos(%1) não está igual à soma dos "
                  "campos referentes a crédito (%2) ."));
    // A14 ties group 5 to the Base de Cálculo columns of quadros 08 to 11, which belong to groups
    // 1 and 2.
    m.push_back(M(5, "A14",
                  "Os dados do quadro 14 (Apuração do Imposto) devem ser informados uma vez que "
                  "foi informado valor para a coluna Base de Cálculo no(s) quadro(s) 08, 09, 10 "
                  "e/ou 11 (para entradas ou saidas) "));
}

// Groups 7 and 8: Quadros 19 to 21.
void CreditoInformacoes(std::vector<MensagemPendencia>& m) {
    // Quadros 19 and 20 belong to group 7, one message each; quadro 21 is group 8.
    m.push_back(M(7, "C1",
                  "Quadro 19 - A soma dos créditos utilizados no mês está superior à soma do "
                  "saldo anterior e dos valores gerados no mês, relativos à Exportação de "
                  "Mercadorias "));
    m.push_back(M(7, "C2",
                  "Quadro 20 - A soma dos créditos utilizados no mês está superior à soma do "
                  "saldo anterior e dos valores gerados no mês, relativos ao Diferimento, "
                  "Isenção, Redução de Base de Cálculo e Outros Motivos"));
    m.push_back(M(8, "C3",
                  "Os dados do quadro 21 (Informações Complementares) sempre devem ser "
                  "informados, ainda que zerados. "));
}

// Group 9: Quadro 22.
void Responsavel(std::vector<MensagemPendencia>& m) {
    // Group 9 follows quadro 22's fields in order: CPF, name, CRC, address, CEP and município.
    m.push_back(M(9, "R1", "Número do CPF do responsável pela JOV deve ser informado."));
    m.push_back(M(9, "R2", "Número do CPF do responsável pela JOV está inválido"));
    m.push_back(M(9, "R3",
                  "Não existe informações sobre o responsável da JOV. Favor preencher as "
                  "informações do Quadro 22."));
    m.push_back(M(9, "R4", "O nome do responsável pela declaração deve ser cadastrado."));
    m.push_back(M(9, "R5", "O nome do responsável deve conter 2 partes."));
    m.push_back(M(9, "R6",
                  "O número do CRC do contador está inválido. Deve ser composto apenas por "
                  "números."));
    m.push_back(M(9, "R7", "A sigla da UF correspondente ao CRC do contador deve ser informada."));
    m.push_back(M(9, "R8", "A sigla da UF correspondente ao CRC do contador está inválida."));
    m.push_back(M(9, "R9", "O endereço do responsável deve ser informado."));
    m.push_back(M(9, "R10", "O CEP deve ser informado."));
    m.push_back(M(9, "R11", "O CEP está inválido."));
    m.push_back(M(9, "R12", "O CEP está inválido. Deve ser composto apenas por números."));
    m.push_back(
        M(9, "R13", "O CEP está inválido. Não deve conter . (ponto) ou , (vírgula) só números."));
    m.push_back(M(9, "R14", "O município deve ser informado."));
    m.push_back(M(9, "R15", "O código do município informado está inválido."));
}

const std::vector<MensagemPendencia>& Catalogo() {
    // Built on first use through a function-local static, whose initialization the language runs
    // once even when several threads call at the same time.
    static const std::vector<MensagemPendencia> catalogo = [] {
        std::vector<MensagemPendencia> m;
        // kValorNaoNumerico is filed under kTodosGrupos, so every group reaches it through
        // Mensagem's fallback.
        m.push_back(M(kTodosGrupos, kValorNaoNumerico,
                      "Valor não numérico (%1) no campo %2 da tabela %3."));
        Informacoes(m);
        Operacoes(m, 1);
        Operacoes(m, 2);
        Estoque(m);
        // The messages of catalogo::ValoresFiscais and catalogo::CSJOV are added in the middle of
        // the sequence.
        catalogo::ValoresFiscais(m);
        Apuracao(m);
        CreditoInformacoes(m);
        Responsavel(m);
        catalogo::CSJOV(m);
        // The vector is never changed after this return, which keeps the pointers in Mensagem's
        // index valid.
        return m;
    }();
    return catalogo;
}

}  // namespace

const std::array<GrupoPendencias, kGrupos>& Grupos() {
    // Each entry's number equals its position, 0 to 10; five groups run Sempre and six only
    // ComMovimento.
    static const std::array<GrupoPendencias, kGrupos> grupos = {{
        {0, "VerificaInformacoesJOV", U("Informações JOV"),
         U("Erros encontrados em Informações JOV"), Execucao::Sempre},
        {1, "VerificaEntradas", U("Entradas (Quadros 08, 10)"),
         U("Erros encontrados em Entradas (Qds 08,10)"), Execucao::ComMovimento},
        {2, "VerificaSaidas", U("Saídas (Quadros 09, 11)"),
         U("Erros encontrados em Saidas (Qds 09,11)"), Execucao::ComMovimento},
        {3, "VerificaEstoque", U("Demonstrativo do Estoque (Quadro 12)"),
         U("Erros encontrados em Demonstrativo do Estoque(Qd 12)"), Execucao::Sempre},
        {4, "VerificaValoresFiscais", U("Valores Fiscais Dedutíveis (Quadro 13)"),
         U("Erros encontrados em Valores Fiscais Dedutíveis (Qd.13)"), Execucao::ComMovimento},
        {5, "VerificaApuracao", U("Apuração de Imposto (Quadro 14)"),
         U("Erros encontrados Apuração do Imposto (Qd. 14)"), Execucao::ComMovimento},
        {6, "VerificaICMSSubstituicao",
         U("ICMS Subst. Tribut./Importação/Diferimento/Imposto Recolhido (Quadros 15-18)"),
         U("Erros encontrados em ICMS Subst.Tribut./Importação/Diferimento/Imposto "
           "Recolhido(Qds 15-18)"),
         Execucao::ComMovimento},
        {7, "VerificaCreditoFiscalAcum", U("Crédito Fiscal Acumulado (Quadros 19 e 20)"),
         U("Erros encontrados em Crédito Fiscal Acumulado(Qds 19 e 20)"), Execucao::ComMovimento},
        {8, "VerificaInfComplementares", U("Informações Complementares (Quadro 21)"),
         U("Erros encontrados Informações Complementares(Qd 21)"), Execucao::Sempre},
        {9, "VerificaResponsavel", U("Dados do Contabilista ou Responsável (Quadro 22)"),
         U("Erros encontrados em Dados do Contabilista ou Responsável (Qd.22)"), Execucao::Sempre},
        {10, "VerificaCSJOV", U("CS-JOV"), U("Erros encontrados na CS-JOV"), Execucao::Sempre},
    }};
    return grupos;
}

const MensagemPendencia& Mensagem(int grupo, std::string_view codigo) {
    using Chave = std::pair<int, std::string_view>;
    // The index stores pointers into Catalogo()'s vector, keyed by each message's group and
    // codigo.
    static const std::map<Chave, const MensagemPendencia*> indice = [] {
        std::map<Chave, const MensagemPendencia*> i;
        // emplace keeps the first message for a repeated group and code and ignores any later one.
        for (const MensagemPendencia& m : Catalogo()) i.emplace(Chave{m.grupo, m.codigo}, &m);
        return i;
    }();
    // The group's own entry wins; otherwise kTodosGrupos is tried, so Mensagem(3,
    // kValorNaoNumerico) finds the shared message.
    for (const int g : {grupo, kTodosGrupos})
        if (auto it = indice.find({g, codigo}); it != indice.end()) return *it->second;
    // A missing pair means a check asked for a code the catalogue lacks; it is thrown as
    // std::logic_error naming the group and code.
    throw std::logic_error("pending-items message missing: group " + std::to_string(grupo) + ", " +
                           std::string(codigo));
}

}  // namespace jov::pendencias
