#pragma once
// The one window of the single-record quadros (14, 15 to 18, 19 and 20, 21): the header, the
// boxes of its description in their frames, and the confirm, cancel and close buttons. It loads
// the declaration's record by its key, checks each box when it is left, saves in its style and
// refuses to close with pending edits. A quadro that computes or checks more overrides the
// hooks.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "DescricaoQuadro.h"
#include "Velmor.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace jov {

class BotoesQuadro;
class CabecalhoQuadro;

class JanelaQuadro : public QWidget {
    Q_OBJECT
  public:
    ~JanelaQuadro() override;

    // The window's load: header, table, record. A table that cannot be opened throws; the
    // window is then not to be shown.
    void Carrega();

    // Loads the declaration's record into the boxes (the box texts of a missing record are
    // emptied by the by-key style, left by the other); true when it exists.
    bool Carregar_Dados();
    // The save of the window's style, after checking every box the user can type in.
    void Confirmar_Dados();
    // Empties every box.
    void Limpar_Dados();

    const DescricaoQuadro& descricao() const { return descricao_; }
    // "Insercao" or "Alteracao" (insert-or-alter style).
    const QString& ModoEdicao() const { return modoEdicao_; }

    // Controls by name.
    QLineEdit* Caixa(const QString& nome) const;
    QLabel* Rotulo(const QString& nome) const;
    CabecalhoQuadro* fraSelecao() const { return cabecalho_; }
    BotoesQuadro* Botoes() const { return botoes_; }
    QToolButton* cmdConfirmar() const;
    QToolButton* cmdCancelar() const;
    QToolButton* cmdFechar() const;

  protected:
    explicit JanelaQuadro(DescricaoQuadro descricao, QWidget* parent = nullptr);

    // After the record was loaded (or found missing), at window load and at cancel.
    virtual void AposCarregar(bool /*achou*/) {}
    // After a box passed its check on leaving; after every box passed the checks of a save,
    // with a null box.
    virtual void AposChecar(QLineEdit* /*caixa*/) {}
    // Before a save, once every box passed: false refuses the save (its message shown).
    virtual bool AntesDeGravar() { return true; }
    // After a save.
    virtual void AposGravar() {}

    // The window's engine control, open on its table while the window is loaded.
    velmor::Velmor& Tabela() { return *tabela_; }
    // The first box of the window.
    QLineEdit* PrimeiraCaixa() const;
    // True when every box, trimmed, is empty.
    bool TodasVazias() const;
    // Gives the focus back to a box without checking it again.
    void DevolveFoco(QWidget* caixa);
    // Sets a box's text as the window's own (no key filter, not a user edit).
    void Define(QLineEdit* caixa, const QString& texto);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct Controle {
        const CaixaQuadro* caixa;
        QLineEdit* editor;
        QLabel* rotulo;
    };

    void MontaTela();
    void Liga();
    // The check on leaving a box (or at a save): the text is formatted, or the message shown
    // and the focus given back. True when it passed.
    bool ChecaCaixa(const Controle& controle);
    // The text a box is stored with: empty when blank, the number in stored form, the text
    // as it is when it does not read as a number (only a disabled box keeps such a text).
    static QString TextoGravado(const Controle& controle);
    const Controle* Procura(const QObject* editor) const;
    void Cancela();

    DescricaoQuadro descricao_;
    std::unique_ptr<velmor::Velmor> tabela_;
    CabecalhoQuadro* cabecalho_ = nullptr;
    BotoesQuadro* botoes_ = nullptr;
    std::vector<Controle> controles_;
    QString modoEdicao_ = QStringLiteral("Insercao");
    bool devolvendoFoco_ = false;
};

// A quadro window created and loaded, ready to be shown; throws when it cannot load.
template <typename Janela>
std::unique_ptr<QWidget> CarregaJanela() {
    auto janela = std::make_unique<Janela>();
    janela->Carrega();
    return janela;
}

}  // namespace jov
