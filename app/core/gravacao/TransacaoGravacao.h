#pragma once
// A save that writes several records, whole or absent. Begun with the tables it may write, it
// writes and flushes the journal (each table's length) before the first record is touched;
// each record about to change in place is kept in the journal first (Guarda); Confirma
// flushes the tables and removes the journal. Ended without Confirma (an exception on its
// way) it undoes the save at once; a crash leaves the journal, and the start-up undoes it
// (DesfazGravacaoPorDesfazer) before anything reads the tables.
//
//     TransacaoGravacao transacao({TabelaGravada::DaInscricao(chave, "jov_estoque")});
//     ...  transacao.Guarda(tabela); tabela.Field(...);  ...  tabela.AddNew(); ...
//     transacao.Confirma();

#include <QString>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ArquivoDiario.h"
#include "FormatoDiario.h"
#include "Velmor.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov {

// A table a save may write, and the self-check key that an undone append is reported under.
struct TabelaGravada {
    QString caminho;
    std::string contador;

    static TabelaGravada DaInscricao(const ChaveDeclaracao& chave, const char* tabela);
};

class TransacaoGravacao {
  public:
    // Tables that do not exist are left out: the save cannot write them. Throws the engine's
    // error when a table cannot be read or the journal cannot be written, and
    // GravacaoPorDesfazer while the journal of an earlier save is still there.
    explicit TransacaoGravacao(const std::vector<TabelaGravada>& tabelas);
    // Without Confirma: the records kept go back and the records appended are flagged deleted
    // (the controls of the process may hold the tables open, so none is cut short here).
    ~TransacaoGravacao();
    TransacaoGravacao(const TransacaoGravacao&) = delete;
    TransacaoGravacao& operator=(const TransacaoGravacao&) = delete;

    // Keeps the current record of an open table, or the records numbered, as they are now:
    // call it before a field of a record that was there before the save is written or the
    // record is flagged. Records appended by this save, and records kept already, are passed
    // over. One flush of the journal for each call.
    void Guarda(velmor::Velmor& tabela);
    void Guarda(velmor::Velmor& tabela, const std::vector<int32_t>& registros);

    // The save is whole: the tables written are flushed, then the journal is removed. Throws
    // when a flush fails; the save is then undone by the destructor.
    void Confirma();

  private:
    struct Tabela {
        gravacao::Descritor arquivo;
        std::pair<dev_t, ino_t> identidade;
        std::string contador;
        uint64_t inicio = 0;     // where the first record starts
        uint64_t tamanho = 0;    // of a record
        uint64_t registros = 0;  // whole records when the save began
        std::set<int64_t> guardados;
        uint64_t Comprimento() const { return inicio + registros * tamanho; }
    };
    Tabela& DaTabela(velmor::Velmor& tabela);
    bool Alterada(const Tabela& t) const;
    void Desfaz();

    std::vector<Tabela> tabelas_;
    std::vector<gravacao::ImagemAnterior> imagens_;
    gravacao::Descritor diario_;
    bool encerrada_ = false;  // confirmed, or undone
};

}  // namespace jov
