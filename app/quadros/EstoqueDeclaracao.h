#pragma once
// One stock of Quadro 12 (the initial stock "I" or the final stock "F") of the working
// declaration: the eight rows the stock window shows (seven natures and the Total row) and their
// records in jov_estoque. Kept apart from the window so that every write can be checked against
// the stored records.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "Velmor.h"
#include "core/Amount.h"

namespace jov::quadros {

class EstoqueDeclaracao {
  public:
    static constexpr int kLinhas = 8;      // seven natures and the Total row
    static constexpr int kLinhaTotal = 7;  // 0-based
    // The value columns: Tributadas, Isentas/Não Trib., Outras, Total.
    static constexpr int kColunas = 4;
    static constexpr int kColunaTotal = 3;
    static constexpr const char* kTabela = "jov_estoque";
    static constexpr const char* kCampos[kColunas] = {"val_tributada_estoq", "val_isenta_estoque",
                                                      "val_outras_estoque", "val_total"};

    // tipo: "I" or "F".
    explicit EstoqueDeclaracao(QString tipo);

    const QString& Tipo() const { return tipo_; }
    // The record code of a row: "1" to "7", "99" for the Total row.
    static QString Codigo(int linha);

    // The rows again from the table; a missing record gives blank cells.
    void Carrega(velmor::Velmor& tabela);
    // At least one nature record has a value field that is not blank (the Total record never
    // counts).
    bool Informado() const { return informado_; }

    // A cell as held: the stored text, or the number last computed in its stored form.
    const QString& Celula(int linha, int coluna) const;

    // A cell of a nature row was accepted with the typed text: the row's total and the Total
    // row follow.
    void AtualizaTotais(int linha, int coluna, const QString& digitado);

    // Writes a nature row (0 to 6) as held: its record appended, rewritten or, when its three
    // value cells are blank, deleted; then the Total record; both in one save, whole or absent.
    // Every field is checked before the first write: a non-number throws AmountError, a text wider
    // than its field throws ValorForaDoLimite, and the table is then unchanged.
    void Grava(velmor::Velmor& tabela, int linha);

    // The stock's eight records hold "0" in every value field, in one save; the rows are read
    // again.
    void Zera(velmor::Velmor& tabela);

  private:
    using Linha = std::array<QString, kColunas>;
    bool Localiza(velmor::Velmor& tabela, const QString& codigo) const;
    // The record numbers of the codes' records that exist.
    std::vector<int32_t> Existentes(velmor::Velmor& tabela,
                                    const std::vector<QString>& codigos) const;
    // Appends the record of a code (reported to the self-check first), key fields set.
    void Acrescenta(velmor::Velmor& tabela, const QString& codigo) const;
    static void GravaValores(velmor::Velmor& tabela, const Linha& valores);
    static Amount Numero(const QString& texto);

    QString tipo_;
    std::array<Linha, kLinhas> celulas_;
    bool informado_ = false;
};

}  // namespace jov::quadros
