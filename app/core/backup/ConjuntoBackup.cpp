/*
 * Builds and reads the names a backup set uses: member names carry a table's number, archive names
 * the trimmed registration, and the set's folder a timestamp.
 */
#include "ConjuntoBackup.h"

namespace BasBackup {

QString NomeMembro(int numero) {
    return QStringLiteral("__%1.vlm").arg(numero, 2, 10, QLatin1Char('0'));
}

std::optional<int> NumeroDoMembro(const QString& nome) {
    if (nome.size() != 8 || !nome.startsWith(QLatin1String("__")) ||
        !nome.endsWith(QLatin1String(".vlm"), Qt::CaseInsensitive))
        return std::nullopt;
    const QChar a = nome[2], b = nome[3];
    // isDigit also accepts digits of other scripts, hence the extra bound. For example, "__07.vlm"
    // gives 7, while "__15.vlm" is past the 14 entries and gives nothing.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9') return std::nullopt;
    const int numero = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    if (numero < 1 || numero > static_cast<int>(kTabelasNumeradas.size())) return std::nullopt;
    return numero;
}

QString ArquivoInscricao(const QString& inscricao) {
    return inscricao.trimmed() + QStringLiteral(".zip");
}

QString PastaConjunto(const QString& destino, const QDateTime& agora) {
    QString base = destino;
    // Trailing separators are dropped so the folder name gets exactly one. A lone "/" is kept
    // because of the size check, which gives "/BKP" and the timestamp.
    while (base.size() > 1 && (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\'))))
        base.chop(1);
    return base + QStringLiteral("/BKP") + agora.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

}  // namespace BasBackup
