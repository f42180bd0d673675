/*
 * Holds one stock's eight rows as text cells and keeps them in step with their jov_estoque
 * records. Carrega fills the cells from the records found by the declaration key, the stock type
 * and each row's code. AtualizaTotais recomputes a row's total and the Total row in memory as
 * cells are accepted. Grava and Zera write inside a TransacaoGravacao that is handed the records
 * that already exist, then read the cells back where needed. Every lookup goes through Localiza,
 * and the writes that follow a successful lookup act on the record it found.
 */
#include "EstoqueDeclaracao.h"

#include <utility>
#include <vector>

#include "core/gravacao/TransacaoGravacao.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"
#include "declaration/TotaisEstoque.h"

namespace jov::quadros {

namespace {

// Matched field by field with chave.valores({tipo_, codigo}): the declaration's two key values,
// then the stock type and the row code; Acrescenta relies on both having the same order and
// length.
const Campos kChave = {"dtr_referencia_jov", "sts_consolidada_jov", "sts_natureza",
                       "cod_tipo_estoque"};

// Whitespace counts as blank, so a row whose three value cells hold only spaces is deleted by
// Grava and gets a blank total.
bool Vazia(const QString& texto) {
    return texto.trimmed().isEmpty();
}

}  // namespace

EstoqueDeclaracao::EstoqueDeclaracao(QString tipo) : tipo_(std::move(tipo)) {}

// Row 0 gives "1" and row 6 gives "7"; row 7, the Total row, gives "99" rather than "8".
QString EstoqueDeclaracao::Codigo(int linha) {
    return linha == kLinhaTotal ? QStringLiteral("99") : QString::number(linha + 1);
}

// Whatever Amount::parse does not read as a number, blank text included, counts as zero, so the
// running totals never throw; Grava does the strict check before writing.
Amount EstoqueDeclaracao::Numero(const QString& texto) {
    const Amount::Parsed lido = Amount::parse(texto);
    return lido.reading == Amount::Reading::Number ? lido.value : Amount();
}

bool EstoqueDeclaracao::Localiza(velmor::Velmor& tabela, const QString& codigo) const {
    return jov::Localiza(tabela, kChave, ChaveDeclaracao::Atual().valores({tipo_, codigo}));
}

// Feeds TransacaoGravacao::Guarda; codes without a record are skipped, so a record about to be
// appended is not among them.
std::vector<int32_t> EstoqueDeclaracao::Existentes(velmor::Velmor& tabela,
                                                   const std::vector<QString>& codigos) const {
    std::vector<int32_t> registros;
    for (const QString& codigo : codigos)
        if (Localiza(tabela, codigo)) registros.push_back(tabela.Record());
    return registros;
}

// The self-check is told before AddNew; only the key fields are set here, and the value fields are
// left to the caller.
void EstoqueDeclaracao::Acrescenta(velmor::Velmor& tabela, const QString& codigo) const {
    const ChaveDeclaracao chave = ChaveDeclaracao::Atual();
    BasSelfCheck::MarcaSort(chave.contador(kTabela));
    tabela.AddNew();
    const Valores valores = chave.valores({tipo_, codigo});
    for (size_t i = 0; i < kChave.size(); ++i) tabela.Field(kChave[i], valores[i]);
}

void EstoqueDeclaracao::GravaValores(velmor::Velmor& tabela, const Linha& valores) {
    for (int k = 0; k < kColunas; ++k) GravaCampo(tabela, kCampos[k], valores[size_t(k)]);
}

// Each row is cleared before its lookup, so a record deleted since the last load shows as blank
// cells instead of old values.
void EstoqueDeclaracao::Carrega(velmor::Velmor& tabela) {
    informado_ = false;
    for (int j = 0; j < kLinhas; ++j) {
        Linha& linha = celulas_[size_t(j)];
        linha = {};
        if (!Localiza(tabela, Codigo(j))) continue;
        for (int k = 0; k < kColunas; ++k) linha[size_t(k)] = LeCampo(tabela, kCampos[k]);
        // The Total row is loaded but never makes the stock informed, even when its fields hold
        // values.
        if (j == kLinhaTotal) continue;
        for (const QString& c : linha)
            if (!Vazia(c)) informado_ = true;
    }
}

const QString& EstoqueDeclaracao::Celula(int linha, int coluna) const {
    return celulas_[size_t(linha)][size_t(coluna)];
}

void EstoqueDeclaracao::AtualizaTotais(int linha, int coluna, const QString& digitado) {
    Linha& a = celulas_[size_t(linha)];
    // The row's total before this edit, needed to correct the Total row's total by difference
    // further down.
    const Amount anterior = Numero(a[kColunaTotal]);
    a[size_t(coluna)] = Vazia(digitado) ? QString() : Amount::storedForm(digitado);

    // Only a row with all three value cells blank gets a blank total; one filled cell is enough
    // for a computed total.
    const bool vazia = Vazia(a[0]) && Vazia(a[1]) && Vazia(a[2]);
    a[kColunaTotal] =
        vazia ? QString() : TotalLinhaEstoque({Numero(a[0]), Numero(a[1]), Numero(a[2])}).text();

    // Unlike the grand total, the Total row's three value columns are summed again over all seven
    // rows at every edit, so they always match the rows as held.
    std::vector<PartesEstoque> naturezas;
    for (int i = 0; i < kLinhaTotal; ++i) {
        const Linha& l = celulas_[size_t(i)];
        naturezas.push_back({Numero(l[0]), Numero(l[1]), Numero(l[2])});
    }
    const TotaisEstoque colunas = TotaisColunasEstoque(naturezas);
    Linha& total = celulas_[kLinhaTotal];
    total[0] = colunas.tributada.text();
    total[1] = colunas.isenta.text();
    total[2] = colunas.outras.text();
    // The Total row's total follows the row by difference, so that a total stored by other
    // software is corrected only by what this row changed.
    if (!Vazia(total[kColunaTotal])) {
        // Example: the Total total is 500 and this row's total goes from 100 to 150, giving 500 -
        // 100 + 150 = 550; if the row is emptied instead, 500 - 100 = 400.
        Amount novo = Numero(total[kColunaTotal]) - anterior;
        if (!vazia) novo += Numero(a[kColunaTotal]);
        total[kColunaTotal] = novo.text();
    } else {
        // With a blank grand total it takes this row's total as it stands, blank included; the
        // other rows are not added in.
        total[kColunaTotal] = a[kColunaTotal];
    }
}

// Every cell of the row and of the Total row goes through comoNumero before the transaction opens,
// so a refused value throws while the table is still unchanged.
void EstoqueDeclaracao::Grava(velmor::Velmor& tabela, int linha) {
    // The fields as numbers, all of them checked before the first write.
    auto comoNumero = [](const QString& texto) -> QString {
        if (Vazia(texto)) return {};
        const QString numero = Amount::storedForm(texto);
        ExigeCaber(numero);
        return numero;
    };
    Linha natureza;
    for (int k = 0; k < kColunas; ++k)
        natureza[size_t(k)] = comoNumero(celulas_[size_t(linha)][size_t(k)]);
    const bool vazia = Vazia(natureza[0]) && Vazia(natureza[1]) && Vazia(natureza[2]);
    Linha total;
    for (int k = 0; k < kColunas; ++k)
        total[size_t(k)] = comoNumero(celulas_[kLinhaTotal][size_t(k)]);

    const QString codigo = Codigo(linha);
    // The row and the Total row are stored together or not at all: a Total that disagrees with
    // the rows would be delivered as it stands.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(ChaveDeclaracao::Atual(), kTabela)});
    transacao.Guarda(tabela, Existentes(tabela, {codigo, Codigo(kLinhaTotal)}));
    // The cells are read again after the save unless the row was rewritten in place and the Total
    // record already existed; in that case only this row's cells are refreshed from the fields
    // just written.
    bool recarrega = true;
    if (Localiza(tabela, codigo)) {
        if (vazia) {
            BasSelfCheck::MarcaCompact(ChaveDeclaracao::Atual().contador(kTabela));
            tabela.Delete();
        } else {
            GravaValores(tabela, natureza);
            for (int k = 0; k < kColunas; ++k)
                celulas_[size_t(linha)][size_t(k)] = LeCampo(tabela, kCampos[k]);
            recarrega = false;
        }
    } else {
        Acrescenta(tabela, codigo);
        GravaValores(tabela, natureza);
        tabela.MoveFirst();
    }

    // The Total record is written whatever happened to the row, even after the row's record was
    // deleted.
    if (Localiza(tabela, Codigo(kLinhaTotal))) {
        GravaValores(tabela, total);
    } else {
        Acrescenta(tabela, Codigo(kLinhaTotal));
        GravaValores(tabela, total);
        tabela.MoveFirst();
        recarrega = true;
    }
    transacao.Confirma();
    // A full reload also recomputes informado_, which a deletion can turn false.
    if (recarrega) Carrega(tabela);
}

// Every row, the Total row included, gets "0" in all four fields, and missing records are
// appended; since "0" is not blank, Carrega then marks the stock informed.
void EstoqueDeclaracao::Zera(velmor::Velmor& tabela) {
    const QString zero = QStringLiteral("0");
    std::vector<QString> codigos;
    for (int j = 0; j < kLinhas; ++j) codigos.push_back(Codigo(j));
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(ChaveDeclaracao::Atual(), kTabela)});
    transacao.Guarda(tabela, Existentes(tabela, codigos));
    for (int j = 0; j < kLinhas; ++j) {
        const QString codigo = Codigo(j);
        const bool achou = Localiza(tabela, codigo);
        if (!achou) Acrescenta(tabela, codigo);
        GravaValores(tabela, {zero, zero, zero, zero});
        if (!achou) tabela.MoveFirst();
    }
    transacao.Confirma();
    Carrega(tabela);
}

}  // namespace jov::quadros
