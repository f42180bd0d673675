#pragma once
// The typed lines of one side (jov_entrada_dig / jov_saida_dig) and what is derived from them
// each time a line is stored: the line of Quadro 10/11 in jov_entrada_saida and, for another
// UF, that UF's row of Quadro 08/09. Nothing recomputes the derived records later, so every
// stored line keeps them up to date at once, the locality totals and the sums over the other
// UFs rounded to the cent after each step.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "TabelasDeclaracao.h"
#include "Velmor.h"
#include "core/Amount.h"
#include "core/tables/CamposTabela.h"
#include "declaration/LadoOperacoes.h"
#include "declaration/Localidade.h"

namespace jov {

// The Quadro 13 split held on the typed lines "Ativo Imobilizado" and "Materiais para Uso ou
// Consumo" when they were last stored (entries only).
struct NotasQuadro13 {
    Amount CompraAtivoLinha;
    Amount TransfAtivoLinha;
    Amount AquisicaoMatLinha;
    Amount TransfMaterialLinha;
};

// A line whose amounts fit, but with which the locality's Total of a column would pass the
// largest amount: the line is not stored.
class TotalForaDoLimite : public ValorForaDoLimite {
  public:
    explicit TotalForaDoLimite(int coluna) : coluna(coluna) {}
    const int coluna;  // the typed amount column, from 0
};

class LinhasDigitacao {
  public:
    using Linha = std::vector<QString>;  // one text per typed amount column
    // Contábil, base, isentas, outras of one line summed over the other UFs; unset until a
    // record of the line was counted.
    using SomaOutrasUF = std::array<std::optional<Amount>, 4>;

    // `linhas` is the typed table's cursor (vlmEntradas / vlmSaidas), open for the window's
    // life; `temp` the cursor for the derived tables (vlmTemp / VlmTemp).
    LinhasDigitacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& linhas,
                    velmor::Velmor& temp);

    // Builds the sums over the other UFs from the typed table (SomaEntradasOutrasUF /
    // SomaSaidasOutrasUF).
    void SomaOutrasUFDigitacao();
    // Loads the lines of a locality (CarregaEntradasDigitacao / CarregaSaidasDigitacao).
    void Carrega(const Localidade& local);
    // Empties vetOperacoes; no locality is loaded.
    void Limpa();

    // Stores line `linha` (1 .. T-1) from the texts typed in its amount cells: creates the
    // locality's lines first when it has none, writes the line, brings the totals, the sums
    // over the other UFs and the derived records up to date, then writes the Total line.
    // The records are written under one journal: after a crash they are all stored or none.
    // Throws ValorForaDoLimite, before anything is written, when a text would not fit its
    // field; an engine error (a write that fails) undoes what was written and reaches the
    // caller, the tables and the window's state left as they were.
    void Grava(int linha, const Linha& digitados);

    // Creates the blank lines 1 .. T of the locality (CriaLinhasDigitacao).
    void CriaLinhasDigitacao();
    // Removes the typed lines of the loaded UF and its UF row (ExcluiUFDigitacao), under one
    // journal: after a crash they are all there or none. An engine error undoes what was
    // removed and reaches the caller; the locality keeps its lines.
    void ExcluiUFDigitacao();

    const Localidade& local() const { return m_local; }
    int NumLinhas() const { return int(m_operacoes.size()); }
    // vetOperacoes: line n (1 .. NumLinhas), the Total line last.
    const Linha& linha(int n) const { return m_operacoes.at(n - 1); }
    const Linha& linhaTotal() const { return m_operacoes.back(); }
    bool ExistemLinhas() const { return m_existemLinhas; }
    const SomaOutrasUF& somaOutrasUF(int linha) const { return m_outrasUF.at(linha - 1); }
    const NotasQuadro13& notasQuadro13() const { return m_notas; }

  private:
    struct Plano;
    Plano planeja(int linha, const Linha& digitados) const;
    void gravaDerivada(velmor::Velmor& tabela, int linha, const Plano& plano);
    void gravaUF(velmor::Velmor& tabela, const Plano& plano);
    // The split the typed line `linha`, the current record, holds (entries only).
    void anotaQuadro13(int linha, NotasQuadro13& notas) const;
    Valores chaveLinha(const QString& linha) const;
    Valores chaveDerivada(int linha) const;
    Valores chaveUF() const;

    const Lado& m_lado;
    ChaveDeclaracao m_chave;
    velmor::Velmor& m_linhas;
    velmor::Velmor& m_temp;

    Localidade m_local;
    std::vector<Linha> m_operacoes;
    std::vector<Amount> m_totais;
    bool m_existemLinhas = false;
    std::vector<SomaOutrasUF> m_outrasUF;
    NotasQuadro13 m_notas;
};

// The key fields of a typed line, of a derived line and of a UF row.
extern const Campos kChaveLinhaDigitada;
extern const Campos kChaveLinhaDerivada;
extern const Campos kChaveLinhaUF;

}  // namespace jov
