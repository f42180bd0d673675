#pragma once
// The locality that the text of cmbLocal names: the home state, abroad, another UF by name
// (typing mode) or the other UFs together (import mode).

#include <QString>
#include <QStringList>

#include "LadoOperacoes.h"

namespace jov {

struct Localidade {
    enum class Tipo { Estado, Exterior, UF, OutrasUF };

    Tipo tipo = Tipo::Estado;
    QString texto;            // the combo text
    QString codLocalidade;    // cod_localidade of the typed tables ("0", "2" or the UF code)
    QString codDetalheLinha;  // cod_detalhe_linha of jov_entrada_saida ("0", "1" or "2")
    int numLinhas = 0;        // the Total line T

    bool ehUF() const { return tipo == Tipo::UF; }
    bool exterior() const { return tipo == Tipo::Exterior; }

    // Any text but the state and abroad items is a UF by name in typing mode and the other
    // UFs together in import mode.
    static Localidade De(const Lado& lado, const QString& texto, bool digitacao);
};

// The items of cmbLocal: typing mode the state, abroad, then each UF of TabelaUF but the home
// state, in the list's order; import mode the three fixed items.
QStringList ItensComboLocal(const Lado& lado, bool digitacao);

// The code of a UF name in TabelaUF (exact, trimmed); empty when the name is not listed.
QString CodigoUF(const QString& nome);

}  // namespace jov
