// The header record 00 and the common prefix of every other line.

#include "Analisador.h"
#include "Colunas.h"
#include "LinhasAnalise.h"
#include "core/Validadores.h"
#include "core/platform/Clock.h"

namespace jov::analisador {

bool Analisador::AnalisaTipo00() {
    std::string linha;
    if (linhas_.Proxima()) linha = linhas_.Atual();
    const int64_t numero = 1;
    estado.numeroLinha = numero;
    auto recusa = [&](const char* texto) {
        Registra(numero, QStringLiteral("   Registro Tipo 00 - ") + QString::fromUtf8(texto));
        return false;
    };
    if (Colunas(linha, 1, 2) != "00") return recusa("Erro no Registro Mestre.");
    if (Aparado(Colunas(linha, 3, 7)) != "JOV") return recusa("o documento não é uma JOV.");
    if (Colunas(linha, 8, 8) != "O") return recusa("tipo do meio magnético inválido.");
    const std::string_view cpf = Colunas(linha, 9, 19);
    if (Aparado(cpf).empty()) return recusa("número do CPF do responsável não foi informado.");
    if (!BasGeral::ValidaCPF(std::optional<std::string_view>(cpf)))
        return recusa("número do CPF do responsável inválido.");
    estado.cpfResponsavel = std::string(cpf);
    if (Colunas(linha, 55, 58) != "2010") return recusa("ano do layout inválido.");
    const std::string_view nome = Aparado(Colunas(linha, 20, 54));
    if (nome.empty()) return recusa("nome do responsável deve ser informado.");
    if (nome.find(' ') == std::string_view::npos)
        return recusa("nome do responsável deve ter ao menos dois nomes.");
    return true;
}

bool Analisador::VerificaPeriodoInscricao(std::string_view linha, int64_t numero) {
    const std::string_view tipo = Colunas(linha, 1, 2);
    if (tipo == "99") return true;
    bool resultado = true;
    auto falha = [&](const char* sufixo) {
        Registra(numero, QStringLiteral("   Registro Tipo ") + QLatin1StringView(tipo) +
                             QString::fromUtf8(sufixo));
        resultado = false;
    };
    const QDate hoje = Clock::Today();
    long long mes = 0;
    const std::string_view colunasMes = Colunas(linha, 7, 8);
    if (!NumeroInteiro(Aparado(colunasMes), mes) || mes < 1 || mes > 12) {
        // A month that is no number is as wrong as month 13: year and period are not checked.
        falha(" - mês de referência inválido.");
    } else {
        std::string periodo = std::string(colunasMes) + "/";
        const std::string_view colunasAno = Colunas(linha, 3, 6);
        long long ano = 0;
        bool anoNumero = false;
        if (Aparado(colunasAno).empty()) {
            falha(" - Ano de referência inválido.");
        } else {
            anoNumero = NumeroInteiro(Aparado(colunasAno), ano);
            if (!anoNumero || ano < 1997 || ano > hoje.year())
                falha(" - Ano de referência inválido.");
            periodo += colunasAno;
        }
        const std::string_view aparado = Aparado(periodo);
        if (aparado.size() != 7) {
            falha(" - Período de referência inválido.");
        } else if (anoNumero && (ano > hoje.year() || (ano == hoje.year() && mes > hoje.month()))) {
            falha(" - Período de referência informado não pode ser superior ao período atual.");
        } else if (aparado != Aparado(estado.declaracao.referenciaJOV)) {
            falha(
                " - Período incorreto. Todas as informações para a JOV deve ser do mesmo "
                "período.");
        }
    }
    if (Aparado(Colunas(linha, 9, 17)) != Aparado(estado.declaracao.inscricaoJOV))
        falha(
            " - Número de Inscrição Estadual incorreto. Todas as informações para a JOV deve ter "
            "o mesmo Número de Inscrição Estadual.");
    return resultado;
}

}  // namespace jov::analisador
