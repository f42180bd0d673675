#pragma once
// A user's click on a grid cell or a box followed at once by keys, each delivered wherever the
// keyboard's focus is at that moment, as the system delivers them: nothing waits between the click
// and the keys.

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "core/grid/UnboundGrid.h"

namespace jov::test {

inline void ClicaEDigita(UnboundGrid* grade, int linha, int coluna, const QString& teclas) {
    const QModelIndex celula = grade->model()->index(linha, coluna);
    grade->scrollTo(celula);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    for (const QChar c : teclas) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// A click near the left edge of a box, where a right-aligned amount has no text (the caret would
// go before it), followed at once by keys.
inline void ClicaNaCaixaEDigita(QLineEdit* caixa, const QString& teclas) {
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(3, caixa->height() / 2));
    for (const QChar c : teclas) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

}  // namespace jov::test
