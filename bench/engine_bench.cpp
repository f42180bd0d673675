// engine_bench: the table-file engine against SQLite doing the same work in the same
// process, on a declaration-like table of 13 text fields (196 bytes a record), at 10k
// and 100k records. SQLite runs with equal durability (no journal, no fsync, one
// transaction per operation). The walks read fields both through Field (a Variant, a new
// string for each text) and FieldView (a view of the record's bytes). Both sides must give
// the same results; the program prints, per operation, both times (for reads the best of
// seven runs) and their ratio, the ratios of the walks, then the worst ratio of the reads
// and of the writes at each size, and fails when results differ. The tables go to a
// folder on the local disk (the program's own folder unless one is given): a memory file
// system would hide what system calls and the page cache cost.

#include <linux/magic.h>
#include <sqlite3.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Velmor.h"

namespace {

struct Column {
    std::string_view name;  // as a literal name reaches the engine: its length known
    int width;
};

// A line of an entries and exits table, as the declaration keeps it.
const std::vector<Column> kColumns = {
    {"num_inscricao_estad", 9},
    {"dtr_referencia_jov", 6},
    {"sts_consolidada_jov", 1},
    {"cod_entrada_saida", 1},
    {"cod_detalhe_linha", 2},
    {"cod_tipo_detalhe_linha", 2},
    {"cod_uf", 2},
    {"val_base_calculo", 13},
    {"val_isentas_ntribut", 13},
    {"val_outras", 13},
    {"val_imposto", 13},
    {"nom_razao_social", 60},
    {"des_observacao", 60},
};
constexpr int kKey = 1;          // dtr_referencia_jov: the 6-digit sort key, in random order
constexpr int kUf = 6;           // cod_uf: the first field of the multiple search
constexpr int kName = 11;        // nom_razao_social: the searched text
const int kRead[] = {0, 7, 11};  // the fields the short walk reads
const std::vector<int> kThree(std::begin(kRead), std::end(kRead));
const std::vector<int> kEvery = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const char* const kLastName = "ultima empresa da tabela sa";

using Clock = std::chrono::steady_clock;

double Millis(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A read changes nothing: the best of a few runs, so that a busy machine weighs less.
double BestMillis(const std::function<void()>& work) {
    double best = Millis(work);
    for (int run = 1; run < 7; ++run) best = std::min(best, Millis(work));
    return best;
}

uint64_t Mix(uint64_t h, std::string_view text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return (h ^ 0xff) * 1099511628211ull;
}

std::vector<std::vector<std::string>> MakeRows(size_t n) {
    std::mt19937_64 random(2012);
    const char* ufs[] = {"SP", "RJ", "MG", "PR", "SC", "RS", "BA", "GO"};
    auto amount = [&] {
        return std::to_string(random() % 1000000000) + "," + std::to_string(random() % 100);
    };
    std::vector<std::vector<std::string>> rows(n);
    for (size_t i = 0; i < n; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "%06u", static_cast<unsigned>(random() % 1000000));
        rows[i] = {std::to_string(100000000 + random() % 900000000),
                   key,
                   random() % 2 ? "S" : "N",
                   random() % 2 ? "E" : "S",
                   std::to_string(random() % 3),
                   std::to_string(1 + random() % 9),
                   ufs[random() % 8],
                   amount(),
                   amount(),
                   amount(),
                   amount(),
                   "EMPRESA COMERCIAL " + std::to_string(i) + " LTDA",
                   "Observa\xe7\xe3o da linha " + std::to_string(random() % 100000)};
    }
    rows.back()[kName] = "ULTIMA EMPRESA DA TABELA SA";  // the search that hits the last record
    rows.back()[kUf] = "SP";
    return rows;
}

bool Flagged(size_t record) {
    return record % 10 < 3;
}  // 30 % of the records

class SqliteSide {
  public:
    explicit SqliteSide(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("sqlite open");
        Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
        std::string create = "CREATE TABLE t (deleted INTEGER NOT NULL";
        for (const auto& c : kColumns) create += ", " + std::string(c.name) + " TEXT";
        Exec(create + ")");
    }
    ~SqliteSide() { sqlite3_close(db_); }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error("sqlite: " + text);
        }
    }

    sqlite3_stmt* Prepare(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return s;
    }

    void Append(const std::vector<std::vector<std::string>>& rows) {
        Exec("BEGIN");
        std::string sql = "INSERT INTO t VALUES (0";
        for (size_t i = 0; i < kColumns.size(); ++i) sql += ", ?";
        sqlite3_stmt* insert = Prepare(sql + ")");
        for (const auto& row : rows) {
            for (size_t f = 0; f < row.size(); ++f)
                sqlite3_bind_text(insert, static_cast<int>(f + 1), row[f].data(),
                                  static_cast<int>(row[f].size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec("COMMIT");
    }

    uint64_t Walk(const std::vector<int>& fields) {
        std::string sql = "SELECT ";
        for (int f : fields)
            sql += std::string(f == fields[0] ? "" : ", ") + std::string(kColumns[f].name);
        sqlite3_stmt* select = Prepare(sql + " FROM t WHERE deleted = 0 ORDER BY rowid");
        uint64_t h = 14695981039346656037ull;
        const int n = static_cast<int>(fields.size());
        while (sqlite3_step(select) == SQLITE_ROW)
            for (int c = 0; c < n; ++c)
                h = Mix(h, reinterpret_cast<const char*>(sqlite3_column_text(select, c)));
        sqlite3_finalize(select);
        return h;
    }

    // The row number (from 0) of the first row whose name equals the text, letter case
    // ignored; -1 when none.
    int64_t Find(const std::string& name) {
        sqlite3_stmt* find = Prepare(
            "SELECT rowid FROM t WHERE nom_razao_social = ? COLLATE NOCASE ORDER BY rowid LIMIT 1");
        sqlite3_bind_text(find, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        int64_t found = sqlite3_step(find) == SQLITE_ROW ? sqlite3_column_int64(find, 0) - 1 : -1;
        sqlite3_finalize(find);
        return found;
    }

    // The row number of the first row with this UF and this name, letter case ignored.
    int64_t MultiFind(const std::string& uf, const std::string& name) {
        sqlite3_stmt* find = Prepare(
            "SELECT rowid FROM t WHERE cod_uf = ? COLLATE NOCASE AND nom_razao_social = ? "
            "COLLATE NOCASE ORDER BY rowid LIMIT 1");
        sqlite3_bind_text(find, 1, uf.data(), static_cast<int>(uf.size()), SQLITE_STATIC);
        sqlite3_bind_text(find, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        int64_t found = sqlite3_step(find) == SQLITE_ROW ? sqlite3_column_int64(find, 0) - 1 : -1;
        sqlite3_finalize(find);
        return found;
    }

    void FlagAndCompact(size_t n) {
        Exec("BEGIN");
        sqlite3_stmt* flag = Prepare("UPDATE t SET deleted = 1 WHERE rowid = ?");
        for (size_t r = 0; r < n; ++r) {
            if (!Flagged(r)) continue;
            sqlite3_bind_int64(flag, 1, static_cast<int64_t>(r + 1));
            sqlite3_step(flag);
            sqlite3_reset(flag);
        }
        sqlite3_finalize(flag);
        // Renumbered like the compacted table: the kept rows in their order.
        Exec("CREATE TABLE kept AS SELECT * FROM t WHERE deleted = 0 ORDER BY rowid");
        Exec("DROP TABLE t");
        Exec("ALTER TABLE kept RENAME TO t");
        Exec("COMMIT");
    }

    void Sort() {
        Exec("BEGIN");
        Exec(
            "CREATE TABLE sorted AS SELECT * FROM t WHERE deleted = 0 "
            "ORDER BY dtr_referencia_jov COLLATE NOCASE, rowid");
        Exec("DROP TABLE t");
        Exec("ALTER TABLE sorted RENAME TO t");
        Exec("COMMIT");
    }

  private:
    sqlite3* db_ = nullptr;
};

class EngineSide {
  public:
    explicit EngineSide(const std::string& path) : path_(path) {
        v_.StartCreate();
        for (const auto& c : kColumns)
            v_.AddField(std::string(c.name), 0, velmor::Variant(static_cast<int16_t>(c.width)));
        v_.CreateDb(path);
    }

    void Append(const std::vector<std::vector<velmor::Variant>>& rows) {
        v_.StartDb(path_);
        for (const auto& row : rows) {
            v_.AddNew();
            for (size_t f = 0; f < row.size(); ++f) v_.Field(kColumns[f].name, row[f]);
        }
        v_.StopDb();
    }

    // Reads each field as a Variant holding a new string (Field), or as a view of the
    // record's bytes (FieldView), which this walk uses before the next move.
    enum class Read { Copy, View };

    uint64_t Walk(const std::vector<int>& fields, Read read = Read::Copy) {
        v_.StartDb(path_);
        uint64_t h = 14695981039346656037ull;
        v_.MoveFirst();
        const int32_t count = v_.RecordCount();
        for (int32_t i = 0; i < count; ++i) {
            if (!v_.Deleted) {
                if (read == Read::View)
                    for (int f : fields) h = Mix(h, v_.FieldView(kColumns[f].name));
                else
                    for (int f : fields)
                        h = Mix(h, std::get<std::string>(v_.Field(kColumns[f].name)));
            }
            if (!v_.EOF_) v_.MoveNext();
        }
        v_.StopDb();
        return h;
    }

    int64_t Find(const std::string& name) {
        v_.StartDb(path_);
        const int64_t found =
            v_.FindFirst(kColumns[kName].name, "=", name) ? v_.Record() : int64_t{-1};
        v_.StopDb();
        return found;
    }

    int64_t MultiFind(const std::string& uf, const std::string& name) {
        v_.StartDb(path_);
        v_.ClearSearchFields();
        v_.AddSearchFields(kColumns[kUf].name, "=", uf);
        v_.AddSearchFields(kColumns[kName].name, "=", name);
        const int64_t found = v_.MultiSearch(0) ? v_.Record() : int64_t{-1};
        v_.StopDb();
        return found;
    }

    void FlagAndCompact(size_t n) {
        v_.StartDb(path_);
        for (size_t r = 0; r < n; ++r) {
            if (!Flagged(r)) continue;
            v_.Record(static_cast<int32_t>(r));
            v_.Delete();
        }
        v_.StopDb();
        v_.CompactDB(path_);
    }

    void Sort() { v_.SortDB(path_, kColumns[kKey].name); }

  private:
    std::string path_;
    velmor::Velmor v_;
};

enum class Kind { Read, Write };

struct Row {
    std::string operation;
    Kind kind;
    double engine, sqlite;
};

void Check(bool same, const std::string& what) {
    if (!same) throw std::runtime_error("different results: " + what);
}

std::vector<Row> Run(size_t n, const std::filesystem::path& folder) {
    const auto rows = MakeRows(n);
    std::vector<std::vector<velmor::Variant>> values;
    values.reserve(n);
    for (const auto& row : rows) values.emplace_back(row.begin(), row.end());
    std::filesystem::remove(folder / "bench.vlm");
    std::filesystem::remove(folder / "bench.sqlite");
    EngineSide engine((folder / "bench.vlm").string());
    SqliteSide sqlite((folder / "bench.sqlite").string());
    std::vector<Row> out;
    const std::string count = std::to_string(n);

    out.push_back({"append " + count + " records field by field", Kind::Write,
                   Millis([&] { engine.Append(values); }), Millis([&] { sqlite.Append(rows); })});
    using Read = EngineSide::Read;
    struct WalkCase {
        std::string label;
        const std::vector<int>* fields;
        Read read;
    };
    for (const auto& [label, fields, read] :
         {WalkCase{"walk reading 3 fields (Field)", &kThree, Read::Copy},
          WalkCase{"walk reading every field (Field)", &kEvery, Read::Copy},
          WalkCase{"walk reading 3 fields (FieldView)", &kThree, Read::View},
          WalkCase{"walk reading every field (FieldView)", &kEvery, Read::View}}) {
        uint64_t he = 0, hs = 0;
        out.push_back({label, Kind::Read,
                       BestMillis([&, f = fields, r = read] { he = engine.Walk(*f, r); }),
                       BestMillis([&, f = fields] { hs = sqlite.Walk(*f); })});
        Check(he == hs, label);
    }

    for (const auto& [label, name] :
         {std::pair<std::string, std::string>{"FindFirst hitting the last record",
                                              "ultima empresa da tabela sa"},
          {"FindFirst missing", "NENHUMA EMPRESA"}}) {
        int64_t fe = 0, fs = 0;
        out.push_back({label, Kind::Read, BestMillis([&] { fe = engine.Find(name); }),
                       BestMillis([&] { fs = sqlite.Find(name); })});
        Check(fe == fs, label);
    }
    Check(engine.Find(kLastName) == static_cast<int64_t>(n) - 1, "last");
    {
        int64_t fe = 0, fs = 0;
        out.push_back({"MultiSearch on UF and name, last record", Kind::Read,
                       BestMillis([&] { fe = engine.MultiFind("sp", kLastName); }),
                       BestMillis([&] { fs = sqlite.MultiFind("sp", kLastName); })});
        Check(fe == fs && fe == static_cast<int64_t>(n) - 1, "multiple search");
    }

    out.push_back({"flag 30 % and CompactDB", Kind::Write,
                   Millis([&] { engine.FlagAndCompact(n); }),
                   Millis([&] { sqlite.FlagAndCompact(n); })});
    Check(engine.Walk(kEvery) == sqlite.Walk(kEvery), "compact");

    out.push_back({"SortDB on a 6-digit text key", Kind::Write, Millis([&] { engine.Sort(); }),
                   Millis([&] { sqlite.Sort(); })});
    Check(engine.Walk(kEvery) == sqlite.Walk(kEvery), "sort");
    return out;
}

// The folder the program itself lies in: a build folder, on the local disk.
std::filesystem::path OwnFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

bool InMemory(const std::filesystem::path& folder) {
    struct statfs fs {};
    return statfs(folder.c_str(), &fs) == 0 &&
           (fs.f_type == TMPFS_MAGIC || fs.f_type == RAMFS_MAGIC);
}

}  // namespace

int main(int argc, char** argv) {
    // The tables go to the folder given, else to the program's own folder.
    const std::filesystem::path base = argc > 1 ? std::filesystem::path(argv[1]) : OwnFolder();
    const auto folder = base / ("engine_bench." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    int status = 0;
    try {
        std::map<size_t, std::map<Kind, const Row*>> worst;
        std::vector<std::pair<size_t, std::vector<Row>>> results;
        for (size_t n : {size_t{10000}, size_t{100000}}) {
            std::printf("\n%zu records (%s%s)\n", n, folder.c_str(),
                        InMemory(folder) ? ", a memory file system" : "");
            std::printf("%-40s %12s %12s %8s\n", "operation", "engine ms", "sqlite ms", "ratio");
            results.emplace_back(n, Run(n, folder));
            for (const auto& r : results.back().second) {
                std::printf("%-40s %12.2f %12.2f %8.2f\n", r.operation.c_str(), r.engine, r.sqlite,
                            r.engine / r.sqlite);
                const Row*& w = worst[n][r.kind];
                if (!w || r.engine / r.sqlite > w->engine / w->sqlite) w = &r;
            }
        }
        std::printf("\nwalks against SQLite, Field and FieldView\n");
        for (const auto& [n, rows] : results)
            for (const auto& r : rows)
                if (r.operation.rfind("walk", 0) == 0)
                    std::printf("%6zu records, %-40s %8.2f\n", n, r.operation.c_str(),
                                r.engine / r.sqlite);
        std::printf("\nworst ratio of each kind\n");
        for (const auto& [n, kinds] : worst)
            for (const auto& [kind, r] : kinds)
                std::printf("%6zu records, %-6s %8.2f  (%s)\n", n,
                            kind == Kind::Read ? "reads" : "writes", r->engine / r->sqlite,
                            r->operation.c_str());
        std::printf("\nratio = engine time / SQLite time; below 1 the engine is faster.\n");
    } catch (const velmor::VelmorError& e) {
        std::fprintf(stderr, "engine error %d: %s\n", e.Number, e.Description.c_str());
        status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
