/*
 * Implements amounts as optional cents: read from stored text, written into record fields and
 * summed per column. Every conversion failure, on reading or writing, is rethrown as CampoInvalido
 * with the record type, the field and the reason text from Motivo. Montantes keeps field names and
 * values in two parallel vectors in insertion order, and Totais adds them by position.
 */
#include "Montantes.h"

#include "declfile/CampoValor.h"

namespace jov::entrega {
namespace {

std::string Motivo(ValorInvalido::Motivo motivo) {
    switch (motivo) {
        case ValorInvalido::Motivo::NaoNumerico:
            return "valor não numérico";
        case ValorInvalido::Motivo::Negativo:
            return "valor negativo";
        case ValorInvalido::Motivo::Largo:
            // Largo leaves the switch to share the final return, which also answers any value the
            // cases do not list.
            break;
    }
    return "valor maior que as 12 colunas do campo";
}

void PoeValor(LinhaRegistro& linha, std::string_view campo, Centavos centavos) {
    try {
        // An absent amount is written through CampoValorAusente, which the header describes as the
        // field's "0".
        linha.Valor(campo, centavos ? CampoValor(*centavos) : CampoValorAusente());
    } catch (const ValorInvalido& e) {
        throw CampoInvalido(linha.Tipo(), campo, Motivo(e.motivo()));
    }
}

}  // namespace

Centavos CentavosDoCampo(std::string_view tipo, std::string_view campo,
                         std::string_view armazenado) {
    try {
        return CentavosArmazenados(armazenado);
    } catch (const ValorInvalido& e) {
        throw CampoInvalido(tipo, campo, Motivo(e.motivo()));
    }
}

Montantes& Montantes::Le(const TabelaEntrega& tabela, const std::vector<std::string_view>& campos) {
    for (const std::string_view campo : campos) Acrescenta(campo, tabela.Le(campo));
    return *this;
}

Montantes& Montantes::Acrescenta(std::string_view campo, std::string_view armazenado) {
    campos_.push_back(campo);
    // A field name and its value are appended together, so index i of both vectors refers to the
    // same field.
    valores_.push_back(CentavosDoCampo(tipo_, campo, armazenado));
    return *this;
}

bool Montantes::AlgumDado(size_t n) const {
    // Stops at the shorter of n and the number of values, so the default SIZE_MAX tests every
    // amount.
    for (size_t i = 0; i < valores_.size() && i < n; ++i)
        if (valores_[i]) return true;
    return false;
}

void Montantes::Poe(LinhaRegistro& linha) const {
    for (size_t i = 0; i < campos_.size(); ++i) PoeValor(linha, campos_[i], valores_[i]);
}

void Totais::Acrescenta(const Montantes& montantes) {
    for (size_t i = 0; i < soma_.size() && i < montantes.Valores().size(); ++i)
        soma_[i] += montantes.Valores()[i].value_or(0);
}

void Totais::Poe(LinhaRegistro& linha, const std::vector<std::string_view>& campos) const {
    for (size_t i = 0; i < soma_.size() && i < campos.size(); ++i)
        PoeValor(linha, campos[i], soma_[i]);
}

}  // namespace jov::entrega
