/*
 * A test fixture for the import. It builds a temporary application home, sets the archive
 * password, creates the generic tables, and gives paths to generic and per-registration table
 * files. Tests call Inscricao before reading a registration's tables. Vivos and Tudo read back
 * what an import stored, as maps from field name to trimmed text, so tests compare plain values.
 * Arquivo and Log write the import's input file and read the error log, both in the same temporary
 * folder.
 */
#pragma once
// An application folder with the generic tables for the import's tests, the picked file's
// folder, and readers of what the tables hold.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "LinhasTeste.h"
#include "Velmor.h"
#include "core/TabelasTeste.h"
#include "core/declarations/RegistroJOV.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"
#include "support/TempAppHome.h"

namespace jov::test {

using Valores = std::map<std::string, std::string>;

class ImportacaoTeste : public ::testing::Test {
  protected:
    // Members are built in declaration order (home_, settings_, mensagens_, pasta_) before this
    // body runs. So the folder and tables below land in the temporary home, with the password
    // already set.
    ImportacaoTeste() : settings_({{Settings::kSenhaArquivo, "senha#teste"}}) {
        LimpaEstadoGlobal();
        // The folder is made before CriaTabelasGenericas, which writes the generic tables' files
        // into it.
        QDir().mkpath(home_.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
    }

    // A generic table's file: its name plus ".vlm", resolved under the application folder.
    static QString Generica(const char* tabela) {
        return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\%1.vlm").arg(tabela));
    }
    // A registration's table file: the table name plus ".vlm", inside that registration's own
    // folder.
    static QString DaInscricao(const std::string& inscricao, const std::string& tabela) {
        return AppFolder::ResolveUnder(BasVelmor::PastaInscricao(QString::fromStdString(inscricao)),
                                       QString::fromStdString(tabela) + ".vlm");
    }
    // The folder comes first because CriaTabelasInscricao writes the registration's tables inside
    // it.
    static void Inscricao(const std::string& inscricao) {
        BasVelmor::CriaPastaInscricao(QString::fromStdString(inscricao));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(inscricao));
    }

    // The live records of a table, each as its non-empty fields (trimmed).
    static std::vector<Valores> Vivos(const QString& caminho) {
        std::vector<Valores> vivos;
        // A table that was never created reads as having no records, not as a failure.
        if (!QFileInfo(caminho).isFile()) return vivos;
        // The file's base name, lowercased, is matched against both schema lists; every matching
        // entry adds its fields.
        const QString nome = QFileInfo(caminho).completeBaseName().toLower();
        std::vector<std::string> campos;
        for (const auto* lista : {&BasVelmor::TabelasGenericas(), &BasVelmor::TabelasInscricao()})
            for (const auto& e : *lista)
                if (QString::fromLatin1(e.tabela.data(), int(e.tabela.size())) == nome)
                    for (const auto& c : e.campos) campos.emplace_back(c.nome);
        velmor::Velmor t;
        t.StartDb(CaminhoMotor(caminho));
        BasVelmor::PercorreVivos(t, [&] {
            Valores v;
            for (const std::string& c : campos) {
                // Values are trimmed and converted to CP1252, and empty ones are dropped. A test
                // can therefore use at() only on fields that hold something.
                const std::string valor = ToCp1252(LeCampo(t, c.c_str()).trimmed());
                if (!valor.empty()) v[c] = valor;
            }
            // A record with every field empty is still counted, as an empty map.
            vivos.push_back(v);
        });
        t.StopDb();
        return vivos;
    }

    // Every table's live records: the register, the person, and every registration's tables.
    std::map<std::string, std::vector<Valores>> Tudo(const std::vector<std::string>& inscricoes) {
        // Keys are "jov", "responsavel_declaracao", and one per registration and table, such as
        // "X/" followed by the table name for registration X.
        std::map<std::string, std::vector<Valores>> tudo;
        tudo["jov"] = Vivos(Generica("jov"));
        tudo["responsavel_declaracao"] = Vivos(Generica("responsavel_declaracao"));
        for (const std::string& i : inscricoes)
            for (const auto& e : BasVelmor::TabelasInscricao())
                tudo[i + "/" + std::string(e.tabela)] =
                    Vivos(DaInscricao(i, std::string(e.tabela)));
        return tudo;
    }

    QString Arquivo(const std::vector<std::string>& linhas) {
        // The file is always named ajov.txt in pasta_, so a second call overwrites the first.
        return GravaArquivo(pasta_.filePath("ajov.txt"), Texto(linhas));
    }
    // The log the import writes into the picked file's folder; tests that expect no errors compare
    // it with "".
    std::string Log() const { return LeArquivo(pasta_.filePath("ErroImportacao.txt")); }

    TempAppHome home_;
    ScopedSettings settings_;
    ScopedMessageRecorder mensagens_;
    QTemporaryDir pasta_;
};

}  // namespace jov::test
