#include "TransacaoGravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

#include "PastaNova.h"
#include "TabelasDoDiario.h"
#include "TableFormat.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/SincronizaPasta.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace jov {
namespace {

using gravacao::Descritor;

// A path as the journal keeps it: below the application folder, so that the folder may be moved
// before the start-up undoes the save. The undo refuses any other.
std::string CaminhoNoDiario(const QString& caminho) {
    const QString relativo = QDir(AppFolder::Root()).relativeFilePath(caminho);
    if (relativo.isEmpty() || relativo.startsWith(QLatin1String("..")) ||
        QDir::isAbsolutePath(relativo))
        throw std::logic_error("a path outside the application folder: " + CaminhoMotor(caminho));
    return CaminhoMotor(relativo);
}

// A table as the journal names it. The start-up refuses a journal naming a table no save writes:
// a save that would write another must be told of it there first.
std::string TabelaNoDiario(const QString& caminho) {
    std::string nome = CaminhoNoDiario(caminho);
    if (!gravacao::TabelaDeGravacao(nome))
        throw std::logic_error("a table the start-up would not undo: " + nome);
    return nome;
}

// Tells this journal's batches from the bytes an older one may have left on the disk.
uint64_t NovaIdentidade() {
    std::random_device fonte;
    return (uint64_t(fonte()) << 32) ^ fonte();
}

}  // namespace

uint64_t TransacaoGravacao::TamanhoArquivo(const Tabela& t) {
    struct stat st {};
    if (stat(CaminhoMotor(t.caminho).c_str(), &st) != 0) gravacao::FalhaArquivo(t.caminho, errno);
    return static_cast<uint64_t>(st.st_size);
}

// The whole records the table holds now.
uint64_t TransacaoGravacao::Registros(const Tabela& t) {
    const uint64_t tamanhoArquivo = TamanhoArquivo(t);
    return t.tamanho && tamanhoArquivo > t.inicio ? (tamanhoArquivo - t.inicio) / t.tamanho : 0;
}

TabelaGravada TabelaGravada::DaInscricao(const ChaveDeclaracao& chave, const char* tabela) {
    return {chave.caminho(tabela), chave.contador(tabela)};
}

bool TransacaoGravacao::AcrescentaTabela(const TabelaGravada& t) {
    const Descritor arquivo(t.caminho, O_RDONLY, true);
    if (!arquivo.Aberto()) return false;
    const uint64_t tamanhoArquivo = arquivo.Tamanho();
    const auto [inicio, tamanho] = gravacao::LeLeiaute(arquivo, tamanhoArquivo);
    Tabela tabela{t.caminho, arquivo.Identidade(), t.contador, inicio, tamanho, 0, {}};
    // A partial record at the end (a failed append) is no record: the next append takes its
    // place.
    if (tamanho > 0 && tamanhoArquivo > inicio)
        tabela.registros = (tamanhoArquivo - inicio) / tamanho;
    porCaminho_.emplace(t.caminho, uint32_t(tabelas_.size()));
    tabelas_.push_back(std::move(tabela));
    return true;
}

TransacaoGravacao::TransacaoGravacao(const std::vector<TabelaGravada>& tabelas)
    : identidade_(NovaIdentidade()) {
    std::vector<gravacao::TabelaDiario> diario;
    for (const TabelaGravada& t : tabelas)
        if (AcrescentaTabela(t))
            diario.push_back({TabelaNoDiario(t.caminho), tabelas_.back().Comprimento()});
    const QString caminho = gravacao::CaminhoDiario();
    try {
        diario_ = Descritor(caminho, O_WRONLY | O_CREAT | O_EXCL);
    } catch (const FalhaArquivo&) {
        if (QFileInfo::exists(caminho)) throw gravacao::GravacaoPorDesfazer();
        throw;
    }
    try {
        const std::string cabecalho = gravacao::CodificaCabecalho(identidade_, diario);
        diario_.Escreve(cabecalho);
        diario_.Sincroniza();
        fimDiario_ = cabecalho.size();
        SincronizaPasta(QFileInfo(caminho).path());
    } catch (...) {
        // Nothing was written under it yet: a journal half made is only in the way, and its
        // removal is flushed like any other. The failure told is the one that stopped the save.
        diario_.Fecha();
        unlink(CaminhoMotor(caminho).c_str());
        try {
            SincronizaPasta(QFileInfo(caminho).path());
        } catch (const FalhaArquivo&) {
        }
        throw;
    }
}

TransacaoGravacao::~TransacaoGravacao() {
    if (encerrada_) return;
    try {
        Desfaz();
    } catch (...) {
        // The journal stays: the start-up undoes the save, and no other save begins before.
    }
}

TransacaoGravacao::Tabela& TransacaoGravacao::DaTabela(velmor::Velmor& tabela) {
    struct stat st {};
    if (stat(tabela.DatabaseName().c_str(), &st) == 0)
        for (Tabela& t : tabelas_)
            if (t.identidade == std::pair(st.st_dev, st.st_ino)) return t;
    throw std::logic_error("a table outside the save: " + tabela.DatabaseName());
}

