/*
 * Rules of the selection list shared by the backup and the restore windows. A row is marked when
 * its mark, trimmed, is "1". The backup's list always puts the responsible persons in row 1. The
 * restore's list does so only when the folder holds "RESP", which ListaArquivosBackup places
 * first. Example for the backup, rows [Responsáveis 0, A 1, B 0]: "Por Parte" gives no responsible
 * persons and [A], while "Total" gives the responsible persons and [A, B].
 */
#include "SelecaoBackup.h"

namespace BasBackup {
namespace {

bool Marcada(const LinhaSelecao& linha) {
    return linha.marca.trimmed() == kMarcado;
}

bool LinhaDeResponsaveis(const LinhaSelecao& linha) {
    // Trimmed and compared without regard to case.
    return linha.nome.trimmed().toUpper() == kLinhaArquivoResponsaveis.toUpper();
}

}  // namespace

void MarcaConformeModo(ListaSelecao& lista, Modo modo) {
    for (LinhaSelecao& linha : lista) linha.marca = modo == Modo::Total ? kMarcado : kDesmarcado;
}

ListaSelecao ListaDoBackup(bool registroVazio, const QStringList& inscricoes) {
    ListaSelecao lista;
    if (registroVazio) return lista;
    lista.push_back({kMarcado, kLinhaResponsaveis});
    for (const QString& i : inscricoes) lista.push_back({kMarcado, i});
    return lista;
}

Escolha EscolhaDoBackup(const ListaSelecao& lista, Modo modo) {
    Escolha escolha;
    if (lista.empty()) return escolha;
    escolha.responsaveis = modo == Modo::Total || Marcada(lista.front());
    // Row 0 is the responsible persons, so the registrations start at row 1.
    for (size_t i = 1; i < lista.size(); ++i)
        if (modo == Modo::Total || Marcada(lista[i])) escolha.inscricoes << lista[i].nome;
    return escolha;
}

ListaSelecao ListaDoRestauro(const QStringList& nomes) {
    ListaSelecao lista;
    for (const QString& nome : nomes)
        lista.push_back({kMarcado, nome == kNomeResp ? kLinhaArquivoResponsaveis : nome});
    return lista;
}

Escolha EscolhaDoRestauro(const ListaSelecao& lista, Modo modo) {
    Escolha escolha;
    if (modo == Modo::Total) {
        // Set even when the list holds no responsible persons' row.
        escolha.responsaveis = true;
        for (const LinhaSelecao& linha : lista)
            if (!LinhaDeResponsaveis(linha)) escolha.inscricoes << linha.nome;
        return escolha;
    }
    size_t primeira = 0;
    // Only the first row is checked, with an exact comparison.
    if (!lista.empty() && lista.front().nome == kLinhaArquivoResponsaveis) {
        escolha.responsaveis = Marcada(lista.front());
        primeira = 1;
    }
    for (size_t i = primeira; i < lista.size(); ++i)
        if (Marcada(lista[i])) escolha.inscricoes << lista[i].nome;
    return escolha;
}

}  // namespace BasBackup
