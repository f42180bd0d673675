/*
 * Each test gets a declaration in typing mode. The constructor clears global state, sets the
 * current declaration and a four-UF list, creates the registration folder and tables, then writes
 * selfcheck.ctr and loads it. Registros reads a table back through the engine as text lines, and
 * Contadores reads a table's self-check counters. The derived import fixture builds on this, and
 * the destructor clears the global state again.
 */
#pragma once
// A working declaration in typing mode for the entries and exits tests: a fresh application
// folder, the registration's tables, a UF list, a self-check control file that lists the
// registration's tables with every counter at zero, and a recorder answering the messages.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <utility>

#include "Velmor.h"
#include "core/BasGeral.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "support/TempAppHome.h"

// PrintTo sits in Qt's namespace so gtest finds it by argument-dependent lookup and prints QString
// values in failures as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace jov::test {

inline const QString kInscricao = QStringLiteral("123456789");

class DeclaracaoTeste : public ::testing::Test {
  protected:
    DeclaracaoTeste() {
        // Clearing first keeps state left by an earlier test from leaking into this one.
        LimpaEstadoGlobal();
        Atual() = {kInscricao,     QStringLiteral("201203"), QStringLiteral("n"),
                   kModoDigitacao, QStringLiteral("S"),      QStringLiteral("Comércio Zanti Ltda")};
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"},
                                        {"SP", QStringLiteral("São Paulo")},
                                        {"RJ", "Rio de Janeiro"},
                                        {"MG", "Minas Gerais"}},
                                       {});
        // tabelas_genericas must exist before IniciaControle writes selfcheck.ctr into it.
        QDir().mkpath(home.File("tabelas_genericas"));
        BasVelmor::CriaPastaInscricao(kInscricao);
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, kInscricao);
        IniciaControle(cursor);
    }
    ~DeclaracaoTeste() override { LimpaEstadoGlobal(); }

    static QString Caminho(const char* tabela) {
        return home_path() + "/" + kInscricao + "/" + tabela + ".vlm";
    }

    // The live records of a table, each as its fields after the declaration key joined by "|".
    static QStringList Registros(const char* tabela) {
        velmor::Velmor t;
        // The table is opened by the engine's form of the path (CaminhoMotor).
        t.StartDb(CaminhoMotor(Caminho(tabela)));
        QStringList registros;
        const int n = t.RecordCount();
        // The loop runs RecordCount times from the first record. It skips deleted records, and the
        // EOF_ check keeps it from moving past the last one.
        if (n > 0) t.MoveFirst();
        for (int i = 0; i < n; ++i) {
            if (!t.Deleted) {
                QStringList campos;
                for (int f = 1; f <= t.FieldCount(); ++f) {
                    const std::string nome = t.FieldName(int16_t(f));
                    // DELETED and the two declaration key fields are left out, so a line starts
                    // with the fields that tell records apart, as in "0|1|E|100|60|40|0".
                    if (nome == "DELETED" || nome == "DTR_REFERENCIA_JOV" ||
                        nome == "STS_CONSOLIDADA_JOV")
                        continue;
                    campos << FromCp1252(velmor::ToText(t.Field(nome))).trimmed();
                }
                registros << campos.join('|');
            }
            if (!t.EOF_) t.MoveNext();
        }
        t.StopDb();
        return registros;
    }
    // Records of a table whose fields begin with `prefixo`.
    static QStringList Registros(const char* tabela, const QString& prefixo) {
        // The prefix is escaped, so its characters match literally and only at the start of a
        // joined line.
        return Registros(tabela).filter(
            QRegularExpression("^" + QRegularExpression::escape(prefixo)));
    }

    // The self-check counters (appends, deletes) of a table of the registration.
    static std::pair<int, int> Contadores(const char* tabela) {
        // The control list keys a table by the registration and file name joined by a backslash.
        // {-1, -1} means the table is not listed.
        const std::string caminho = kInscricao.toStdString() + "\\" + tabela + ".vlm";
        for (const auto& e : BasSelfCheck::ControleTabelas())
            if (e.caminho == caminho) return {e.contaSort, e.contaCompact};
        return {-1, -1};
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the folder, list scope and message recorder outlast the set-up and clean-up.
    TempAppHome home;
    BasGeral::ScopedListas listas;
    ScopedMessageRecorder mensagens;

  private:
    static QString home_path() { return qEnvironmentVariable("JOV_HOME"); }

    static void IniciaControle(velmor::Velmor& cursor) {
        std::string linhas;
        // One line per registration table, each "U0000" followed by its path and CRLF.
        for (const auto& esquema : BasVelmor::TabelasInscricao())
            linhas += "U0000" + kInscricao.toStdString() + "\\" + std::string(esquema.tabela) +
                      ".vlm\r\n";
        // The checksum written second in the file is the sum of the byte values of the listing
        // lines, leaving out CR and LF.
        long long soma = 0;
        for (const char c : linhas)
            if (c != '\r' && c != '\n') soma += static_cast<unsigned char>(c);
        QFile f(qEnvironmentVariable("JOV_HOME") + "/tabelas_genericas/selfcheck.ctr");
        // ASSERT may return early, which gtest allows only in a void function such as this one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("F\r\n" + std::to_string(soma) + "\r\n" + linhas).c_str());
        f.close();
        // Runs only after the file is closed, so the control table is loaded from the complete
        // file.
        BasSelfCheck::IniciarTabelaControle(cursor);
    }
};

}  // namespace jov::test
