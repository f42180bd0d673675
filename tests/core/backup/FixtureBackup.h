#pragma once
// An application folder with declarations to back up, and snapshots to prove what a run changed.

#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "../TabelasTeste.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "support/Instantaneo.h"
#include "support/TempAppHome.h"

namespace jov::test {

inline const QString kSenhaTeste = QStringLiteral("testedebackup");
// The delivery archives' password, which the backup never uses.
inline const QString kSenhaEntregaTeste = QStringLiteral("entrega#teste");

// One declaration of the register: registration, period, kind, company, whether it was
// generated; flagged when excluida.
struct Declaracao {
    std::string inscricao, referencia, consolidada, razao, gerou = "S";
    bool excluida = false;
};

inline Registro RegistroDe(const Declaracao& d) {
    return {{{"num_inscricao_estad", d.inscricao},
             {"dtr_referencia_jov", d.referencia},
             {"sts_consolidada_jov", d.consolidada},
             {"sts_baixa_jov", "N"},
             {"sts_movimento_jov", "S"},
             {"sts_modo", "D"},
             {"cod_atividade", "1234567"},
             {"nom_razsocial_contrb", d.razao},
             {"cod_municipio", "00123"},
             {"num_cpf_resp_jov", "12345678909"},
             {"sts_gerou_jov", d.gerou}},
            d.excluida};
}

// A registration's fourteen tables, each with two records of its own (Windows-1252 bytes).
inline void CriaInscricao(const QString& inscricao, const std::string& valor) {
    velmor::Velmor cursor;
    BasVelmor::CriaPastaInscricao(inscricao);
    BasVelmor::CriaTabelasInscricao(cursor, inscricao);
    for (const auto& e : BasVelmor::TabelasInscricao()) {
        const QString tabela =
            AppFolder::Resolve(inscricao + "\\" + QString::fromLatin1(e.tabela) + ".vlm");
        const Registro um{{{"dtr_referencia_jov", "201201"},
                           {"sts_consolidada_jov", "N"},
                           {std::string(e.campos.back().nome), valor}}};
        const Registro dois{{{"dtr_referencia_jov", "201202"},
                             {"sts_consolidada_jov", "N"},
                             {std::string(e.campos[2].nome), valor + "\xe7"}}};
        Acrescenta(tabela, {um, dois});
    }
}

// The live declarations of the register: every field, one text per record.
inline std::vector<std::string> Declaracoes(const QString& registro) {
    std::vector<std::string> linhas;
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(registro));
    if (t.RecordCount() > 0) {
        t.MoveFirst();
        while (true) {
            if (!t.Deleted) {
                std::string linha;
                for (int i = 1; i <= t.FieldCount(); ++i)
                    linha += velmor::ToText(t.Field(t.FieldName(int16_t(i)))) + "|";
                linhas.push_back(linha);
            }
            if (t.EOF_) break;
            t.MoveNext();
        }
    }
    t.StopDb();
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// A freshly installed application folder: the folder of the generic tables exists.
inline void Instala(const TempAppHome& home) {
    QDir().mkpath(home.File("tabelas_genericas"));
}

class FixtureBackup : public ::testing::Test {
  protected:
    // pasta: where the application folder is made (empty: the system's temporary folder).
    explicit FixtureBackup(const QString& pasta = {}) : settings_(ValoresDeTeste()), home_(pasta) {}

    // The shipped settings with a password of the tests' own.
    static Settings::Values ValoresDeTeste() {
        QFile f(QStringLiteral(JOV_INSTALL_TREE) + QStringLiteral("/JOV_2012.cfg"));
        Settings::Values v;
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll();
            v = Settings::Parse(FromCp1252(std::string(b.constData(), size_t(b.size()))));
        }
        v[Settings::kSenhaBackup] = kSenhaTeste;
        v[Settings::kSenhaArquivo] = kSenhaEntregaTeste;
        return v;
    }

    // The register with declarations of two registrations and a flagged one, the responsible
    // persons, and both registrations' tables.
    void CriaDados() {
        QDir().mkpath(home_.File("tabelas_genericas"));
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        std::vector<Registro> registros;
        for (const Declaracao& d : Declaracoes0()) registros.push_back(RegistroDe(d));
        Acrescenta(home_.File("tabelas_genericas/jov.vlm"), registros);
        const Registro pessoa{
            {{"num_cpf_resp_jov", "12345678909"}, {"nom_responsavel_jov", "Jo\xe3o"}}};
        Acrescenta(home_.File("tabelas_genericas/responsavel_declaracao.vlm"), {pessoa});
        CriaInscricao("111111111", "1,5");
        CriaInscricao("222222222", "22");
    }
    static std::vector<Declaracao> Declaracoes0() {
        return {{"111111111", "201201", "N", "Alfa Ltda"},
                {"111111111", "201202", "N", "Alfa Ltda"},
                {"222222222", "201201", "S", "Beta S/A"},
                {"333333333", "201201", "N", "Gama", "S", true}};
    }

    QString Conjunto(const QString& nome = QStringLiteral("BKP")) const {
        const QString pasta = destino_.filePath(nome);
        QDir().mkpath(pasta);
        return pasta;
    }

    ScopedSettings settings_;
    TempAppHome home_;
    QTemporaryDir destino_;
    ScopedMessageRecorder mensagens_;
};

}  // namespace jov::test
