#pragma once
// Typing mode of the entries and exits windows: the typed lines of the chosen locality, the
// UF table, and the order in which a stored line brings them up to date.

#include <memory>

#include "LinhasDigitacao.h"
#include "ModoEdicao.h"
#include "UFDigitacao.h"
#include "Velmor.h"
#include "declaration/LadoOperacoes.h"

namespace jov {

class ModoDigitacao : public ModoEdicao {
  public:
    // Builds the sums over the other UFs, opens the typed table and loads the UF table.
    ModoDigitacao(const Lado& lado, ChaveDeclaracao chave);
    ~ModoDigitacao() override;
    ModoDigitacao(const ModoDigitacao&) = delete;
    ModoDigitacao& operator=(const ModoDigitacao&) = delete;

    bool Digitacao() const override { return true; }
    void CarregaLocal(const QString& textoCombo) override;
    void LimpaOperacoes() override { m_operacoes.Limpa(); }
    int NumLinhas() const override { return m_operacoes.NumLinhas(); }
    QString CelulaOperacao(int linha, int coluna) const override;
    void GravaLinha(int linha, const std::vector<QString>& valores) override;
    void AposGravarLinha(const std::function<void()>& avisaExclusao) override;

    int NumLinhasUF() const override { return m_ufs.NumLinhasUF(); }
    QString CelulaUF(int linha, int coluna) const override;
    void GravaUF(int linha, const std::vector<QString>& valores) override;
    std::vector<Amount> TotaisUF() const override { return m_ufs.totais(); }
    bool ICMSNaoInformado() const override;

    LinhasDigitacao& operacoes() { return m_operacoes; }
    UFDigitacao& ufs() { return m_ufs; }
    // vlmEntradas / vlmSaidas and vlmTemp / VlmTemp.
    velmor::Velmor& cursorLinhas() { return *m_vlmLinhas; }
    velmor::Velmor& cursorTemp() { return *m_vlmTemp; }

  private:
    const Lado& m_lado;
    std::unique_ptr<velmor::Velmor> m_vlmLinhas;
    std::unique_ptr<velmor::Velmor> m_vlmTemp;
    LinhasDigitacao m_operacoes;
    UFDigitacao m_ufs;
};

}  // namespace jov
