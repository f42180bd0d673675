// startup_bench: the start-up sequence over an application folder of 50 and of 500
// registrations (fourteen tables each, three declarations in each table, in key order, as
// the maintenance leaves them; one table in a hundred holds a flagged record or a record out
// of order). A normal start (the control file as a normal end leaves it) against a start
// after an incorrect end (the control file left at "A": the start rebuilds it and compacts
// and sorts every table). Prints min, median and max of several starts of each kind and the
// ratio of the medians, which stays within 4 when only the few tables that need it are
// rewritten; fails when it does not. The application folders are built as the tests build
// theirs, in the system's temporary folder.

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/startup/ArquivoControle.h"
#include "core/startup/BasSelfCheck.h"
#include "core/startup/PrincipalFalso.h"
#include "core/startup/SequenciaInicio.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "support/TempAppHome.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEveryHowManyTablesOneNeedsWork = 100;
const char* const kDeclarations[] = {"201201", "201202", "201203"};

std::string ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// An application folder as the program's own table creation makes it, and the tables that
// need a compact or a sort, with their bytes to put back before each start that fixes them.
class Folder {
  public:
    explicit Folder(int registrations) {
        if (!home_.CopyInstallTree()) throw std::runtime_error("cannot copy the install tree");
        velmor::Velmor cursor;
        BasVelmor::CriaTabelasGenericas(cursor);
        velmor::Velmor t;
        t.StartDb(jov::CaminhoMotor(jov::AppFolder::Resolve("Tabelas_genericas\\jov.vlm")));
        int table = 0;
        for (int r = 0; r < registrations; ++r) {
            const QString number = QString::number(100000000 + r);
            for (const char* declaration : kDeclarations) {
                t.AddNew();
                t.Field("num_inscricao_estad", number.toStdString());
                t.Field("dtr_referencia_jov", std::string(declaration));
                t.Field("sts_consolidada_jov", std::string("N"));
            }
            const QString folder = BasVelmor::CriaPastaInscricao(number);
            BasVelmor::CriaTabelasInscricao(cursor, number);
            for (const auto& schema : BasVelmor::TabelasInscricao()) {
                const QString path = folder + "/" + QString::fromLatin1(schema.tabela) + ".vlm";
                Fill(path, ++table % kEveryHowManyTablesOneNeedsWork == 0);
                ++tables_;
            }
        }
        t.StopDb();
    }

    void PutBackTheTablesThatNeedWork() const {
        for (const auto& [path, bytes] : needWork_) WriteBytes(path, bytes);
    }
    size_t TablesThatNeedWork() const { return needWork_.size(); }
    int Tables() const { return tables_; }

    // Which tables of the registrations a start rewrote, by their files' identity.
    std::map<QString, ino_t> Identities() const {
        std::map<QString, ino_t> ids;
        QDirIterator it(home_.Path(), {"*.vlm"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains("/tabelas_genericas/")) ids[path] = InodeOf(path);
        }
        return ids;
    }

  private:
    // Three declarations in key order; a table that needs work gets, in turn, a flagged
    // record or a declaration out of order after them.
    void Fill(const QString& path, bool needsWork) {
        velmor::Velmor t;
        t.StartDb(jov::CaminhoMotor(path));
        for (const char* declaration : kDeclarations) {
            t.AddNew();
            t.Field("dtr_referencia_jov", std::string(declaration));
            t.Field("sts_consolidada_jov", std::string("N"));
        }
        if (needsWork) {
            t.AddNew();
            t.Field("dtr_referencia_jov", std::string("201112"));
            t.Field("sts_consolidada_jov", std::string("N"));
            if (needWork_.size() % 2 == 0) t.Delete();
        }
        t.StopDb();
        if (needsWork) needWork_.emplace_back(path, ReadBytes(path));
    }

    jov::test::TempAppHome home_;
    int tables_ = 0;
    std::vector<std::pair<QString, std::string>> needWork_;
};

struct Stats {
    double min, median, max;
};

Stats Summary(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

// One start-up: the sequence of the splash window, and the messages it showed.
double Start(int& messages) {
    jov::ScopedMessageHandler answer([&](const jov::MessageRequest&) {
        ++messages;
        return jov::MsgAnswer::Ok;
    });
    BasGeral::ScopedListas lists;
    velmor::Velmor splash;
    jov::test::PrincipalFalso main;
    jov::SequenciaInicio sequence(splash, main);
    const auto begin = Clock::now();
    const auto result = sequence.Executa();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (result != jov::SequenciaInicio::Resultado::MostrarPrincipal || main.restrito != 0)
        throw std::runtime_error("the start-up did not reach the main window");
    BasSelfCheck::Shutdown();
    return ms;
}

struct Result {
    int registrations;
    Stats normal, recovery;
    size_t rewritten, needWork;
    int tables;
};

Result Measure(int registrations, int runs) {
    Folder folder(registrations);
    // A first start builds the control file; its normal end leaves it as every normal end
    // does. A crash leaves it as the start wrote it: at "A".
    int messages = 0;
    Start(messages);
    const QString control = BasSelfCheck::CaminhoControle();
    const std::string normal = ReadBytes(control);
    const std::string crashed = "A" + normal.substr(normal.find("\r\n"));
    std::vector<double> normalMs, recoveryMs;
    size_t rewritten = 0;
    for (int run = 0; run < runs; ++run) {
        WriteBytes(control, normal);
        messages = 0;
        normalMs.push_back(Start(messages));
        if (messages != 0) throw std::runtime_error("a normal start showed a message");

        folder.PutBackTheTablesThatNeedWork();
        const auto before = folder.Identities();
        WriteBytes(control, crashed);
        recoveryMs.push_back(Start(messages));
        if (messages != 1) throw std::runtime_error("the start after a crash showed no SF04");
        const auto after = folder.Identities();
        rewritten = 0;
        for (const auto& [path, id] : after) rewritten += before.at(path) != id;
    }
    return {registrations, Summary(normalMs),           Summary(recoveryMs),
            rewritten,     folder.TablesThatNeedWork(), folder.Tables()};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<Result> results;
    try {
        results.push_back(Measure(50, 9));
        results.push_back(Measure(500, 5));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%-14s %-8s %28s %28s %7s\n", "registrations", "tables", "normal ms (min/med/max)",
                "after a crash ms (min/med/max)", "ratio");
    bool within = true;
    for (const Result& r : results) {
        const double ratio = r.recovery.median / r.normal.median;
        within = within && ratio <= 4;
        std::printf("%-14d %-8d %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f   %7.2f\n", r.registrations,
                    r.tables, r.normal.min, r.normal.median, r.normal.max, r.recovery.min,
                    r.recovery.median, r.recovery.max, ratio);
        std::printf(
            "%14s tables that needed work: %zu, rewritten by the start after a crash: %zu\n", "",
            r.needWork, r.rewritten);
    }
    std::printf("ratio = median after a crash / median normal start; %s 4\n",
                within ? "within" : "OVER");
    return within ? 0 : 1;
}
