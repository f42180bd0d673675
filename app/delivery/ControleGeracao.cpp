/*
 * Writes and reads the generation values in two forms from one field list. The trailer record 99
 * places each field at its layout columns. The 58-character jov.dat line packs the same fields
 * back to back at the trailer's widths and ends with INTERNET. Reading either form trims the
 * blanks from each field.
 */
#include "ControleGeracao.h"

#include "core/BasGeral.h"
#include "declfile/CodigosControle.h"

namespace jov::entrega {
namespace {

constexpr std::string_view kInternet = "INTERNET";
constexpr size_t kLarguraDat = 58;

// The control file's fields in order, each as wide as the trailer's field of that name.
constexpr std::pair<std::string_view, std::string ControleGeracao::*> kCamposDat[] = {
    {"hora", &ControleGeracao::hora},
    {"data", &ControleGeracao::data},
    {"controle", &ControleGeracao::controle},
    {"digitos", &ControleGeracao::digitos},
    {"mes", &ControleGeracao::mes},
    {"ano", &ControleGeracao::ano},
    {"num_cpf_resp_jov", &ControleGeracao::cpf}};

}  // namespace

std::string ControleGeracao::DigitosDoControle(std::string_view controle) {
    // Only the last 6 characters go to the check-digit rule; a shorter number is used whole.
    return BasGeral::DigitosInscricao(
        controle.substr(controle.size() >= 6 ? controle.size() - 6 : 0));
}

LinhaRegistro ControleGeracao::Trailer(int quantidade) const {
    LinhaRegistro linha("99");
    linha.Texto("quantidade", std::to_string(quantidade));
    for (const auto& [campo, membro] : kCamposDat) linha.Texto(campo, this->*membro);
    return linha;
}

std::string ControleGeracao::LinhaDat() const {
    // The line is cut from a trailer built with a count of 0, so each field is padded exactly as
    // in the trailer; the count itself is not among the fields copied.
    const LinhaRegistro trailer = Trailer(0);
    std::string linha;
    for (const auto& par : kCamposDat) {
        const CampoLeiaute& c = Leiaute("99").Campo(par.first);
        linha += trailer.Colunas().substr(static_cast<size_t>(c.coluna - 1),
                                          static_cast<size_t>(c.largura));
    }
    return linha + std::string(kInternet);
}

std::optional<ControleGeracao> ControleGeracao::DoTrailer(std::string_view linha) {
    // A line shorter than a full record, or of another type, gives nothing.
    if (linha.size() < kColunasRegistro || TipoDaLinha(linha) != 99) return std::nullopt;
    ControleGeracao c;
    for (const auto& [campo, membro] : kCamposDat) {
        const CampoLeiaute& l = Leiaute("99").Campo(campo);
        c.*membro = std::string(SemBrancos(
            linha.substr(static_cast<size_t>(l.coluna - 1), static_cast<size_t>(l.largura))));
    }
    return c;
}

std::optional<ControleGeracao> ControleGeracao::DoDat(std::string_view linha) {
    if (linha.size() != kLarguraDat || linha.substr(kLarguraDat - kInternet.size()) != kInternet)
        return std::nullopt;
    ControleGeracao c;
    size_t inicio = 0;
    for (const auto& [campo, membro] : kCamposDat) {
        // Fields follow each other at the trailer's widths, in the order LinhaDat writes them.
        const auto largura = static_cast<size_t>(Leiaute("99").Campo(campo).largura);
        c.*membro = std::string(SemBrancos(linha.substr(inicio, largura)));
        inicio += largura;
    }
    return c;
}

}  // namespace jov::entrega
