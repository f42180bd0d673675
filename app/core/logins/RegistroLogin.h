#pragma once
// A register of delivery logins (jov_login_habilitado or jov_login_contador): the lookups, the
// append and the delete the login windows make, and the list of who has a login. Values are
// Windows-1252 text, compared as the keyed lookup compares them.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Velmor.h"

namespace jov::login {

// Which register, and the fields its list shows.
struct TabelaLogin {
    const char* nome;        // the table name, also its self-check key
    const char* campoChave;  // the list's key: registration or CRC
    const char* campoNome;   // the list's name: company or accountant
    bool chaveNoveDigitos;   // registrations are one key however many leading zeros they carry
};

inline constexpr TabelaLogin kLoginHabilitado{"jov_login_habilitado", "num_inscricao_estad",
                                              "nom_razsocial_contrb", true};
inline constexpr TabelaLogin kLoginContador{"jov_login_contador", "num_crc_contab_jov",
                                            "nom_responsavel_jov", false};

// One entry of the list: the key as stored, " - " and the name; the key as a whole number.
struct EntradaLista {
    QString texto;
    qint64 dado = 0;
};

using Campos = std::vector<std::pair<std::string, std::string>>;

class RegistroLogin {
  public:
    explicit RegistroLogin(const TabelaLogin& tabela);
    ~RegistroLogin();
    RegistroLogin(const RegistroLogin&) = delete;
    RegistroLogin& operator=(const RegistroLogin&) = delete;

    const TabelaLogin& Tabela() const { return tabela_; }
    QString Caminho() const;

    // True when a live record's field equals one of the values (an empty list gives false).
    // The lookup cursor stays open for the append that follows.
    bool Existe(const std::string& campo, const std::vector<std::string>& valores);
    // The named fields of the first live record whose field equals the value; empty when none.
    std::vector<std::string> Le(const std::string& campo, const std::string& valor,
                                const std::vector<std::string>& nomes);
    // Each live record in stored order: its field's text as the lookups compare it (without
    // surrounding blanks) and the named fields.
    void Percorre(const std::string& campo, const std::vector<std::string>& nomes,
                  const std::function<void(std::string_view chave,
                                           const std::vector<std::string>& valores)>& cada);
    // Appends one record with these fields, in this order.
    void Grava(const Campos& campos);
    // Flags the live record whose field equals one of the values and blanks its password, so
    // that no copy of the table (a backup, a file left before compaction) carries it. False when
    // there was none.
    bool Exclui(const std::string& campo, const std::vector<std::string>& valores);
    // Each key that has a live record, once, from its first live record, in stored order.
    std::vector<EntradaLista> Lista();
    // Closes the cursors; the next call opens them again.
    void Fecha();

  private:
    void Abre(velmor::Velmor& cursor);

    TabelaLogin tabela_;
    velmor::Velmor vlmSelecao_;
    velmor::Velmor vlmCadLogin_;
    velmor::Velmor vlmExcLogin_;
};

}  // namespace jov::login
