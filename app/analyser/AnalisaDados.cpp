/*
 * Checks a declaration file line by line and writes each fault to the analysis log. AnalisaDados
 * opens the reader, the reference tables and the log, then hands them to Analisa. Analisa looks at
 * the first line only to tell an empty file, puts it back, checks the header and runs the line
 * loop. The loop sends each line to a handler by its two-digit type; a record 01 closes the open
 * declaration and opens the next. Every entry goes through Registra, which turns the shared
 * estado.resultado false for counted faults, and nothing sets it back to true.
 */
#include "AnalisaDados.h"

#include <exception>

#include "Analisador.h"
#include "BlocosOrigem.h"
#include "BlocosUF.h"
#include "Colunas.h"
#include "LinhasAnalise.h"
#include "LogAnalisador.h"
#include "Referencias.h"
#include "core/platform/MessageService.h"

namespace jov::analisador {
namespace {

// Only two ASCII digits pass; any other length fails, so a short or empty prefix counts as an
// invalid type.
bool DoisDigitos(std::string_view tipo) {
    return tipo.size() == 2 && tipo[0] >= '0' && tipo[0] <= '9' && tipo[1] >= '0' && tipo[1] <= '9';
}

}  // namespace

// The entry is always written; `conta` decides only whether the result turns false.
void Analisador::Registra(int64_t numero, const QString& mensagem, bool conta) {
    log_.Entrada(numero, mensagem);
    if (conta) estado.resultado = false;
}

// When both kinds are present, or both are absent, no entry is written. Either entry is a warning,
// so the result is kept.
void Analisador::AvisaContabilFiscal(const QString& prefixo, int64_t numero, bool contabil,
                                     bool fiscal) {
    if (contabil && !fiscal)
        Registra(numero,
                 prefixo + QStringLiteral("Existe informação de Valor Contábil e não existe "
                                          "informação de Valor Fiscal."),
                 false);
    if (!contabil && fiscal)
        Registra(numero,
                 prefixo + QStringLiteral("Existe informação de Valor Fiscal e não existe "
                                          "informação de Valor Contábil."),
                 false);
}

// The set keeps the trimmed registration, so "123 " and "123" count as duplicates, while the
// declaration keeps the untrimmed text.
void Analisador::AbreDeclaracao(std::string_view linha, int64_t numero) {
    const std::string inscricao(Colunas(linha, 9, 17));
    // Any earlier declaration of the same registration, not only the one that ends here; the
    // entry comes before those of the declaration's end.
    if (!estado.inscricoes.insert(std::string(Aparado(inscricao))).second)
        Registra(numero, QStringLiteral(
                             "   Registro Tipo 01 - Existe mais de uma JOV da mesma empresa neste "
                             "arquivo."));
    // A count of zero means no declaration is open yet, so the first record 01 has nothing to
    // close.
    if (estado.quantidadeJOV > 0) {
        VerificaConsistenciaJOV(numero);
        LimpaVariaveisJOV();
    }
    ++estado.quantidadeJOV;
    estado.declaracao.inscricaoJOV = inscricao;
    // The reference is columns 7–8, a slash, then columns 3–6: with "ab" and "cdef" it reads
    // "ab/cdef".
    estado.declaracao.referenciaJOV =
        std::string(Colunas(linha, 7, 8)) + "/" + std::string(Colunas(linha, 3, 6));
    log_.Banner(inscricao, Colunas(linha, 7, 8), Colunas(linha, 3, 6));
}

void Analisador::LimpaVariaveisJOV() {
    // The CS-JOV and transport statuses, the responsible person's CPF and address UF live on
    // in EstadoAnalise until a later record replaces them.
    estado.declaracao = EstadoDeclaracao{};
}

// A blank count gets one entry. Text that is not an integer, or an integer other than the number
// of records 01 read, gets the other entry.
void Analisador::AnalisaTrailer(std::string_view linha, int64_t numero) {
    const std::string_view quantidade = Aparado(Colunas(linha, 3, 7));
    long long informada = 0;
    if (quantidade.empty())
        Registra(numero, QStringLiteral("   Registro Tipo 99 - A quantidade de JOV's não foi "
                                        "informada."));
    else if (!NumeroInteiro(quantidade, informada) || informada != estado.quantidadeJOV)
        Registra(numero, QStringLiteral("   Registro Tipo 99 - A quantidade de JOV's informadas "
                                        "não corresponde a quantidade informada a linha 99."));
}

void Analisador::AnalisaLinhas() {
    while (linhas_.Proxima()) {
        const std::string linha = linhas_.Atual();
        const int64_t numero = linhas_.Numero();
        estado.numeroLinha = numero;
        // `depoisDoTrailer` latches, so only the first line after a trailer gets this entry. Later
        // lines are still analysed.
        if (estado.trailerLido && !estado.depoisDoTrailer) {
            estado.depoisDoTrailer = true;
            Registra(numero, QStringLiteral(
                                 "   Registro Tipo 99 - A linha 99 deve ser a última do arquivo."));
        }
        const std::string_view tipo = Colunas(linha, 1, 2);
        // An invalid line is neither period-checked nor dispatched.
        if (!DoisDigitos(tipo)) {
            Registra(numero, QStringLiteral("   Tipo de registro inválido."));
            continue;
        }
        // Opening first means the period test below compares the record 01 with its own new
        // declaration.
        if (tipo == "01") AbreDeclaracao(linha, numero);
        if (!VerificaPeriodoInscricao(linha, numero)) estado.resultado = false;
        EstadoDeclaracao& declaracao = estado.declaracao;
        bool aceita = true;
        if (tipo == "01") {
            aceita = AnalisaTipo01(linha, numero);
        } else if (tipo == "08") {
            // Block handlers read further lines of their type themselves.
            AnalisaBlocoUF(RegrasTipo08(), declaracao.tipo08);
        } else if (tipo == "09") {
            AnalisaBlocoUF(RegrasTipo09(), declaracao.tipo09);
        } else if (tipo == "10") {
            AnalisaBlocoOrigem(RegrasTipo10(), declaracao.tipo10);
        } else if (tipo == "11") {
            AnalisaBlocoOrigem(RegrasTipo11(), declaracao.tipo11);
        } else if (tipo == "12") {
            AnalisaTipo12();
        } else if (tipo == "13") {
            AnalisaTipo13();
        } else if (tipo == "14") {
            AnalisaTipo14();
        } else if (tipo == "15") {
            AnalisaTipo15Avulso(linha, numero);
        } else if (tipo >= "16" && tipo <= "20") {
            if (tipo == "17") declaracao.existe17 = true;
            if (tipo == "18") declaracao.existe18 = true;
            aceita = AnalisaTipo16a20(linha, numero);
        } else if (tipo == "21") {
            declaracao.existe21 = true;
            aceita = AnalisaTipo21(linha, numero);
        } else if (tipo == "22") {
            declaracao.existe22 = true;
            aceita = AnalisaTipo22(linha, numero);
        } else if (tipo == "30" || tipo == "31") {
            AnalisaBlocoCSJOV(tipo);
        } else if (tipo >= "40" && tipo <= "92") {
            AcumulaDetalhamento(linha, numero);
        } else if (tipo == "99") {
            // A trailer does not stop the loop. Lines after it are still read and checked.
            estado.trailerLido = true;
            AnalisaTrailer(linha, numero);
        }
        if (!aceita) estado.resultado = false;
    }
    // This runs even when no record 01 was read, with the number of the last line.
    VerificaConsistenciaJOV(linhas_.Numero());
    LimpaVariaveisJOV();
    if (!estado.trailerLido)
        Registra(linhas_.Numero(),
                 QStringLiteral("   Registro Tipo 99 - A linha 99 não foi informada."));
}

namespace {

bool Analisa(entrega::LeitorDeclaracao& leitor, LogAnalisador& log,
             const Referencias& referencias) {
    LinhasAnalise linhas(leitor);
    if (!linhas.Proxima()) {
        MessageService::Erro(
            QStringLiteral("Função que Analisa os Dados = > Erro: arquivo inexistente."));
        return false;
    }
    linhas.Devolve();
    Analisador analisador(linhas, log, referencias);
    // A refused header ends the analysis; no other line is checked.
    if (!analisador.AnalisaTipo00()) return false;
    analisador.AnalisaLinhas();
    return analisador.estado.resultado;
}

}  // namespace

bool AnalisaDados(const QString& caminho, entrega::LeitorDeclaracao::Tipo tipo,
                  const QString& logPath) {
    entrega::LeitorDeclaracao leitor(caminho, tipo);
    const Referencias referencias = Referencias::Carrega();
    // An empty path falls back to LogAnalisador::Caminho().
    LogAnalisador log(logPath.isEmpty() ? LogAnalisador::Caminho() : logPath);
    bool resultado = false;
    try {
        resultado = Analisa(leitor, log, referencias);
    } catch (const FalhaArquivo&) {
        throw;  // the log itself could not be written
    } catch (...) {
        // What the analysis found before the failure is shown with it.
        log.Conclui();
        std::throw_with_nested(AnaliseInterrompida());
    }
    // The log is concluded for a false result as well.
    log.Conclui();
    return resultado;
}

}  // namespace jov::analisador
