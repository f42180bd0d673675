#pragma once
// The rows of one side of the CS-JOV ("E" entries, "S" exits) without the window: built from
// jov_anexo in table order with the names of the municipality list, checked, written back to
// their own record, and deleted.

#include <QHash>
#include <QString>
#include <vector>

#include "Velmor.h"
#include "core/tables/ChaveDeclaracao.h"
#include "core/tables/ListasReferencia.h"

namespace jov::csjov {

inline const QString kDadoInvalido = QStringLiteral("Dado Inválido.");
inline const QString kInformarMunicipio = QStringLiteral("Favor informar o Município.");

// The home state's municipality names by code (both trimmed), built once from a list so that
// a side of hundreds of rows is not a scan of the whole list per row. The first row of a code
// wins.
class IndiceMunicipios {
  public:
    explicit IndiceMunicipios(const BasGeral::ListaMunicipios& lista);
    // The name of a code; empty when the home state has no such municipality.
    QString Nome(const QString& codigo) const { return nomes_.value(codigo.trimmed()); }

  private:
    QHash<QString, QString> nomes_;
};

// One row of a side: the amounts as text (stored or typed; empty when not given).
struct LinhaCSJOV {
    QString municipio;  // empty when the list lacks the code
    QString base;
    QString isentas;
    QString outras;
    QString codigo;  // the stored code, without leading zeros, even when the list lacks it

    bool operator==(const LinhaCSJOV&) const = default;
};

// The declaration's rows of the side, in table order.
std::vector<LinhaCSJOV> CarregaLado(velmor::Velmor& anexo, const ChaveDeclaracao& chave,
                                    const QString& lado, const IndiceMunicipios& indice);

// The row check: the first failure's message and column (1-3 the amounts, 0 the
// municipality); an empty message when the row may be stored.
struct ChecagemLinha {
    QString mensagem;
    int coluna = -1;
};
ChecagemLinha ChecaLinha(const LinhaCSJOV& linha);

// Writes the row's three amounts (stored form) to the record of its own code; false, nothing
// written, when the declaration has no such record. A text that would not fit its field
// throws ValorForaDoLimite before anything is written.
bool GravaLinha(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                const LinhaCSJOV& linha);

// Flags the declaration's record of the side and code as deleted; false when there is none.
bool ExcluiMunicipio(velmor::Velmor& anexo, const ChaveDeclaracao& chave, const QString& lado,
                     const QString& codigo);

}  // namespace jov::csjov
