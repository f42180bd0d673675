/*
 * Reads fixed-column fields from declaration lines for either layout. Campo takes a field's place
 * from the previous layout's table when `anterior` is set, and from the current layout otherwise.
 * Le and Inscricao then cut those columns with Colunas, and Apara trims the result. VersaoRecusada
 * reads the header's version the same way.
 */
#include "LadoImportacao.h"

#include "core/TextoNumerico.h"

namespace jov::importacao {

std::string Colunas(std::string_view linha, int coluna, int largura) {
    std::string texto(size_t(largura), ' ');
    // Example: coluna 3 and largura 4 on the line "0120" give inicio 2 and parte "20", so the
    // result is "20  ". A start beyond the line's end leaves all blanks.
    const size_t inicio = size_t(coluna - 1);
    if (inicio < linha.size()) {
        const std::string_view parte = linha.substr(inicio, size_t(largura));
        texto.replace(0, parte.size(), parte);
    }
    return texto;
}

std::string Apara(std::string_view texto) {
    const size_t i = texto.find_first_not_of(' ');
    if (i == std::string_view::npos) return {};
    // i found a non-blank, so find_last_not_of finds one too and the length is at least 1.
    return std::string(texto.substr(i, texto.find_last_not_of(' ') - i + 1));
}

entrega::CampoLeiaute LadoImportacao::Campo(std::string_view tipo, std::string_view nome) const {
    return anterior ? entrega::CampoAnterior(tipo, nome) : entrega::Leiaute(tipo).Campo(nome);
}

std::string LadoImportacao::Le(std::string_view linha, std::string_view tipo,
                               std::string_view nome) const {
    const entrega::CampoLeiaute c = Campo(tipo, nome);
    return Colunas(linha, c.coluna, c.largura);
}

std::string LadoImportacao::Inscricao(std::string_view linha) const {
    // Every record 01 to 92 shares the head of record 01.
    const entrega::CampoLeiaute c = Campo("01", "num_inscricao_estad");
    std::string texto = Apara(Colunas(linha, c.coluna, c.largura));
    if (texto.empty()) return texto;
    // Only a number shorter than the field is zero-filled. With width 9, "12345" becomes
    // "000012345", while a text with letters stays as trimmed.
    if (BasGeral::ChecaNumerico(texto) && texto.size() < size_t(c.largura))
        texto.insert(0, size_t(c.largura) - texto.size(), '0');
    return anterior ? "0" + texto : texto;
}

bool LadoImportacao::VersaoRecusada(std::string_view cabecalho) const {
    const std::string versao = Colunas(cabecalho, 71, 3);
    // A blank or a non-digit in column 71 means there is no version to refuse. The test compares
    // the three characters as text, so "504" < "510" <= "512".
    if (versao[0] < '1' || versao[0] > '9') return false;
    return anterior ? versao >= "510" : versao < "510";
}

}  // namespace jov::importacao