void TransacaoGravacao::Guarda(velmor::Velmor& tabela) {
    Guarda(tabela, {tabela.Record()});
}

void TransacaoGravacao::Guarda(velmor::Velmor& tabela, const std::vector<int32_t>& registros) {
    Guarda({{tabela, registros}});
}

void TransacaoGravacao::Descarrega(const gravacao::LoteDiario& lote) {
    // Written where the last whole batch ends: the bytes of a batch whose write failed are
    // written over, so that no whole batch ever follows one that is not.
    const std::string bytes = lote.Codifica(identidade_, lotes_ + 1);
    diario_.EscreveEm(fimDiario_, bytes);
    diario_.Sincroniza();
    fimDiario_ += bytes.size();
    ++lotes_;
}

void TransacaoGravacao::Guarda(const std::vector<Guardados>& grupos) {
    gravacao::LoteDiario lote;
    std::vector<gravacao::ImagemAnterior> novas;
    // The records of this call, by table: they count as kept once the journal holds them.
    std::map<Tabela*, std::set<int64_t>> guardando;
    for (const Guardados& g : grupos) {
        Tabela& t = DaTabela(g.tabela);
        const auto indice = static_cast<uint32_t>(&t - tabelas_.data());
        std::optional<Descritor> arquivo;
        for (const int32_t r : g.numeros) {
            if (r < 0 || uint64_t(r) >= t.registros || t.guardados.count(r) ||
                !guardando[&t].insert(r).second)
                continue;
            gravacao::ImagemAnterior imagem{indice, t.inicio + uint64_t(r) * t.tamanho,
                                            std::string(t.tamanho, '\0')};
            if (!arquivo) arquivo.emplace(t.caminho, O_RDONLY);
            arquivo->LeEm(imagem.posicao, imagem.bytes);
            lote.Acrescenta(imagem);
            novas.push_back(std::move(imagem));
        }
    }
    if (novas.empty()) return;
    Descarrega(lote);
    for (auto& [t, registros] : guardando) {
        if (registros.empty()) continue;
        t->guardados.insert(registros.begin(), registros.end());
        t->guardou = true;
    }
    for (auto& imagem : novas) imagens_.push_back(std::move(imagem));
}

TransacaoGravacao::Marca TransacaoGravacao::Ponto(const std::vector<TabelaGravada>& tabelas) {
    Marca m;
    for (const TabelaGravada& g : tabelas)
        if (const auto it = porCaminho_.find(g.caminho); it != porCaminho_.end())
            m.registros.emplace_back(it->second, Registros(tabelas_[it->second]));
    for (Tabela& t : tabelas_) t.guardados.clear();
    m.imagens = imagens_.size();
    m.pastas = pastas_.size();
    return m;
}

// The images written back stay in the journal: undoing the whole save writes them all back,
// the earliest last, and so still gives each record its first bytes. So do the folders removed:
// the start-up's undo finds them gone.
void TransacaoGravacao::DesfazAte(const Marca& ponto) {
    // The folders first: the tables in them go with them, and are not flagged for nothing.
    RemovePastas(ponto.pastas);
    Restaura(ponto.registros, ponto.imagens);
}

void TransacaoGravacao::AnunciaPasta(const gravacao::PastaNova& pasta, gravacao::LoteDiario& lote) {
    const QString destino = BasVelmor::PastaInscricao(pasta.Inscricao());
    struct stat st {};
    if (stat(CaminhoMotor(pasta.Caminho()).c_str(), &st) != 0)
        gravacao::FalhaArquivo(pasta.Caminho(), errno, true);
    lote.Acrescenta(gravacao::PastaColocada{CaminhoNoDiario(destino), uint64_t(st.st_ino)});
}

void TransacaoGravacao::PoePasta(gravacao::PastaNova& pasta) {
    const QString destino = BasVelmor::PastaInscricao(pasta.Inscricao());
    // A folder of that name made since the caller looked would not be replaced: only an empty
    // one is, and it held nothing.
    if (rename(CaminhoMotor(pasta.Caminho()).c_str(), CaminhoMotor(destino).c_str()) != 0)
        gravacao::FalhaArquivo(destino, errno);
    pasta.Colocada();
    pastas_.push_back({destino, tabelas_.size()});
    const ChaveDeclaracao chave{pasta.Inscricao(), {}, {}};
    for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao()) {
        const std::string nome(e.tabela);
        AcrescentaTabela(TabelaGravada::DaInscricao(chave, nome.c_str()));
    }
}

void TransacaoGravacao::PreparaPastas(const std::vector<QString>& inscricoes) {
    std::vector<const gravacao::PastaNova*> novas;
    for (const QString& inscricao : inscricoes) {
        if (preparadas_.count(inscricao) || QFileInfo(BasVelmor::PastaInscricao(inscricao)).isDir())
            continue;
        try {
            auto pasta = std::make_unique<gravacao::PastaNova>(inscricao);
            novas.push_back(pasta.get());
            preparadas_.emplace(inscricao, std::move(pasta));
        } catch (const FalhaArquivo&) {
            // The declaration of that registration meets the failure again when it is stored,
            // and fails alone, with the file named; the others go on.
            break;
        }
    }
    if (novas.empty()) return;
    try {
        gravacao::LoteDiario lote;
        for (const gravacao::PastaNova* pasta : novas) AnunciaPasta(*pasta, lote);
        Descarrega(lote);
    } catch (...) {
        // None may be put in place unless the journal surely knows of it.
        preparadas_.clear();
        throw;
    }
}

