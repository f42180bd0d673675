/*
 * Holds the Quadro 01 field rules as plain text functions. Key filters accept or refuse one
 * character against the field's current text. Normalizers complete a field when the user leaves
 * it. Checks return a refusal message, or nothing when the value is accepted. The Checa functions
 * and the reference conversions expect text already completed to "mm/yyyy" or "dd/mm/yyyy". No
 * state is kept; today's date comes in as an argument.
 */
#include "RegrasQuadro01.h"

#include "core/Validadores.h"

namespace jov::quadro01 {
namespace {

bool Digito(QChar c) {
    // Only ASCII digits are accepted, so digits from other scripts are refused.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A part written as a number of at least two digits; a part that is not a number stays as it is.
QString DoisDigitos(const QString& parte) {
    bool ok = false;
    const qlonglong n = parte.toLongLong(&ok);
    if (!ok || parte.isEmpty()) return parte;
    // The number is padded to at least two digits: "3" becomes "03", "12" stays "12", and "123"
    // stays "123".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A typed date or month may hold digits and up to `barras` slashes, and stops growing at its
// full length, which depends on whether a slash was typed.
bool TeclaData(const QString& atual, QChar c, int barras, int comBarra, int semBarra) {
    const QString texto = atual.trimmed();
    // For the month, the limit is 7 with a slash ("03/2005") and 6 without one ("032005"). The
    // length is measured on trimmed text.
    const int limite = texto.contains(QLatin1Char('/')) ? comBarra : semBarra;
    if (texto.size() >= limite) return false;
    if (Digito(c)) return true;
    // A slash is accepted only while fewer than `barras` slashes are present.
    return c == QLatin1Char('/') && atual.count(QLatin1Char('/')) < barras;
}

}  // namespace

bool TeclaInscricao(const QString& atual, QChar c) {
    // At most nine digits are allowed, the length InscricaoNoveDigitos pads to.
    return Digito(c) && atual.size() < 9;
}

bool TeclaCodigo(const QString&, QChar c) {
    return Digito(c);
}

bool TeclaMesAno(const QString& atual, QChar c) {
    return TeclaData(atual, c, 1, 7, 6);
}

bool TeclaDataBalanco(const QString& atual, QChar c) {
    return TeclaData(atual, c, 2, 10, 8);
}

bool TeclaRazao(const QString&, QChar c) {
    const char16_t u = c.unicode();
    // Only printable ASCII is allowed; the two quotes, caret, backtick and tilde are refused as
    // well.
    if (u < 32 || u >= 128) return false;
    return u != '"' && u != '\'' && u != '^' && u != '`' && u != '~';
}

QString SeculoAno(const QString& doisDigitos) {
    // "97" gives "1997", "96" gives "2096" and "05" gives "2005". Text that is not a number
    // converts to 0 and gets "20".
    return (doisDigitos.toInt() > 96 ? QStringLiteral("19") : QStringLiteral("20")) + doisDigitos;
}

QString NormalizaMesAno(const QString& texto) {
    if (texto.isEmpty()) return texto;
    QString t = texto;
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    // "3/05" becomes "03" + "05" = "0305"; mid(2, 4) is then "05", which becomes "2005", giving
    // "03/2005". With "032005", the year "2005" is already four digits.
    if (barra >= 0) t = DoisDigitos(t.left(barra)) + t.mid(barra + 1);
    QString ano = t.mid(2, 4);
    if (ano.size() == 2) ano = SeculoAno(ano);
    return t.left(2) + QLatin1Char('/') + ano;
}

bool MesAnoValido(const QString& mesAno6) {
    // Checking the size first keeps a short text from passing on its month alone.
    if (mesAno6.size() != 6) return false;
    bool ok = false;
    const int mes = mesAno6.left(2).toInt(&ok);
    return ok && mes >= 1 && mes <= 12;
}

std::optional<QString> ChecaMesAno(const QString& mesAno, const QDate& hoje) {
    const QString mes = mesAno.left(2);
    const QString ano = mesAno.mid(3);
    // "03/2005" is split into "03" and "2005" and rejoined as "032005".
    if (!MesAnoValido(mes + ano)) return QStringLiteral("Mês/Ano Inválido.");
    bool ok = false;
    const int nAno = ano.toInt(&ok);
    if (!ok) return QStringLiteral("Mês/Ano Inválido.");
    if (nAno <= 1996) return QStringLiteral("Mês/ano de referência não pode ser inferior a 1997.");
    // The limit is the first day of the month two months after today's. A day in November of some
    // year allows up to January of the next year.
    const QDate limite = QDate(hoje.year(), hoje.month(), 1).addMonths(2);
    if (QDate(nAno, mes.toInt(), 1) > limite)
        return QStringLiteral("Mês/ano de referência digitado não pode ser superior a ") +
               limite.toString(QStringLiteral("MM/yyyy")) + QLatin1Char('.');
    return std::nullopt;
}

bool PermiteConsolidada(const QString& mesAno) {
    return mesAno == QLatin1String("12/1997") || mesAno == QLatin1String("12/1998");
}

QString NormalizaDataBalanco(const QString& texto, const QDate& hoje) {
    if (texto.isEmpty()) return texto;
    QString t = texto;
    if (t.count(QLatin1Char('/')) == 2) {
        const QStringList partes = t.split(QLatin1Char('/'));
        // "5/3/2004" becomes "05" + "03" + "2004" = "05032004".
        t = DoisDigitos(partes[0]) + DoisDigitos(partes[1]) + partes[2];
    }
    QString ano = t.mid(4, 4);
    if (ano.size() == 2) {
        ano = SeculoAno(ano);
        // If today's year is earlier than 2030, "30" gives "2030" from SeculoAno, which is later
        // than this year, and becomes "1930".
        if (ano.toInt() > hoje.year()) ano.replace(0, 2, QStringLiteral("19"));
    }
    return t.left(2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + ano;
}

std::optional<QString> ChecaDataBalanco(const QString& data, const QDate& hoje) {
    if (!BasGeral::ValidaData(data))
        return QStringLiteral("Data de encerramento do balanço inválida.");
    const QDate dia = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    // Years up to and including 1995 are refused.
    if (dia.year() <= 1995)
        return QStringLiteral("Data de encerramento não pode ser inferior a 1996.");
    // The comparison is by day, so today itself is accepted.
    if (dia > hoje)
        return QStringLiteral("Data de encerramento não pode ser superior a data atual.");
    return std::nullopt;
}

QString Referencia(const QString& mesAno) {
    return mesAno.mid(3, 4) + mesAno.left(2);
}

QString MesAnoDaReferencia(const QString& referencia) {
    // "200503" gives "03/2005".
    return referencia.mid(4, 2) + QLatin1Char('/') + referencia.left(4);
}

QString BalancoAnterior(const QString& mesAno) {
    // "03/2005" gives "31/12/2004".
    return QStringLiteral("31/12/") + QString::number(mesAno.mid(3, 4).toInt() - 1);
}

}  // namespace jov::quadro01
