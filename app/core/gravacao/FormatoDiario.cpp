#include "FormatoDiario.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace jov::gravacao {
namespace {

constexpr uint64_t kInicioSoma = 14695981039346656037ull;
// The prelude: signature, identity, the size of one copy of the tables, sum.
constexpr size_t kTamanhoPreludio = 32;
// A batch's head: its mark, number, entries and body size, then the head's sum.
constexpr size_t kTamanhoCabecaLote = 20;
constexpr size_t kTamanhoSoma = 8;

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

// Where every sum but the prelude's starts: the journal's identity.
uint64_t InicioSoma(uint64_t identidade) {
    std::string bytes;
    Poe(bytes, identidade, 8);
    return Soma(bytes);
}

// Reads forward through bytes; every read past their end fails.
class Leitor {
  public:
    explicit Leitor(std::string_view bytes, size_t inicio = 0) : bytes_(bytes), pos_(inicio) {}

    size_t Posicao() const { return pos_; }
    bool Fim() const { return pos_ == bytes_.size(); }

    bool Numero(uint64_t& valor, int largura) {
        if (bytes_.size() - pos_ < size_t(largura)) return false;
        valor = 0;
        for (int i = 0; i < largura; ++i)
            valor |= uint64_t(static_cast<unsigned char>(bytes_[pos_ + size_t(i)])) << (8 * i);
        pos_ += size_t(largura);
        return true;
    }
    bool Texto(std::string_view& texto, uint64_t tamanho) {
        if (bytes_.size() - pos_ < tamanho) return false;
        texto = bytes_.substr(pos_, tamanho);
        pos_ += tamanho;
        return true;
    }
    bool Marca(std::string_view marca) {
        std::string_view lida;
        return Texto(lida, marca.size()) && lida == marca;
    }
    // The sum that follows the bytes from inicio on.
    bool Confere(size_t inicio, uint64_t inicioSoma) {
        const uint64_t esperada = Soma(bytes_.substr(inicio, pos_ - inicio), inicioSoma);
        uint64_t lida = 0;
        return Numero(lida, kTamanhoSoma) && lida == esperada;
    }

  private:
    std::string_view bytes_;
    size_t pos_;
};

struct Preludio {
    uint64_t identidade = 0;
    uint64_t tamanhoTabelas = 0;
    bool operator==(const Preludio&) const = default;
};

std::optional<Preludio> LePreludio(std::string_view bytes, size_t inicio) {
    Leitor l(bytes.substr(0, std::min(bytes.size(), inicio + kTamanhoPreludio)), inicio);
    Preludio p;
    if (inicio > bytes.size() || !l.Marca(kAssinaturaDiario) || !l.Numero(p.identidade, 8) ||
        !l.Numero(p.tamanhoTabelas, 8) || !l.Confere(inicio, kInicioSoma))
        return std::nullopt;
    return p;
}

// One copy of the tables, exactly the bytes given, whole.
std::optional<std::vector<TabelaDiario>> LeTabelas(std::string_view bytes, uint64_t inicioSoma) {
    Leitor l(bytes);
    uint64_t n = 0;
    if (!l.Numero(n, 4)) return std::nullopt;
    std::vector<TabelaDiario> tabelas;
    // Each table takes at least 12 bytes: a count beyond the bytes there fails on them.
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t tamanho = 0;
        std::string_view caminho;
        TabelaDiario t;
        if (!l.Numero(tamanho, 4) || !l.Texto(caminho, tamanho) || !l.Numero(t.comprimento, 8))
            return std::nullopt;
        t.caminho = std::string(caminho);
        tabelas.push_back(std::move(t));
    }
    if (!l.Confere(0, inicioSoma) || !l.Fim()) return std::nullopt;
    return tabelas;
}

struct CabecaLote {
    uint32_t numero = 0;
    uint32_t entradas = 0;
    uint64_t tamanhoCorpo = 0;
};

// The head of a batch at inicio, when whole.
std::optional<CabecaLote> LeCabecaLote(std::string_view bytes, size_t inicio, uint64_t inicioSoma) {
    Leitor l(bytes, inicio);
    uint64_t numero = 0, entradas = 0;
    CabecaLote c;
    // A body larger than the bytes there is no batch of these bytes: told without a sum, so
    // that a search through bytes full of marks costs little at each.
    if (!l.Marca(kMarcaLote) || !l.Numero(numero, 4) || !l.Numero(entradas, 4) ||
        !l.Numero(c.tamanhoCorpo, 8) || c.tamanhoCorpo > bytes.size() - l.Posicao() ||
        !l.Confere(inicio, inicioSoma))
        return std::nullopt;
    c.numero = static_cast<uint32_t>(numero);
    c.entradas = static_cast<uint32_t>(entradas);
    return c;
}

