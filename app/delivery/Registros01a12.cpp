/*
 * Writes record 00 of a delivery file and, per declaration, records 01 and 08 to 12. Each record
 * is a LinhaRegistro headed by the declaration's reference and inscription and handed to
 * SaidaArquivo::Escreve. EscreveRegistros01a12 calls the writers in record order. Registro01 also
 * sets estado.anexo for the writers of records 13 to 31. Rows are looked up by reference and
 * consolidation flag, amounts pass through Montantes, and the per-UF and per-operation records end
 * in a total line from Totais holding the sum of the rows written.
 */
#include "Montantes.h"
#include "RegistrosDeclaracao.h"
#include "core/logins/SenhaEntrega.h"
#include "core/progresso/JOV_Progresso.h"
#include "declfile/ErroEntrega.h"
#include "delivery/CodificaSenha.h"

namespace jov::entrega {
namespace {

// Key fields of the per-inscription tables; ValoresChave returns the declaration's values in the
// same order.
const std::vector<std::string> kChave = {"dtr_referencia_jov", "sts_consolidada_jov"};

std::vector<std::string> ValoresChave(const DeclaracaoEntrega& d) {
    return {d.referencia, d.consolidada};
}

LinhaRegistro Linha(std::string_view tipo, const DeclaracaoEntrega& d) {
    LinhaRegistro linha(tipo);
    linha.Cabeca(d.referencia, d.inscricao);
    return linha;
}

void Registro01(SaidaArquivo& saida, const DeclaracaoEntrega& d, const std::string& cpf,
                EstadoDeclaracao& estado) {
    TabelaEntrega jov = TabelaEntrega::Generica("jov");
    // Record 01 needs the declaration's row in the generic register, found by inscription,
    // reference and consolidation flag. Without it the declaration fails with ErroEntrega.
    if (!jov.Primeiro({"num_inscricao_estad", "dtr_referencia_jov", "sts_consolidada_jov"},
                      {d.inscricao, d.referencia, d.consolidada}))
        throw ErroEntrega(
            QStringLiteral("Declaração não encontrada: inscrição %1, referência %2.")
                .arg(QString::fromLatin1(d.inscricao), QString::fromLatin1(d.referencia)));
    JOV_Progresso::AvancaBarra();
    // Empty flags go into the record as "N".
    const auto ouN = [](std::string valor) { return valor.empty() ? std::string("N") : valor; };
    // Any stored value other than "N", an empty one included, marks the annex. The record then
    // writes "S", and records 30 and 31 are produced later.
    estado.anexo = jov.Le("cod_cs_jov") != "N";
    LinhaRegistro linha = Linha("01", d);
    linha.Texto("sts_retific_jov", jov.Le("sts_retific_jov"))
        .Texto("sts_baixa_jov", ouN(jov.Le("sts_baixa_jov")))
        .Texto("cod_cs_jov", estado.anexo ? "S" : "N")
        .Texto("sts_mudanca_cond_jov", ouN(jov.Le("sts_mudanca_cond_jov")))
        .Texto("dtc_enc_balanco_jov", jov.Le("dtc_enc_balanco_jov"))
        .Texto("nom_razsocial_contrb", jov.Le("nom_razsocial_contrb"))
        .Texto("cod_municipio", jov.Le("cod_municipio"))
        .Texto("cod_atividade", jov.Le("cod_atividade"))
        .Texto("sts_consolidada_jov", d.consolidada);
    // The password is looked up by the declaration's inscription and the responsible CPF. Without
    // one the declaration fails before record 01 is written.
    const login::SenhaEntrega senha = login::BuscaSenhaEntrega(d.inscricao, cpf);
    if (!senha.TemSenha())
        throw ErroEntrega(QStringLiteral(
            "Não existe senha cadastrada para a Inscrição/Contador. Para cadastrá-la escolha a "
            "opção Cadastro de Senhas no menu Ferramentas."));
    // Password and login go in after the cleaning: the scrambled bytes may be 128 and up.
    linha.Texto("des_senha", BasGeral::CodificaSenha(senha.senha, saida.Constantes().chaveSenha))
        .Texto("des_login", senha.login);
    saida.Escreve(linha);
    JOV_Progresso::AvancaBarra();
}

// Records 08 and 09: the rows in table order, then the "ZZ" total.
void PorUF(SaidaArquivo& saida, const DeclaracaoEntrega& d, std::string_view tipo,
           const char* tabela, const std::vector<std::string_view>& campos) {
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, tabela);
    Totais totais(campos.size());
    for (bool achou = t.Primeiro(kChave, ValoresChave(d)); achou;
         achou = t.Proximo(kChave, ValoresChave(d))) {
        Montantes montantes(tipo);
        montantes.Le(t, campos);
        // Rows with no given amount are skipped and add nothing to the totals.
        if (!montantes.AlgumDado()) continue;
        LinhaRegistro linha = Linha(tipo, d);
        linha.Texto("sig_unid_federacao", t.Le("sig_unid_federacao"));
        montantes.Poe(linha);
        totais.Acrescenta(montantes);
        saida.Escreve(linha);
    }
    // The "ZZ" line is written even when no row was. Totais starts at zero, so its fields then
    // hold 0.
    LinhaRegistro total = Linha(tipo, d);
    total.Texto("sig_unid_federacao", "ZZ");
    totais.Poe(total, campos);
    saida.Escreve(total);
}

// Records 10 and 11: one lookup per origin and line number, then the total of all origins.
void PorOperacao(SaidaArquivo& saida, const DeclaracaoEntrega& d, std::string_view tipo,
                 const char* lado, std::initializer_list<int> linhasPorOrigem) {
    static const std::vector<std::string_view> kCampos = {"val_contabil", "val_base_calculo",
                                                          "val_isentas_ntribut", "val_outras"};
    static const std::vector<std::string> kChaveLinha = {"cod_entrada_saida", "dtr_referencia_jov",
                                                         "sts_consolidada_jov", "cod_detalhe_linha",
                                                         "cod_tipo_detalhe_linha"};
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_entrada_saida");
    Totais totais(kCampos.size());
    int origem = 0;
    for (const int linhas : linhasPorOrigem) {
        for (int numero = 1; numero <= linhas; ++numero) {
            // Each line is its own lookup with Primeiro; a line absent from the table is skipped.
            if (!t.Primeiro(kChaveLinha, {lado, d.referencia, d.consolidada, std::to_string(origem),
                                          std::to_string(numero)}))
                continue;
            Montantes montantes(tipo);
            montantes.Le(t, kCampos);
            // A line that exists but has no given amount is skipped and adds nothing to the
            // totals.
            if (!montantes.AlgumDado()) continue;
            LinhaRegistro linha = Linha(tipo, d);
            // The line number gets a leading "0": 1 gives "01" and 9 gives "09", the largest count
            // used here.
            linha.Texto("cod_entrada_saida", lado)
                .Texto("cod_detalhe_linha", std::to_string(origem))
                .Texto("cod_tipo_detalhe_linha", "0" + std::to_string(numero));
            montantes.Poe(linha);
            totais.Acrescenta(montantes);
            saida.Escreve(linha);
        }
        ++origem;
    }
    LinhaRegistro total = Linha(tipo, d);
    // The total line uses origin "9" and line "99", written even when no line was.
    total.Texto("cod_entrada_saida", lado)
        .Texto("cod_detalhe_linha", "9")
        .Texto("cod_tipo_detalhe_linha", "99");
    totais.Poe(total, kCampos);
    saida.Escreve(total);
}

// Record 12: one lookup per nature and stock line; the stored "99" rows as the others.
void Estoque(SaidaArquivo& saida, const DeclaracaoEntrega& d) {
    static const std::vector<std::string> kChaveEstoque = {
        "dtr_referencia_jov", "sts_consolidada_jov", "sts_natureza", "cod_tipo_estoque"};
    TabelaEntrega t = TabelaEntrega::DaInscricao(d.inscricao, "jov_estoque");
    // When the inscription's stock table is empty, none of the lookups is made and no record 12 is
    // written.
    if (t.Vazia()) return;
    for (const char* natureza : {"I", "F"}) {
        // Natures "I" and "F" each go through stock types 1 to 7 and 99, one lookup per pair, so
        // at most 16 lines.
        for (const char* estoque : {"1", "2", "3", "4", "5", "6", "7", "99"}) {
            if (!t.Primeiro(kChaveEstoque, {d.referencia, d.consolidada, natureza, estoque}))
                continue;
            Montantes montantes("12");
            montantes.Le(t, {"val_tributada_estoq", "val_isenta_estoque", "val_outras_estoque",
                             "val_total"});
            if (!montantes.AlgumDado(3)) continue;  // val_total alone does not count
            LinhaRegistro linha = Linha("12", d);
            // Single-digit types are padded to two characters, so "1" becomes "01", while "99"
            // stays as it is.
            linha.Texto("sts_natureza", natureza)
                .Texto("cod_tipo_estoque", std::string(estoque).size() == 1
                                               ? "0" + std::string(estoque)
                                               : std::string(estoque));
            montantes.Poe(linha);
            saida.Escreve(linha);
        }
    }
}

}  // namespace

