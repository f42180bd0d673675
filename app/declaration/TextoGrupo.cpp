/*
 * Builds the pending-item text of one group. Anota looks up the catalogue message by group and
 * code, picks its later-row form when asked, fills the placeholders, appends the message's own
 * ending and marks the group failed. Valor reads stored amounts and reports each distinct
 * non-number once. The free functions compare amounts against the limit or each other after
 * rounding.
 */
#include "TextoGrupo.h"

namespace jov::pendencias {
namespace {

const Amount kLimite = Amount::fromCents(Amount::kLimitCents);

// At most three values are used; any beyond the third are dropped.
QString Preenche(const QString& modelo, const QStringList& v) {
    // One call with every value, so that a value holding "%2" is never read as a placeholder.
    switch (v.size()) {
        case 0:
            return modelo;
        case 1:
            return modelo.arg(v[0]);
        case 2:
            return modelo.arg(v[0], v[1]);
        default:
            return modelo.arg(v[0], v[1], v[2]);
    }
}

QString Terminacao(Final final) {
    switch (final) {
        case Final::Nenhum:
            return {};
        case Final::LfCrLf:
            return QStringLiteral("\n\r\n");
        case Final::CrLfCrLf:
            // Falls out of the switch to the shared return below.
            break;
    }
    return QStringLiteral("\r\n\r\n");
}

}  // namespace

void TextoGrupo::Anota(std::string_view codigo, const QStringList& valores, Linha linha) {
    const MensagemPendencia& m = Mensagem(grupo_, codigo);
    const QString& modelo =
        linha == Linha::Seguinte && !m.textoSeguintes.isEmpty() ? m.textoSeguintes : m.texto;
    texto_ += Preenche(modelo, valores) + Terminacao(m.final);
    falhou_ = true;
}

Amount TextoGrupo::Valor(const QString& texto, const char* campo, const char* tabela) {
    const Amount::Parsed lido = Amount::parse(texto);
    if (lido.reading == Amount::Reading::Number) return lido.value;
    if (lido.reading != Amount::Reading::Blank) {
        const QString t = texto.trimmed();
        const QString nomeCampo = QString::fromLatin1(campo);
        const QString nomeTabela = QString::fromLatin1(tabela);
        // The NUL separators keep distinct triples apart ("a"+"bc" is not "ab"+"c"), and insert
        // reports false for a repeat, so each triple is announced once.
        if (naoNumericos_.insert(t + QChar(0) + nomeCampo + QChar(0) + nomeTabela).second)
            Anota(kValorNaoNumerico, {t, nomeCampo, nomeTabela});
    }
    // Blank and non-numeric texts both return a default Amount, counted as zero in the sum.
    return {};
}

bool AcimaDoLimite(Amount valor) {
    // Rounding comes first, so an amount a fraction of a cent over the limit that rounds down to
    // it is not above.
    return valor.roundedToCents() > kLimite;
}

bool AcimaDoLimiteSemArredondar(Amount valor) {
    return valor > kLimite;
}

bool Concordam(Amount a, Amount b) {
    return a.roundedToCents() == b.roundedToCents();
}

}  // namespace jov::pendencias
