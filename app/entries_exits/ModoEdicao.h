#pragma once
// What the entries and exits windows ask of their mode. Typing mode keeps typed lines and
// derives the declaration's tables from them (ModoDigitacao); import mode edits the imported
// tables directly and plugs in here the same way.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/Amount.h"

namespace jov {

class ModoEdicao {
  public:
    virtual ~ModoEdicao() = default;

    virtual bool Digitacao() const = 0;

    // The operation grid: the lines of the locality chosen in cmbLocal.
    virtual void CarregaLocal(const QString& textoCombo) = 0;
    virtual void LimpaOperacoes() = 0;
    virtual int NumLinhas() const = 0;
    // Amount column `coluna` (the side's typed columns in the grid's order) of line `linha`
    // (1 .. NumLinhas, the Total line last).
    virtual QString CelulaOperacao(int linha, int coluna) const = 0;
    // Stores a line left in the grid (its amount cells as typed). Throws ValorForaDoLimite
    // when an amount or a total would not fit its field; engine errors reach the caller.
    virtual void GravaLinha(int linha, const std::vector<QString>& valores) = 0;
    // The UF grid's upkeep after a stored line; `avisaExclusao` runs before a UF whose lines
    // became empty is removed. A removal that fails reaches the caller once the UF grid shows
    // what is stored.
    virtual void AposGravarLinha(const std::function<void()>& avisaExclusao) = 0;

    // The UF grid: column 0 the UF code, then one amount per column.
    virtual int NumLinhasUF() const = 0;
    virtual QString CelulaUF(int linha, int coluna) const = 0;
    // Why a UF row left in the grid may not be stored (the message to show); none when it may.
    virtual std::optional<QString> RecusaUF(const std::vector<QString>& valores) const {
        (void)valores;
        return std::nullopt;
    }
    // Stores a UF row left in the grid (all its amount cells as shown, 0-based row).
    virtual void GravaUF(int linha, const std::vector<QString>& valores) = 0;
    // The totals under the UF grid, one per amount column.
    virtual std::vector<Amount> TotaisUF() const = 0;
    // The texts of the total boxes, one per amount column.
    virtual std::vector<QString> CaixasTotaisUF() const {
        std::vector<QString> textos;
        for (const Amount& t : TotaisUF()) textos.push_back(t.display());
        return textos;
    }

    // Whether leaving the loaded locality (or closing) must ask about the ICMS-ST.
    virtual bool ICMSNaoInformado() const = 0;
};

}  // namespace jov
