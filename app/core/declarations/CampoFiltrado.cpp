#include "CampoFiltrado.h"

namespace jov {

FiltroDigitacao::FiltroDigitacao(quadro01::FiltroTecla filtro, int limite, QObject* parent)
    : QValidator(parent), filtro_(filtro), limite_(limite) {}

QValidator::State FiltroDigitacao::validate(QString& input, int& pos) const {
    // What changed is what lies between the common beginning and the common end of the text
    // before and after; only that part is filtered.
    const QString& antes = anterior_;
    qsizetype inicio = 0;
    while (inicio < antes.size() && inicio < input.size() && antes[inicio] == input[inicio])
        ++inicio;
    qsizetype fim = 0;
    while (fim < antes.size() - inicio && fim < input.size() - inicio &&
           antes[antes.size() - 1 - fim] == input[input.size() - 1 - fim])
        ++fim;
    const QString inserido = input.mid(inicio, input.size() - inicio - fim);
    const QString depois = input.right(fim);
    QString aceito = input.left(inicio);
    for (const QChar c : inserido)
        if (aceito.size() + depois.size() < limite_ && filtro_(aceito + depois, c)) aceito += c;
    if (aceito.size() - inicio != inserido.size()) {
        input = aceito + depois;
        pos = static_cast<int>(aceito.size());
    }
    anterior_ = input;
    return Acceptable;
}

CampoFiltrado::CampoFiltrado(quadro01::FiltroTecla filtro, int limite, QWidget* parent)
    : QLineEdit(parent), filtro_(new FiltroDigitacao(filtro, limite, this)) {
    // The length is kept by the filter, so that a pasted text is filtered before it is cut.
    setValidator(filtro_);
}

void CampoFiltrado::Define(const QString& texto) {
    filtro_->Aceita(texto);
    setText(texto);
}

}  // namespace jov
