/*
 * Import mode opens jov_entrada_saida for the lines and the side's UF table for the UF rows, each
 * on its own cursor, and closes any that are open on destruction. Grid columns reach the four
 * stored amounts of a line through colunasImportacao, index k naming the grid column of amount k.
 */
#include "ModoImportacao.h"

#include "core/tables/CaminhoMotor.h"
#include "declaration/Localidade.h"

namespace jov {

ModoImportacao::ModoImportacao(const Lado& lado, ChaveDeclaracao chave)
    : m_lado(lado),
      m_vlmLinhas(velmor::CreateObject(velmor::kClassId)),
      m_vlmSinief(velmor::CreateObject(velmor::kClassId)),
      m_operacoes(lado, chave, *m_vlmLinhas),
      m_ufs(lado, chave, *m_vlmSinief) {
    m_vlmLinhas->StartDb(CaminhoMotor(chave.caminho("jov_entrada_saida")));
    m_vlmSinief->StartDb(CaminhoMotor(chave.caminho(lado.tabelaUF)));
    m_ufs.CarregaUFImportacao();
}

ModoImportacao::~ModoImportacao() {
    for (velmor::Velmor* cursor : {m_vlmLinhas.get(), m_vlmSinief.get()})
        if (cursor->DBOpen) cursor->StopDb();
}

void ModoImportacao::CarregaLocal(const QString& textoCombo) {
    m_operacoes.Carrega(Localidade::De(m_lado, textoCombo, false));
}

// Amount k is shown in the grid column that colunasImportacao[k] names. A grid column that no k
// maps to stays empty.
QString ModoImportacao::CelulaOperacao(int linha, int coluna) const {
    const LinhasImportacao::Linha& l = m_operacoes.linha(linha);
    for (size_t k = 0; k < l.size(); ++k)
        if (m_lado.colunasImportacao[k] == coluna) return l[k];
    return {};
}

// This reverses the mapping in CelulaOperacao. An amount whose grid column lies past the given
// cells is stored from an empty text.
void ModoImportacao::GravaLinha(int linha, const std::vector<QString>& valores) {
    LinhasImportacao::Linha digitados;
    for (size_t k = 0; k < digitados.size(); ++k) {
        const size_t c = size_t(m_lado.colunasImportacao[k]);
        digitados[k] = c < valores.size() ? valores[c] : QString();
    }
    m_operacoes.Grava(linha, digitados);
}

QString ModoImportacao::CelulaUF(int linha, int coluna) const {
    return m_ufs.linha(linha).celula(coluna);
}

void ModoImportacao::GravaUF(int linha, const std::vector<QString>& valores) {
    m_ufs.GravaUFSinief(linha, valores);
}

}  // namespace jov
