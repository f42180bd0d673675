#pragma once
// A table read by the delivery file writer: opened for the lifetime of the object on a cursor of
// its own, rows found by key with the system's keyed lookup, fields read as bytes.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Velmor.h"

namespace jov::entrega {

class TabelaEntrega {
  public:
    // Throws ErroEntrega naming the table when its file is missing.
    TabelaEntrega(const QString& caminho, const QString& nome);
    // A table of the registration's folder.
    static TabelaEntrega DaInscricao(const std::string& inscricao, const char* tabela);
    // A generic table (tabelas_genericas).
    static TabelaEntrega Generica(const char* tabela);
    ~TabelaEntrega();
    TabelaEntrega(TabelaEntrega&&) = default;

    bool Vazia() const { return cursor_->RecordCount() == 0; }
    // The first live record of the key made current; false when none.
    bool Primeiro(const std::vector<std::string>& campos, const std::vector<std::string>& valores);
    // The next live record of the same key after the current one.
    bool Proximo(const std::vector<std::string>& campos, const std::vector<std::string>& valores);
    // Makes every live record current in turn, in the table's order, and calls `visita`.
    void ParaCada(const std::function<void()>& visita);
    // A field of the current record, without surrounding blanks.
    std::string Le(std::string_view campo) const;

  private:
    std::unique_ptr<velmor::Velmor> cursor_;
};

}  // namespace jov::entrega
