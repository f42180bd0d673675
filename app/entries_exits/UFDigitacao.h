#pragma once
// The UF table of typing mode (Quadro 08 / 09): one row per other UF whose typed lines exist,
// read from its Total line, and the totals over all rows. Only the ICMS-ST cells are the
// user's; they are stored on the UF's Total line and on its UF row.

#include <QString>
#include <vector>

#include "TabelasDeclaracao.h"
#include "Velmor.h"
#include "core/Amount.h"
#include "declaration/LadoOperacoes.h"

namespace jov {

struct LinhaUF {
    QString codigo;                // sig_unid_federacao
    std::vector<QString> celulas;  // the typed amount columns, then the ICMS-ST columns

    // The UF grid's column: 0 the code, then the amounts.
    QString celula(int coluna) const {
        return coluna == 0 ? codigo : celulas.at(size_t(coluna - 1));
    }
};

class UFDigitacao {
  public:
    UFDigitacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& linhas,
                velmor::Velmor& temp);

    // Rebuilds the rows and every total from the typed table (CarregaUFDigitacao).
    void CarregaUFDigitacao();
    // Follows a stored line of the UF `codigo` in place: its row takes the locality's Total
    // line and the totals of those columns are brought up to date; the ICMS-ST cells and
    // totals stay. A UF without a row makes the table rebuild (AtualizaUFDigitacao).
    void AtualizaUFDigitacao(const QString& codigo, const std::vector<QString>& linhaTotal);
    // Stores the ICMS-ST cells typed in row `linha` (0-based); `st` holds their texts. The
    // UF's Total line and its UF row are written under one journal; an engine error undoes
    // what was written and reaches the caller, the rows left as they were.
    void GravaICMSUF(int linha, const std::vector<QString>& st);
    void Limpa();

    int NumLinhasUF() const { return int(m_linhas.size()); }
    const LinhaUF& linha(int i) const { return m_linhas.at(size_t(i)); }
    bool TemUF(const QString& codigo) const { return indice(codigo) >= 0; }
    // One total per column of `celulas`.
    const std::vector<Amount>& totais() const { return m_totais; }
    int colunas() const { return int(m_lado.camposDigitados.size() + m_lado.camposST.size()); }

  private:
    int indice(const QString& codigo) const;
    const char* campo(int coluna) const;

    const Lado& m_lado;
    ChaveDeclaracao m_chave;
    velmor::Velmor& m_cursorLinhas;
    velmor::Velmor& m_temp;
    std::vector<LinhaUF> m_linhas;
    std::vector<Amount> m_totais;
};

}  // namespace jov
