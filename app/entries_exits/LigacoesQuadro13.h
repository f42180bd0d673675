#pragma once
// The entries and exits windows' links to Quadro 13: the "..." buttons beside the Ativo
// Imobilizado, Materiais para Uso ou Consumo and Outras lines, which of them is enabled, and
// what a stored line does to Quadro 13: a split or a detail window opens for a line with
// values, and an emptied line takes its split or its detail out of Quadro 13.

#include <QObject>
#include <QString>

#include "core/Amount.h"
#include "deductible/ChamadorQuadro13.h"

class QPushButton;
class QWidget;

namespace jov {

class JanelaOperacoes;
class ModoDigitacao;
struct Lado;
struct Localidade;

class LigacoesQuadro13 : public QObject, public quadro13::ChamadorQuadro13 {
    Q_OBJECT
  public:
    enum class Botao { Ativo, Material, Outras };
    // The buttons' width; they stand just right of the grid.
    static constexpr int kLargura = 22;

    // The buttons are children of `pai`, the grid's frame.
    LigacoesQuadro13(JanelaOperacoes& janela, QWidget* pai);

    QPushButton* cmdAtivo() const { return m_cmdAtivo; }
    QPushButton* cmdMaterial() const { return m_cmdMaterial; }
    QPushButton* cmdOutras() const { return m_cmdOutras; }

    // Beside their lines, from the grid's row geometry.
    void Posiciona();
    // A locality was loaded: visibility, place and first state.
    void TrocaLocal();
    // The button rule on arriving at a row.
    void HabilitaBotoes(int linha);
    // The Quadro 13 step after a row was stored (the current row is the row stored). False when
    // the reaction ends here (an emptied or zero-total Ativo or Material line).
    bool AposGravar();
    void Clique(Botao botao);

    // Base + isentas + outras of the current row, blank cells counting nothing.
    Amount SomaValoresLinha() const;
    // Base, isentas and outras of the current row each empty or zero.
    bool ValoresLinhaVazios() const;
    // Whether one of the current row's fiscal values (exits: both bases too) is not empty.
    bool FiscaisPreenchidos() const;
    // Isentas + outras of the loaded locality's Outras line as stored, an empty cell counting
    // nothing.
    Amount ValorOutrasLinha() const;
    // The amount the split window divides (JOV_Entradas.val_total).
    const Amount& val_total() const { return m_valTotal; }

    QString TextoLocal() const override;
    QString Celula(const char* campo) const override;

  private:
    int LinhaDe(Botao botao) const;
    QString NomeLinha(int linha) const;
    Localidade LocalAtual() const;
    bool Digitacao() const;
    bool Entradas() const;
    // Typing mode with the typed line `linha` of the loaded locality found under the lines
    // cursor; null otherwise.
    ModoDigitacao* LocalizaLinhaDigitada(int linha) const;
    // Opens the split window for a typed line (AbreQuadro13Linha); false when the line is
    // not found.
    bool AbreQuadro13Linha(const QString& legenda);
    void AbreDetalhe();
    void RetiraQuadro13Linha(Botao botao);
    void ExcluiDetalheOutras();
    // The Outras line with a fiscal value opens its detail; emptied, its detail goes.
    void DetalhaOuExcluiOutras();
    QPushButton* BotaoDe(Botao botao) const;

    JanelaOperacoes& m_janela;
    QPushButton* m_cmdAtivo = nullptr;
    QPushButton* m_cmdMaterial = nullptr;
    QPushButton* m_cmdOutras = nullptr;
    Amount m_valTotal;
};

}  // namespace jov
