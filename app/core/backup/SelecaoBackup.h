#pragma once
// The selection list of the backup and restore windows: what the user may choose, the two modes,
// and what a confirm takes from the list in each mode.

#include <QString>
#include <QStringList>
#include <vector>

namespace BasBackup {

inline const QString kMarcado = QStringLiteral("1");
inline const QString kDesmarcado = QStringLiteral("0");
inline const QString kLinhaResponsaveis = QStringLiteral("Responsáveis");
inline const QString kLinhaArquivoResponsaveis = QStringLiteral("Arquivo de Responsáveis");
// The name the restore's list gives the responsible persons' archive.
inline const QString kNomeResp = QStringLiteral("RESP");

struct LinhaSelecao {
    QString marca;  // "1" chosen
    QString nome;
};
using ListaSelecao = std::vector<LinhaSelecao>;

enum class Modo { Total, PorParte };

// What a confirm asks for.
struct Escolha {
    bool responsaveis = false;
    QStringList inscricoes;
};

// "Total" marks every row, "Por Parte" none.
void MarcaConformeModo(ListaSelecao& lista, Modo modo);

// The backup's list: the responsible persons, then each registration; empty when the register
// holds no record.
ListaSelecao ListaDoBackup(bool registroVazio, const QStringList& inscricoes);
// "Total": every registration and the responsible persons, whatever the marks. "Por Parte": the
// responsible persons when row 1 is marked, and the marked registrations in their order.
Escolha EscolhaDoBackup(const ListaSelecao& lista, Modo modo);

// The restore's list: one marked row per archive name; "RESP" shows as "Arquivo de
// Responsáveis".
ListaSelecao ListaDoRestauro(const QStringList& nomes);
// "Total": the responsible persons whatever the folder holds, and every other row, marks
// disregarded. "Por Parte": the responsible persons when row 1 is theirs and marked, and the
// other marked rows.
Escolha EscolhaDoRestauro(const ListaSelecao& lista, Modo modo);

}  // namespace BasBackup
