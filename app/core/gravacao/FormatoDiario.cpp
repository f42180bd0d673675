#include "FormatoDiario.h"

namespace jov::gravacao {
namespace {

// FNV-1a: enough to tell bytes a crash cut or left stale from the bytes written.
uint64_t Soma(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void Poe(std::string& out, uint64_t valor, int largura) {
    for (int i = 0; i < largura; ++i) out.push_back(static_cast<char>(valor >> (8 * i)));
}

void PoeSoma(std::string& out, size_t inicio) {
    Poe(out, Soma(std::string_view(out).substr(inicio)), 8);
}

// Reads forward through the journal's bytes; every read past the end fails.
class Leitor {
  public:
    explicit Leitor(std::string_view bytes) : bytes_(bytes) {}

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
    bool Texto(std::string& texto, uint64_t tamanho) {
        if (bytes_.size() - pos_ < tamanho) return false;
        texto.assign(bytes_.substr(pos_, tamanho));
        pos_ += tamanho;
        return true;
    }
    // The checksum that follows the bytes read since inicio.
    bool Confere(size_t inicio) {
        const uint64_t esperada = Soma(bytes_.substr(inicio, pos_ - inicio));
        uint64_t lida = 0;
        return Numero(lida, 8) && lida == esperada;
    }

  private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace

std::string CodificaCabecalho(const std::vector<TabelaDiario>& tabelas) {
    std::string out(kAssinaturaDiario);
    Poe(out, tabelas.size(), 4);
    for (const TabelaDiario& t : tabelas) {
        Poe(out, t.caminho.size(), 4);
        out += t.caminho;
        Poe(out, t.comprimento, 8);
    }
    PoeSoma(out, 0);
    return out;
}

std::string CodificaImagem(const ImagemAnterior& imagem) {
    std::string out;
    Poe(out, imagem.tabela, 4);
    Poe(out, imagem.posicao, 8);
    Poe(out, imagem.bytes.size(), 4);
    out += imagem.bytes;
    PoeSoma(out, 0);
    return out;
}

std::optional<ConteudoDiario> LeDiario(std::string_view bytes) {
    Leitor l(bytes);
    std::string assinatura;
    if (!l.Texto(assinatura, kAssinaturaDiario.size()) || assinatura != kAssinaturaDiario)
        return std::nullopt;
    ConteudoDiario d;
    uint64_t n = 0;
    if (!l.Numero(n, 4)) return std::nullopt;
    for (uint64_t i = 0; i < n; ++i) {
        TabelaDiario t;
        uint64_t tamanho = 0;
        if (!l.Numero(tamanho, 4) || !l.Texto(t.caminho, tamanho) || !l.Numero(t.comprimento, 8))
            return std::nullopt;
        d.tabelas.push_back(std::move(t));
    }
    if (!l.Confere(0)) return std::nullopt;
    while (!l.Fim()) {
        const size_t inicio = l.Posicao();
        ImagemAnterior imagem;
        uint64_t tabela = 0;
        uint64_t tamanho = 0;
        if (!l.Numero(tabela, 4) || !l.Numero(imagem.posicao, 8) || !l.Numero(tamanho, 4) ||
            !l.Texto(imagem.bytes, tamanho) || !l.Confere(inicio) || tabela >= d.tabelas.size())
            break;
        imagem.tabela = static_cast<uint32_t>(tabela);
        d.imagens.push_back(std::move(imagem));
    }
    return d;
}

}  // namespace jov::gravacao
