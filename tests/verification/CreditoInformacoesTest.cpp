// Groups 7 and 8: Quadros 19 and 20 (credit used against credit available) and Quadro 21
// (always filled).

#include "VerificacaoTeste.h"

namespace jov::test {
namespace {

// kC1 is the exact text group 7 gives when the credits used in Quadro 19 exceed what it has
// available. kC2 is the same finding for Quadro 20, and kC3 is group 8's finding for Quadro 21.
const QString kC1 = QStringLiteral(
    "Quadro 19 - A soma dos créditos utilizados no mês está superior à soma do saldo anterior e "
    "dos valores gerados no mês, relativos à Exportação de Mercadorias ");
const QString kC2 = QStringLiteral(
    "Quadro 20 - A soma dos créditos utilizados no mês está superior à soma do saldo anterior e "
    "dos valores gerados no mês, relativos ao Diferimento, Isenção, Redução de Base de Cálculo e "
    "Outros Motivos");
const QString kC3 = QStringLiteral(
    "Os dados do quadro 21 (Informações Complementares) sempre devem ser informados, ainda que "
    "zerados. ");

class CreditoInformacoes : public VerificacaoTeste {
  protected:
    // A period of its own for each case.
    void Periodo() {
        // This is plain integer subtraction, not calendar arithmetic, so "201203" becomes "201202"
        // and "201201" becomes "201200".
        chave.referencia = QString::number(chave.referencia.toInt() - 1);
        Registro();
    }
};

TEST_F(CreditoInformacoes, CreditUsedNoMoreThanAvailable) {
    // Each case pairs the Quadro rows with the exact, ordered list of group 7 messages. An empty
    // list means the group approves. For example, 100 + 50 available against 150 used passes,
    // while 150,01 used gives kC1.
    const struct {
        std::vector<CamposTeste> quadro;
        QStringList esperadas;
    } casos[] = {
        {{}, {}},
        {{{{"val_saldo_exp_ant", ""}}}, {}},
        // Equal sums pass; a cent more fails.
        {{{{"val_saldo_exp_ant", "100"},
           {"val_cred_exp_direta", "50"},
           {"val_cred_pgto_icms", "150"}}},
         {}},
        {{{{"val_saldo_exp_ant", "100"},
           {"val_cred_exp_direta", "50"},
           {"val_cred_pgto_icms", "150,01"}}},
         {kC1}},
        // Sums rounded before comparing.
        {{{{"val_cred_exp_indireta", "10,004"},
           {"val_cred_terceiros", "5"},
           {"val_cred_autuacao_fiscal", "5,001"}}},
         {}},
        // Every used field of Quadro 19 counts.
        {{{{"val_transferencia", "1"},
           {"val_cred_importacao", "1"},
           {"val_cred_denuncia_exp", "1"},
           {"val_saldo_exp_ant", "2,99"}}},
         {kC1}},
        // Quadro 20 with nothing available at all.
        {{{{"val_cred_transferido_div", "0,01"}}}, {kC2}},
        {{{{"val_saldo_ant_div", "1"},
           {"val_cred_diferimento_div", "1"},
           {"val_cred_isencao_div", "1"},
           {"val_cred_reducao_base_div", "1"},
           {"val_cred_outros_motivos_div", "1"},
           {"val_cred_pagto_icms_div", "1"},
           {"val_cred_importacao_div", "1"},
           {"val_cred_denuncia_esp_div", "1"},
           {"val_cred_autuacao_fiscal_div", "2"}}},
         {}},
        // Both exceeded: C1 then C2.
        {{{{"val_cred_pgto_icms", "1"}, {"val_cred_pagto_icms_div", "1"}}}, {kC1, kC2}},
    };
    // Every case first moves to a new period, so rows written for one case are never summed into
    // the next.
    for (const auto& c : casos) {
        Periodo();
        Linhas("jov_credito_fiscal_diversos", c.quadro);
        const auto r = Verifica();
        // Group 7 is checked twice: its text must split into exactly the expected messages, and
        // its flag must be false exactly when some message is expected.
        EXPECT_EQ(Mensagens(r.grupos[7].texto), c.esperadas);
        EXPECT_EQ(r.grupos[7].aprovado, c.esperadas.isEmpty());
    }
}

TEST_F(CreditoInformacoes, ComplementaryInformationAlwaysFilled) {
    const struct {
        std::vector<CamposTeste> quadro;
        bool aprovado;
    } casos[] = {
        {{}, false},
        {{{{"val_imposto_recolher", "10"}}}, false},
        {{{{"qtd_empreg_contrb", " "}}}, false},
        {{{{"qtd_empreg_contrb", "0"}}}, true},
        {{{{"val_compra_uso_17", "0,00"}}}, true},
        {{{{"qtd_energia_consum", "1200"}}}, true},
    };
    // A row holding only val_imposto_recolher still fails, and so does a single space. A "0" in
    // qtd_empreg_contrb, a "0,00" in val_compra_uso_17 or a count in qtd_energia_consum is enough
    // to pass.
    for (const auto& c : casos) {
        Periodo();
        Linhas("jov_informacoes_comp", c.quadro);
        EXPECT_EQ(Mensagens(8), c.aprovado ? QStringList() : QStringList{kC3});
    }
    // Without movement too.
    chave.referencia = QStringLiteral("201001");
    // A register record marked without movement still has group 8 run and report kC3. Group 7 is
    // not run at all.
    Registro({{"sts_movimento_jov", "N"}});
    const auto r = Verifica();
    EXPECT_TRUE(r.grupos[8].chamado);
    EXPECT_EQ(Mensagens(r.grupos[8].texto), QStringList{kC3});
    EXPECT_FALSE(r.grupos[7].chamado);
}

}  // namespace
}  // namespace jov::test
