#pragma once
// A fresh application folder for the analyser: the shipped reference tables, the login
// registers, small UF and municipality lists, a fixed clock (15/04/2012 10:20:30), and builders
// of the lines of a declaration file written out by hand.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "analyser/AnalisaDados.h"
#include "core/TabelasTeste.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "delivery/ConstantesTeste.h"
#include "support/TempAppHome.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace jov::test {

inline const std::string kCPFAnalise = "12345678909";
inline const std::string kInscricao = "123456789";

// Blanks after a text up to a width.
inline std::string Esq(const std::string& texto, size_t largura) {
    return texto + std::string(largura > texto.size() ? largura - texto.size() : 0, ' ');
}
// An amount field: the digits right-aligned in 12 columns ("" for a blank field).
inline std::string Val(const std::string& digitos) {
    return std::string(12 - digitos.size(), ' ') + digitos;
}

// The header: JOV, medium "O", CPF, name, layout year; 58 columns.
inline std::string Tipo00(const std::string& cpf = kCPFAnalise,
                          const std::string& nome = "JOSE DA SILVA") {
    return "00JOV  O" + cpf + Esq(nome, 35) + "2010";
}
// A record 01 of 03/2012: flags N, balance date 31/12/2011, municipality 03202, activity
// 1011201, consolidated N; 94 columns. Any column range can be replaced afterwards with Poe.
inline std::string Tipo01(const std::string& inscricao = kInscricao,
                          const std::string& referencia = "201203") {
    return "01" + referencia + inscricao + "NNNN" + "31122011" + Esq("EMPRESA TESTE LTDA", 50) +
           "03202" + "1011201" + "  " + "N";
}
// The prefix of records 02 to 92 of 03/2012.
inline std::string Prefixo(const std::string& tipo, const std::string& inscricao = kInscricao,
                           const std::string& referencia = "201203") {
    return tipo + referencia + inscricao;
}
// A line of record 08 or 09: prefix, UF, amounts.
inline std::string LinhaUF(const std::string& tipo, const std::string& uf,
                           const std::vector<std::string>& valores,
                           const std::string& inscricao = kInscricao) {
    std::string linha = Prefixo(tipo, inscricao) + uf;
    for (const std::string& v : valores) linha += Val(v);
    return linha;
}
inline std::string Trailer(int quantidade) {
    const std::string n = std::to_string(quantidade);
    return "99" + std::string(5 - n.size(), ' ') + n;
}
// Replaces the columns from `coluna` (from 1) with a text, padding the line when short.
inline std::string Poe(std::string linha, size_t coluna, const std::string& texto) {
    if (linha.size() < coluna - 1 + texto.size()) linha.resize(coluna - 1 + texto.size(), ' ');
    linha.replace(coluna - 1, texto.size(), texto);
    return linha;
}

class AnalisadorTeste : public ::testing::Test {
  protected:
    AnalisadorTeste()
        : settings(Valores()), relogio(QDateTime(QDate(2012, 4, 15), QTime(10, 20, 30))) {
        EXPECT_TRUE(
            home.CopyTree(QStringLiteral(JOV_INSTALL_TREE), QStringLiteral("tabelas_genericas")));
        QDir().mkpath(home.File("doc"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        BasGeral::ScopedListas::Define({{"AC", "Acre"},
                                        {"BA", "Bahia"},
                                        {"MG", "Minas Gerais"},
                                        {"SP", "São Paulo"},
                                        {"ZT", "Zanti"}},
                                       {{"Quelvoras", "3202", "ZT"}, {"Tavicena", "30500", "ZT"}});
        LoginInscricao(kInscricao, "ABC1234", "login01");
    }

    static Settings::Values Valores() {
        Settings::Values v = ValoresTeste();
        v[QStringLiteral("contato_autoridade")] = QStringLiteral("Contate a Fazenda de Zanti.");
        v[QStringLiteral("endereco_entrega")] = QStringLiteral("https://entrega.zt");
        return v;
    }

    void LoginInscricao(const std::string& inscricao, const std::string& senha,
                        const std::string& login) const {
        Acrescenta(
            home.File("tabelas_genericas/jov_login_habilitado.vlm"),
            {{{{"num_inscricao_estad", inscricao}, {"des_senha", senha}, {"des_login", login}}}});
    }
    void LoginContador(const std::string& cpf, const std::string& senha,
                       const std::string& login) const {
        Acrescenta(home.File("tabelas_genericas/jov_login_contador.vlm"),
                   {{{{"num_cpf_resp_jov", cpf}, {"des_senha", senha}, {"des_login", login}}}});
    }

    // Writes the lines (CR LF after each) as ajov.txt in a folder of its own.
    QString Arquivo(const std::vector<std::string>& linhas, const QString& pasta = "entrada") {
        std::string texto;
        for (const std::string& l : linhas) texto += l + "\r\n";
        return ArquivoBytes(texto, pasta);
    }
    QString ArquivoBytes(const std::string& bytes, const QString& pasta = "entrada") {
        QDir().mkpath(home.File(pasta));
        const QString caminho = home.File(pasta + "/ajov.txt");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), qint64(bytes.size()));
        return caminho;
    }

    QString LogPath() const { return home.File("doc/ErroAnalisador.txt"); }
    std::string LogBytes() const {
        QFile f(LogPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
    // The entries of the log ("Linha: ..."), as text, continuation lines joined to their entry.
    std::vector<QString> Entradas() const {
        std::vector<QString> entradas;
        const QStringList linhas = FromCp1252(LogBytes()).split(QStringLiteral("\r\n"));
        bool continua = false;
        for (const QString& l : linhas) {
            if (l.startsWith(QStringLiteral("Linha: "))) {
                entradas.push_back(l);
                continua = true;
            } else if (continua && !l.isEmpty() && !l.startsWith(QLatin1Char('*'))) {
                entradas.back() += l;
            } else {
                continua = false;
            }
        }
        return entradas;
    }

    // Analyses the lines of a file; the entries of its log.
    std::vector<QString> Analisa(const std::vector<std::string>& linhas,
                                 bool* resultado = nullptr) {
        const bool r =
            analisador::AnalisaDados(Arquivo(linhas), entrega::LeitorDeclaracao::Tipo::Texto);
        if (resultado) *resultado = r;
        return Entradas();
    }

    // A whole valid declaration file around the given lines of one declaration.
    static std::vector<std::string> Declaracao(const std::vector<std::string>& corpo) {
        std::vector<std::string> linhas = {Tipo00(), Tipo01()};
        linhas.insert(linhas.end(), corpo.begin(), corpo.end());
        linhas.push_back(Trailer(1));
        return linhas;
    }

    TempAppHome home;
    ScopedSettings settings;
    ScopedFixedClock relogio;
    BasGeral::ScopedListas listas;
    ScopedMessageRecorder mensagens;
};

inline std::vector<QString> Q(std::initializer_list<const char*> textos) {
    std::vector<QString> r;
    for (const char* t : textos) r.push_back(QString::fromUtf8(t));
    return r;
}

}  // namespace jov::test
