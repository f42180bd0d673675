#pragma once
// A fresh application folder with the register, the reference tables, the UF and municipality
// lists and a registration's tables, in which each test stores the declaration it summarises.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Velmor.h"
#include "core/TabelasTeste.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "summary/RelatorioResumo.h"
#include "support/TempAppHome.h"

// Failures show the text of the lines.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jov::test {

inline const std::string kInscricao = "123456789";
inline const std::string kReferencia = "201201";

// Field values as typed in the test (UTF-8), stored in Windows-1252.
using CamposTeste = std::vector<std::pair<std::string, QString>>;

class FixtureResumo : public ::testing::Test {
  public:
    void SetUp() override {
        LimpaEstadoGlobal();
        QDir().mkpath(home.File("doc"));
        QDir().mkpath(home.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        CriaTabela("atividade_economica", {{"cod_atividade", 7}, {"des_atividade", 100}});
        CriaTabela("tipo_logradouro", {{"cod_tipo_logradouro", 3}, {"des_tipo_logradouro", 20}});
        BasVelmor::CriaPastaInscricao(QString::fromStdString(kInscricao));
        BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(kInscricao));
        DeclaracaoAtual& atual = Atual();
        atual.InscricaoAtual = QString::fromStdString(kInscricao);
        atual.ReferenciaAtual = QString::fromStdString(kReferencia);
        atual.ConsolidadaAtual = QStringLiteral("N");
        atual.ModoAtual = kModoDigitacao;
        BasGeral::ScopedListas::Define({{"ZT", "Zeta"}, {"SP", "São Paulo"}, {"AC", "Acre"}},
                                       {{"Primeira Cidade", "123", "ZT"},
                                        {"Porto Azul", "456", "ZT"},
                                        {"Capital de Fora", "456", "SP"},
                                        {"Vila Sul", "789", "ZT"},
                                        {"Cidade Nova", "123", "ZT"}});
    }
    void TearDown() override { LimpaEstadoGlobal(); }

    // The registration's tables empty again and the documents folder back (cases of a table).
    void Reinicia() {
        QDir pasta(BasVelmor::PastaInscricao(QString::fromStdString(kInscricao)));
        for (const QString& f : pasta.entryList(QDir::Files)) pasta.remove(f);
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(kInscricao));
        QDir().mkpath(home.File("doc"));
    }

    static void CriaTabela(const char* nome, std::vector<std::pair<std::string, int16_t>> campos) {
        velmor::Velmor c;
        c.StartCreate();
        for (const auto& [campo, largura] : campos) c.AddField(campo, int16_t{0}, largura);
        c.CreateDb(CaminhoMotor(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\") +
                                                   QString::fromLatin1(nome) + ".vlm")));
    }

    static Registro Converte(const CamposTeste& campos, bool excluido = false) {
        Registro r;
        for (const auto& [campo, valor] : campos) r.campos.emplace_back(campo, ToCp1252(valor));
        r.excluido = excluido;
        return r;
    }

    // Records of a generic table.
    static void Generica(const char* tabela, const std::vector<CamposTeste>& registros) {
        std::vector<Registro> r;
        for (const auto& c : registros) r.push_back(Converte(c));
        Acrescenta(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\") +
                                      QString::fromLatin1(tabela) + ".vlm"),
                   r);
    }

    // Records of the declaration in a table of its registration (the key filled in first);
    // `referencia` other than the declaration's stores another declaration's record.
    static void Declaracao(const char* tabela, const std::vector<CamposTeste>& registros,
                           const std::string& referencia = kReferencia, bool excluido = false) {
        std::vector<Registro> r;
        for (const auto& c : registros) {
            CamposTeste comChave{{"dtr_referencia_jov", QString::fromStdString(referencia)},
                                 {"sts_consolidada_jov", QStringLiteral("N")}};
            comChave.insert(comChave.end(), c.begin(), c.end());
            r.push_back(Converte(comChave, excluido));
        }
        Acrescenta(ChaveDeclaracao::Atual().caminho(tabela), r);
    }

    // The register record of the declaration.
    static void Registra(const CamposTeste& extra = {}) {
        CamposTeste c{{"num_inscricao_estad", QString::fromStdString(kInscricao)},
                      {"dtr_referencia_jov", QString::fromStdString(kReferencia)},
                      {"sts_consolidada_jov", "N"}};
        c.insert(c.end(), extra.begin(), extra.end());
        Generica("jov", {c});
    }

    // The lines one section writes, and the steps it makes.
    QStringList Secao(void (*secao)(resumo::RelatorioResumo&)) {
        passos = 0;
        resumo::RelatorioResumo r(ChaveDeclaracao::Atual(), Atual().ModoAtual,
                                  [this] { ++passos; });
        r.dataBalanco = dataBalanco;
        r.flagCS = flagCS;
        r.cpfResponsavel = cpfResponsavel;
        secao(r);
        return r.Linhas();
    }

    TempAppHome home;
    BasGeral::ScopedListas listas;
    ScopedMessageRecorder mensagens;
    int passos = 0;
    QString dataBalanco, flagCS, cpfResponsavel;
};

// Lines compared one by one, so that a failure shows the line that differs.
inline void EsperaLinhas(const QStringList& obtidas, const QStringList& esperadas) {
    for (int i = 0; i < std::max(obtidas.size(), esperadas.size()); ++i)
        EXPECT_EQ(obtidas.value(i, QStringLiteral("<nothing>")),
                  esperadas.value(i, QStringLiteral("<nothing>")))
            << "line " << i + 1;
}

// A run of blanks, to keep expected lines readable.
inline QString B(int n) {
    return QString(n, QLatin1Char(' '));
}

}  // namespace jov::test
