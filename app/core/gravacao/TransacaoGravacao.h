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
//
// One save may hold several declarations, each of which must stand or fail alone (an import
// stores many under one journal, to flush the disk once for all of them rather than a dozen
// times for each): Ponto marks where one begins, DesfazAte undoes what was written since.
//
// A save may also put a registration's new folder in place (ColocaPastaQueFalta): its tables join
// the save, and undone, the folder goes again.

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ArquivoDiario.h"
#include "FormatoDiario.h"
#include "PastaNova.h"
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
    // The records of several tables at once, in one flush of the journal: a save that keeps
    // records of three tables waits for the disk once rather than three times.
    struct Guardados {
        velmor::Velmor& tabela;
        std::vector<int32_t> numeros;
    };
    void Guarda(const std::vector<Guardados>& grupos);

    // A point of the save before a part that writes to `tabelas` alone (tables of the save):
    // the records each of them holds and the records kept so far. Only those tables are looked
    // at, so that a point costs what its part writes, not what the whole save lists. A record
    // kept before the point and written again after it is kept again, so that undoing back to
    // the point gives it the bytes it had there.
    struct Marca {
        std::vector<std::pair<uint32_t, uint64_t>> registros;  // by table of the save
        size_t imagens = 0;
        size_t pastas = 0;
    };
    Marca Ponto(const std::vector<TabelaGravada>& tabelas);
    // Undoes what was written since the point, as an exception undoes the save: records kept
    // since go back, records appended since are flagged deleted, folders put in place since are
    // removed. The journal stays: a crash later still undoes the whole save.
    void DesfazAte(const Marca& ponto);

    // A registration without its folder gets one: its tables are built under a temporary name,
    // the journal learns of the folder, then it is renamed into place, so that an undo removes
    // it. Its tables join the save: what is appended to them is flagged when the part of the
    // save that wrote it is undone, and Confirma flushes them and the folder. True when it was
    // made here: its tables hold no older record. Throws FalhaArquivo when the folder cannot be
    // built or renamed, or the journal cannot be written.
    bool ColocaPastaQueFalta(const QString& inscricao);
    // Builds the folders of those registrations that have none, under temporary names, and
    // tells the journal of them all in one flush: ColocaPastaQueFalta then puts each in place
    // without waiting for the disk, so that an import of many new registrations waits once for
    // them rather than once for each. A folder that cannot be built is left to
    // ColocaPastaQueFalta, which meets the failure again for that registration alone.
    void PreparaPastas(const std::vector<QString>& inscricoes);

    // The save is whole: the tables written are flushed, then the journal is removed and the
    // removal flushed. Throws when a flush fails (FalhaArquivo naming the table or the folder);
    // the save is then undone by the destructor.
    void Confirma();

  private:
    // The tables are opened when they are read or written, not held open: a save of many
    // declarations may list thousands of tables.
    struct Tabela {
        QString caminho;
        std::pair<dev_t, ino_t> identidade;
        std::string contador;
        uint64_t inicio = 0;          // where the first record starts
        uint64_t tamanho = 0;         // of a record
        uint64_t registros = 0;       // whole records when the save began
        std::set<int64_t> guardados;  // kept since the last point
        bool guardou = false;         // some record was kept in this save
        uint64_t Comprimento() const { return inicio + registros * tamanho; }
    };
    // A folder put in place by this save, and where its tables start in tabelas_.
    struct PastaPosta {
        QString caminho;
        size_t primeiraTabela = 0;
    };
    // Reads the table's layout and length and adds it to the save; false when it does not
    // exist.
    bool AcrescentaTabela(const TabelaGravada& t);
    // Adds the folder's entry to a batch of the journal.
    void AnunciaPasta(const gravacao::PastaNova& pasta, gravacao::LoteDiario& lote);
    // Writes the batch to the journal and flushes it.
    void Descarrega(const gravacao::LoteDiario& lote);
    // Renames the folder into place, after its entry was flushed, and adds its tables.
    void PoePasta(gravacao::PastaNova& pasta);
    static uint64_t TamanhoArquivo(const Tabela& t);
    static uint64_t Registros(const Tabela& t);
    Tabela& DaTabela(velmor::Velmor& tabela);
    bool Alterada(const Tabela& t) const;
    // Writes back the images from `desde` on and flags what was appended to each table past
    // the records given for it.
    void Restaura(const std::vector<std::pair<uint32_t, uint64_t>>& registros, size_t desde);
    // Removes the folders put in place from `desde` on, the latest first, and their tables from
    // the save.
    void RemovePastas(size_t desde);
    void Desfaz();
    // Flushes the tables the save changed, then removes the journal and flushes its folder.
    void Encerra();

    uint64_t identidade_ = 0;  // of this save's journal
    uint32_t lotes_ = 0;       // batches written whole to the journal
    uint64_t fimDiario_ = 0;   // where the last of them ends
    std::vector<Tabela> tabelas_;
    std::map<QString, uint32_t> porCaminho_;  // the tables by the path the caller named
    std::vector<gravacao::ImagemAnterior> imagens_;
    std::vector<PastaPosta> pastas_;
    // Built by PreparaPastas, known to the journal and not yet put in place (removed with this
    // object when never placed).
    std::map<QString, std::unique_ptr<gravacao::PastaNova>> preparadas_;
    gravacao::Descritor diario_;
    bool encerrada_ = false;  // confirmed, or undone
};

}  // namespace jov
