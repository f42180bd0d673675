#pragma once
// The entries and exits windows driven as a user drives them: a window loaded on the fixture's
// declaration, choosing a locality, typing into cells and leaving rows.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "DeclaracaoTeste.h"
#include "core/grid/UnboundGrid.h"
#include "entries_exits/JOV_Entradas.h"
#include "entries_exits/JOV_Saidas.h"
#include "support/WaitUntil.h"

namespace jov::test {

inline const QString kMensagemFechar = QStringLiteral(
    "Mude de linha para confirmar as informações pendentes ou aperte no botão cancelar para "
    "cancelar as informações pendentes.");

template <typename Janela, typename Base = DeclaracaoTeste>
class JanelaTeste : public Base {
  protected:
    void SetUp() override {
        janela = std::make_unique<Janela>();
        ASSERT_TRUE(janela->Carrega());
        janela->show();
        QApplication::setActiveWindow(janela.get());
        WaitUntilActive(janela.get());
    }
    void TearDown() override {
        // Nothing may stay pending, or the window would refuse to close.
        if (janela->gradeOperacoes()->isPending()) janela->gradeOperacoes()->cancelPending();
        if (janela->gradeUF()->isPending()) janela->gradeUF()->cancelPending();
        janela->close();
    }

    void Escolhe(const QString& local) {
        const int i = janela->cmbLocal()->findText(local);
        ASSERT_GE(i, 0) << local.toStdString();
        janela->cmbLocal()->setCurrentIndex(i);
    }
    // Types into a cell of a grid: the cursor goes there, the keys replace what it shows
    // (an empty text empties it).
    static void Digita(UnboundGrid* grade, int linha, int coluna, const QString& texto) {
        grade->setFocus();
        ASSERT_TRUE(grade->setCurrentCell(linha, coluna));
        ASSERT_EQ(grade->currentColumn(), coluna);
        if (texto.isEmpty()) {
            QTest::keyClick(grade, Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            for (int i = 0; i < 16; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            return;
        }
        QTest::keyClicks(grade, texto.left(1));
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    }
    // Types the amounts of one line (grid columns from 2 on) and leaves the row downwards.
    void DigitaLinha(int linha, const QStringList& valores) {
        UnboundGrid* grade = janela->gradeOperacoes();
        for (int c = 0; c < valores.size(); ++c)
            if (!grade->isColumnHidden(2 + c) && valores[c] != "-")
                Digita(grade, linha - 1, 2 + c, valores[c]);
    }
    void SaiDaLinha() {
        janela->gradeOperacoes()->setCurrentCell(
            janela->gradeOperacoes()->currentRow() == 0 ? 1 : 0, 2);
    }
    QStringList Totais() const {
        QStringList t;
        for (QLineEdit* caixa : janela->totaisUF()) t << caixa->text();
        return t;
    }

    std::unique_ptr<Janela> janela;
};

}  // namespace jov::test
