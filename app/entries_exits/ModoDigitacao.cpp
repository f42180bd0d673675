/*
 * Typing mode owns two engine cursors, one on the typed table and one on the derived tables, and
 * lends both to the typed lines and the UF rows, so the two objects act on the same open tables.
 * Storing a line takes two calls in order: GravaLinha writes the line and its derived records,
 * then AposGravarLinha brings the UF grid in line with the locality's new Total line. The
 * destructor closes whichever cursors are still open.
 */
#include "ModoDigitacao.h"

#include <exception>

#include "ChecagemLinha.h"
#include "core/tables/CaminhoMotor.h"
#include "declaration/Localidade.h"

namespace jov {

// The two cursors are declared before m_operacoes and m_ufs, so they already exist when those
// members take references to them.
ModoDigitacao::ModoDigitacao(const Lado& lado, ChaveDeclaracao chave)
    : m_lado(lado),
      m_vlmLinhas(velmor::CreateObject(velmor::kClassId)),
      m_vlmTemp(velmor::CreateObject(velmor::kClassId)),
      m_operacoes(lado, chave, *m_vlmLinhas, *m_vlmTemp),
      m_ufs(lado, chave, *m_vlmLinhas, *m_vlmTemp) {
    // The sums over the other UFs are built first, and only then is the typed table opened and the
    // UF grid loaded.
    m_operacoes.SomaOutrasUFDigitacao();
    m_vlmLinhas->StartDb(CaminhoMotor(chave.caminho(lado.tabelaDigitada)));
    m_ufs.CarregaUFDigitacao();
}

ModoDigitacao::~ModoDigitacao() {
    for (velmor::Velmor* cursor : {m_vlmLinhas.get(), m_vlmTemp.get()})
        if (cursor->DBOpen) cursor->StopDb();
}

void ModoDigitacao::CarregaLocal(const QString& textoCombo) {
    m_operacoes.Carrega(Localidade::De(m_lado, textoCombo, true));
}

QString ModoDigitacao::CelulaOperacao(int linha, int coluna) const {
    return m_operacoes.linha(linha).at(size_t(coluna));
}

void ModoDigitacao::GravaLinha(int linha, const std::vector<QString>& valores) {
    m_operacoes.Grava(linha, valores);
}

// The UF grid is rebuilt when it is empty, or when the locality's UF has no row yet. It is updated
// in place when the row exists. If the Total line became empty, the UF is removed.
void ModoDigitacao::AposGravarLinha(const std::function<void()>& avisaExclusao) {
    const Localidade& local = m_operacoes.local();
    if (!local.ehUF()) return;  // home-state and abroad lines never touch the UF table
    if (m_ufs.NumLinhasUF() < 1) {
        m_ufs.CarregaUFDigitacao();
    } else if (TotalVazio(m_operacoes.linhaTotal())) {
        // The removal's error is held here so that the UF grid is reloaded before the error
        // reaches the caller.
        std::exception_ptr falha;
        if (m_ufs.TemUF(local.codLocalidade)) {
            if (avisaExclusao) avisaExclusao();
            try {
                m_operacoes.ExcluiUFDigitacao();
            } catch (...) {
                falha = std::current_exception();
            }
        }
        // Rebuilt whether or not the removal went through: a UF whose removal failed stays,
        // showing its lines emptied as they are stored.
        m_ufs.CarregaUFDigitacao();
        if (falha) std::rethrow_exception(falha);
    } else if (m_ufs.TemUF(local.codLocalidade)) {
        m_ufs.AtualizaUFDigitacao(local.codLocalidade, m_operacoes.linhaTotal());
    } else {
        m_ufs.CarregaUFDigitacao();
    }
}

QString ModoDigitacao::CelulaUF(int linha, int coluna) const {
    return m_ufs.linha(linha).celula(coluna);
}

// A UF row's ST amounts follow the typed columns. With 4 typed and 2 ST columns and a 5-cell row,
// st becomes cells 4 and an empty text.
void ModoDigitacao::GravaUF(int linha, const std::vector<QString>& valores) {
    const size_t primeiraST = m_lado.camposDigitados.size();
    std::vector<QString> st;
    for (size_t k = 0; k < m_lado.camposST.size(); ++k)
        st.push_back(primeiraST + k < valores.size() ? valores[primeiraST + k] : QString());
    m_ufs.GravaICMSUF(linha, st);
    m_ufs.CarregaUFDigitacao();
}

bool ModoDigitacao::ICMSNaoInformado() const {
    const Localidade& local = m_operacoes.local();
    if (!local.ehUF() || m_operacoes.NumLinhas() == 0) return false;
    // Outras by its field: in the exits lines column 4 is a base de cálculo.
    const size_t outras = size_t(m_lado.colunaDe("val_outras"));
    bool temOutras = false;
    for (int n = 1; n < m_operacoes.NumLinhas(); ++n)
        temOutras = temOutras || !m_operacoes.linha(n).at(outras).trimmed().isEmpty();
    if (!temOutras) return false;
    const QString codigo = CodigoUF(local.texto);
    for (int i = 0; i < m_ufs.NumLinhasUF(); ++i) {
        const LinhaUF& l = m_ufs.linha(i);
        if (l.codigo.trimmed() != codigo) continue;
        for (size_t k = m_lado.camposDigitados.size(); k < l.celulas.size(); ++k)
            if (!l.celulas[k].trimmed().isEmpty()) return false;
        return true;
    }
    return false;
}

}  // namespace jov
