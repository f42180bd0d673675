#pragma once
// Small fixture builders for table files in a test's application folder.

#include <QDir>
#include <QFile>
#include <string>
#include <utility>
#include <vector>

#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace jov::test {

// One record to append: field values by name, and whether it is flagged deleted.
struct Registro {
    std::vector<std::pair<std::string, std::string>> campos;
    bool excluido = false;
};

inline void Acrescenta(const QString& path, const std::vector<Registro>& registros) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(path));
    for (const auto& r : registros) {
        t.AddNew();
        for (const auto& [campo, valor] : r.campos) t.Field(campo, valor);
        if (r.excluido) t.Delete();
    }
    t.StopDb();
}

// The register of declarations with one record per registration number given ("-" flagged).
inline void CriaRegistro(const std::vector<std::string>& inscricoes) {
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    std::vector<Registro> registros;
    for (const auto& i : inscricoes) {
        const bool excluido = !i.empty() && i[0] == '-';
        registros.push_back({{{"num_inscricao_estad", excluido ? i.substr(1) : i},
                              {"dtr_referencia_jov", "201201"},
                              {"sts_consolidada_jov", "N"}},
                             excluido});
    }
    Acrescenta(AppFolder::Resolve("Tabelas_genericas\\jov.vlm"), registros);
}

inline std::string LeBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

inline void GravaBytes(const QString& path, const std::string& bytes) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Overwrites four bytes of the table's signature, as a disk fault or a stray write does.
inline void DanificaAssinatura(const QString& path) {
    std::string bytes = LeBytes(path);
    const size_t assinatura = bytes.find("VELMOR");
    if (assinatura == std::string::npos) return;
    bytes.replace(assinatura, 4, "####");
    GravaBytes(path, bytes);
}

}  // namespace jov::test
