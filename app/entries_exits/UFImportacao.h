#pragma once
// The UF rows of an imported declaration (Quadro 08 / 09), edited where they lie: every other
// UF of the UF list in the list's order, each stored in its record of jov_entrada_sinief /
// jov_saida_sinief (created on its first write), and the column totals under the grid.

#include <QString>
#include <optional>
#include <vector>

#include "TabelasDeclaracao.h"
#include "UFDigitacao.h"
#include "Velmor.h"
#include "core/Amount.h"
#include "declaration/LadoOperacoes.h"

namespace jov {

class UFImportacao {
  public:
    // `tabela` is vlmEntradaSinief / vlmSaidaSinief, open on the UF table for the window's life.
    UFImportacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& tabela);

    // Builds the rows and the column totals (CarregaUFImportacao).
    void CarregaUFImportacao();
    // The entries' check of a UF row before it is stored (ValidaICMSUF): the refusal's message
    // when an ICMS-ST amount is informed and none of the other stored values is. `textos` are
    // the row's amount cells as the grid shows them.
    std::optional<QString> ValidaICMSUF(const std::vector<QString>& textos) const;
    // Stores row `linha` (0-based) from its amount cells as typed, appending the UF's record
    // when missing (GravaUFSinief), then brings the row and the totals up to date
    // (AtualizaUFImportacao). Throws ValorForaDoLimite, before anything is written, when a
    // text would not fit its field.
    void GravaUFSinief(int linha, const std::vector<QString>& celulas);

    int NumLinhasUF() const { return int(m_linhas.size()); }
    const LinhaUF& linha(int i) const { return m_linhas.at(size_t(i)); }
    // One total per amount column of the grid.
    const std::vector<Amount>& totais() const { return m_totais; }
    // The total boxes' texts.
    std::vector<QString> caixas() const;

  private:
    void AtualizaUFImportacao(int linha);
    int colunas() const { return int(m_lado.camposUFImportacao.size()); }

    const Lado& m_lado;
    ChaveDeclaracao m_chave;
    velmor::Velmor& m_tabela;
    std::vector<LinhaUF> m_linhas;
    std::vector<Amount> m_totais;
    // The exits boxes show plain numbers once a row was edited.
    bool m_editado = false;
};

inline const QString kMensagemICMSSemValor = QStringLiteral(
    "Só é permitido informar valores para ICMS se pelo menos um outro valor tiver sido "
    "informado");

}  // namespace jov
