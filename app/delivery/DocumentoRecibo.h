#pragma once
// The delivery receipt recibo.txt: one page per delivered declaration with its main figures,
// the responsible person and the authority's reception stamp, followed by the pages of its
// supplementary schedule when it has one. The viewer takes the first line as its caption and
// starts a page at every line ">>".

#include <QString>
#include <QStringList>

#include "RespostaRec.h"
#include "ResumoRecibo.h"

namespace jov::entrega {

inline const QString kNomeRecibo = QStringLiteral("recibo");

// The lines of the receipt, without line ends. The title line is the declaration's full title.
QStringList GeraRecibo(const ConteudoEnv& conteudo, const RespostaRec& rec, const QString& titulo);

// Writes the lines into doc\recibo.txt (Windows-1252, CR LF), replacing the earlier one whole
// or not at all. Throws FalhaArquivo when it cannot be written.
void GravaRecibo(const QStringList& linhas);

// "###,###": the receipt number without leading zeros, a point before its last three digits.
QString NumeroReciboFormatado(const QString& numero);
// The difference figure of a declaration, "000000000000000,00" (a minus sign in front when
// negative): what its exits and entries leave beyond their Quadro 13 totals.
QString ValorRecibo(const ResumoRecibo& r);

}  // namespace jov::entrega