void EscreveRegistro00(SaidaArquivo& saida, const std::string& cpf) {
    LinhaRegistro linha("00");
    linha.Texto("num_cpf_resp_jov", cpf);
    TabelaEntrega pessoas = TabelaEntrega::Generica("responsavel_declaracao");
    // When the CPF has no row in responsavel_declaracao, record 00 carries only the CPF.
    if (pessoas.Primeiro({"num_cpf_resp_jov"}, {cpf}))
        linha.Texto("nom_responsavel_jov", pessoas.Le("nom_responsavel_jov"));
    saida.Escreve(linha);
}

void EscreveRegistros01a12(SaidaArquivo& saida, const DeclaracaoEntrega& d, const std::string& cpf,
                           EstadoDeclaracao& estado) {
    // Registro01 runs first because it sets estado.anexo, which EscreveRegistros13a31 reads later.
    Registro01(saida, d, cpf, estado);
    PorUF(saida, d, "08", "jov_entrada_sinief",
          {"val_contabil_sinief", "val_basecalc_sinief", "val_outras_sinief", "val_substrib_petrol",
           "val_substrib_outros"});
    JOV_Progresso::AvancaBarra();
    PorUF(saida, d, "09", "jov_saida_sinief",
          {"val_contabil_ncontrb", "val_contabil_contrb", "val_basecalc_ncontrb",
           "val_basecalc_contrb", "val_outras_sinief", "val_subst_tributaria"});
    JOV_Progresso::AvancaBarra();
    // Record 10 uses side "E" with origins of 9, 9 and 6 lines. Record 11 uses side "S" with 7, 7
    // and 4.
    PorOperacao(saida, d, "10", "E", {9, 9, 6});
    JOV_Progresso::AvancaBarra();
    PorOperacao(saida, d, "11", "S", {7, 7, 4});
    Estoque(saida, d);
}

}  // namespace jov::entrega
