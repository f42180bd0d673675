#pragma once
// A declaration to verify: a fresh application folder from the install tree (reference tables
// included), the register and login tables, the registration's tables, the UF and municipality
// lists, a fixed today, and a recorder answering any message box. Tests write the rows
// directly and run the verification on the declaration's key.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "support/TempAppHome.h"
#include "verification/VerificaPendencias.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace jov::test {

inline const QString kInscricaoVerificada = QStringLiteral("123456789");

using CamposTeste = std::map<std::string, std::string>;

class VerificacaoTeste : public ::testing::Test {
  protected:
    VerificacaoTeste() : relogio(QDateTime(QDate(2026, 6, 15), QTime(10, 0))) {
        LimpaEstadoGlobal();
        EXPECT_TRUE(home.CopyInstallTree());
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        BasVelmor::CriaPastaInscricao(kInscricaoVerificada);
        BasVelmor::CriaTabelasInscricao(cursor, kInscricaoVerificada);
        BasGeral::ScopedListas::Define({{"ZT", "Zanti"},
                                        {"SP", QStringLiteral("São Paulo")},
                                        {"RJ", "Rio de Janeiro"},
                                        {"MG", "Minas Gerais"}},
                                       {{"Aurelina", "108", "ZT"}, {"Bracatinga", "205", "ZT"}});
        chave = {kInscricaoVerificada, QStringLiteral("201203"), QStringLiteral("N")};
    }
    ~VerificacaoTeste() override { LimpaEstadoGlobal(); }

    // The declaration's register record: a typed monthly declaration with movement that every
    // rule of Quadro 01 accepts, with `campos` in place of the defaults.
    void Registro(const CamposTeste& campos = {}) {
        CamposTeste r = {{"num_inscricao_estad", kInscricaoVerificada.toStdString()},
                         {"dtr_referencia_jov", chave.referencia.toStdString()},
                         {"sts_consolidada_jov", chave.consolidada.toStdString()},
                         {"sts_baixa_jov", "N"},
                         {"sts_mudanca_cond_jov", "N"},
                         {"sts_retific_jov", "N"},
                         {"cod_cs_jov", "N"},
                         {"sts_movimento_jov", "S"},
                         {"dtc_enc_balanco_jov", "31122011"},
                         {"sts_modo", "D"},
                         {"cod_atividade", "111301"},
                         {"nom_razsocial_contrb", "Comercio Zanti Ltda"},
                         {"cod_municipio", "108"},
                         {"num_cpf_resp_jov", "12345678909"}};
        for (const auto& [k, v] : campos) r[k] = v;
        Acrescenta(AppFolder::Resolve(QStringLiteral("tabelas_genericas\\jov.vlm")), {r});
    }
    void SenhaInscricao(const std::string& senha = "abc1234") {
        Acrescenta(
            AppFolder::Resolve(QStringLiteral("tabelas_genericas\\jov_login_habilitado.vlm")),
            {{{"num_inscricao_estad", kInscricaoVerificada.toStdString()},
              {"des_senha", senha},
              {"des_login", "LOGIN"}}});
    }
    // Rows of a table of the registration, each with the declaration's key unless it gives one.
    void Linhas(const char* tabela, std::vector<CamposTeste> linhas) {
        for (CamposTeste& l : linhas) {
            l.emplace("dtr_referencia_jov", chave.referencia.toStdString());
            l.emplace("sts_consolidada_jov", chave.consolidada.toStdString());
        }
        Acrescenta(chave.caminho(tabela), linhas);
    }

    static void Acrescenta(const QString& caminho, const std::vector<CamposTeste>& registros) {
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(caminho));
        for (const CamposTeste& r : registros) {
            t.AddNew();
            for (const auto& [campo, valor] : r) {
                // Tests type their texts in UTF-8; tables hold Windows-1252.
                t.Field(campo, QString::fromStdString(valor).toLatin1().toStdString());
            }
        }
        t.StopDb();
    }

    pendencias::ResultadoVerificacao Verifica() { return pendencias::Verifica(chave); }

    // The messages of a group's text, each without its ending.
    static QStringList Mensagens(const QString& texto) {
        QStringList m = texto.split(QStringLiteral("\r\n\r\n"));
        if (!m.isEmpty() && m.last().isEmpty()) m.removeLast();
        return m;
    }
    QStringList Mensagens(int grupo) { return Mensagens(Verifica().grupos[size_t(grupo)].texto); }

    TempAppHome home;
    BasGeral::ScopedListas listas;
    ScopedMessageRecorder mensagens;
    ScopedFixedClock relogio;
    ChaveDeclaracao chave;
};

}  // namespace jov::test
