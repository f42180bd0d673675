#include "ArquivoControle.h"

#include <limits>

namespace BasSelfCheck {
namespace {

constexpr std::string_view kFimLinha = "\r\n";

// The number that the leading digits of a text give; 0 when it has none. A damaged checksum
// line may hold more digits than any number: it stops at the largest, which no file sums to.
int64_t NumeroInicial(std::string_view texto) {
    constexpr int64_t kMaximo = std::numeric_limits<int64_t>::max();
    int64_t n = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') break;
        // Overflow is tested before multiplying: n * 10 + d exceeds the maximum exactly when n >
        // (max - d) / 10 in integer division.
        if (n > (kMaximo - (c - '0')) / 10) return kMaximo;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string_view SemBrancos(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

std::string DoisDigitos(uint8_t n) {
    // Only the last two decimal digits are kept: 7 gives "07", 123 gives "23".
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

const std::vector<std::string_view>& ArquivosSistema() {
    static const std::vector<std::string_view> arquivos = {
        "Tabelas_genericas\\atividade_economica.vlm",
        "Tabelas_genericas\\jov.vlm",
        "Tabelas_genericas\\jov_cpf_senha.vlm",
        "Tabelas_genericas\\jov_inscricao_senha.vlm",
        "Tabelas_genericas\\municipio.txt",
        "Tabelas_genericas\\responsavel_declaracao.vlm",
        "Tabelas_genericas\\tipo_logradouro.vlm",
        "Tabelas_genericas\\unidade_federacao.vlm",
        "Doc\\Portaria.txt",
        "Doc\\Instrucao.txt",
        "Icones\\Zanti.ico",
        "Icones\\Brasao.bmp",
        "Icones\\Cancela.ico",
        "Icones\\Confirma.ico",
        "Icones\\Erro.ico",
        "Icones\\Exclui.ico",
        "Icones\\Novo.ico",
        "Icones\\Ok.ico",
        "Icones\\Sair.ico",
        "Icones\\Selecao.ico",
    };
    return arquivos;
}

const std::vector<std::string_view>& TabelasDaInscricao() {
    static const std::vector<std::string_view> tabelas = {
        "jov_anexo",
        "jov_apuracao",
        "jov_credito_fiscal_diversos",
        "jov_entrada_dig",
        "jov_entrada_saida",
        "jov_entrada_sinief",
        "jov_estoque",
        "jov_icms",
        "jov_informacoes_comp",
        "jov_saida_dig",
        "jov_saida_sinief",
        "jov_val_dedutiveis",
        "jov_detalhe_val_dedutiveis",
        "jov_detalhe_val_dedutiveis_dig",
    };
    return tabelas;
}

std::string LinhaEntrada(const Entrada& e) {
    // Example: {'U', 5, 12, " 123\\jov_icms.vlm "} gives "U0512123\\jov_icms.vlm".
    return std::string(1, e.tipo) + DoisDigitos(e.contaSort) + DoisDigitos(e.contaCompact) +
           std::string(SemBrancos(e.caminho));
}

std::vector<std::string_view> Linhas(std::string_view texto) {
    std::vector<std::string_view> linhas;
    while (!texto.empty()) {
        const size_t lf = texto.find('\n');
        std::string_view linha = texto.substr(0, lf);
        // Only a CR at the very end is dropped, so "a\r\nb\n" gives "a" and "b". The final LF
        // opens no empty line, because the loop stops on the empty rest.
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        linhas.push_back(linha);
        if (lf == std::string_view::npos) break;
        texto.remove_prefix(lf + 1);
    }
    return linhas;
}

std::string_view Item(std::string_view linha) {
    while (!linha.empty() && (linha.front() == ' ' || linha.front() == '\t'))
        linha.remove_prefix(1);
    // Everything after the first comma is dropped, so a path holding a comma is cut there.
    linha = linha.substr(0, linha.find(','));
    while (!linha.empty() && (linha.back() == ' ' || linha.back() == '\t')) linha.remove_suffix(1);
    return linha;
}

int64_t SomaVerificacao(std::string_view texto) {
    const auto linhas = Linhas(texto);
    int64_t soma = 0;
    for (size_t i = 2; i < linhas.size(); ++i)
        for (const char c : linhas[i]) soma += static_cast<unsigned char>(c);
    return soma;
}

Conteudo Le(std::string_view texto) {
    Conteudo c;
    const auto linhas = Linhas(texto);
    if (!linhas.empty()) c.estado = std::string(Item(linhas[0]));
    if (linhas.size() >= 2) c.soma = NumeroInicial(Item(linhas[1]));
    for (size_t i = 2; i < linhas.size(); ++i) {
        const std::string_view item = Item(linhas[i]);
        if (item.empty()) continue;
        Entrada e;
        e.tipo = item[0];
        e.contaSort =
            static_cast<uint8_t>(NumeroInicial(item.substr(std::min<size_t>(1, item.size()), 2)));
        e.contaCompact =
            static_cast<uint8_t>(NumeroInicial(item.substr(std::min<size_t>(3, item.size()), 2)));
        e.caminho = std::string(item.substr(std::min<size_t>(5, item.size())));
        c.entradas.push_back(std::move(e));
    }
    return c;
}

std::string Texto(std::string_view estado, const Controle& entradas, std::optional<int64_t> soma) {
    std::string corpo;
    int64_t calculada = 0;
    for (const Entrada& e : entradas) {
        const std::string linha = LinhaEntrada(e);
        for (const char c : linha) calculada += static_cast<unsigned char>(c);
        corpo += linha;
        corpo += kFimLinha;
    }
    return std::string(estado) + std::string(kFimLinha) + std::to_string(soma.value_or(calculada)) +
           std::string(kFimLinha) + corpo;
}

}  // namespace BasSelfCheck
