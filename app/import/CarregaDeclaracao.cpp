/*
 * Turns the lines of one declaration in an import file into a DeclaracaoLida. The constructor
 * checks record 01 and builds the declaration's own record. Linha is then called for each
 * following line and files it as a row of its table, and Conclui hands the result over. Campos
 * reads one line's fields through the side's layout and converts them, throwing RecusaDeclaracao
 * with the line number and columns when a field does not read as its kind. Some records fill a row
 * that another record opens through Completa, so their fields land in one row whichever comes
 * first.
 */
#include "CarregaDeclaracao.h"

#include <algorithm>

#include "core/Amount.h"
#include "core/TextoNumerico.h"
#include "core/platform/Texto.h"
#include "core/tables/Esquemas.h"
#include "declfile/CampoValor.h"

namespace jov::importacao {

// A linear search that returns the first field of that name, or null when none has it.
const std::string* Valor(const CamposLidos& campos, std::string_view nome) {
    for (const auto& [n, v] : campos)
        if (n == nome) return &v;
    return nullptr;
}

// Overwrites the first field of that name in place, so a name keeps its first position; a new name
// goes at the end.
void Define(CamposLidos& campos, std::string_view nome, std::string valor) {
    for (auto& [n, v] : campos)
        if (n == nome) {
            v = std::move(valor);
            return;
        }
    campos.emplace_back(std::string(nome), std::move(valor));
}

// Example: "14..." gives 14 and "01..." gives 1; a line shorter than two characters, or with a
// non-digit in either place, gives nullopt.
std::optional<int> TipoRegistro(std::string_view linha) {
    const auto digito = [&](size_t i) {
        return i < linha.size() && linha[i] >= '0' && linha[i] <= '9';
    };
    if (!digito(0) || !digito(1)) return std::nullopt;
    return (linha[0] - '0') * 10 + (linha[1] - '0');
}

QString TextoSemTrailer() {
    return QStringLiteral("Arquivo incompleto: a última linha não é o registro tipo 99.");
}

namespace {

// A municipality code that names the file's total line of the supplementary schedule.
constexpr const char* kMunicipioTotal = "99994";

// The fields of one line, converted as the tables keep them. A field that does not read as
// its kind refuses the declaration at this line.
class Campos {
  public:
    // Only a view of the line is kept, so the line must outlive the Campos.
    Campos(const LadoImportacao& lado, std::string_view linha, std::string tipo, int64_t numero)
        : lado_(lado), linha_(linha), tipo_(std::move(tipo)), numero_(numero) {}

    std::string Como(std::string_view nome) const { return lado_.Le(linha_, tipo_, nome); }
    std::string Aparado(std::string_view nome) const { return Apara(Como(nome)); }

    // Whole cents, digits only; blank is 0, or not given where `vazio` says so.
    std::string Valor(std::string_view nome, bool vazio = false) const {
        const std::string colunas = Como(nome);
        // Blank columns give "0", or an empty string when vazio is set, as the detail lines ask.
        if (Apara(colunas).empty()) return vazio ? std::string() : std::string("0");
        const std::optional<int64_t> centavos = entrega::LeCampoValor(colunas);
        // Recusa never returns, so the dereference below runs only when the columns read.
        if (!centavos) Recusa(nome, QStringLiteral("valor inválido"));
        return ToCp1252(Amount::fromCents(*centavos).text());
    }
    // A count, digits only; blank is 0.
    std::string Quantidade(std::string_view nome) const {
        const std::string texto = Aparado(nome);
        if (texto.empty()) return "0";
        // Capping the text at 18 digits keeps std::stoll within int64, since 18 nines is below
        // 9.22e18; converting back drops leading zeros, so "007" is stored as "7".
        if (!BasGeral::ChecaNumerico(texto) || texto.size() > 18)
            Recusa(nome, QStringLiteral("quantidade inválida"));
        return std::to_string(std::stoll(texto));
    }
    // A code of digits, stored without leading zeros.
    int Codigo(std::string_view nome) const {
        const std::string texto = Aparado(nome);
        // Nine digits always fit an int, so std::stoi does not overflow; unlike Quantidade, a
        // blank code is refused.
        if (texto.empty() || !BasGeral::ChecaNumerico(texto) || texto.size() > 9)
            Recusa(nome, QStringLiteral("código inválido"));
        return std::stoi(texto);
    }
    // A municipality code: its number, 0 when the columns hold none.
    std::string Municipio(std::string_view nome) const {
        const std::string texto = Aparado(nome);
        // Unlike Codigo, unreadable or blank columns give "0" instead of refusing the line.
        if (texto.empty() || !BasGeral::ChecaNumerico(texto) || texto.size() > 9) return "0";
        // Leading zeros are dropped, so "01234" gives "1234"; the comparison with kMunicipioTotal
        // relies on this form.
        return std::to_string(std::stoi(texto));
    }

