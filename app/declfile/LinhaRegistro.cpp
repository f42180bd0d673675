/*
 * Builds one record line at a time. The constructor lays 120 blank columns and writes the layout's
 * literals. Cabeca, Texto and Valor place fields by name through Poe, which checks the width,
 * cleans the text and aligns it. Fecha then appends the line control code and CR LF. Each field is
 * looked up in the record's layout, and a missing name throws std::out_of_range.
 */
#include "LinhaRegistro.h"

#include "CodigosControle.h"
#include "core/BasGeral.h"

namespace jov::entrega {

CampoInvalido::CampoInvalido(std::string_view tipo_, std::string_view campo_, std::string motivo_)
    : std::runtime_error(std::string(tipo_) + " " + std::string(campo_) + ": " + motivo_),
      tipo(tipo_),
      campo(campo_),
      motivo(std::move(motivo_)) {}

// Only spaces count as blanks. "  ab " gives "ab", and an all-blank or empty value gives an empty
// view.
std::string_view SemBrancos(std::string_view valor) {
    const size_t inicio = valor.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return valor.substr(inicio, valor.find_last_not_of(' ') - inicio + 1);
}

LinhaRegistro::LinhaRegistro(std::string_view tipo)
    : leiaute_(Leiaute(tipo)), colunas_(kColunasRegistro, ' ') {
    for (const CampoLeiaute& campo : leiaute_.campos)
        if (campo.especie == Especie::Fixo) Poe(campo, campo.fixo);
}

LinhaRegistro& LinhaRegistro::Cabeca(std::string_view referencia, std::string_view inscricao) {
    Poe(leiaute_.Campo("tipo"), leiaute_.tipo);
    Poe(leiaute_.Campo("ano"), referencia.substr(0, 4));
    // With "201003" the year is "2010" and the month "03". The min keeps substr from throwing when
    // the reference is shorter than four bytes; the month is then empty.
    Poe(leiaute_.Campo("mes"), referencia.substr(std::min<size_t>(4, referencia.size()), 2));
    return Texto("num_inscricao_estad", inscricao);
}

LinhaRegistro& LinhaRegistro::Texto(std::string_view campo, std::string_view valor) {
    Poe(leiaute_.Campo(campo), SemBrancos(valor));
    return *this;
}

LinhaRegistro& LinhaRegistro::Valor(std::string_view campo, std::string_view campo12) {
    Poe(leiaute_.Campo(campo), campo12);
    return *this;
}

void LinhaRegistro::Poe(const CampoLeiaute& campo, std::string_view valor) {
    const auto largura = static_cast<size_t>(campo.largura);
    // The width is checked on the value as given, before cleaning.
    if (valor.size() > largura)
        throw CampoInvalido(leiaute_.tipo, campo.nome,
                            "texto maior que " + std::to_string(largura) + " colunas");
    const std::string texto =
        campo.limpo ? BasGeral::TrocaCaracteresEspeciais(valor) : std::string(valor);
    // Esquerda and Fixo start at the first column. Direita and Valor end at the field's last
    // column: "5" in cod_tipo_estoque (column 19, width 2) goes to index 19, which is column 20.
    const size_t inicio = static_cast<size_t>(campo.coluna - 1) +
                          (campo.especie == Especie::Esquerda || campo.especie == Especie::Fixo
                               ? 0
                               : largura - texto.size());
    colunas_.replace(inicio, texto.size(), texto);
}

std::string LinhaRegistro::Fecha(const ConstantesIntegridade& k) const {
    // The optional is dereferenced directly, so columns 1-2 must already hold two digits before
    // Fecha is called. Cabeca or a Fixo type field puts them there.
    return colunas_ + *BasGeral::CodigoControleRegistro(colunas_, k) + "\r\n";
}

}  // namespace jov::entrega
