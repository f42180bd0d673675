#include "ConfereDiario.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include "PastaNova.h"
#include "VelmorError.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace jov::gravacao {
namespace {

// A name as the journal keeps one: relative, with no empty, "." or ".." component.
bool NomeRelativo(std::string_view nome) {
    if (nome.empty() || nome.front() == '/' || nome.find('\0') != std::string_view::npos)
        return false;
    for (size_t inicio = 0;;) {
        const size_t fim = nome.find('/', inicio);
        const std::string_view parte =
            nome.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
        if (parte.empty() || parte == "." || parte == "..") return false;
        if (fim == std::string_view::npos) return true;
        inicio = fim + 1;
    }
}

bool NomeDeTabela(std::string_view nome) {
    constexpr std::string_view kExtensao = ".vlm";
    if (nome.size() <= kExtensao.size()) return false;
    const std::string_view fim = nome.substr(nome.size() - kExtensao.size());
    return std::equal(fim.begin(), fim.end(), kExtensao.begin(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

// The application folder with its links followed, ending with a slash.
std::string Raiz() {
    const std::string raiz = CaminhoMotor(AppFolder::Root());
    char real[PATH_MAX];
    if (!realpath(raiz.c_str(), real)) FalhaArquivo(NomeDoDisco(raiz), errno, true);
    std::string r(real);
    if (r.back() != '/') r += '/';
    return r;
}

struct Lugar {
    enum class Estado { Dentro, Ausente, Fora } estado;
    std::string caminho;  // Dentro: with its links followed
};

// Where a name of the journal leads, its links followed: inside the application folder, to
// nothing, or anywhere else.
Lugar Resolve(const std::string& raiz, std::string_view nome) {
    using Estado = Lugar::Estado;
    if (!NomeRelativo(nome)) return {Estado::Fora, {}};
    const std::string caminho = raiz + std::string(nome);
    char real[PATH_MAX];
    if (!realpath(caminho.c_str(), real)) {
        if (errno == ENOENT) return {Estado::Ausente, {}};
        if (errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG) return {Estado::Fora, {}};
        FalhaArquivo(NomeDoDisco(caminho), errno, true);
    }
    const std::string r(real);
    if (r.size() <= raiz.size() || r.compare(0, raiz.size(), raiz) != 0) return {Estado::Fora, {}};
    return {Estado::Dentro, r};
}

// Whether a place in a table file is where one of its records starts.
bool InicioDeRegistro(uint64_t posicao, const LeiauteTabela& l) {
    return posicao >= l.inicio && (posicao - l.inicio) % l.tamanho == 0;
}

// A registration's folder, named exactly as the program names it (no blanks around it).
bool NomeDePastaDeInscricao(std::string_view nome) {
    return nome.size() == 9 && BasVelmor::InscricaoServeDePasta(
                                   QString::fromLatin1(nome.data(), qsizetype(nome.size())));
}

// The table's layout and length checked; false when the journal's word on it is refused.
bool ConfereTabela(const std::string& raiz, const TabelaDiario& t, PlanoDesfazer::Tabela& tabela,
                   LeiauteTabela& leiaute, std::set<std::pair<dev_t, ino_t>>& vistas) {
    if (!NomeDeTabela(t.caminho)) return false;
    const Lugar lugar = Resolve(raiz, t.caminho);
    if (lugar.estado == Lugar::Estado::Fora) return false;
    if (lugar.estado == Lugar::Estado::Ausente) return true;  // nothing left to undo
    struct stat st {};
    if (lstat(lugar.caminho.c_str(), &st) != 0)
        FalhaArquivo(NomeDoDisco(lugar.caminho), errno, true);
    if (!S_ISREG(st.st_mode)) return false;
    tabela.arquivo = Descritor(NomeDoDisco(lugar.caminho), O_RDWR | O_NOFOLLOW);
    if (!vistas.insert(tabela.arquivo.Identidade()).second) return false;
    const uint64_t tamanho = tabela.arquivo.Tamanho();
    try {
        leiaute = LeLeiaute(tabela.arquivo, tamanho);
    } catch (const velmor::VelmorError&) {
        return false;  // no table file
    }
    // The save only appends to a table: what it found there is there still.
    return InicioDeRegistro(t.comprimento, leiaute) && t.comprimento <= tamanho;
}

}  // namespace

std::optional<PlanoDesfazer> ConfereDiario(const ConteudoDiario& conteudo) {
    const std::string raiz = Raiz();
    PlanoDesfazer plano;
    std::vector<LeiauteTabela> leiautes;
    std::set<std::pair<dev_t, ino_t>> vistas;
    for (const TabelaDiario& t : conteudo.tabelas) {
        PlanoDesfazer::Tabela tabela{{}, t.comprimento};
        LeiauteTabela leiaute;
        if (!ConfereTabela(raiz, t, tabela, leiaute, vistas)) return std::nullopt;
        plano.tabelas.push_back(std::move(tabela));
        leiautes.push_back(leiaute);
    }
    // A record kept is one that was there when the save began.
    for (const ImagemAnterior& imagem : conteudo.imagens) {
        const PlanoDesfazer::Tabela& tabela = plano.tabelas.at(imagem.tabela);
        if (!tabela.arquivo.Aberto()) continue;
        const LeiauteTabela& l = leiautes[imagem.tabela];
        if (imagem.bytes.size() != l.tamanho || !InicioDeRegistro(imagem.posicao, l) ||
            imagem.posicao > tabela.comprimento || tabela.comprimento - imagem.posicao < l.tamanho)
            return std::nullopt;
    }
    // A registration's folder may be put in place, removed with a part of the save undone, and
    // put in place again by a later part: each time it is another folder, with another inode.
    std::map<std::string, std::set<uint64_t>> inodes;
    for (const PastaColocada& pasta : conteudo.pastas)
        if (pasta.inode) inodes[pasta.caminho].insert(*pasta.inode);
    std::set<std::string> pastasVistas;
    for (const PastaColocada& pasta : conteudo.pastas) {
        if (!NomeDePastaDeInscricao(pasta.caminho)) return std::nullopt;
        if (!pastasVistas.insert(pasta.caminho).second) continue;
        const std::string caminho = raiz + pasta.caminho;
        struct stat st {};
        if (lstat(caminho.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;  // the crash came before it was put in place
            FalhaArquivo(NomeDoDisco(caminho), errno, true);
        }
        if (!S_ISDIR(st.st_mode)) return std::nullopt;
        // The folder the save made holds what the save wrote to it. Any other of that name (the
        // rename failed, or the folder was copied elsewhere since) may go only while it holds
        // nothing.
        const bool daGravacao = inodes[pasta.caminho].count(uint64_t(st.st_ino)) > 0;
        if (!(daGravacao ? SoArquivosDeTabelas(NomeDoDisco(caminho))
                         : SoTabelasVazias(NomeDoDisco(caminho))))
            return std::nullopt;
        plano.pastas.push_back(NomeDoDisco(caminho));
    }
    return plano;
}

}  // namespace jov::gravacao