// Where the batch whose head is at inicio ends; beyond the bytes when they cut it short.
uint64_t FimDoLote(size_t inicio, const CabecaLote& c) {
    const uint64_t corpo = inicio + kTamanhoCabecaLote + kTamanhoSoma;
    return c.tamanhoCorpo > UINT64_MAX - corpo - kTamanhoSoma
               ? UINT64_MAX
               : corpo + c.tamanhoCorpo + kTamanhoSoma;
}

// Whether the batch whose head is at inicio is whole, its sum included.
bool LoteInteiro(std::string_view bytes, size_t inicio, const CabecaLote& c, uint64_t inicioSoma) {
    const uint64_t fim = FimDoLote(inicio, c);
    if (fim > bytes.size()) return false;
    Leitor l(bytes.substr(0, fim), size_t(fim - kTamanhoSoma));
    return l.Confere(inicio, inicioSoma);
}

// Whether a whole batch starts anywhere from desde on. A batch's head is checked on its own
// before its body is summed, and the search goes on past the end of any batch whose head is
// whole: the bodies summed never overlap, so the search reads each byte a bounded number of
// times however the bytes are damaged.
bool LoteInteiroDesde(std::string_view bytes, size_t desde, uint64_t inicioSoma) {
    for (size_t p = bytes.find(kMarcaLote, desde); p != std::string_view::npos;) {
        const std::optional<CabecaLote> c = LeCabecaLote(bytes, p, inicioSoma);
        if (!c) {
            p = bytes.find(kMarcaLote, p + 1);
            continue;
        }
        if (LoteInteiro(bytes, p, *c, inicioSoma)) return true;
        const uint64_t fim = FimDoLote(p, *c);
        if (fim >= bytes.size()) return false;
        p = bytes.find(kMarcaLote, size_t(fim));
    }
    return false;
}

// The entries of a whole batch's body, into conteudo; false when the body does not hold exactly
// the entries its head counts, or an entry names a table the header lacks.
bool LeCorpo(std::string_view corpo, uint32_t entradas, ConteudoDiario& conteudo) {
    Leitor l(corpo);
    for (uint32_t i = 0; i < entradas; ++i) {
        std::string_view marca, texto;
        uint64_t tamanho = 0;
        if (!l.Texto(marca, kMarcaImagem.size())) return false;
        if (marca == kMarcaImagem) {
            ImagemAnterior imagem;
            uint64_t tabela = 0;
            if (!l.Numero(tabela, 4) || !l.Numero(imagem.posicao, 8) || !l.Numero(tamanho, 4) ||
                !l.Texto(texto, tamanho) || tabela >= conteudo.tabelas.size())
                return false;
            imagem.tabela = static_cast<uint32_t>(tabela);
            imagem.bytes = std::string(texto);
            conteudo.imagens.push_back(std::move(imagem));
        } else if (marca == kMarcaPasta) {
            PastaColocada pasta;
            if (!l.Numero(tamanho, 4) || !l.Texto(texto, tamanho) || !l.Numero(pasta.inode, 8))
                return false;
            pasta.caminho = std::string(texto);
            conteudo.pastas.push_back(std::move(pasta));
        } else {
            return false;
        }
    }
    return l.Fim();
}

}  // namespace

std::string CodificaCabecalho(uint64_t identidade, const std::vector<TabelaDiario>& tabelas) {
    std::string copia;
    Poe(copia, tabelas.size(), 4);
    for (const TabelaDiario& t : tabelas) {
        Poe(copia, t.caminho.size(), 4);
        copia += t.caminho;
        Poe(copia, t.comprimento, 8);
    }
    Poe(copia, Soma(copia, InicioSoma(identidade)), 8);
    std::string preludio(kAssinaturaDiario);
    Poe(preludio, identidade, 8);
    Poe(preludio, copia.size(), 8);
    Poe(preludio, Soma(preludio), 8);
    return preludio + preludio + copia + copia;
}

void LoteDiario::Acrescenta(const ImagemAnterior& imagem) {
    corpo_ += kMarcaImagem;
    Poe(corpo_, imagem.tabela, 4);
    Poe(corpo_, imagem.posicao, 8);
    Poe(corpo_, imagem.bytes.size(), 4);
    corpo_ += imagem.bytes;
    ++entradas_;
}

