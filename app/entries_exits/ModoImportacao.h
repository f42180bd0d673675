#pragma once
// Import mode of the entries and exits windows: the imported declaration's Quadros 08 to 11
// edited in their own tables, jov_entrada_saida and the UF table of the side. No typed and
// no derived tables are involved.

#include <memory>

#include "LinhasImportacao.h"
#include "ModoEdicao.h"
#include "UFImportacao.h"
#include "Velmor.h"
#include "declaration/LadoOperacoes.h"

namespace jov {

class ModoImportacao : public ModoEdicao {
  public:
    // Opens jov_entrada_saida and the side's UF table and builds the UF rows.
    ModoImportacao(const Lado& lado, ChaveDeclaracao chave);
    ~ModoImportacao() override;
    ModoImportacao(const ModoImportacao&) = delete;
    ModoImportacao& operator=(const ModoImportacao&) = delete;

    bool Digitacao() const override { return false; }
    void CarregaLocal(const QString& textoCombo) override;
    void LimpaOperacoes() override { m_operacoes.Limpa(); }
    int NumLinhas() const override { return m_operacoes.NumLinhas(); }
    // The exits grid shows one column of each contributor pair: the other stays empty.
    QString CelulaOperacao(int linha, int coluna) const override;
    void GravaLinha(int linha, const std::vector<QString>& valores) override;
    // The UF rows do not follow the lines in import mode.
    void AposGravarLinha(const std::function<void()>&) override {}

    int NumLinhasUF() const override { return m_ufs.NumLinhasUF(); }
    QString CelulaUF(int linha, int coluna) const override;
    std::optional<QString> RecusaUF(const std::vector<QString>& valores) const override {
        return m_ufs.ValidaICMSUF(valores);
    }
    void GravaUF(int linha, const std::vector<QString>& valores) override;
    std::vector<Amount> TotaisUF() const override { return m_ufs.totais(); }
    std::vector<QString> CaixasTotaisUF() const override { return m_ufs.caixas(); }
    // The ICMS-ST question belongs to a typed UF.
    bool ICMSNaoInformado() const override { return false; }

    LinhasImportacao& operacoes() { return m_operacoes; }
    UFImportacao& ufs() { return m_ufs; }

  private:
    const Lado& m_lado;
    // vlmEntradas / vlmSaidas and vlmEntradaSinief / vlmSaidaSinief.
    std::unique_ptr<velmor::Velmor> m_vlmLinhas;
    std::unique_ptr<velmor::Velmor> m_vlmSinief;
    LinhasImportacao m_operacoes;
    UFImportacao m_ufs;
};

}  // namespace jov
