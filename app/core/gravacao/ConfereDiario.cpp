#include "ConfereDiario.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include "PastaNova.h"
#include "TabelasDoDiario.h"
#include "VelmorError.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::gravacao {
namespace {

// The application folder with its links followed: the folder the program was started on,
// wherever it lies. Below it, nothing is followed.
std::string Raiz() {
    const std::string raiz = CaminhoMotor(AppFolder::Root());
    char real[PATH_MAX];
    if (!realpath(raiz.c_str(), real)) FalhaArquivo(NomeDoDisco(raiz), errno, true);
    return real;
}

// Whether a place in a table file is where one of its records starts.
bool InicioDeRegistro(uint64_t posicao, const LeiauteTabela& l) {
    return posicao >= l.inicio && (posicao - l.inicio) % l.tamanho == 0;
}

// The table's layout and length checked; false when the journal's word on it is refused.
bool ConfereTabela(const std::string& raiz, const TabelaDiario& t, PlanoDesfazer::Tabela& tabela,
                   LeiauteTabela& leiaute, std::set<std::pair<dev_t, ino_t>>& vistas) {
    if (!TabelaDeGravacao(t.caminho)) return false;
    const ArquivoAlcancado a = AbreSemAtalhos(raiz, t.caminho, O_RDONLY);
    if (a.estado == ArquivoAlcancado::Estado::Recusado) return false;
    if (a.estado == ArquivoAlcancado::Estado::Ausente) return true;  // nothing left to undo
    tabela.existe = true;
    tabela.identidade = a.arquivo.Identidade();
    if (!vistas.insert(tabela.identidade).second) return false;
    const uint64_t tamanho = a.arquivo.Tamanho();
    try {
        leiaute = LeLeiaute(a.arquivo, tamanho);
    } catch (const velmor::VelmorError&) {
        return false;  // no table file
    }
    // The save only appends to a table: what it found there is there still.
    if (!InicioDeRegistro(t.comprimento, leiaute) || t.comprimento > tamanho) return false;
    tabela.altera = tamanho > t.comprimento;
    return true;
}

}  // namespace

std::optional<PlanoDesfazer> ConfereDiario(const ConteudoDiario& conteudo) {
    PlanoDesfazer plano;
    plano.raiz = Raiz();
    std::vector<LeiauteTabela> leiautes;
    std::set<std::pair<dev_t, ino_t>> vistas;
    for (const TabelaDiario& t : conteudo.tabelas) {
        PlanoDesfazer::Tabela tabela{false, false, {}, t.comprimento};
        LeiauteTabela leiaute;
        if (!ConfereTabela(plano.raiz, t, tabela, leiaute, vistas)) return std::nullopt;
        plano.tabelas.push_back(tabela);
        leiautes.push_back(leiaute);
    }
    // A record kept is one that was there when the save began.
    for (const ImagemAnterior& imagem : conteudo.imagens) {
        PlanoDesfazer::Tabela& tabela = plano.tabelas.at(imagem.tabela);
        if (!tabela.existe) continue;
        const LeiauteTabela& l = leiautes[imagem.tabela];
        if (imagem.bytes.size() != l.tamanho || !InicioDeRegistro(imagem.posicao, l) ||
            imagem.posicao > tabela.comprimento || tabela.comprimento - imagem.posicao < l.tamanho)
            return std::nullopt;
        tabela.altera = true;
    }
    // A table the undo writes must take the writes before the first of them is made: the undo
    // stops at nothing half done for a file it could have tried first.
    for (size_t i = 0; i < plano.tabelas.size(); ++i) {
        const PlanoDesfazer::Tabela& tabela = plano.tabelas[i];
        if (!tabela.altera) continue;
        const ArquivoAlcancado a = AbreSemAtalhos(plano.raiz, conteudo.tabelas[i].caminho, O_RDWR);
        if (a.estado != ArquivoAlcancado::Estado::Aberto ||
            a.arquivo.Identidade() != tabela.identidade)
            return std::nullopt;
    }
    // A registration's folder may be put in place, removed with a part of the save undone, and
    // put in place again by a later part: each time it is another folder, with another inode.
    std::map<std::string, std::set<uint64_t>> inodes;
    for (const PastaColocada& pasta : conteudo.pastas) inodes[pasta.caminho].insert(pasta.inode);
    std::set<std::string> pastasVistas;
    for (const PastaColocada& pasta : conteudo.pastas) {
        if (!PastaDeInscricao(pasta.caminho)) return std::nullopt;
        if (!pastasVistas.insert(pasta.caminho).second) continue;
        const std::string caminho = plano.raiz + "/" + pasta.caminho;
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