void LoteDiario::Acrescenta(const PastaColocada& pasta) {
    corpo_ += kMarcaPasta;
    Poe(corpo_, pasta.caminho.size(), 4);
    corpo_ += pasta.caminho;
    Poe(corpo_, pasta.inode, 8);
    ++entradas_;
}

std::string LoteDiario::Codifica(uint64_t identidade, uint32_t numero) const {
    const uint64_t inicioSoma = InicioSoma(identidade);
    std::string out(kMarcaLote);
    Poe(out, numero, 4);
    Poe(out, entradas_, 4);
    Poe(out, corpo_.size(), 8);
    Poe(out, Soma(out, inicioSoma), 8);
    out += corpo_;
    Poe(out, Soma(out, inicioSoma), 8);
    return out;
}

LeituraDiario LeDiario(std::string_view bytes) {
    using Estado = LeituraDiario::Estado;
    LeituraDiario r;
    const std::optional<Preludio> a = LePreludio(bytes, 0);
    const std::optional<Preludio> b = LePreludio(bytes, kTamanhoPreludio);
    if (!a && !b) {
        // The journal of an earlier build, left by a crash before the program was updated: its
        // save may be half done, and this build cannot undo it.
        const std::string_view familia = kAssinaturaDiario.substr(0, kAssinaturaDiario.size() - 1);
        if (bytes.size() > kTamanhoPreludio && bytes.substr(0, familia.size()) == familia &&
            bytes.substr(0, kAssinaturaDiario.size()) != kAssinaturaDiario)
            r.estado = Estado::Danificado;
        return r;
    }
    if (a && b && *a != *b) {
        r.estado = Estado::Danificado;
        return r;
    }
    const Preludio preludio = a ? *a : *b;
    r.conteudo.identidade = preludio.identidade;
    const uint64_t inicioSoma = InicioSoma(preludio.identidade);

    // A size beyond the bytes there is a header whose write was cut short.
    const uint64_t s = preludio.tamanhoTabelas;
    const bool cabem = s <= bytes.size();
    const uint64_t fimCabecalho = cabem ? 2 * kTamanhoPreludio + 2 * s : UINT64_MAX;
    const auto copia = [&](uint64_t inicio) -> std::optional<std::vector<TabelaDiario>> {
        if (!cabem || inicio + s > bytes.size()) return std::nullopt;
        return LeTabelas(bytes.substr(size_t(inicio), size_t(s)), inicioSoma);
    };
    const auto t1 = copia(2 * kTamanhoPreludio);
    const auto t2 = copia(2 * kTamanhoPreludio + s);
    const bool segue = bytes.size() > fimCabecalho;
    if (!t1 && !t2) {
        r.estado = segue ? Estado::Danificado : Estado::Cortado;
        return r;
    }
    if (t1 && t2 &&
        bytes.substr(2 * kTamanhoPreludio, s) != bytes.substr(2 * kTamanhoPreludio + s, s)) {
        r.estado = Estado::Danificado;
        return r;
    }
    r.conteudo.tabelas = t1 ? *t1 : *t2;
    if (!(a && b && t1 && t2)) {
        // A header torn by a crash has nothing after it: no batch is written before its flush.
        r.estado = segue ? Estado::Danificado : Estado::Inteiro;
        return r;
    }

    r.estado = Estado::Inteiro;
    size_t p = size_t(fimCabecalho);
    for (uint32_t numero = 1; p < bytes.size(); ++numero) {
        const std::optional<CabecaLote> c = LeCabecaLote(bytes, p, inicioSoma);
        if (!c || !LoteInteiro(bytes, p, *c, inicioSoma)) {
            // The last flush, torn by the crash, unless a whole batch follows.
            const size_t desde =
                c ? size_t(std::min<uint64_t>(FimDoLote(p, *c), bytes.size())) : p + 1;
            if (LoteInteiroDesde(bytes, desde, inicioSoma)) r.estado = Estado::Danificado;
            break;
        }
        const size_t corpo = p + kTamanhoCabecaLote + kTamanhoSoma;
        if (c->numero != numero ||
            !LeCorpo(bytes.substr(corpo, size_t(c->tamanhoCorpo)), c->entradas, r.conteudo)) {
            r.estado = Estado::Danificado;
            break;
        }
        p = size_t(FimDoLote(p, *c));
    }
    return r;
}

}  // namespace jov::gravacao
