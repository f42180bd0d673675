#pragma once
// The pending-item text of one group as its rules write it: messages of the catalogue by code,
// each with its own ending, in the order the rules find the problems.

#include <QString>
#include <QStringList>
#include <set>
#include <string_view>

#include "CatalogoPendencias.h"
#include "core/Amount.h"

namespace jov::pendencias {

// Which text of a message that has a first-row and a later-row form.
enum class Linha { Primeira, Seguinte };

class TextoGrupo {
  public:
    explicit TextoGrupo(int grupo) : grupo_(grupo) {}

    // Appends the message of the code with its placeholders %1, %2, ... filled in order.
    void Anota(std::string_view codigo, const QStringList& valores = {},
               Linha linha = Linha::Primeira);

    // The amount a stored text stands for in a sum: blank counts 0. A text that does not read
    // as a number also counts 0 and fails the group with a message naming it, once per text,
    // field and table.
    Amount Valor(const QString& texto, const char* campo, const char* tabela);

    int Grupo() const { return grupo_; }
    bool Aprovado() const { return texto_.isEmpty() && !falhou_; }
    const QString& Texto() const { return texto_; }

  private:
    int grupo_;
    QString texto_;
    bool falhou_ = false;
    std::set<QString> naoNumericos_;
};

// Given: not empty after trimming, so "0" and "0,00" are given.
inline bool Dado(const QString& valor) {
    return !valor.trimmed().isEmpty();
}

// The amount limit: above 9.999.999.999,99 once rounded to cents.
bool AcimaDoLimite(Amount valor);
// Unrounded, for the rules that compare the raw sum.
bool AcimaDoLimiteSemArredondar(Amount valor);
// Two amounts agree when they are equal once each is rounded to cents, a half to the even cent.
bool Concordam(Amount a, Amount b);

}  // namespace jov::pendencias
