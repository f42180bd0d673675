#pragma once
// Driving the declaration windows as a user does: typing, leaving a field, choosing in a list.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "core/platform/Settings.h"
#include "shell/JOV_mdi.h"
#include "support/WaitUntil.h"

namespace jov::test {

inline void Ativa(QWidget& janela) {
    janela.show();
    janela.activateWindow();
    WaitUntilActive(&janela);
}

inline void Digita(QLineEdit* campo, const QString& texto) {
    campo->setFocus(Qt::OtherFocusReason);
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &tecla);
    }
}

inline void Apaga(QLineEdit* campo) {
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
}

// Moves the focus to a widget of the same window, as a click on it does.
inline void Foca(QWidget* destino) {
    destino->setFocus(Qt::MouseFocusReason);
}

// The user picks the entry with the number.
inline bool Escolhe(QComboBox* lista, qlonglong numero) {
    const int i = lista->findData(numero);
    if (i < 0) return false;
    lista->setCurrentIndex(i);
    emit lista->activated(i);
    return true;
}

inline bool EscolheTexto(QComboBox* lista, const QString& texto) {
    const int i = lista->findText(texto);
    if (i < 0) return false;
    lista->setCurrentIndex(i);
    emit lista->activated(i);
    return true;
}

inline Settings::Values SettingsTeste() {
    return {{Settings::kTituloDeclaracao, QStringLiteral("Declaração de Teste")},
            {QStringLiteral("sobre_linha1"), QStringLiteral("Governo")},
            {QStringLiteral("sobre_linha2"), QStringLiteral("Secretaria")},
            {QStringLiteral("sobre_linha3"), QStringLiteral("Desenvolvido por:")},
            {QStringLiteral("sobre_linha4"), QStringLiteral("Diretoria")},
            {QStringLiteral("sobre_linha5"), QStringLiteral("Responsável:")},
            {QStringLiteral("sobre_linha6"), QStringLiteral("Departamento")}};
}

}  // namespace jov::test
