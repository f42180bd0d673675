#include "LinhasImportacao.h"

#include "LinhasDigitacao.h"

namespace jov {

namespace {
constexpr const char* kTabela = "jov_entrada_saida";
}

LinhasImportacao::LinhasImportacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& linhas)
    : m_lado(lado), m_chave(std::move(chave)), m_linhas(linhas) {}

Valores LinhasImportacao::chave(int linha) const {
    return m_chave.valores({m_lado.codigo, m_local.codDetalheLinha, QString::number(linha)});
}

void LinhasImportacao::Limpa() {
    m_operacoes.clear();
    m_totais = {};
    m_existemLinhas = false;
}

void LinhasImportacao::Carrega(const Localidade& local) {
    m_local = local;
    const int T = local.numLinhas;
    m_totais = {};
    m_existemLinhas = false;
    m_operacoes.assign(size_t(T), Linha());
    if (m_linhas.RecordCount() == 0) return;  // the Total row stays empty too

    for (int i = 1; i <= T; ++i) {
        if (!Localiza(m_linhas, kChaveLinhaDerivada, chave(i))) continue;
        m_existemLinhas = true;
        Linha& linha = m_operacoes[size_t(i - 1)];
        for (size_t c = 0; c < linha.size(); ++c) {
            linha[c] = LeCampo(m_linhas, kCamposDerivados[c]);
            if (i < T && !linha[c].isEmpty()) m_totais[c] += Amount::orZero(linha[c]);
        }
    }
    Linha& total = m_operacoes.back();
    for (size_t c = 0; c < total.size(); ++c) total[c] = m_totais[c].text();
}

void LinhasImportacao::Grava(int linha, const Linha& digitados) {
    const int T = m_local.numLinhas;
    if (linha < 1 || linha >= T) return;

    // Everything the line changes is worked out before anything is written.
    const Linha& antigos = m_operacoes.at(size_t(linha - 1));
    Linha novos, linhaTotal;
    std::array<Amount, 4> totais;
    for (size_t c = 0; c < novos.size(); ++c) {
        novos[c] = Amount::storedForm(digitados[c]);
        ExigeCaber(novos[c]);
        totais[c] =
            Substitui(m_totais[c], {Amount::orZero(antigos[c])}, {Amount::orZero(novos[c])});
        linhaTotal[c] = totais[c].text();
    }
    const bool temTotal = Localiza(m_linhas, kChaveLinhaDerivada, chave(T));
    if (temTotal)
        for (const QString& t : linhaTotal) ExigeCaber(t);

    // The line and the Total line that sums it are stored together or not at all; the line's
    // four amounts are whole either way.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(m_chave, kTabela)});
    transacao.Guarda({Existentes(m_linhas, kChaveLinhaDerivada, {chave(linha), chave(T)})});
    LocalizaOuAcrescenta(m_linhas, kChaveLinhaDerivada, chave(linha), m_chave.contador(kTabela));
    for (size_t c = 0; c < novos.size(); ++c) GravaCampo(m_linhas, kCamposDerivados[c], novos[c]);
    // An imported declaration has no Total line as a rule: it is never created here.
    if (temTotal && Localiza(m_linhas, kChaveLinhaDerivada, chave(T)))
        for (size_t c = 0; c < linhaTotal.size(); ++c)
            GravaCampo(m_linhas, kCamposDerivados[c], linhaTotal[c]);
    transacao.Confirma();

    m_operacoes[size_t(linha - 1)] = novos;
    m_totais = totais;
    m_operacoes.back() = linhaTotal;
    m_existemLinhas = true;
}

}  // namespace jov
