#pragma once
// The lines of Quadro 10/11 of an imported declaration, edited where they lie: the records of
// jov_entrada_saida of one locality (the home state, the other UFs together or abroad). Each
// stored line brings the locality's Total row up to date; the Total line itself is written
// only when the declaration has one, and never created.

#include <QString>
#include <array>
#include <vector>

#include "TabelasDeclaracao.h"
#include "Velmor.h"
#include "core/Amount.h"
#include "declaration/LadoOperacoes.h"
#include "declaration/Localidade.h"

namespace jov {

class LinhasImportacao {
  public:
    // Contábil, base, isentas and outras of a line, as stored (empty when not given).
    using Linha = std::array<QString, 4>;

    // `linhas` is vlmEntradas / vlmSaidas, open on jov_entrada_saida for the window's life.
    LinhasImportacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& linhas);

    // Loads the lines of a locality (CarregaEntradasImportacao / CarregaSaidasImportacao):
    // row T always shows the sum of lines 1 .. T-1, whatever the stored Total line holds.
    void Carrega(const Localidade& local);
    void Limpa();

    // Stores line `linha` (1 .. T-1) from the four amounts as typed, appending its record when
    // missing (GravaLinhaImportacao), then the running totals on the Total line when the
    // locality has one (GravaTotalImportacao), under one journal: after a crash both are
    // stored or neither. Throws ValorForaDoLimite, before anything is written, when a text
    // would not fit its field; an engine error undoes what was written and reaches the caller,
    // the tables and the window's lines left as they were.
    void Grava(int linha, const Linha& digitados);

    const Localidade& local() const { return m_local; }
    int NumLinhas() const { return int(m_operacoes.size()); }
    // vetOperacoes: line n (1 .. NumLinhas), the Total line last.
    const Linha& linha(int n) const { return m_operacoes.at(size_t(n - 1)); }
    const Linha& linhaTotal() const { return m_operacoes.back(); }
    bool ExistemLinhas() const { return m_existemLinhas; }
    // TotalContabil, TotalBaseCalculo, TotalIsentas, TotalOutras.
    const std::array<Amount, 4>& totais() const { return m_totais; }

  private:
    Valores chave(int linha) const;

    const Lado& m_lado;
    ChaveDeclaracao m_chave;
    velmor::Velmor& m_linhas;

    Localidade m_local;
    std::vector<Linha> m_operacoes;
    std::array<Amount, 4> m_totais;
    bool m_existemLinhas = false;
};

}  // namespace jov
