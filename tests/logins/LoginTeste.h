#pragma once
// A fresh application folder with the generic tables and the reference tables, a message
// recorder, and helpers to type into the login windows and read their registers back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "core/DeclaracaoAtual.h"
#include "core/MessageService.h"
#include "core/TabelasTeste.h"
#include "logins/JanelaLogin.h"
#include "support/TempAppHome.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace jov::test {

// One record of a register as read back: its fields by name and its flag.
struct Lido {
    std::map<std::string, std::string> campos;
    bool excluido = false;
};

inline std::vector<Lido> LeTabela(const QString& path, const std::vector<std::string>& nomes) {
    std::vector<Lido> lidos;
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(path));
    const int32_t total = t.RecordCount();
    if (total > 0) t.MoveFirst();
    for (int32_t i = 0; i < total; ++i) {
        Lido l;
        l.excluido = t.Deleted;
        for (const auto& n : nomes) l.campos[n] = velmor::ToText(t.Field(n));
        lidos.push_back(l);
        if (t.EOF_) break;
        t.MoveNext();
    }
    t.StopDb();
    return lidos;
}

// Types text into a box key by key; characters beyond ASCII go as key events carrying the
// text, as a keyboard sends them.
inline void Digita(QWidget* caixa, const QString& texto) {
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClicks(caixa, QString(c));
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caixa, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caixa, &release);
        }
    }
}

inline void Digita(QComboBox* combo, const QString& texto) {
    Digita(combo->lineEdit(), texto);
}

// The last bytes of a table file: its last record.
inline std::string UltimoRegistro(const QString& path, size_t tamanho) {
    const std::string bytes = LeBytes(path);
    return bytes.size() < tamanho ? std::string() : bytes.substr(bytes.size() - tamanho);
}

class LoginTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        LimpaEstadoGlobal();
        ASSERT_TRUE(home.CopyInstallTree());
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
    }
    void TearDown() override { LimpaEstadoGlobal(); }

    static void Acao(const QString& acao) { Compartilhado().AcaoLogin = acao; }

    TempAppHome home;
    ScopedMessageRecorder mensagens;
};

}  // namespace jov::test
