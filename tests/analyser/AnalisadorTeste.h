#pragma once
// A fresh application folder for the analyser: the shipped reference tables, the login
// registers, small UF and municipality lists, a fixed clock (15/04/2012 10:20:30), and builders
// of the lines of a declaration file written out by hand.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>
#include <string>
#include <vector>

#include "analyser/AnalisaDados.h"
#include "analyser/ConsistenciaJOV.h"
#include "core/TabelasTeste.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "declfile/ConstantesTeste.h"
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
// A line of a record whose amounts follow a few columns of its own after the prefix: record 10
// or 11 (movement and origin/type key), 12 (nature and stock type), 13 (movement), 30 or 31
// (operation and municipality), or 14 to 20 and 40 to 92 (nothing).
inline std::string LinhaValores(const std::string& tipo, const std::string& campos,
                                const std::vector<std::string>& valores,
                                const std::string& inscricao = kInscricao) {
    std::string linha = Prefixo(tipo, inscricao) + campos;
    for (const std::string& v : valores) linha += Val(v);
    return linha;
}
// The accountant (record 21): CRC and its UF, name, street type code, address UF.
inline std::string Tipo21(const std::string& crc = "1234567", const std::string& ufCrc = "ZT",
                          const std::string& nome = "MARIA DA SILVA",
                          const std::string& logradouro = "  1", const std::string& uf = "ZT") {
    return Prefixo("21") + Esq(crc, 7) + Esq(ufCrc, 2) + Esq(nome, 35) + Esq(logradouro, 3) +
           std::string(30, ' ') + Esq(uf, 2);
}
// The accountant's CEP and municipality (record 22), and the name of one outside the list.
inline std::string Tipo22(const std::string& cep = "69900100",
                          const std::string& municipio = "03202",
                          const std::string& nomeMunicipio = "") {
    return Prefixo("22") + std::string(41, ' ') + Esq(cep, 8) + Esq(municipio, 5) + nomeMunicipio;
}
// The bytes of a file of tests/analyser/golden.
inline std::string Golden(const char* nome) {
    QFile f(QStringLiteral(JOV_SOURCE_DIR "/tests/analyser/golden/") + QLatin1StringView(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll().toStdString();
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
        v[QStringLiteral("cep_generico_capital")] = QStringLiteral("69000000");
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

  public:
    // The lines every declaration must hold that the body lacks (by record type), so that it
    // passes the end-of-declaration rules: the zero total lines of records 08 and 09, an empty
    // record 13 line, a record 14 with its 15, records 17, 18, 21 and 22.
    static std::vector<std::string> Complemento(const std::vector<std::string>& corpo) {
        auto tem = [&](const char* tipo) {
            for (const std::string& l : corpo)
                if (l.compare(0, 2, tipo) == 0) return true;
            return false;
        };
        std::vector<std::string> linhas;
        if (!tem("08")) linhas.push_back(LinhaUF("08", "ZZ", {"0", "0", "0", "0", "0"}));
        if (!tem("09")) linhas.push_back(LinhaUF("09", "ZZ", {"0", "0", "0", "0", "0", "0"}));
        if (!tem("13")) linhas.push_back(Prefixo("13") + "E");
        if (!tem("14")) {
            // A debit of one cent and its balance: a tax calculation with values.
            linhas.push_back(Prefixo("14") + Val("1"));
            linhas.push_back(Prefixo("15") + Val("") + Val("") + Val("1") + Val("") + Val("1"));
        }
        if (!tem("17")) linhas.push_back(Prefixo("17"));
        if (!tem("18")) linhas.push_back(Prefixo("18"));
        if (!tem("21")) linhas.push_back(Tipo21());
        if (!tem("22")) linhas.push_back(Tipo22());
        return linhas;
    }
    // The entries of the record checks, for the tests of a record's own checks: the entries of
    // the end-of-declaration rules (written last on a record 01 or on the last line, as often
    // as rules carry that text) are left out. The result tells whether the record checks
    // counted a fault: false when an entry other than a warning is left.
    std::vector<QString> AnalisaRegistros(const std::vector<std::string>& linhas,
                                          bool* resultado = nullptr) {
        std::set<QString> fins = {QStringLiteral("Linha: %1   ").arg(linhas.size())};
        for (size_t i = 0; i < linhas.size(); ++i)
            if (linhas[i].compare(0, 2, "01") == 0)
                fins.insert(QStringLiteral("Linha: %1   ").arg(i + 1));
        std::vector<QString> todas = Analisa(linhas, resultado);
        std::vector<bool> tira(todas.size(), false);
        for (size_t i = todas.size(); i-- > 0;) {
            const qsizetype corte = todas[i].indexOf(QStringLiteral("   "));
            if (!fins.contains(todas[i].left(corte + 3))) continue;
            const QString mensagem = todas[i].mid(corte);
            size_t vezes = 0;
            for (const analisador::RegraConsistencia& r : analisador::RegrasConsistencia())
                vezes += r.mensagem == mensagem;
            for (size_t j = i + 1; j < todas.size(); ++j) vezes -= tira[j] && todas[j] == todas[i];
            tira[i] = vezes > 0;
        }
        std::vector<QString> entradas;
        bool contado = false;
        for (size_t i = 0; i < todas.size(); ++i) {
            if (tira[i]) continue;
            entradas.push_back(todas[i]);
            contado |= !todas[i].contains(QStringLiteral("Existe informação de Valor"));
        }
        if (resultado) *resultado = !contado;
        return entradas;
    }

    // A whole valid declaration file around the given lines of one declaration: the body
    // right after the record 01, then the lines it lacks (Complemento).
    static std::vector<std::string> Declaracao(const std::vector<std::string>& corpo) {
        std::vector<std::string> linhas = {Tipo00(), Tipo01()};
        linhas.insert(linhas.end(), corpo.begin(), corpo.end());
        for (std::string& l : Complemento(corpo)) linhas.push_back(std::move(l));
        linhas.push_back(Trailer(1));
        return linhas;
    }

  protected:
    // "Linha: n   Registro Tipo tt - " and a message.
    static QString E(int linha, const char* tipo, const char* texto) {
        return QStringLiteral("Linha: %1   Registro Tipo %2 - ")
                   .arg(linha)
                   .arg(QLatin1StringView(tipo)) +
               QString::fromUtf8(texto);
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
