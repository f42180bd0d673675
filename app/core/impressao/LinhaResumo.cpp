/*
 * Builds the summary's rules, dotted labels and lines. Each LinhaResumo piece appends its text to
 * linha_ and advances nominal_ by its planned room. CampoAte can then place a field by the planned
 * column, even after a wide figure has pushed the real text to the right.
 */
#include "LinhaResumo.h"

#include <algorithm>

namespace jov::resumo {

QString ReguaTitulo() {
    return QString(kLarguraRegua, QLatin1Char('_'));
}

QString ReguaTabela() {
    return QString(kLarguraRegua, QLatin1Char('-'));
}

QString ReguaFim() {
    return QString(kLarguraRegua, QLatin1Char('.'));
}

QString Pontilhado(const QString& texto, int pontos, const QString& fim) {
    return texto + QString(pontos, QLatin1Char('.')) + fim;
}

LinhaResumo& LinhaResumo::Texto(const QString& texto) {
    linha_ += texto;
    nominal_ += static_cast<int>(texto.size());
    return *this;
}

LinhaResumo& LinhaResumo::Brancos(int quantos) {
    quantos = std::max(quantos, 0);
    linha_ += QString(quantos, QLatin1Char(' '));
    nominal_ += quantos;
    return *this;
}

LinhaResumo& LinhaResumo::Preenche(const QString& texto, int largura) {
    const int sobra = largura - static_cast<int>(texto.size());
    // A text longer than its room gets exactly one blank, yet nominal_ still grows by largura.
    // Preenche("ABCDEFG", 5) appends "ABCDEFG " (8 characters) while the layout moves 5 columns.
    linha_ += texto + QString(sobra >= 0 ? sobra : 1, QLatin1Char(' '));
    nominal_ += largura;
    return *this;
}

LinhaResumo& LinhaResumo::Campo(const QString& texto, int largura) {
    int brancos = largura - static_cast<int>(texto.size());
    // A figure never touches what stands before it.
    const int minimo = !texto.isEmpty() && !linha_.isEmpty() ? 1 : 0;
    // Campo("1.234,56", 5) after "Total" computes -3 blanks, raised to 1, giving "Total 1.234,56".
    brancos = std::max(brancos, minimo);
    linha_ += QString(brancos, QLatin1Char(' ')) + texto;
    // A negative room leaves the nominal column where it was.
    nominal_ += std::max(largura, 0);
    return *this;
}

LinhaResumo& LinhaResumo::CampoAte(const QString& texto, int fim) {
    // With nominal_ at 40 and fim 60, the field gets 20 columns. If the layout has already passed
    // fim, the negative room falls to Campo's minimum of one blank.
    return Campo(texto, fim - nominal_);
}

}  // namespace jov::resumo
