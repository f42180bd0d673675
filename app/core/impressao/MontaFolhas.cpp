/*
 * Splits viewer pages into printed sheets. MontaPagina and MontaDocumento decide where numbered
 * pages start, and Paginador places each line, opening an unnumbered sheet whenever the current
 * one is full. Each sheet keeps its page number, or 0 for an overflow sheet printed without a
 * header.
 */
#include "BasImpressao.h"

namespace BasImpressao {
namespace {

// Adds lines to sheets as the printer does: a line that would run past the end of the sheet
// goes to a new sheet without a header.
class Paginador {
  public:
    explicit Paginador(CapacidadeFolha capacidade) : capacidade_(capacidade) {}

    void NovaPagina(int numero) { folhas_.push_back({numero, {}}); }

    void Imprime(const QString& linha) {
        // Needs a NovaPagina call first, since back() on an empty list is undefined.
        const FolhaImpressa& atual = folhas_.back();
        const int cabem = atual.pagina > 0 ? capacidade_.comCabecalho : capacidade_.semCabecalho;
        // Capacity is at least one line. Otherwise, with a capacity of 0, every newly opened sheet
        // would already count as full and each line would leave an empty sheet behind.
        if (atual.linhas.size() >= std::max(cabem, 1)) folhas_.push_back({0, {}});
        folhas_.back().linhas << linha;
    }

    Folhas Resultado() && { return std::move(folhas_); }

  private:
    CapacidadeFolha capacidade_;
    Folhas folhas_;
};

}  // namespace

QStringList LinhasDaPagina(const QString& texto) {
    // Splitting an empty string would yield one empty line, and so a sheet. An empty text yields
    // none.
    if (texto.isEmpty()) return {};
    return texto.split(QStringLiteral("\r\n"));
}

Folhas MontaPagina(const QString& texto, int pagina, CapacidadeFolha capacidade) {
    Paginador paginador(capacidade);
    paginador.NovaPagina(pagina);
    for (const QString& linha : LinhasDaPagina(texto)) paginador.Imprime(linha);
    return std::move(paginador).Resultado();
}

Folhas MontaDocumento(const QStringList& paginas, int total, CapacidadeFolha capacidade) {
    Paginador paginador(capacidade);
    int numero = 0;
    int linhasNaPagina = 0;
    // Pages past the end of the list are ignored, whatever total says.
    const int ultima = std::min<int>(total, paginas.size());
    for (int p = 0; p < ultima; ++p) {
        bool primeiraDaPagina = true;
        for (const QString& linha : LinhasDaPagina(paginas.at(p))) {
            const bool outraPagina = primeiraDaPagina && p > 0;
            // A numbered page opens at the first line printed, at the first line of each later
            // viewer page, and after every kLinhasPorPagina lines. A viewer page with no lines
            // opens nothing and takes no number.
            if (numero == 0 || outraPagina || linhasNaPagina >= kLinhasPorPagina) {
                paginador.NovaPagina(++numero);
                linhasNaPagina = 0;
            }
            paginador.Imprime(linha);
            ++linhasNaPagina;
            primeiraDaPagina = false;
        }
    }
    return std::move(paginador).Resultado();
}

}  // namespace BasImpressao
