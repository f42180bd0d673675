#include "ChecagemValor.h"

#include <optional>

#include "Amount.h"

namespace jov {

namespace {

// The whole number nearest a value, a value exactly halfway going to the even one.
Amount::Raw Inteiro(Amount valor) {
    static const Amount::Raw kUm = [] {
        Amount::Raw r = 1;
        for (int i = 0; i < Amount::kDecimals; ++i) r *= 10;
        return r;
    }();
    const Amount::Raw raw = valor.raw();
    const bool negativo = raw < 0;
    const Amount::Raw magnitude = negativo ? -raw : raw;
    Amount::Raw inteiro = magnitude / kUm;
    const Amount::Raw resto = magnitude % kUm;
    if (resto * 2 > kUm || (resto * 2 == kUm && inteiro % 2 == 1)) ++inteiro;
    return negativo ? -inteiro : inteiro;
}

// "#,##0" of a whole number within the range of quantities: the two-decimal form without its
// decimals.
QString SemDecimais(Amount::Raw inteiro) {
    const QString d = Amount::fromCents(static_cast<std::int64_t>(inteiro) * 100).display();
    return d.left(d.size() - 3);
}

// Beyond any quantity a table field holds.
constexpr Amount::Raw kMaiorInteiro = 9'999'999'999'999;

// What a text that is no number comes to: blank passes as it is, the rest is refused as
// invalid, or above the limit when it has too many digits to read. Nothing for a number.
std::optional<ChecagemValor> SemNumero(QStringView texto, Amount::Reading leitura,
                                       const QString& mensagemLimite) {
    switch (leitura) {
        case Amount::Reading::Blank:
            return ChecagemValor{true, texto.toString(), {}};
        case Amount::Reading::NotANumber:
            return ChecagemValor{false, texto.toString(), kValorInvalido};
        case Amount::Reading::TooLarge:
            return ChecagemValor{false, texto.toString(), mensagemLimite};
        case Amount::Reading::Number:
            break;
    }
    return std::nullopt;
}

}  // namespace

ChecagemValor ChecaValor(QStringView texto) {
    const QString limite = QString::fromUtf8(Amount::kLimitMessage);
    const Amount::Parsed lido = Amount::parse(texto);
    if (auto r = SemNumero(texto, lido.reading, limite)) return *r;
    const Amount valor = lido.value.roundedToCents();
    if (valor.exceedsLimit()) return {false, valor.display(), limite};
    return {true, valor.display(), {}};
}

ChecagemValor ChecaQuantidade(QStringView texto, long long limite, const QString& mensagemLimite) {
    const Amount::Parsed lido = Amount::parse(texto);
    if (auto r = SemNumero(texto, lido.reading, mensagemLimite)) return *r;
    const Amount::Raw inteiro = Inteiro(lido.value);
    if (inteiro > limite) return {false, texto.toString(), mensagemLimite};
    return {true, SemDecimais(inteiro), {}};
}

QString MostraQuantidade(QStringView texto) {
    const Amount::Parsed lido = Amount::parse(texto);
    if (lido.reading == Amount::Reading::Blank) return {};
    const Amount::Raw inteiro =
        lido.reading == Amount::Reading::Number ? Inteiro(lido.value) : kMaiorInteiro + 1;
    if (inteiro > kMaiorInteiro || inteiro < -kMaiorInteiro) return texto.trimmed().toString();
    return SemDecimais(inteiro);
}

QString MostraValor(QStringView gravado) {
    const Amount::Parsed lido = Amount::parse(gravado);
    if (lido.reading == Amount::Reading::Blank) return {};
    if (lido.reading != Amount::Reading::Number) return gravado.trimmed().toString();
    return lido.value.display();
}

}  // namespace jov
