#include "UFImportacao.h"

#include "LinhasDigitacao.h"
#include "core/BasGeral.h"
#include "core/gravacao/GravaRegistro.h"

namespace jov {

namespace {

constexpr int kLinhasListaUF = 27;
const QString kEstadoNatal = QStringLiteral("ZT");

// A cell counts as informed unless it is blank or shows exactly a zero in the grid's format.
bool informado(const QString& texto) {
    const QString t = texto.trimmed();
    return !t.isEmpty() && t != QStringLiteral("0,00");
}

}  // namespace

UFImportacao::UFImportacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& tabela)
    : m_lado(lado), m_chave(std::move(chave)), m_tabela(tabela), m_totais(size_t(colunas())) {}

void UFImportacao::CarregaUFImportacao() {
    m_totais.assign(size_t(colunas()), Amount());
    m_editado = false;
    m_linhas.clear();
    const auto& lista = BasGeral::TabelaUF();
    for (size_t i = 0; i < lista.size() && i < size_t(kLinhasListaUF); ++i) {
        const QString codigo = lista[i].sigla.trimmed();
        // Rows after the list's last UF are empty: a short list gives fewer rows.
        if (codigo != kEstadoNatal && !codigo.isEmpty())
            m_linhas.push_back({codigo, std::vector<QString>(size_t(colunas()))});
    }
    if (m_tabela.RecordCount() == 0) return;
    for (LinhaUF& linha : m_linhas) {
        if (!Localiza(m_tabela, kChaveLinhaUF, m_chave.valores({linha.codigo}))) continue;
        for (int c = 0; c < colunas(); ++c) {
            const char* campo = m_lado.camposUFImportacao[size_t(c)];
            if (!campo) continue;
            QString& celula = linha.celulas[size_t(c)];
            celula = LeCampo(m_tabela, campo);
            if (!celula.isEmpty()) m_totais[size_t(c)] += Amount::orZero(celula);
        }
    }
}

std::optional<QString> UFImportacao::ValidaICMSUF(const std::vector<QString>& textos) const {
    if (!m_lado.exigeValorComICMS) return std::nullopt;
    const size_t primeiraST = size_t(colunas()) - m_lado.camposST.size();
    bool icms = false, outro = false;
    for (size_t c = 0; c < textos.size() && c < size_t(colunas()); ++c) {
        // Isentas is no other value: the UF table does not keep it.
        if (!m_lado.camposUFImportacao[c] || !informado(textos[c])) continue;
        (c >= primeiraST ? icms : outro) = true;
    }
    if (icms && !outro) return kMensagemICMSSemValor;
    return std::nullopt;
}

void UFImportacao::GravaUFSinief(int linha, const std::vector<QString>& celulas) {
    const QString codigo = m_linhas.at(size_t(linha)).codigo;
    CamposGravados novos;
    for (int c = 0; c < colunas(); ++c) {
        const char* campo = m_lado.camposUFImportacao[size_t(c)];
        if (!campo) continue;
        novos.emplace_back(
            campo, Amount::storedForm(size_t(c) < celulas.size() ? celulas[size_t(c)] : QString()));
        ExigeCaber(novos.back().second);
    }
    // The row is one save: after a crash it holds every value typed or those it held before.
    GravaRegistroDaChave(m_tabela, m_chave, m_lado.tabelaUF, kChaveLinhaUF,
                         m_chave.valores({codigo}), novos);
    AtualizaUFImportacao(linha);
}

void UFImportacao::AtualizaUFImportacao(int linha) {
    LinhaUF& l = m_linhas.at(size_t(linha));
    for (int c = 0; c < colunas(); ++c) {
        const char* campo = m_lado.camposUFImportacao[size_t(c)];
        QString& celula = l.celulas[size_t(c)];
        // The box shows the total to the cent: that is what is read back.
        Amount total = m_totais[size_t(c)].roundedToCents() - Amount::orZero(celula);
        if (m_lado.totaisUFFormatados) total = total.roundedToCents();
        // The engine is still on the stored record; the isentas cell is not the table's.
        if (campo) {
            const QString guardado = LeCampo(m_tabela, campo);
            celula = guardado.isEmpty() ? QString() : Amount::orZero(guardado).text();
        }
        m_totais[size_t(c)] = (total + Amount::orZero(celula)).roundedToCents();
    }
    m_editado = true;
}

std::vector<QString> UFImportacao::caixas() const {
    std::vector<QString> textos;
    const bool simples = m_editado && !m_lado.totaisUFFormatados;
    for (const Amount& t : m_totais) textos.push_back(simples ? t.text() : t.display());
    return textos;
}

}  // namespace jov
