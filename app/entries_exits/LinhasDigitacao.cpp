#include "LinhasDigitacao.h"

#include <optional>

#include "core/gravacao/TransacaoGravacao.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"

namespace jov {

const Campos kChaveLinhaDigitada = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_localidade",
                                    "cod_tipo_detalhe_linha"};
const Campos kChaveLinhaDerivada = {"dtr_referencia_jov", "sts_consolidada_jov",
                                    "cod_entrada_saida", "cod_detalhe_linha",
                                    "cod_tipo_detalhe_linha"};
const Campos kChaveLinhaUF = {"dtr_referencia_jov", "sts_consolidada_jov", "sig_unid_federacao"};

namespace {

constexpr const char* kTabelaDerivada = "jov_entrada_saida";

Amount valor(const QString& texto) {
    return Amount::orZero(texto);
}

}  // namespace

// Everything a stored line changes, computed before anything is written.
struct LinhasDigitacao::Plano {
    Linha novos;                           // the typed texts in stored form
    std::vector<Amount> totais;            // the locality totals afterwards
    std::optional<SomaOutrasUF> outrasUF;  // the line's sums (another UF only)
    std::array<QString, 4> derivados;      // the derived line's four amounts
    Linha linhaTotal;                      // the Total line's texts
};

LinhasDigitacao::LinhasDigitacao(const Lado& lado, ChaveDeclaracao chave, velmor::Velmor& linhas,
                                 velmor::Velmor& temp)
    : m_lado(lado),
      m_chave(std::move(chave)),
      m_linhas(linhas),
      m_temp(temp),
      m_outrasUF(size_t(lado.totalEstado - 1)) {}

Valores LinhasDigitacao::chaveLinha(const QString& linha) const {
    return m_chave.valores({m_local.codLocalidade, linha});
}

void LinhasDigitacao::SomaOutrasUFDigitacao() {
    m_outrasUF.assign(size_t(m_lado.totalEstado - 1), {});
    TabelaAberta tabela(m_temp, m_chave.caminho(m_lado.tabelaDigitada));
    if (tabela->RecordCount() == 0) return;
    const Campos campos = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_tipo_detalhe_linha"};
    for (int l = 1; l < m_lado.totalEstado; ++l) {
        const Valores valores = m_chave.valores({QString::number(l)});
        SomaOutrasUF& soma = m_outrasUF[size_t(l - 1)];
        for (bool achou = BasVelmor::SuperFind(*tabela, campos, valores); achou;
             achou = BasVelmor::SuperFindNext(*tabela, campos, valores)) {
            const QString local = LeCampo(*tabela, "cod_localidade");
            if (local == QStringLiteral("0") || local == QStringLiteral("2")) continue;
            for (size_t g = 0; g < soma.size(); ++g)
                for (int c : m_lado.derivados[g].colunas) {
                    const QString texto = LeCampo(*tabela, m_lado.camposDigitados[size_t(c)]);
                    if (texto.isEmpty()) continue;
                    soma[g] = soma[g].value_or(Amount()) + valor(texto);
                }
        }
    }
}

void LinhasDigitacao::Limpa() {
    m_operacoes.clear();
    m_totais.clear();
    m_existemLinhas = false;
}

void LinhasDigitacao::Carrega(const Localidade& local) {
    m_local = local;
    const int T = local.numLinhas;
    const size_t colunas = size_t(m_lado.colunasDigitadas());
    m_totais.assign(colunas, Amount());
    m_existemLinhas = false;
    m_operacoes.assign(size_t(T), Linha(colunas));
    if (m_linhas.RecordCount() == 0) return;  // the Total row stays empty too

    for (int i = 1; i <= T; ++i) {
        if (!Localiza(m_linhas, kChaveLinhaDigitada, chaveLinha(QString::number(i)))) continue;
        m_existemLinhas = true;
        Linha& linha = m_operacoes[size_t(i - 1)];
        for (size_t c = 0; c < colunas; ++c) {
            linha[c] = LeCampo(m_linhas, m_lado.camposDigitados[c]);
            // The stored Total line is never trusted: row T is the sum of the lines.
            if (i < T && !linha[c].isEmpty()) m_totais[c] += valor(linha[c]);
        }
    }
    Linha& total = m_operacoes.back();
    for (size_t c = 0; c < colunas; ++c) total[c] = m_totais[c].text();
}

