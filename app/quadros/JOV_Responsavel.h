#pragma once
// Quadro 22: the accountant or other person responsible for the working declaration, chosen
// from the shared register by CPF or typed, checked field by field, saved in the register and
// linked to the declaration; or unlinked from it.

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "Velmor.h"
#include "declaration/RegistroResponsavel.h"
#include "declaration/RegrasResponsavel.h"

class QComboBox;
class QToolButton;

namespace jov {

class BotoesQuadro;
class CabecalhoQuadro;
class CampoFiltrado;
class FiltroCPF;

class JOV_Responsavel : public QWidget {
    Q_OBJECT
  public:
    static inline const QString kTitulo =
        QStringLiteral("Dados do Contabilista/Responsável e Cadastramento de Senha do Contador");
    static inline const QString kCRCVazio = QStringLiteral(
        "Caso o responsável não seja contador, favor preencher o Campo CRC com 0 (zero).");

    explicit JOV_Responsavel(QWidget* parent = nullptr);
    ~JOV_Responsavel() override;

    // The window's load: header, register, lists, and the person linked to the declaration. A
    // table that cannot be opened throws; the window is then not to be shown.
    void Carrega();

    // True when the required fields are valid, after showing the first failure.
    bool CamposObrigatoriosOK();

    CabecalhoQuadro* fraSelecao() const { return cabecalho_; }
    BotoesQuadro* Botoes() const { return botoes_; }
    QToolButton* cmdExcluir() const { return cmdExcluir_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MontaTela();
    void Liga();

    void PreencheComboCPF();
    void PreencheComboUFCRC();
    void PreencheComboUFEndereco();
    void PreencheComboTipoLogradouro();
    void PreencheComboMunicipio();

    void CarregaResponsavel(const QString& digitos);
    void Mostra(const responsavel::DadosResponsavel& d);
    void LimpaTela();
    // What the window holds, as it would be saved.
    responsavel::DadosResponsavel Dados() const;

    // The CPF box's text set by the window itself.
    void DefineCPF(const QString& texto);
    void HabilitaCRC(bool habilitado);
    void LimpaCRC();

    // The checks on leaving a control; false when it refused and took the focus back.
    bool SaiCPF();
    bool SaiCRC();
    bool SaiNome();
    bool SaiEndereco();
    void MudouCRC(const QString& texto);

    void Confirma();
    void Cancela();
    void Exclui();
    void EscolheuCPF(int indice);

    void Limpo();
    void Pendente();
    void Recusa(const responsavel::Falha& falha);
    void DevolveFoco(QWidget* controle);

    std::unique_ptr<velmor::Velmor> vlmResp_;
    CabecalhoQuadro* cabecalho_ = nullptr;
    BotoesQuadro* botoes_ = nullptr;
    QToolButton* cmdExcluir_ = nullptr;

    QComboBox* cmbCPF = nullptr;
    FiltroCPF* filtroCPF_ = nullptr;
    CampoFiltrado* txtCRC = nullptr;
    QComboBox* cmbUF = nullptr;
    QComboBox* cmbSit = nullptr;
    QComboBox* cmbClass = nullptr;
    CampoFiltrado* txtNome = nullptr;
    CampoFiltrado* txtDDD = nullptr;
    CampoFiltrado* txtTelefone = nullptr;
    CampoFiltrado* txtRamal = nullptr;
    QComboBox* cmbEndereco = nullptr;
    CampoFiltrado* txtEndereco = nullptr;
    CampoFiltrado* txtNumero = nullptr;
    CampoFiltrado* txtBairro = nullptr;
    QComboBox* cmbUFEnd = nullptr;
    QComboBox* cmbMunicipio = nullptr;
    CampoFiltrado* txtCEP = nullptr;

    // The code of each street type of cmbEndereco, in its order.
    std::vector<QString> VetTipoLogradouro;

    // The CPF shown for the person linked now: Cancel returns to it.
    QString CPFInicial;
    // A CPF chosen from the list.
    bool CPFEscolhido = false;
    // The user edited the CPF text since the load, the last choice from the list, the last save
    // or the last cancel: a registered CPF so typed is refused.
    bool CPFDigitado = false;
    bool Cancelando = false;
    bool devolvendoFoco_ = false;
};

}  // namespace jov
