#include "TransacaoGravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "TableFormat.h"
#include "core/platform/AppFolder.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"

namespace jov {
namespace {

using gravacao::Descritor;

// Where the records of a table start and how long each is, from its header.
std::pair<uint64_t, uint64_t> Leiaute(const Descritor& arquivo, uint64_t tamanhoArquivo) {
    namespace format = velmor::format;
    std::string prefixo(std::min<uint64_t>(tamanhoArquivo, format::kPrefixSize), '\0');
    arquivo.LeEm(0, prefixo);
    int entradas = 2;
    if (prefixo.size() == format::kPrefixSize)
        entradas = std::max<int>(
            entradas, format::GetLE16(reinterpret_cast<const unsigned char*>(prefixo.data()) + 4));
    std::string cabecalho(
        std::min<uint64_t>(tamanhoArquivo, format::kPrefixSize + format::kEntrySize * entradas),
        '\0');
    arquivo.LeEm(0, cabecalho);
    const auto h = format::TableHeader::Decode(
        reinterpret_cast<const unsigned char*>(cabecalho.data()), cabecalho.size());
    return {h.Length(), static_cast<uint64_t>(h.RecordLength())};
}

// The table's path as the journal keeps it: below the application folder, so that the folder
// may be moved before the start-up undoes the save.
std::string CaminhoNoDiario(const QString& caminho) {
    const QString relativo = QDir(AppFolder::Root()).relativeFilePath(caminho);
    return CaminhoMotor(relativo.startsWith(QLatin1String("..")) ? caminho : relativo);
}

}  // namespace

TabelaGravada TabelaGravada::DaInscricao(const ChaveDeclaracao& chave, const char* tabela) {
    return {chave.caminho(tabela), chave.contador(tabela)};
}

TransacaoGravacao::TransacaoGravacao(const std::vector<TabelaGravada>& tabelas) {
    std::vector<gravacao::TabelaDiario> diario;
    for (const TabelaGravada& t : tabelas) {
        Descritor arquivo(t.caminho, O_RDWR, true);
        if (!arquivo.Aberto()) continue;
        const uint64_t tamanhoArquivo = arquivo.Tamanho();
        const auto [inicio, tamanho] = Leiaute(arquivo, tamanhoArquivo);
        const auto identidade = arquivo.Identidade();
        Tabela tabela{std::move(arquivo), identidade, t.contador, inicio, tamanho, 0, {}};
        // A partial record at the end (a failed append) is no record: the next append takes
        // its place.
        if (tamanho > 0 && tamanhoArquivo > inicio)
            tabela.registros = (tamanhoArquivo - inicio) / tamanho;
        diario.push_back({CaminhoNoDiario(t.caminho), tabela.Comprimento()});
        tabelas_.push_back(std::move(tabela));
    }
    const QString caminho = gravacao::CaminhoDiario();
    try {
        diario_ = Descritor(caminho, O_WRONLY | O_CREAT | O_EXCL);
    } catch (const velmor::VelmorError&) {
        if (QFileInfo::exists(caminho)) throw gravacao::GravacaoPorDesfazer();
        throw;
    }
    try {
        diario_.Escreve(gravacao::CodificaCabecalho(diario));
        diario_.Sincroniza();
        gravacao::SincronizaPasta(QFileInfo(caminho).path());
    } catch (...) {
        // Nothing was written under it yet: a journal half made is only in the way.
        diario_.Fecha();
        unlink(CaminhoMotor(caminho).c_str());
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
    Tabela& t = DaTabela(tabela);
    const auto indice = static_cast<uint32_t>(&t - tabelas_.data());
    std::string entradas;
    std::vector<gravacao::ImagemAnterior> novas;
    for (const int32_t r : registros) {
        if (r < 0 || uint64_t(r) >= t.registros || t.guardados.count(r)) continue;
        gravacao::ImagemAnterior imagem{indice, t.inicio + uint64_t(r) * t.tamanho,
                                        std::string(t.tamanho, '\0')};
        t.arquivo.LeEm(imagem.posicao, imagem.bytes);
        entradas += gravacao::CodificaImagem(imagem);
        novas.push_back(std::move(imagem));
        t.guardados.insert(r);
    }
    if (novas.empty()) return;
    diario_.Escreve(entradas);
    diario_.Sincroniza();
    for (auto& imagem : novas) imagens_.push_back(std::move(imagem));
}

bool TransacaoGravacao::Alterada(const Tabela& t) const {
    return !t.guardados.empty() || t.arquivo.Tamanho() != t.Comprimento();
}

void TransacaoGravacao::Confirma() {
    bool alguma = false;
    for (const Tabela& t : tabelas_)
        if (Alterada(t)) {
            t.arquivo.Sincroniza();
            alguma = true;
        }
    const QString caminho = gravacao::CaminhoDiario();
    diario_.Fecha();
    gravacao::RemoveArquivo(caminho);
    // The save is whole from here on, whatever follows.
    encerrada_ = true;
    if (alguma) try {
            gravacao::SincronizaPasta(QFileInfo(caminho).path());
        } catch (...) {
            // A power cut before the removal reaches the disk undoes a whole save at the next
            // start: the tables stay whole either way.
        }
}

void TransacaoGravacao::Desfaz() {
    for (auto imagem = imagens_.rbegin(); imagem != imagens_.rend(); ++imagem)
        tabelas_[imagem->tabela].arquivo.EscreveEm(imagem->posicao, imagem->bytes);
    for (const Tabela& t : tabelas_) {
        const uint64_t tamanhoArquivo = t.arquivo.Tamanho();
        const uint64_t agora =
            t.tamanho && tamanhoArquivo > t.inicio ? (tamanhoArquivo - t.inicio) / t.tamanho : 0;
        const char flag = static_cast<char>(velmor::format::kFlagged);
        for (uint64_t r = t.registros; r < agora; ++r) {
            BasSelfCheck::MarcaCompact(t.contador);
            t.arquivo.EscreveEm(t.inicio + r * t.tamanho, std::string_view(&flag, 1));
        }
        if (Alterada(t)) t.arquivo.Sincroniza();
    }
    const QString caminho = gravacao::CaminhoDiario();
    diario_.Fecha();
    gravacao::RemoveArquivo(caminho);
    encerrada_ = true;
}

}  // namespace jov
