#pragma once
// The field rules of the Quadro 01 window that need no window: which typed characters each
// field takes, how the month and the balance date are completed when the user leaves them, and
// the checks on both. "Today" is passed in, so the rules are the same on every day of a test.

#include <QChar>
#include <QDate>
#include <QString>
#include <optional>

namespace jov::quadro01 {

// A key filter: whether the character may be added to the field's current text.
using FiltroTecla = bool (*)(const QString& atual, QChar c);

bool TeclaInscricao(const QString& atual, QChar c);
bool TeclaCodigo(const QString& atual, QChar c);  // activity and municipality codes
bool TeclaMesAno(const QString& atual, QChar c);
bool TeclaDataBalanco(const QString& atual, QChar c);
bool TeclaRazao(const QString& atual, QChar c);

// A two-digit year gets its century: "19" only above 96, else "20".
QString SeculoAno(const QString& doisDigitos);

// The month as the user left it, completed to "mm/yyyy" (3/05, 0305, 032005 and 3/2005 all
// give 03/2005). An empty text stays empty. The result is not checked.
QString NormalizaMesAno(const QString& texto);
// Six characters, month then year, the month from 1 to 12.
bool MesAnoValido(const QString& mesAno6);
// The refusal of a completed month on the given day, or nothing when it is accepted.
std::optional<QString> ChecaMesAno(const QString& mesAno, const QDate& hoje);
// December 1997 and December 1998 may be declared consolidated.
bool PermiteConsolidada(const QString& mesAno);

// The balance date as the user left it, completed to "dd/mm/yyyy"; empty stays empty. A balance
// date cannot lie ahead of today, so a two-digit year that would put it after this year belongs
// to the 1900s (95 is 1995); the others get the month's century.
QString NormalizaDataBalanco(const QString& texto, const QDate& hoje);
std::optional<QString> ChecaDataBalanco(const QString& data, const QDate& hoje);

// The reference period of a "mm/yyyy" text: six digits, year first.
QString Referencia(const QString& mesAno);
// "mm/yyyy" of a six-digit reference (year first).
QString MesAnoDaReferencia(const QString& referencia);

// 31 December of the year before the reference year, "dd/mm/yyyy": the balance date a new
// declaration starts with.
QString BalancoAnterior(const QString& mesAno);

}  // namespace jov::quadro01