LinhasDigitacao::Plano LinhasDigitacao::planeja(int linha, const Linha& digitados) const {
    const Linha& antigos = m_operacoes.at(size_t(linha - 1));
    const size_t colunas = size_t(m_lado.colunasDigitadas());
    Plano p;
    for (size_t c = 0; c < colunas; ++c) {
        p.novos.push_back(Amount::storedForm(c < size_t(digitados.size()) ? digitados[c] : ""));
        ExigeCaber(p.novos.back());
    }

    p.totais = m_totais;
    for (size_t c = 0; c < colunas; ++c) {
        p.totais[c] = Substitui(p.totais[c], {valor(antigos[c])}, {valor(p.novos[c])});
        p.linhaTotal.push_back(p.totais[c].text());
        if (p.linhaTotal.back().size() > Amount::kFieldWidth) throw TotalForaDoLimite(int(c));
    }

    if (m_local.ehUF()) {
        SomaOutrasUF soma = m_outrasUF.at(size_t(linha - 1));
        for (size_t g = 0; g < soma.size(); ++g) {
            std::vector<Amount> velhos, novos;
            for (int c : m_lado.derivados[g].colunas) {
                velhos.push_back(valor(antigos[size_t(c)]));
                novos.push_back(valor(p.novos[size_t(c)]));
            }
            soma[g] = Substitui(soma[g].value_or(Amount()), velhos, novos);
            p.derivados[g] = soma[g]->text();
        }
        p.outrasUF = soma;
    } else {
        // Taken from the typed amounts: empty only when every part is empty.
        for (size_t g = 0; g < p.derivados.size(); ++g) {
            std::optional<Amount> soma;
            for (int c : m_lado.derivados[g].colunas)
                if (!p.novos[size_t(c)].isEmpty())
                    soma = soma.value_or(Amount()) + valor(p.novos[size_t(c)]);
            p.derivados[g] = soma ? soma->text() : QString();
        }
    }
    for (const QString& d : p.derivados) ExigeCaber(d);
    return p;
}

void LinhasDigitacao::Grava(int linha, const Linha& digitados) {
    const int T = m_local.numLinhas;
    if (linha < 1 || linha >= T) return;
    const Plano plano = planeja(linha, digitados);
    // The derived tables open before anything is written, so that a table that cannot be
    // opened stops the row before the journal is begun.
    TabelaAberta derivada(m_temp, m_chave.caminho(kTabelaDerivada));
    std::optional<TabelaAberta> uf;
    if (m_local.ehUF()) uf.emplace(m_temp, m_chave.caminho(m_lado.tabelaUF));

    // The line, its Total line and the records derived from them are stored together or not
    // at all: nothing recomputes a derived record afterwards, so a line stored without them
    // would stay wrong in the declaration delivered.
    std::vector<TabelaGravada> tabelas = {
        TabelaGravada::DaInscricao(m_chave, m_lado.tabelaDigitada),
        TabelaGravada::DaInscricao(m_chave, kTabelaDerivada)};
    if (uf) tabelas.push_back(TabelaGravada::DaInscricao(m_chave, m_lado.tabelaUF));
    TransacaoGravacao transacao(tabelas);
    std::vector<TransacaoGravacao::Guardados> guardados = {
        Existentes(m_linhas, kChaveLinhaDigitada,
                   {chaveLinha(QString::number(linha)), chaveLinha(QString::number(T))}),
        Existentes(*derivada, kChaveLinhaDerivada, {chaveDerivada(linha)})};
    if (uf) guardados.push_back(Existentes(**uf, kChaveLinhaUF, {chaveUF()}));
    transacao.Guarda(guardados);

    const bool existiamLinhas = m_existemLinhas;
    NotasQuadro13 notas = m_notas;
    try {
        if (!m_existemLinhas) CriaLinhasDigitacao();
        // A line missing from a locality that has lines is appended: a row reported as
        // stored is always stored.
        LocalizaOuAcrescenta(m_linhas, kChaveLinhaDigitada, chaveLinha(QString::number(linha)),
                             m_chave.contador(m_lado.tabelaDigitada));
        for (size_t c = 0; c < plano.novos.size(); ++c)
            GravaCampo(m_linhas, m_lado.camposDigitados[c], plano.novos[c]);
        anotaQuadro13(linha, notas);

        gravaDerivada(*derivada, linha, plano);
        if (uf) gravaUF(**uf, plano);

        LocalizaOuAcrescenta(m_linhas, kChaveLinhaDigitada, chaveLinha(QString::number(T)),
                             m_chave.contador(m_lado.tabelaDigitada));
        for (size_t c = 0; c < plano.linhaTotal.size(); ++c)
            GravaCampo(m_linhas, m_lado.camposDigitados[c], plano.linhaTotal[c]);
        transacao.Confirma();
    } catch (...) {
        // The save is undone as the exception leaves: the lines made for it go with it.
        m_existemLinhas = existiamLinhas;
        throw;
    }

    // Everything is stored: the window's state follows.
    m_operacoes[size_t(linha - 1)] = plano.novos;
    m_totais = plano.totais;
    m_operacoes.back() = plano.linhaTotal;
    if (plano.outrasUF) m_outrasUF[size_t(linha - 1)] = *plano.outrasUF;
    m_notas = notas;
}