bool TransacaoGravacao::ColocaPastaQueFalta(const QString& inscricao) {
    if (QFileInfo(BasVelmor::PastaInscricao(inscricao)).isDir()) return false;
    auto preparada = preparadas_.find(inscricao);
    if (preparada == preparadas_.end()) {
        // Not built by PreparaPastas, or built and removed since with a failed part of the
        // save: built now, under another inode, and told to the journal before it is placed.
        auto pasta = std::make_unique<gravacao::PastaNova>(inscricao);
        gravacao::LoteDiario lote;
        AnunciaPasta(*pasta, lote);
        Descarrega(lote);
        preparada = preparadas_.emplace(inscricao, std::move(pasta)).first;
    }
    const std::unique_ptr<gravacao::PastaNova> pasta = std::move(preparada->second);
    preparadas_.erase(preparada);
    PoePasta(*pasta);
    return true;
}

void TransacaoGravacao::RemovePastas(size_t desde) {
    while (pastas_.size() > desde) {
        const PastaPosta& pasta = pastas_.back();
        gravacao::RemovePastaCriada(pasta.caminho);
        for (size_t i = pasta.primeiraTabela; i < tabelas_.size(); ++i)
            porCaminho_.erase(tabelas_[i].caminho);
        tabelas_.erase(tabelas_.begin() + std::ptrdiff_t(pasta.primeiraTabela), tabelas_.end());
        pastas_.pop_back();
    }
}

bool TransacaoGravacao::Alterada(const Tabela& t) const {
    return t.guardou || TamanhoArquivo(t) != t.Comprimento();
}

void TransacaoGravacao::Encerra() {
    if (pastas_.empty()) {
        std::vector<QString> alteradas;
        for (const Tabela& t : tabelas_)
            if (Alterada(t)) alteradas.push_back(t.caminho);
        gravacao::SincronizaArquivos(alteradas);
    } else {
        // A folder put in place brings fourteen tables, written or not, the folder itself and
        // its new name, all of which must be on the disk before the journal goes: once it is
        // gone, nothing would remove a folder that a power cut left without its tables. One
        // flush of the file system waits on the disk once, where a flush of each would wait
        // some sixteen times for every new registration of an import.
        diario_.SincronizaSistema();
    }
    diario_.Fecha();
    const QString caminho = gravacao::CaminhoDiario();
    gravacao::RemoveArquivo(caminho);
    // Whatever the save did, confirmed, undone or nothing at all: a journal that a power cut
    // brings back would have the next start undo a save that stands, or tell of one.
    SincronizaPasta(QFileInfo(caminho).path());
    encerrada_ = true;
}

void TransacaoGravacao::Confirma() {
    // A journal whose removal did not reach the disk may come back: the save then fails, and
    // the destructor undoes it in the process as it undoes any other failed save.
    Encerra();
}

void TransacaoGravacao::Restaura(const std::vector<std::pair<uint32_t, uint64_t>>& registros,
                                 size_t desde) {
    // One table open at a time: a save may list more tables than a process may hold open.
    struct PorTabela {
        std::vector<size_t> imagens;    // latest first
        std::optional<uint64_t> antes;  // its records at the point
    };
    std::map<uint32_t, PorTabela> porTabela;
    // Latest first, so that a record kept twice ends as it was first.
    for (size_t k = imagens_.size(); k-- > desde;)
        porTabela[imagens_[k].tabela].imagens.push_back(k);
    for (const auto& [i, antes] : registros) porTabela[i].antes = antes;
    const char flag = static_cast<char>(velmor::format::kFlagged);
    for (const auto& [i, desfazer] : porTabela) {
        const Tabela& t = tabelas_[i];
        std::optional<Descritor> arquivo;
        const auto escreve = [&](uint64_t posicao, std::string_view bytes) {
            if (!arquivo) arquivo.emplace(t.caminho, O_RDWR);
            arquivo->EscreveEm(posicao, bytes);
        };
        for (const size_t k : desfazer.imagens) escreve(imagens_[k].posicao, imagens_[k].bytes);
        if (!desfazer.antes) continue;
        const uint64_t agora = Registros(t);
        for (uint64_t r = *desfazer.antes; r < agora; ++r) {
            BasSelfCheck::MarcaCompact(t.contador);
            escreve(t.inicio + r * t.tamanho, std::string_view(&flag, 1));
        }
    }
}

void TransacaoGravacao::Desfaz() {
    RemovePastas(0);
    std::vector<std::pair<uint32_t, uint64_t>> inicio;
    for (uint32_t i = 0; i < tabelas_.size(); ++i) inicio.emplace_back(i, tabelas_[i].registros);
    Restaura(inicio, 0);
    Encerra();
}

}  // namespace jov
