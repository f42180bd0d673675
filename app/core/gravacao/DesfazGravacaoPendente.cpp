#include "DesfazGravacaoPendente.h"

#include <fcntl.h>

#include <QFile>
#include <QFileInfo>

#include "ArquivoDiario.h"
#include "ConfereDiario.h"
#include "FormatoDiario.h"
#include "PastaNova.h"

namespace jov {
namespace {

using namespace gravacao;

ResultadoDesfazer Recusa(const ConteudoDiario& conteudo) {
    ResultadoDesfazer r;
    r.fim = ResultadoDesfazer::Fim::Recusada;
    for (const TabelaDiario& t : conteudo.tabelas) r.tabelas.push_back(NomeDoDisco(t.caminho));
    for (const PastaColocada& p : conteudo.pastas) r.pastas.push_back(NomeDoDisco(p.caminho));
    r.guardadoEm = PoeDiarioDeLado();
    return r;
}

void Aplica(const ConteudoDiario& conteudo, const PlanoDesfazer& plano) {
    for (size_t i = 0; i < plano.tabelas.size(); ++i) {
        const PlanoDesfazer::Tabela& t = plano.tabelas[i];
        if (!t.arquivo.Aberto()) continue;
        // Latest first, so that a record kept twice ends as it was first.
        bool alterada = false;
        for (auto imagem = conteudo.imagens.rbegin(); imagem != conteudo.imagens.rend(); ++imagem)
            if (imagem->tabela == i) {
                t.arquivo.EscreveEm(imagem->posicao, imagem->bytes);
                alterada = true;
            }
        if (t.arquivo.Tamanho() > t.comprimento) {
            t.arquivo.Corta(t.comprimento);
            alterada = true;
        }
        if (alterada) t.arquivo.Sincroniza();
    }
    for (const QString& pasta : plano.pastas) RemovePastaCriada(pasta);
}

}  // namespace

ResultadoDesfazer DesfazGravacaoPendente() {
    const QString caminho = CaminhoDiario();
    if (!QFileInfo::exists(caminho)) return {};
    std::string bytes;
    {
        const Descritor diario(caminho, O_RDONLY);
        bytes.resize(diario.Tamanho());
        diario.LeEm(0, bytes);
    }
    const LeituraDiario leitura = LeDiario(bytes);
    if (leitura.estado == LeituraDiario::Estado::Danificado) return Recusa(leitura.conteudo);
    ResultadoDesfazer r;
    if (leitura.estado == LeituraDiario::Estado::Inteiro) {
        const std::optional<PlanoDesfazer> plano = ConfereDiario(leitura.conteudo);
        if (!plano) return Recusa(leitura.conteudo);
        Aplica(leitura.conteudo, *plano);
        r.fim = ResultadoDesfazer::Fim::Desfeita;
    }
    RemoveArquivo(caminho);
    SincronizaPasta(QFileInfo(caminho).path());
    return r;
}

}  // namespace jov
