#pragma once
// A fresh application folder with the generic tables and one registration's tables, the test
// integrity constants, a recorder answering the messages, and builders of the rows the delivery
// file is written from.

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "core/TabelasTeste.h"
#include "core/platform/MessageService.h"
#include "core/tables/Esquemas.h"
#include "declfile/CodigosControle.h"
#include "declfile/ConstantesTeste.h"
#include "support/TempAppHome.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace jov::test {

inline const std::string kInscricaoA = "123456789";
inline const std::string kCPF = "12345678909";

// Blanks to a width, then the text: a right-aligned field written out by hand.
inline std::string D(const std::string& texto, size_t largura) {
    return std::string(largura - texto.size(), ' ') + texto;
}
// The text, then blanks to a width.
inline std::string E(const std::string& texto, size_t largura) {
    return texto + std::string(largura - texto.size(), ' ');
}
// An amount field holding "0"; one holding a given value's digits.
inline const std::string kZero = "           0";
inline std::string V(const std::string& digitos) {
    return D(digitos, 12);
}

class EntregaTeste : public ::testing::Test {
  protected:
    EntregaTeste() : settings(ValoresTeste()) {
        QDir().mkpath(home.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        Inscricao(kInscricaoA);
    }

    static void Inscricao(const std::string& inscricao) {
        BasVelmor::CriaPastaInscricao(QString::fromStdString(inscricao));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(inscricao));
    }

    QString Generica(const char* tabela) const {
        return home.File(QStringLiteral("tabelas_genericas/%1.vlm").arg(tabela));
    }
    QString DaInscricao(const char* tabela, const std::string& inscricao = kInscricaoA) const {
        return home.File(
            QStringLiteral("%1/%2.vlm").arg(QString::fromStdString(inscricao), tabela));
    }

    // A row of a registration's table for the declaration of 03/2012, not consolidated, unless
    // the fields say otherwise.
    void Linha(const char* tabela, std::vector<std::pair<std::string, std::string>> campos,
               bool excluida = false, const std::string& inscricao = kInscricaoA) const {
        std::vector<std::pair<std::string, std::string>> todos = {{"dtr_referencia_jov", "201203"},
                                                                  {"sts_consolidada_jov", "N"}};
        for (auto& c : campos) {
            bool trocou = false;
            for (auto& t : todos)
                if (t.first == c.first) t.second = c.second, trocou = true;
            if (!trocou) todos.push_back(c);
        }
        Acrescenta(DaInscricao(tabela, inscricao), {{todos, excluida}});
    }

    // The declaration's record in the register.
    void Declaracao(std::vector<std::pair<std::string, std::string>> campos,
                    const std::string& inscricao = kInscricaoA) const {
        std::vector<std::pair<std::string, std::string>> todos = {
            {"num_inscricao_estad", inscricao},
            {"dtr_referencia_jov", "201203"},
            {"sts_consolidada_jov", "N"},
            {"sts_retific_jov", "N"},
            {"cod_cs_jov", "N"}};
        todos.insert(todos.end(), campos.begin(), campos.end());
        Acrescenta(Generica("jov"), {{todos}});
    }

    void LoginInscricao(const std::string& inscricao, const std::string& senha,
                        const std::string& login) const {
        Acrescenta(
            Generica("jov_login_habilitado"),
            {{{{"num_inscricao_estad", inscricao}, {"des_senha", senha}, {"des_login", login}}}});
    }
    void LoginContador(const std::string& senha, const std::string& login) const {
        Acrescenta(Generica("jov_login_contador"),
                   {{{{"num_cpf_resp_jov", kCPF}, {"des_senha", senha}, {"des_login", login}}}});
    }

    // The responsible person of kCPF.
    void Pessoa(std::vector<std::pair<std::string, std::string>> campos) const {
        campos.insert(campos.begin(), {"num_cpf_resp_jov", kCPF});
        Acrescenta(Generica("responsavel_declaracao"), {{campos}});
    }

    // The responsible person of kCPF and declaration A of 03/2012: with a schedule, its own
    // login.
    void PessoaEDeclaracaoA() const {
        Pessoa({{"nom_responsavel_jov", "JOSE DA SILVA"},
                {"sig_unid_federacao", "ZT"},
                {"cod_municipio", "12345"}});
        Declaracao({{"cod_cs_jov", "R"},
                    {"nom_razsocial_contrb", "ALFA COMERCIO LTDA"},
                    {"cod_municipio", "12345"},
                    {"cod_atividade", "1234567"}});
        LoginInscricao(kInscricaoA, "abc1234", "LOGIN01");
    }

    // The lines of a type in a file's text, each checked for its length, its line end and its
    // line control code, and given without them (120 columns).
    static std::vector<std::string> Linhas(const std::string& texto, const std::string& tipo) {
        const entrega::ConstantesIntegridade k = ConstantesTeste();
        std::vector<std::string> linhas;
        size_t inicio = 0;
        while (inicio < texto.size()) {
            const size_t fim = texto.find("\r\n", inicio);
            EXPECT_NE(fim, std::string::npos);
            if (fim == std::string::npos) break;
            const std::string linha = texto.substr(inicio, fim - inicio);
            inicio = fim + 2;
            if (linha.substr(0, 2) != tipo) continue;
            EXPECT_EQ(linha.size(), 132u) << linha;
            EXPECT_EQ(BasGeral::CodigoControleRegistro(linha, k), linha.substr(120)) << linha;
            linhas.push_back(linha.substr(0, 120));
        }
        return linhas;
    }

    // Pads a line written out by hand to 120 columns.
    static std::string L(const std::string& colunas) {
        EXPECT_LE(colunas.size(), 120u) << colunas;
        return colunas + std::string(120 - std::min<size_t>(120, colunas.size()), ' ');
    }

    TempAppHome home;
    ScopedSettings settings;
    ScopedMessageRecorder mensagens;
};

}  // namespace jov::test
