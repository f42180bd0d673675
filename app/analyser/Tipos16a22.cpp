// Records 16 to 22, one line each: the value fields of 16 to 20 as one table, the credit sums of
// 18 to 20, the accountant of record 21 and the address of record 22.

#include <vector>

#include "Analisador.h"
#include "CamposValor.h"
#include "Colunas.h"
#include "Referencias.h"
#include "core/LeComoNumero.h"
#include "core/TextoNumerico.h"

namespace jov::analisador {
namespace {

// A field of records 16 to 20: blank, or digits only once trimmed; some must also be zero.
struct CampoRegistro {
    // First column of the field, counted as Colunas counts them; the field ends at coluna +
    // largura − 1.
    size_t coluna;
    size_t largura;
    const char* nome;          // between "   Registro Tipo tt - " and " inválido."
    bool deveSerZero = false;  // digits other than zero give "<nome> não deve ser informado."
};

// The fields of one record type; a line whose type is in no entry gets no field checks.
struct Registro16a20 {
    std::string_view tipo;
    std::vector<CampoRegistro> campos;
};

// Built once on first call; the order of fields is the order of messages on a line.
const std::vector<Registro16a20>& Registros() {
    static const std::vector<Registro16a20> registros = {
        {"16",
         {{18, 12, "Valor ICMS Substituição Tributária por Antecipação"},
          {30, 12, "Valor ICMS Substituição Tributária por Retenção"},
          {42, 12, "Valor ICMS Importação para Industrialização/Comercialização"},
          {54, 12, "Valor ICMS Importação para Imobilizado/Uso ou Consumo"},
          {66, 12, "Valor Diferimento Recolhido"},
          {78, 12, "Valor Imposto Recolhido - Conta Corrente", true}}},
        {"17",
         {{18, 6, "Número de Empregados no último dia do mês"},
          {24, 7, "KWH Consumidos no Período"},
          {31, 11, "Valor Recolhido COFINS", true},
          {42, 12, "Valor ICMS Creditado para o Ativo Procedente do Sul/Sudeste Alíquota 7"},
          {54, 12,
           "Valor ICMS Creditado para o Ativo Procedente do Norte/Nordeste/Centro-Oeste Alíquota "
           "12"},
          {66, 12, "Valor ICMS Creditado para o Ativo Procedente do Estado e Exterior Alíquota 17"},
          {78, 12,
           "Valor ICMS Creditado para o Uso ou Consumo Procedente do Sul/Sudeste Alíquota 7"},
          {90, 12,
           "Valor ICMS Creditado para o Uso ou Consumo Procedente do Norte/Nordeste/Centro-Oeste "
           "Alíquota 12"}}},
        {"18",
         {{18, 12,
           "ICMS Creditado para o Uso ou Consumo Procedente do Estado e Exterior Alíquota 17"},
          {30, 12, "Valor Saldo Anterior do Credito Fiscal na Exportação"},
          {42, 12, "Valor Crédito Fiscal na Exportação Direta Gerado no Mês"},
          {54, 12, "Valor Crédito Fiscal na Exportação Indireta Gerado no Mês"},
          {66, 12, "Valor para Pagamento do ICMS Normal dos Créditos Utilizados no Mês"},
          {78, 12,
           "Valor Transferência para Outros Estabelecimentos dos Créditos Utilizados no Mês"},
          {90, 12, "Valor Transferido para Terceiros de Créditos Utilizados no Mês"}}},
        {"19",
         {{18, 12,
           "Valor Credito Fiscal Acumulado na Exportação Utilizado no Mês na Importação de "
           "Mercadorias do Exterior"},
          {30, 12,
           "Valor Credito Fiscal Acumulado na Exportação Utilizado no Mês Decorrente da Denúncia "
           "Espontânea"},
          {42, 12, "Valor Credito Fiscal na Exportação Decorrente de Autuação Fiscal"},
          {54, 12, "Valor Saldo Anterior do Crédito Fiscal Acumulado"},
          {66, 12, "Valor Crédito Gerado no Mês Decorrente do Diferimento"},
          {78, 12, "Valor Crédito Gerado no Mês Decorrente da Isenção"},
          {90, 12, "Valor Crédito Gerado no Mês Decorrente da Redução Base de Cálculo"}}},
        {"20",
         {{18, 12, "Valor Crédito Gerado no Mês de Outros Motivos"},
          {30, 12, "Valor Crédito Utilizado no Mês para Pagamento do ICMS Normal"},
          {42, 12, "Valor Crédito Utilizado na Importação de Mercadorias do Exterior"},
          {54, 12, "Valor Crédito Utilizado no Mês Decorrente de Denúncia Espontânea"},
          {66, 12, "Valor Crédito Utilizado no Mês Decorrente de Autuação Fiscal"},
          {78, 12, "Valor Crédito Utilizado no Mês Transferido"}}},
    };
    return registros;
}

// Which fields of records 18 to 20 go to which credit sum.
struct SomaCredito {
    // Pointer to the EstadoDeclaracao member that collects this sum; the same member can be fed
    // from several record types.
    Amount EstadoDeclaracao::*soma;
    std::string_view tipo;
    std::vector<size_t> colunas;
};

// Exportation credits used come from records 18 and 19, diverse credits available from 19 and 20.
const std::vector<SomaCredito>& SomasCredito() {
    using D = EstadoDeclaracao;
    static const std::vector<SomaCredito> somas = {
        {&D::creditosUtilizadosExportacao, "18", {66, 78, 90}},
        {&D::creditosDisponiveisExportacao, "18", {30, 42, 54}},
        {&D::creditosUtilizadosExportacao, "19", {18, 30, 42}},
        {&D::creditosDisponiveisDiversos, "19", {54, 66, 78, 90}},
        {&D::creditosUtilizadosDiversos, "20", {30, 42, 54, 66, 78}},
        {&D::creditosDisponiveisDiversos, "20", {18}},
    };
    return somas;
}

// Empty text also counts as all zeros, but callers never pass blank fields.
bool SoZeros(std::string_view digitos) {
    return digitos.find_first_not_of('0') == std::string_view::npos;
}

QString Mensagem(std::string_view tipo, const std::string& texto) {
    return QStringLiteral("   Registro Tipo %1 - ").arg(QLatin1StringView(tipo)) +
           QString::fromUtf8(texto);
}

}  // namespace

// Checks the fields of one line of records 16 to 20, then adds its credit columns to the
// declaration sums. Returns false if any field was refused.
bool Analisador::AnalisaTipo16a20(std::string_view linha, int64_t numero) {
    const std::string_view tipo = Colunas(linha, 1, 2);
    bool resultado = true;
    for (const Registro16a20& registro : Registros()) {
        if (registro.tipo != tipo) continue;
        for (const CampoRegistro& campo : registro.campos) {
            // Example: coluna 18 and largura 12 read columns 18 to 29.
            const std::string_view texto =
                Aparado(Colunas(linha, campo.coluna, campo.coluna + campo.largura - 1));
            // A blank field is accepted and never checked.
            if (texto.empty()) continue;
            const std::string nome = campo.nome;
            if (!BasGeral::ChecaNumerico(texto)) {
                Registra(numero, Mensagem(tipo, nome + " inválido."));
                resultado = false;
            } else if (campo.deveSerZero && !SoZeros(texto)) {
                Registra(numero, Mensagem(tipo, nome + " não deve ser informado."));
                resultado = false;
            }
        }
    }
    // Sums run whether or not the field checks passed, for each entry whose type matches.
    for (const SomaCredito& soma : SomasCredito())
        if (soma.tipo == tipo)
            for (size_t coluna : soma.colunas)
                estado.declaracao.*soma.soma += DigitosIniciais(linha, coluna);
    return resultado;
}

// Checks the accountant's line of record 21 and stores the address UF that AnalisaTipo22 needs, so
// 21 must be analysed before 22.
bool Analisador::AnalisaTipo21(std::string_view linha, int64_t numero) {
    bool resultado = true;
    auto falha = [&](const char* texto) {
        Registra(numero, Mensagem("21", texto));
        resultado = false;
    };
    const std::string_view logradouro = Aparado(Colunas(linha, 62, 64));
    // The street type must be one of the reference set; a blank one fails too.
    if (logradouro.empty() || !referencias_.tiposLogradouro.contains(std::string(logradouro)))
        falha("Logradouro inválido.");

    const std::string_view crc = Aparado(Colunas(linha, 18, 24));
    // A blank CRC is accepted.
    if (!crc.empty()) {
        if (!BasGeral::LeComoNumero(QString::fromLatin1(crc))) {
            falha("CRC do Contabilista inválido.");
        } else if (crc.find_first_of("123456789") != std::string_view::npos) {
            // Only a CRC other than zero needs its UF.
            if (!referencias_.UFGenerica(Colunas(linha, 25, 26)))
                falha("Unidade da Federação do CRC do Contabilista inválida.");
        }
    }

    const std::string_view ufEndereco = Colunas(linha, 95, 96);
    // The UF is checked as it stands, and then stored only when not blank.
    if (!referencias_.UFGenerica(ufEndereco)) falha("Unidade da Federação do endereço inválida.");
    if (!Aparado(ufEndereco).empty()) estado.ufEnderecoResponsavel = std::string(ufEndereco);

    const std::string_view nome = Aparado(Colunas(linha, 27, 61));
    // Example: "MARIA" fails for lacking a second name, while "MARIA SILVA" passes.
    if (nome.empty())
        falha("nome do responsável deve ser informado.");
    else if (nome.find(' ') == std::string_view::npos)
        falha("nome do responsável deve ter ao menos dois nomes.");
    return resultado;
}

// Checks the responsible person's address line: the municipality against the UF from record 21,
// and the CEP.
bool Analisador::AnalisaTipo22(std::string_view linha, int64_t numero) {
    bool resultado = true;
    auto falha = [&](const char* texto) {
        Registra(numero, Mensagem("22", texto));
        resultado = false;
    };
    const std::string_view codigo = Colunas(linha, 67, 71);
    bool municipioValido = false;
    // "00000" means the municipality is given by name in columns 72 to 101, which must then not be
    // blank.
    if (codigo == "00000") {
        municipioValido = !Aparado(Colunas(linha, 72, 101)).empty();
    } else {
        long long numeroCodigo = 0;
        // A code that is no number names no municipality.
        municipioValido =
            NumeroInteiro(Aparado(codigo), numeroCodigo) &&
            referencias_.MunicipioDaUF(numeroCodigo, Aparado(estado.ufEnderecoResponsavel));
    }
    if (!municipioValido) falha("Município do endereço do responsável inválido.");

    const std::string_view cep = Colunas(linha, 59, 66);
    const std::string_view cepAparado = Aparado(cep);
    // Checks go from blank, to length and known invalid values, to numeric, to punctuation, and
    // each line logs at most one CEP message.
    if (cepAparado.empty()) {
        falha("O Número de CEP não foi informado.");
    } else if (cepAparado.size() != 8 || cep == "00000000" || cep == referencias_.cepGenerico) {
        falha("Número de CEP inválido.");
    } else if (!BasGeral::LeComoNumero(QString::fromLatin1(cep))) {
        falha("Número de CEP inválido. Deve ser composto apenas por números.");
    } else if (cep.find_first_of(".,") != std::string_view::npos) {
        falha("O CEP está inválido. Não deve conter . (ponto) ou , (vírgula) só números.");
    }
    return resultado;
}

}  // namespace jov::analisador
