#pragma once
// One declaration of a declaration file, read and checked whole before any table is touched:
// the register record, the records of its registration's tables in file order, and what its
// records 21 and 22 say of the responsible person. Texts are Windows-1252, as the tables hold
// them.

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace jov::importacao {

using CamposLidos = std::vector<std::pair<std::string, std::string>>;

// The value of a field; nullptr when the list has none.
const std::string* Valor(const CamposLidos& campos, std::string_view nome);
// Sets a field, replacing an earlier value.
void Define(CamposLidos& campos, std::string_view nome, std::string valor);

struct RegistroLido {
    const char* tabela;  // a table of the registration's folder
    CamposLidos campos;  // without the key, which every record shares
};

struct DeclaracaoLida {
    QString inscricao;    // 9 digits
    QString referencia;   // six digits, year first
    QString consolidada;  // "S" or "N"
    int64_t linha01 = 0;  // the number of its record 01 in the file

    CamposLidos registro;  // tabelas_genericas\jov.vlm
    std::vector<RegistroLido> registros;
    std::optional<CamposLidos> responsavel21, responsavel22;
};

// Why a declaration of the file is refused: the line and the reason.
class RecusaDeclaracao : public std::runtime_error {
  public:
    RecusaDeclaracao(int64_t linha, const QString& motivo)
        : std::runtime_error(motivo.toStdString()), linha_(linha), motivo_(motivo) {}
    int64_t linha() const { return linha_; }
    const QString& motivo() const { return motivo_; }

  private:
    int64_t linha_;
    QString motivo_;
};

}  // namespace jov::importacao