void LinhasDigitacao::anotaQuadro13(int linha, NotasQuadro13& notas) const {
    if (!m_lado.entradas()) return;
    const QString& nome = m_lado.nomesDe(m_local.exterior()).at(linha - 1);
    const auto nota = [this](const char* campo) { return valor(LeCampo(m_linhas, campo)); };
    if (nome == QStringLiteral("Ativo Imobilizado")) {
        notas.CompraAtivoLinha = nota("val_compra_ativo");
        notas.TransfAtivoLinha = nota("val_transf_ativo");
    } else if (nome == QStringLiteral("Materiais para Uso ou Consumo")) {
        notas.AquisicaoMatLinha = nota("val_aquisicao_mat");
        notas.TransfMaterialLinha = nota("val_transf_material");
    }
}

Valores LinhasDigitacao::chaveDerivada(int linha) const {
    return m_chave.valores({m_lado.codigo, m_local.codDetalheLinha, QString::number(linha)});
}

Valores LinhasDigitacao::chaveUF() const {
    return m_chave.valores({m_local.codLocalidade});
}

void LinhasDigitacao::gravaDerivada(velmor::Velmor& tabela, int linha, const Plano& plano) {
    LocalizaOuAcrescenta(tabela, kChaveLinhaDerivada, chaveDerivada(linha),
                         m_chave.contador(kTabelaDerivada));
    for (size_t g = 0; g < plano.derivados.size(); ++g)
        GravaCampo(tabela, kCamposDerivados[g], plano.derivados[g]);
}

void LinhasDigitacao::gravaUF(velmor::Velmor& tabela, const Plano& plano) {
    LocalizaOuAcrescenta(tabela, kChaveLinhaUF, chaveUF(), m_chave.contador(m_lado.tabelaUF));
    // The ICMS-ST fields are left as they are.
    for (const CampoUF& campo : m_lado.camposUF)
        GravaCampo(tabela, campo.campo, plano.linhaTotal[size_t(campo.coluna)]);
}

void LinhasDigitacao::CriaLinhasDigitacao() {
    const std::string contador = m_chave.contador(m_lado.tabelaDigitada);
    for (int i = 1; i <= m_local.numLinhas; ++i) {
        BasSelfCheck::MarcaSort(contador);
        m_linhas.AddNew();
        const Valores chave = chaveLinha(QString::number(i));
        for (size_t k = 0; k < kChaveLinhaDigitada.size(); ++k)
            m_linhas.Field(kChaveLinhaDigitada[k], chave[k]);
        for (const char* campo : m_lado.camposDigitados) m_linhas.Field(campo, std::string());
        for (const char* campo : m_lado.camposCriadosVazios) m_linhas.Field(campo, std::string());
    }
    m_existemLinhas = true;
}

void LinhasDigitacao::ExcluiUFDigitacao() {
    // The UF table opens before the journal is begun, so that a table that cannot be opened
    // removes nothing.
    TabelaAberta tabela(m_temp, m_chave.caminho(m_lado.tabelaUF));
    // The lines and the UF row go together: a UF row left without its lines would show in
    // Quadro 08/09 a UF the window no longer lists.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(m_chave, m_lado.tabelaDigitada),
                                 TabelaGravada::DaInscricao(m_chave, m_lado.tabelaUF)});
    std::vector<Valores> linhas;
    for (int i = 1; i <= 10; ++i) linhas.push_back(chaveLinha(QString::number(i)));
    transacao.Guarda({Existentes(m_linhas, kChaveLinhaDigitada, linhas),
                      Existentes(*tabela, kChaveLinhaUF, {chaveUF()})});

    const std::string contador = m_chave.contador(m_lado.tabelaDigitada);
    for (const Valores& chave : linhas) {
        if (!Localiza(m_linhas, kChaveLinhaDigitada, chave)) continue;
        BasSelfCheck::MarcaCompact(contador);
        m_linhas.Delete();
    }
    if (Localiza(*tabela, kChaveLinhaUF, chaveUF())) {
        BasSelfCheck::MarcaCompact(m_chave.contador(m_lado.tabelaUF));
        tabela->Delete();
    }
    transacao.Confirma();
    m_existemLinhas = false;
}

}  // namespace jov
