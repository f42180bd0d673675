// The blocks of the supplementary schedule (CS-JOV): record 30 (entries) and record 31 (exits)
// by municipality, closed by the total line "99994".

#include <set>

#include "Analisador.h"
#include "CamposValor.h"
#include "Colunas.h"
#include "LinhasAnalise.h"
#include "Referencias.h"

namespace jov::analisador {
namespace {

// Base de Cálculo, Isentas, Outras.
constexpr std::array<size_t, 3> kColunas = {24, 36, 48};

// A municipality code as the duplicate test compares it: the number it reads as, or the
// trimmed text when it is none.
std::string ChaveMunicipio(std::string_view codigo) {
    const std::string_view t = Aparado(codigo);
    long long n = 0;
    return NumeroInteiro(t, n) ? std::to_string(n) : "?" + std::string(t);
}

}  // namespace

void Analisador::AnalisaBlocoCSJOV(std::string_view tipoDoBloco) {
    const std::string tipo(tipoDoBloco);
    const bool entradas = tipo == "30";
    auto entrada = [&](int64_t numero, const char* texto) {
        Registra(numero, QStringLiteral("   Registro Tipo %1 - ").arg(QString::fromLatin1(tipo)) +
                             QString::fromUtf8(texto));
    };
    std::string status = std::string(Aparado(estado.statusCSJOV));
    if (status == "s") status = "S";
    if (status != "S") entrada(linhas_.Numero(), "Não deveria ter informação para a CS-JOV.");

    EstadoDeclaracao& d = estado.declaracao;
    std::set<std::string> municipios;
    std::array<Amount, 3> somas{};
    std::string total;  // the last total line; empty when none was read
    int64_t linhasMunicipio = 0;
    int64_t posicaoTotal = 0;
    for (;;) {
        const std::string linha = linhas_.Atual();
        const int64_t numero = linhas_.Numero();
        estado.numeroLinha = numero;
        if (!AnalisaValores(tipo, linha, numero, log_)) estado.resultado = false;
        const std::string_view operacao = Colunas(linha, 18, 18);
        const bool operacaoValida =
            entradas ? operacao == "E" : (operacao == "S" || operacao == "s");
        if (!operacaoValida) entrada(numero, "Tipo de Operação inválido.");
        const std::string_view codigo = Colunas(linha, 19, 23);
        if (codigo == "99994") {
            total = linha;
            posicaoTotal = linhasMunicipio + 1;
        } else {
            if (!referencias_.MunicipioValido(codigo)) entrada(numero, "Município inválido.");
            const bool novo = municipios.insert(ChaveMunicipio(codigo)).second;
            if (!novo) entrada(numero, "Município está duplicado.");
            // Record 30 counts a repeated municipality again; record 31 counts it once.
            if (entradas || novo) {
                (entradas ? d.existe30 : d.existe31) = true;
                for (size_t i = 0; i < kColunas.size(); ++i)
                    somas[i] += ValorOuZero(linha, kColunas[i]);
            }
            ++linhasMunicipio;
        }
        if (!linhas_.ContinuaBloco(tipo)) break;
    }

    const int64_t numero = linhas_.Numero();
    estado.numeroLinha = numero;
    bool totalEmBranco = true;
    for (size_t coluna : kColunas)
        if (LeCampo(total, coluna).Informado()) totalEmBranco = false;
    if (posicaoTotal > 1 && totalEmBranco) {
        entrada(numero, "A linha de total não foi informada.");
        return;
    }
    if (posicaoTotal != linhasMunicipio + 1)
        entrada(numero, "A linha de total não está na posição correta.");
    const std::array<const char*, 3> mensagens = {
        "A totalização do Valor da Base de Cálculo não corresponde ao total do Valor da Base de "
        "Cálculo informado.",
        "A totalização do Valor das Isentas não corresponde ao total do Valor das Isentas "
        "informado.",
        "A totalização do Valor de Outras não corresponde ao total do Valor de Outras "
        "informado."};
    for (size_t i = 0; i < kColunas.size(); ++i) {
        // A total that is no number counts 0 (its value check has reported it).
        if (ValorOuZero(total, kColunas[i]) != somas[i]) entrada(numero, mensagens[i]);
    }
}

}  // namespace jov::analisador
