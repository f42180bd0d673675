#include "FormatoDiario.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace jov::gravacao {
namespace {

constexpr uint64_t kInicioSoma = 14695981039346656037ull;

// FNV-1a, going on from h: enough to tell bytes a crash cut or left stale from the bytes
// written.
uint64_t Soma(std::string_view bytes, uint64_t h = kInicioSoma) {
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void Poe(std::string& out, uint64_t valor, int largura) {
    for (int i = 0; i < largura; ++i) out.push_back(static_cast<char>(valor >> (8 * i)));
}

// Where the sum of each entry of the journal starts: its identity.
uint64_t InicioSomaEntrada(uint64_t identidade) {
    std::string bytes;
    Poe(bytes, identidade, 8);
    return Soma(bytes);
}

void PoeSoma(std::string& out, uint64_t inicioSoma) {
    Poe(out, Soma(out, inicioSoma), 8);
}

// Reads forward through the journal's bytes from a given place; every read past the end fails.
class Leitor {
  public:
    Leitor(std::string_view bytes, size_t inicio) : bytes_(bytes), pos_(inicio) {}

    size_t Posicao() const { return pos_; }

    bool Numero(uint64_t& valor, int largura) {
        if (bytes_.size() - pos_ < size_t(largura)) return false;
        valor = 0;
        for (int i = 0; i < largura; ++i)
            valor |= uint64_t(static_cast<unsigned char>(bytes_[pos_ + size_t(i)])) << (8 * i);
        pos_ += size_t(largura);
        return true;
    }
    bool Texto(std::string& texto, uint64_t tamanho) {
        if (bytes_.size() - pos_ < tamanho) return false;
        texto.assign(bytes_.substr(pos_, tamanho));
        pos_ += tamanho;
        return true;
    }
    // The checksum that follows the bytes read since inicio.
    bool Confere(size_t inicio, uint64_t inicioSoma) {
        const uint64_t esperada = Soma(bytes_.substr(inicio, pos_ - inicio), inicioSoma);
        uint64_t lida = 0;
        return Numero(lida, 8) && lida == esperada;
    }

  private:
    std::string_view bytes_;
    size_t pos_;
};

struct Cabecalho {
    uint64_t identidade = 0;
    std::vector<TabelaDiario> tabelas;
    size_t fim = 0;
};

// One copy of the header, whole, starting at inicio.
std::optional<Cabecalho> LeCabecalho(std::string_view bytes, size_t inicio) {
    Leitor l(bytes, inicio);
    std::string assinatura;
    if (!l.Texto(assinatura, kAssinaturaDiario.size()) || assinatura != kAssinaturaDiario)
        return std::nullopt;
    Cabecalho c;
    uint64_t n = 0;
    if (!l.Numero(c.identidade, 8) || !l.Numero(n, 4)) return std::nullopt;
    // Each table takes at least 12 bytes: a count beyond the bytes there fails on them.
    for (uint64_t i = 0; i < n; ++i) {
        TabelaDiario t;
        uint64_t tamanho = 0;
        if (!l.Numero(tamanho, 4) || !l.Texto(t.caminho, tamanho) || !l.Numero(t.comprimento, 8))
            return std::nullopt;
        c.tabelas.push_back(std::move(t));
    }
    if (!l.Confere(inicio, kInicioSoma)) return std::nullopt;
    c.fim = l.Posicao();
    return c;
}

struct Entrada {
    std::variant<ImagemAnterior, PastaColocada> conteudo;
    size_t fim = 0;
};

// One entry of the journal, whole, starting at inicio.
std::optional<Entrada> LeEntrada(std::string_view bytes, size_t inicio, uint64_t inicioSoma) {
    Leitor l(bytes, inicio);
    std::string marca;
    if (!l.Texto(marca, kMarcaImagem.size())) return std::nullopt;
    Entrada e;
    uint64_t tamanho = 0;
    if (marca == kMarcaImagem) {
        ImagemAnterior imagem;
        uint64_t tabela = 0;
        if (!l.Numero(tabela, 4) || !l.Numero(imagem.posicao, 8) || !l.Numero(tamanho, 4) ||
            !l.Texto(imagem.bytes, tamanho))
            return std::nullopt;
        imagem.tabela = static_cast<uint32_t>(tabela);
        e.conteudo = std::move(imagem);
    } else if (marca == kMarcaPasta || marca == kMarcaPastaComInode) {
        PastaColocada pasta;
        if (!l.Numero(tamanho, 4) || !l.Texto(pasta.caminho, tamanho)) return std::nullopt;
        if (marca == kMarcaPastaComInode) {
            uint64_t inode = 0;
            if (!l.Numero(inode, 8)) return std::nullopt;
            pasta.inode = inode;
        }
        e.conteudo = std::move(pasta);
    } else {
        return std::nullopt;
    }
    if (!l.Confere(inicio, inicioSoma)) return std::nullopt;
    e.fim = l.Posicao();
    return e;
}

// Whether a whole entry starts anywhere from desde on.
bool EntradaInteiraDesde(std::string_view bytes, size_t desde, uint64_t inicioSoma) {
    for (size_t p = desde; p < bytes.size(); ++p) {
        p = std::min({bytes.find(kMarcaImagem, p), bytes.find(kMarcaPasta, p),
                      bytes.find(kMarcaPastaComInode, p)});
        if (p == std::string_view::npos) return false;
        if (LeEntrada(bytes, p, inicioSoma)) return true;
    }
    return false;
}

}  // namespace

std::string CodificaCabecalho(uint64_t identidade, const std::vector<TabelaDiario>& tabelas) {
    std::string out(kAssinaturaDiario);
    Poe(out, identidade, 8);
    Poe(out, tabelas.size(), 4);
    for (const TabelaDiario& t : tabelas) {
        Poe(out, t.caminho.size(), 4);
        out += t.caminho;
        Poe(out, t.comprimento, 8);
    }
    PoeSoma(out, kInicioSoma);
    return out + out;
}

std::string CodificaImagem(uint64_t identidade, const ImagemAnterior& imagem) {
    std::string out(kMarcaImagem);
    Poe(out, imagem.tabela, 4);
    Poe(out, imagem.posicao, 8);
    Poe(out, imagem.bytes.size(), 4);
    out += imagem.bytes;
    PoeSoma(out, InicioSomaEntrada(identidade));
    return out;
}

std::string CodificaPasta(uint64_t identidade, const PastaColocada& pasta) {
    std::string out(pasta.inode ? kMarcaPastaComInode : kMarcaPasta);
    Poe(out, pasta.caminho.size(), 4);
    out += pasta.caminho;
    if (pasta.inode) Poe(out, *pasta.inode, 8);
    PoeSoma(out, InicioSomaEntrada(identidade));
    return out;
}

LeituraDiario LeDiario(std::string_view bytes) {
    using Estado = LeituraDiario::Estado;
    LeituraDiario r;
    std::optional<Cabecalho> cabecalho = LeCabecalho(bytes, 0);
    size_t copia = 0;  // the length of one copy of the header
    bool ambas = false;
    if (cabecalho) {
        copia = cabecalho->fim;
        ambas = bytes.size() / 2 >= copia && bytes.substr(copia, copia) == bytes.substr(0, copia);
    } else {
        // The first copy is not whole: the second starts where the first one ends.
        for (size_t p = bytes.find(kAssinaturaDiario, 1); p != std::string_view::npos;
             p = bytes.find(kAssinaturaDiario, p + 1)) {
            cabecalho = LeCabecalho(bytes, p);
            if (cabecalho && cabecalho->fim == 2 * p) {
                copia = p;
                break;
            }
            cabecalho.reset();
        }
    }
    if (!cabecalho) return r;
    r.conteudo.identidade = cabecalho->identidade;
    r.conteudo.tabelas = std::move(cabecalho->tabelas);
    size_t p = 2 * copia;
    if (!ambas) {
        // A header torn by a crash has nothing after it: no entry is written before its flush.
        r.estado = bytes.size() > p ? Estado::Danificado : Estado::Inteiro;
        return r;
    }
    r.estado = Estado::Inteiro;
    const uint64_t inicioSoma = InicioSomaEntrada(r.conteudo.identidade);
    while (p < bytes.size()) {
        std::optional<Entrada> e = LeEntrada(bytes, p, inicioSoma);
        if (!e) {
            // The last part, torn by the crash, unless a whole one follows.
            if (EntradaInteiraDesde(bytes, p + 1, inicioSoma)) r.estado = Estado::Danificado;
            break;
        }
        if (auto* imagem = std::get_if<ImagemAnterior>(&e->conteudo)) {
            if (imagem->tabela >= r.conteudo.tabelas.size()) {
                r.estado = Estado::Danificado;
                break;
            }
            r.conteudo.imagens.push_back(std::move(*imagem));
        } else {
            r.conteudo.pastas.push_back(std::move(std::get<PastaColocada>(e->conteudo)));
        }
        p = e->fim;
    }
    return r;
}

}  // namespace jov::gravacao