    [[noreturn]] void Recusa(std::string_view nome, const QString& especie) const {
        // The message spans the layout columns of the field: a field at column 10 with width 5
        // reads "10 a 14".
        const entrega::CampoLeiaute c = lado_.Campo(tipo_, nome);
        throw RecusaDeclaracao(numero_, QStringLiteral("Registro Tipo %1 - %2 nas colunas %3 a %4.")
                                            .arg(FromCp1252(tipo_), especie)
                                            .arg(c.coluna)
                                            .arg(c.coluna + c.largura - 1));
    }

  private:
    const LadoImportacao& lado_;
    std::string_view linha_;
    std::string tipo_;
    int64_t numero_;
};

void Valores(const Campos& c, CamposLidos& campos, std::initializer_list<const char*> nomes) {
    // Every name goes through Valor without vazio, so a blank amount is stored as "0".
    for (const char* nome : nomes) Define(campos, nome, c.Valor(nome));
}

// Side, origin and first type of each range of detail lines: they break down the "Outras"
// lines of records 10 and 11.
struct FaixaDetalhe {
    // Both bounds are inclusive.
    int primeiro, ultimo;
    const char* lado;
    const char* origem;
};
// The ranges cover 40 to 92 without gaps, which the search in Linha relies on.
constexpr FaixaDetalhe kFaixas[] = {
    {40, 49, "E", "0"}, {50, 59, "E", "1"}, {60, 64, "E", "2"},
    {65, 75, "S", "0"}, {76, 86, "S", "1"}, {87, 92, "S", "2"},
};

}  // namespace

CarregaDeclaracao::CarregaDeclaracao(const LadoImportacao& lado, std::string_view registro01,
                                     int64_t numero, const std::string& cpf)
    : lado_(lado), numero_(numero) {
    const Campos c(lado, registro01, "01", numero);
    d_.linha01 = numero;
    const std::string inscricao = lado.Inscricao(registro01);
    // The month is taken from the period's fifth and sixth characters before the digit check runs;
    // a non-digit period is refused by the same test.
    periodo_ = Colunas(registro01, 3, 6);
    const std::string consolidada = c.Como("sts_consolidada_jov");
    // The inscription is checked first, so a line that fails several checks is refused for its
    // inscription.
    if (!BasVelmor::InscricaoServeDePasta(FromCp1252(inscricao)))
        throw RecusaDeclaracao(numero, QStringLiteral("Registro Tipo 01 - Inscrição inválida."));
    const int mes = BasGeral::ValorDigito(periodo_[4]) * 10 + BasGeral::ValorDigito(periodo_[5]);
    if (!BasGeral::ChecaNumerico(periodo_) || mes < 1 || mes > 12)
        throw RecusaDeclaracao(
            numero, QStringLiteral("Registro Tipo 01 - período de referência inválido."));
    if (consolidada != "S" && consolidada != "N")
        throw RecusaDeclaracao(
            numero, QStringLiteral("Registro Tipo 01 - status de consolidada inválido."));
    d_.inscricao = FromCp1252(inscricao);
    d_.referencia = FromCp1252(periodo_);
    d_.consolidada = FromCp1252(consolidada);

    CamposLidos& r = d_.registro;
    Define(r, "num_inscricao_estad", inscricao);
    Define(r, "dtr_referencia_jov", periodo_);
    Define(r, "sts_consolidada_jov", consolidada);
    Define(r, "sts_baixa_jov", c.Aparado("sts_baixa_jov"));
    Define(r, "sts_mudanca_cond_jov", c.Como("sts_mudanca_cond_jov"));
    Define(r, "sts_retific_jov", c.Como("sts_retific_jov"));
    // A supplementary schedule due in the file is one to be imported with the declaration.
    Define(r, "cod_cs_jov", c.Como("cod_cs_jov") == "S" ? "I" : "N");
    // Movement and mode are fixed for every imported declaration, whatever the line holds.
    Define(r, "sts_movimento_jov", "S");
    Define(r, "dtc_enc_balanco_jov", c.Como("dtc_enc_balanco_jov"));
    Define(r, "sts_modo", "I");
    Define(r, "nom_razsocial_contrb", c.Aparado("nom_razsocial_contrb"));
    Define(r, "cod_municipio", c.Municipio("cod_municipio"));
    // The previous layout had no activity code the tables keep.
    Define(r, "cod_atividade", lado.anterior ? std::string("0") : c.Aparado("cod_atividade"));
    // The person's CPF comes from the caller, not from the line.
    Define(r, "num_cpf_resp_jov", cpf);
}

void CarregaDeclaracao::Acrescenta(const char* tabela, CamposLidos campos) {
    d_.registros.push_back({tabela, std::move(campos)});
}

// Returns the first row of that table, or appends an empty one and returns it. Records 15, 18, 19
// and 20 fill rows opened by 14, 17 or 18, or open those rows when they come first.
CamposLidos& CarregaDeclaracao::Completa(const char* tabela) {
    const auto it = std::find_if(d_.registros.begin(), d_.registros.end(),
                                 [&](const RegistroLido& r) { return r.tabela == tabela; });
    // The callers use this reference at once, before any other row is appended to the list.
    if (it != d_.registros.end()) return it->campos;
    d_.registros.push_back({tabela, {}});
    return d_.registros.back().campos;
}

void CarregaDeclaracao::Linha(std::string_view bruta, int64_t numero) {
    // Kept for the refusals of this line.
    numero_ = numero;
    // Special characters are replaced before the type and any field are read.
    const std::string linha = BasGeral::TrocaCaracteresEspeciais(bruta);
    const std::string colunas = Colunas(linha, 1, 2);
    const std::optional<int> tipo = TipoRegistro(linha);
    if (!tipo)
        throw RecusaDeclaracao(numero, QStringLiteral("Registro Tipo %1 - tipo de registro "
                                                      "inválido.")
                                           .arg(FromCp1252(colunas)));
    const int t = *tipo;
    // Every other type, 01 and 99 among them, is passed over without any check.
    const bool tratado = (t >= 8 && t <= 22) || t == 30 || t == 31 || (t >= 40 && t <= 92);
    if (!tratado) return;
    // Every line between two records 01 belongs to the first one's declaration.
    if (lado_.Inscricao(linha) != ToCp1252(d_.inscricao) || Colunas(linha, 3, 6) != periodo_)
        throw RecusaDeclaracao(numero,
                               QStringLiteral("Registro Tipo %1 - inscrição ou período diferente "
                                              "do registro tipo 01.")
                                   .arg(FromCp1252(colunas)));

    // Views the local `linha`, which lives until the end of this call.
    const Campos c(lado_, linha, colunas, numero);
    CamposLidos f;
    switch (t) {
        case 8:
        case 9: {
            // The file's total line is not kept.
            const std::string uf = c.Aparado("sig_unid_federacao");
            // "ZZ" marks the total line, which gets no row.
            if (uf == "ZZ") return;
            Define(f, "sig_unid_federacao", uf);
            if (t == 8)
                Valores(c, f,
                        {"val_contabil_sinief", "val_basecalc_sinief", "val_outras_sinief",
                         "val_substrib_petrol", "val_substrib_outros"});
            else
                Valores(c, f,
                        {"val_contabil_ncontrb", "val_contabil_contrb", "val_basecalc_ncontrb",
                         "val_basecalc_contrb", "val_outras_sinief", "val_subst_tributaria"});
            return Acrescenta(t == 8 ? "jov_entrada_sinief" : "jov_saida_sinief", std::move(f));
        }
        case 10:
        case 11: {
            const int origem = c.Codigo("cod_detalhe_linha");
            const int tipoLinha = c.Codigo("cod_tipo_detalhe_linha");
            // Origin 9 or line type 99 gives no row.
            if (origem == 9 || tipoLinha == 99) return;
            Define(f, "cod_entrada_saida", c.Como("cod_entrada_saida"));
            Define(f, "cod_detalhe_linha", std::to_string(origem));
            Define(f, "cod_tipo_detalhe_linha", std::to_string(tipoLinha));
            Valores(c, f,
                    {"val_contabil", "val_base_calculo", "val_isentas_ntribut", "val_outras"});
            return Acrescenta("jov_entrada_saida", std::move(f));
        }
        case 12:
            // The stock's total line is kept: Quadro 12 shows it.
            Define(f, "cod_tipo_estoque", std::to_string(c.Codigo("cod_tipo_estoque")));
            Define(f, "sts_natureza", c.Como("sts_natureza"));
            Valores(
                c, f,
                {"val_tributada_estoq", "val_isenta_estoque", "val_outras_estoque", "val_total"});
            return Acrescenta("jov_estoque", std::move(f));
        case 13:
            Define(f, "cod_entrada_saida", c.Como("cod_entrada_saida"));
            Valores(
                c, f,
                {"val_compra_ativo", "val_aquisicao_mat", "val_transf_ativo", "val_transf_material",
                 "val_remessa_simbl", "val_outras_operacoes", "val_total"});
            return Acrescenta("jov_val_dedutiveis", std::move(f));
        case 14:
            Valores(c, f,
                    {"val_saida_tributada", "val_outros_debitos", "val_estorno_credito",
                     "val_entrada_tributada", "val_outros_creditos", "val_estorno_debito",
                     "val_saldo_cred_anter"});
            return Acrescenta("jov_apuracao", std::move(f));
        case 15:
            // Record 15 adds its amounts to the row of record 14.
            return Valores(
                c, Completa("jov_apuracao"),
                {"val_deducoes", "val_imposto_recolher", "val_total_deb", "val_total_cred",
                 "val_saldo_dev", "val_saldo_cred_seguinte", "val_difer_aliquota"});
        case 16:
            // The tax paid through the current account is not the file's to give.
            Valores(c, f,
                    {"val_subst_antecip", "val_subst_retencao", "val_import_industr",
                     "val_import_imobiliz", "val_diferimento"});
            return Acrescenta("jov_icms", std::move(f));
        case 17:
            Define(f, "qtd_empreg_contrb", c.Quantidade("qtd_empreg_contrb"));
            Define(f, "qtd_energia_consum", c.Quantidade("qtd_energia_consum"));
            // This value is always stored as zero on import.
            Define(f, "val_confins_recolhid", "0");
            Valores(c, f,
                    {"val_compra_ativo_7", "val_compra_ativo_12", "val_compra_ativo_17",
                     "val_compra_uso_7", "val_compra_uso_12"});
            return Acrescenta("jov_informacoes_comp", std::move(f));
        case 18: {
            // This amount belongs to the complementary information row, not to the row this line
            // opens.
            const std::string uso17 = c.Valor("val_compra_uso_17");
            Valores(c, f,
                    {"val_saldo_exp_ant", "val_cred_exp_direta", "val_cred_exp_indireta",
                     "val_cred_pgto_icms", "val_transferencia", "val_cred_terceiros"});
            // This runs before this line's own Acrescenta; Completa opens the row when no record
            // 17 came first.
            Define(Completa("jov_informacoes_comp"), "val_compra_uso_17", uso17);
            return Acrescenta("jov_credito_fiscal_diversos", std::move(f));
        }
        case 19:
            return Valores(
                c, Completa("jov_credito_fiscal_diversos"),
                {"val_cred_importacao", "val_cred_denuncia_exp", "val_cred_autuacao_fiscal",
                 "val_saldo_ant_div", "val_cred_diferimento_div", "val_cred_isencao_div",
                 "val_cred_reducao_base_div"});
        case 20:
            return Valores(c, Completa("jov_credito_fiscal_diversos"),
                           {"val_cred_outros_motivos_div", "val_cred_pagto_icms_div",
                            "val_cred_importacao_div", "val_cred_denuncia_esp_div",
                            "val_cred_autuacao_fiscal_div", "val_cred_transferido_div"});
        case 21:
            // The person's record is done with at the first record 22.
            if (d_.responsavel22) return;
            for (const char* nome :
                 {"cod_tipo_logradouro", "num_crc_contab_jov", "sig_uf_crc_contador",
                  "des_logradouro_resp", "sig_unid_federacao"})
                Define(f, nome, c.Aparado(nome));
            d_.responsavel21 = std::move(f);
            return;
        case 22:
            // After the first 22 is kept, later 21 and 22 lines change nothing. Before it, each 21
            // replaces the one kept earlier.
            if (d_.responsavel22) return;
            for (const char* nome : {"des_bairro_resp", "des_num_lograd_resp", "num_cep_resp",
                                     "num_ddd_resp", "num_telefone_resp", "num_ramal_resp"})
                Define(f, nome, c.Aparado(nome));
            // The municipality comes through Municipio, so unreadable columns give "0".
            Define(f, "cod_municipio", c.Municipio("cod_municipio"));
            d_.responsavel22 = std::move(f);
            return;
        case 30:
        case 31: {
            const std::string municipio = c.Municipio("cod_municipio");
            // The code is compared after its leading zeros are dropped, so "099994" is a total
            // line too.
            if (municipio == kMunicipioTotal) return;
            // The declaration's inscription is repeated on every row of this table.
            Define(f, "num_inscricao_estad", ToCp1252(d_.inscricao));
            Define(f, "cod_entrada_saida", c.Como("cod_entrada_saida"));
            Define(f, "cod_municipio", municipio);
            Valores(c, f, {"val_basecalc_anexo", "val_isenta_anexo", "val_outras_anexo"});
            return Acrescenta("jov_anexo", std::move(f));
        }
        default:
            break;
    }

    // Detail lines 40 to 92: the items of the "Outras" lines, amounts not given left empty.
    const FaixaDetalhe& faixa =
        *std::find_if(std::begin(kFaixas), std::end(kFaixas),
                      [&](const FaixaDetalhe& x) { return t >= x.primeiro && t <= x.ultimo; });
    // Every detail line is a record of its own, also a second one of the same item: the
    // readers of the detail take the item as the sum of its records.
    const std::string item = std::to_string(t - faixa.primeiro + 1);
    Define(f, "cod_entrada_saida", faixa.lado);
    Define(f, "cod_detalhe_linha", faixa.origem);
    Define(f, "cod_tipo_detalhe_linha", item);
    for (const char* nome : {"val_base_calculo", "val_isentas_ntribut", "val_outras"})
        Define(f, nome, c.Valor(nome, true));
    Acrescenta("jov_detalhe_val_dedutiveis", std::move(f));
}

DeclaracaoLida CarregaDeclaracao::Conclui() {
    // Moves the result out, so Conclui is meant to be called once, after the last line.
    return std::move(d_);
}

}  // namespace jov::importacao
