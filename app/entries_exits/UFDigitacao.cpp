/*
 * Keeps the typing-mode UF grid in memory. CarregaUFDigitacao walks the typed table's UF Total
 * lines into one row per locality and sums each column. AtualizaUFDigitacao patches one row and
 * its totals after a line is stored, without reading the table again. GravaICMSUF writes a row's
 * ST cells back to both tables. A row's columns are the typed amount fields followed by the ST
 * fields, as campo maps them. The lines cursor belongs to the caller and is left wherever the last
 * search stopped.
 */
#include "UFDigitacao.h"

#include "LinhasDigitacao.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"

namespace jov {

UFDigitacao::UFDigitacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& linhas,
                         velmor::Velmor& temp)
    : m_lado(lado),
      m_chave(std::move(chave)),
      m_cursorLinhas(linhas),
      m_temp(temp),
      m_totais(size_t(colunas())) {}

const char* UFDigitacao::campo(int coluna) const {
    const size_t digitados = m_lado.camposDigitados.size();
    // Indices at or past the typed fields fall into the ST fields: with 3 typed and 2 ST fields,
    // column 4 reads camposST[1].
    return size_t(coluna) < digitados ? m_lado.camposDigitados[size_t(coluna)]
                                      : m_lado.camposST[size_t(coluna) - digitados];
}

int UFDigitacao::indice(const QString& codigo) const {
    const QString procurado = codigo.trimmed();
    // A blank code matches no row, not even a row whose own code is blank.
    if (procurado.isEmpty()) return -1;
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].codigo.trimmed() == procurado) return int(i);
    return -1;
}

void UFDigitacao::Limpa() {
    m_linhas.clear();
}

void UFDigitacao::CarregaUFDigitacao() {
    m_linhas.clear();
    m_totais.assign(size_t(colunas()), Amount());
    // An empty table leaves no rows and every total at zero, thanks to the assign above.
    if (m_cursorLinhas.RecordCount() == 0) return;
    const Campos campos = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_tipo_detalhe_linha"};
    const Valores valores = m_chave.valores({QString::number(m_lado.totalEstado)});
    // Rows follow the order in which the UFs' Total lines stand in the table.
    for (bool achou = BasVelmor::SuperFind(m_cursorLinhas, campos, valores); achou;
         achou = BasVelmor::SuperFindNext(m_cursorLinhas, campos, valores)) {
        const QString local = LeCampo(m_cursorLinhas, "cod_localidade");
        // Lines whose locality is 0, 1 or 2 get no row and add nothing to the totals.
        if (local == QStringLiteral("0") || local == QStringLiteral("1") ||
            local == QStringLiteral("2"))
            continue;
        LinhaUF linha{local, {}};
        for (int c = 0; c < colunas(); ++c) {
            linha.celulas.push_back(LeCampo(m_cursorLinhas, campo(c)));
            // A blank cell stays blank in the row and leaves its column's total unchanged.
            if (!linha.celulas.back().isEmpty())
                m_totais[size_t(c)] += Amount::orZero(linha.celulas.back());
        }
        m_linhas.push_back(std::move(linha));
    }
}

void UFDigitacao::AtualizaUFDigitacao(const QString& codigo,
                                      const std::vector<QString>& linhaTotal) {
    const int j = indice(codigo);
    // A UF without a row gets one only through the full reload, which also recomputes every total,
    // the ST ones included.
    if (j < 0) {
        CarregaUFDigitacao();
        return;
    }
    LinhaUF& linha = m_linhas[size_t(j)];
    // Only the typed columns are patched; the ST cells and their totals keep what they held.
    for (size_t c = 0; c < m_lado.camposDigitados.size(); ++c) {
        // The total shows to the cent: that is what is read back.
        Amount total = m_totais[c].roundedToCents();
        // Example: total 100.00, old cell 30.00, new cell 45.50 gives 100.00 − 30.00 = 70.00, then
        // 70.00 + 45.50 = 115.50.
        total = (total - Amount::orZero(linha.celulas[c])).roundedToCents();
        // A column that linhaTotal does not reach is blanked, and it counts as zero in the total.
        linha.celulas[c] = c < linhaTotal.size() ? linhaTotal[c] : QString();
        total = (total + Amount::orZero(linha.celulas[c])).roundedToCents();
        m_totais[c] = total;
    }
}

void UFDigitacao::GravaICMSUF(int linha, const std::vector<QString>& st) {
    const QString codigo = m_linhas.at(size_t(linha)).codigo.trimmed();
    std::vector<QString> textos;
    for (const QString& t : st) {
        // Every text is converted and checked before the table is opened or the journal begins, so
        // a text that does not fit stops the save before anything is written.
        textos.push_back(Amount::storedForm(t));
        ExigeCaber(textos.back());
    }
    TabelaAberta tabela(m_temp, m_chave.caminho(m_lado.tabelaUF));
    const Valores chaveTotal = m_chave.valores({codigo, QString::number(m_lado.totalEstado)});
    const Valores chaveUF = m_chave.valores({codigo});

    // The UF's Total line and its UF row hold the same ST values: stored together or not at
    // all, so that Quadro 08/09 and the typed lines never disagree after a crash.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(m_chave, m_lado.tabelaDigitada),
                                 TabelaGravada::DaInscricao(m_chave, m_lado.tabelaUF)});
    // The journal keeps both records as they stand before any write; a key not found adds nothing
    // to keep.
    transacao.Guarda({Existentes(m_cursorLinhas, kChaveLinhaDigitada, {chaveTotal}),
                      Existentes(*tabela, kChaveLinhaUF, {chaveUF})});

    const auto grava = [&](velmor::Velmor& tabela) {
        for (size_t k = 0; k < m_lado.camposST.size(); ++k)
            GravaCampo(tabela, m_lado.camposST[k], k < textos.size() ? textos[k] : QString());
    };
    // Without a Total line for the UF, nothing is written to the typed table.
    if (Localiza(m_cursorLinhas, kChaveLinhaDigitada, chaveTotal)) grava(m_cursorLinhas);
    // The UF row exists from the UF's first stored line; none is added here.
    if (Localiza(*tabela, kChaveLinhaUF, chaveUF)) grava(*tabela);
    // Confirmation comes only after both writes have returned, so an exception from either leaves
    // the journal unconfirmed.
    transacao.Confirma();
}

}  // namespace jov
