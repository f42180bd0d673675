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
#include <memory>
#include <string>
#include <vector>

#include "core/TabelasTeste.h"
#include "core/logins/JanelaLogin.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/tables/DeclaracaoAtual.h"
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

// The fixture of one login window: its register's table and the window opened in a layout.
template <class Janela>
class LoginTeste : public ::testing::Test {
  protected:
    explicit LoginTeste(const char* tabela, std::vector<std::string> campos)
        : tabela_(tabela), campos_(std::move(campos)) {}

    void SetUp() override {
        LimpaEstadoGlobal();
        ASSERT_TRUE(home.CopyInstallTree());
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
    }
    void TearDown() override { LimpaEstadoGlobal(); }

    QString Tabela() const {
        return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\") +
                                  QString::fromLatin1(tabela_) + QStringLiteral(".vlm"));
    }
    std::vector<Lido> Registros() const { return LeTabela(Tabela(), campos_); }
    // Appends a record of the register, the fields in the order given.
    void Guarda(const Registro& registro) const { Acrescenta(Tabela(), {registro}); }

    std::unique_ptr<Janela> Abre(const QString& acao) {
        Compartilhado().AcaoLogin = acao;
        return std::make_unique<Janela>();
    }

    TempAppHome home;
    ScopedMessageRecorder mensagens;

  private:
    const char* tabela_;
    std::vector<std::string> campos_;
};

}  // namespace jov::test
