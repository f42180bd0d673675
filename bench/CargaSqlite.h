#pragma once
// SQLite storing the rows an application benchmark works on, in the same run: the reference
// its ratios are printed against. One transaction for the whole load, no journal and no fsync
// (the engine's tables are not synced either), text columns, and an index over each table's
// key as the application's look-ups use it.

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CargaSqlite {
  public:
    explicit CargaSqlite(const std::string& arquivo) {
        std::remove(arquivo.c_str());
        if (sqlite3_open(arquivo.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("sqlite: cannot open " + arquivo);
        Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    }
    ~CargaSqlite() {
        for (auto& [nome, s] : insercoes_) sqlite3_finalize(s);
        for (auto& [nome, s] : procuras_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    CargaSqlite(const CargaSqlite&) = delete;
    CargaSqlite& operator=(const CargaSqlite&) = delete;

    void Exec(const std::string& sql) {
        char* erro = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
            const std::string texto = erro ? erro : "?";
            sqlite3_free(erro);
            throw std::runtime_error("sqlite: " + texto);
        }
    }

    // A table of text columns whose first `chave` columns are indexed together.
    void Tabela(const std::string& nome, const std::vector<std::string>& colunas, size_t chave) {
        std::string sql = "CREATE TABLE " + nome + " (";
        std::string marcas, indice;
        for (size_t i = 0; i < colunas.size(); ++i) {
            sql += (i ? ", " : "") + colunas[i] + " TEXT";
            marcas += i ? ", ?" : "?";
            if (i < chave) indice += (i ? ", " : "") + colunas[i];
        }
        Exec(sql + ")");
        Exec("CREATE INDEX " + nome + "_chave ON " + nome + " (" + indice + ")");
        insercoes_[nome] = Prepara("INSERT INTO " + nome + " VALUES (" + marcas + ")");
        std::string onde;
        for (size_t i = 0; i < chave; ++i) onde += (i ? " AND " : "") + colunas[i] + " = ?";
        procuras_[nome] = Prepara("SELECT 1 FROM " + nome + " WHERE " + onde + " LIMIT 1");
    }

    void Insere(const std::string& tabela, const std::vector<std::string_view>& valores) {
        sqlite3_stmt* s = insercoes_.at(tabela);
        Liga(s, valores);
        if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s);
    }

    // Whether a row holds these values in the table's key.
    bool Existe(const std::string& tabela, const std::vector<std::string_view>& chave) {
        sqlite3_stmt* s = procuras_.at(tabela);
        Liga(s, chave);
        const bool achou = sqlite3_step(s) == SQLITE_ROW;
        sqlite3_reset(s);
        return achou;
    }

  private:
    sqlite3_stmt* Prepara(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return s;
    }
    static void Liga(sqlite3_stmt* s, const std::vector<std::string_view>& valores) {
        for (size_t i = 0; i < valores.size(); ++i)
            sqlite3_bind_text(s, int(i + 1), valores[i].data(), int(valores[i].size()),
                              SQLITE_STATIC);
    }

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> insercoes_, procuras_;
};
