// The checks of record 01: delivery password, flags, consolidation, company name,
// municipality, economic activity and balance date.

#include <QDate>

#include "Analisador.h"
#include "Colunas.h"
#include "Referencias.h"
#include "SenhaDeclaracao.h"
#include "core/Validadores.h"
#include "core/platform/Clock.h"

namespace jov::analisador {
namespace {

// A blank column or any other letter fails; both cases of S and N pass.
bool SimOuNao(std::string_view coluna) {
    const std::string_view c = Aparado(coluna);
    return c == "S" || c == "s" || c == "N" || c == "n";
}
bool Sim(std::string_view coluna) {
    const std::string_view c = Aparado(coluna);
    return c == "S" || c == "s";
}

}  // namespace

// Runs every check without stopping at the first failure, so one line can log several messages,
// and returns false if any failed. It also stores in estado the flags later records read:
// statusConsolidada is read by AnalisaTipo14.
bool Analisador::AnalisaTipo01(std::string_view linha, int64_t numero) {
    bool resultado = true;
    auto falha = [&](const char* texto) {
        Registra(numero, QStringLiteral("   Registro Tipo 01 - ") + QString::fromUtf8(texto));
        resultado = false;
    };

    // The CPF comes from estado, so it must be set before this record is analysed; an empty
    // password also covers one that SenhaDeclaracao rejected.
    if (SenhaDeclaracao(Colunas(linha, 9, 17), estado.cpfResponsavel).senha.empty())
        falha(
            "Não existe senha cadastrada para a Inscrição/CPF. Para cadastrá-la escolha a opção "
            "Cadastro de Senhas no menu Ferramentas.");

    const std::string_view consolidada = Colunas(linha, 94, 94);
    // Stored even when invalid; AnalisaTipo14 then treats anything but S or s as not consolidated.
    estado.statusConsolidada = std::string(consolidada);
    if (!SimOuNao(consolidada)) falha("para o status de Consolidação o valor deve ser ou S, ou N.");
    // Example: year "1999" with month "12" logs only the year message.
    if (Sim(consolidada)) {
        if (Colunas(linha, 7, 8) != "12")
            falha("para a Consolidação o mês de referência deve ser 12.");
        const std::string_view ano = Colunas(linha, 3, 6);
        if (ano != "1997" && ano != "1998")
            falha("a Consolidação só é permitida para os anos de 1997 e 1998.");
    }
    if (!SimOuNao(Colunas(linha, 18, 18)))
        falha("para o status de Retificação o valor deve ser ou S, ou N.");
    EstadoDeclaracao& declaracao = estado.declaracao;
    declaracao.statusBaixa = std::string(Colunas(linha, 19, 19));
    if (!SimOuNao(declaracao.statusBaixa))
        falha("para o status de Motivo de Baixa o valor deve ser ou S, ou N.");
    const std::string_view csjov = Colunas(linha, 20, 20);
    // On an invalid flag statusCSJOV keeps whatever value it held before.
    if (!SimOuNao(csjov))
        falha("para o status de Inscrição Única ou Regime Especial o valor deve ser ou S, ou N.");
    else
        estado.statusCSJOV = std::string(csjov);
    declaracao.statusMudancaCondicao = std::string(Colunas(linha, 21, 21));
    if (!SimOuNao(declaracao.statusMudancaCondicao))
        falha("para o status de Mudança de Condição o valor deve ser ou S, ou N.");
    // Each flag was checked alone above; only both set to S is refused here.
    if (Sim(declaracao.statusBaixa) && Sim(declaracao.statusMudancaCondicao))
        falha(
            "a JOV não pode ter como motivo de preenchimento Baixa e Mudança de Condição "
            "simultaneamente.");

    if (Aparado(Colunas(linha, 30, 79)).empty()) falha("a Razão Social deve ser informada.");
    if (!referencias_.MunicipioValido(Colunas(linha, 80, 84))) falha("Município inválido.");

    const std::string_view atividade = Colunas(linha, 85, 91);
    if (Aparado(atividade).empty()) {
        falha("o Código da Atividade deve ser informado.");
    } else if (const std::string* marca = referencias_.Atividade(atividade)) {
        estado.statusAtivTransporte = *marca;
    } else {
        // A code that is no number names no activity either.
        falha("Atividade Economica não existe na tabela de Atividades Economicas.");
    }

    const std::string_view balanco = Colunas(linha, 22, 29);
    if (Aparado(balanco).empty()) {
        falha("a Data de Balanço deve ser informada.");
    } else {
        // Columns ddMMyyyy are rearranged for ValidaData and QDate; "31121998" becomes
        // "31/12/1998".
        const std::string data = std::string(Colunas(linha, 22, 23)) + "/" +
                                 std::string(Colunas(linha, 24, 25)) + "/" +
                                 std::string(Colunas(linha, 26, 29));
        const bool valida = BasGeral::ValidaData(std::string_view(data));
        if (!valida) falha("Data de Balanço inválida.");
        long long ano = 0;
        // Checked apart from validity, so "99/99/1995" logs both the invalid-date and the
        // before-1996 messages.
        if (NumeroInteiro(Colunas(linha, 26, 29), ano) && ano < 1996)
            falha("o ano da Data de Balanço não pode ser inferior a 1996.");
        // A refused date is not compared with today.
        if (valida && QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy")) >
                          Clock::Today())
            falha("a Data de Balanço não pode ser superior à data atual.");
    }
    return resultado;
}

}  // namespace jov::analisador
