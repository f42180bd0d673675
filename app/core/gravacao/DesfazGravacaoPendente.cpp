/*
 * Runs the journal through a bounded read, LeDiario, ConfereDiario and Aplica, and removes it only
 * after these. A refused entry, a damaged journal or one that fails the check is moved aside
 * instead. A journal cut short before its header was whole is removed with nothing applied. When
 * Aplica throws, the journal stays for the next start.
 */
#include "DesfazGravacaoPendente.h"

#include <fcntl.h>

#include <QFileInfo>

#include "ArquivoDiario.h"
#include "ConfereDiario.h"
#include "FormatoDiario.h"
#include "PastaNova.h"
#include "TabelasDoDiario.h"
#include "core/platform/SincronizaPasta.h"

namespace jov {
namespace {

using namespace gravacao;

const QString kNomeDiario = QStringLiteral("gravacao");

// The names come from whatever LeDiario got into conteudo, which may be none when the header
// itself could not be read.
ResultadoDesfazer Recusa(const ConteudoDiario& conteudo) {
    ResultadoDesfazer r;
    r.fim = ResultadoDesfazer::Fim::Recusada;
    for (const TabelaDiario& t : conteudo.tabelas) r.tabelas.push_back(NomeDoDisco(t.caminho));
    for (const PastaColocada& p : conteudo.pastas) r.pastas.push_back(NomeDoDisco(p.caminho));
    r.guardadoEm = PoeDeLado(CaminhoDiario(), kNomeDiario + QStringLiteral("-danificada"));
    return r;
}

// One table open at a time, each the very file that was checked.
void Aplica(const ConteudoDiario& conteudo, const PlanoDesfazer& plano) {
    // Latest first, so that a record kept twice ends as it was first.
    std::vector<std::vector<const ImagemAnterior*>> imagens(plano.tabelas.size());
    // Walking backwards writes the earliest image of a place last: with images of one record from
    // batches 1 and 3, batch 3's is written first and batch 1's over it.
    for (auto imagem = conteudo.imagens.rbegin(); imagem != conteudo.imagens.rend(); ++imagem)
        imagens[imagem->tabela].push_back(&*imagem);
    for (size_t i = 0; i < plano.tabelas.size(); ++i) {
        const PlanoDesfazer::Tabela& t = plano.tabelas[i];
        if (!t.altera) continue;
        // Reopened and compared by identity, since the plan holds no file open; another file now
        // at that path throws, with errno 0.
        const ArquivoAlcancado a = AbreSemAtalhos(plano.raiz, conteudo.tabelas[i].caminho, O_RDWR);
        if (a.estado != ArquivoAlcancado::Estado::Aberto || a.arquivo.Identidade() != t.identidade)
            FalhaArquivo(NomeDoDisco(plano.raiz + "/" + conteudo.tabelas[i].caminho), 0);
        for (const ImagemAnterior* imagem : imagens[i])
            a.arquivo.EscreveEm(imagem->posicao, imagem->bytes);
        // Cutting to the length the save found removes its appends; a file no longer than that is
        // left as it is.
        if (a.arquivo.Tamanho() > t.comprimento) a.arquivo.Corta(t.comprimento);
        a.arquivo.Sincroniza();
    }
    for (const QString& pasta : plano.pastas) RemovePastaCriada(pasta);
}

}  // namespace

ResultadoDesfazer DesfazGravacaoPendente() {
    const QString caminho = CaminhoDiario();
    const LeituraInicio lido = LeArquivoDoInicio(caminho, kMaiorDiario);
    if (lido.estado == LeituraInicio::Estado::Ausente) return {};
    if (lido.estado == LeituraInicio::Estado::Recusado) {
        ResultadoDesfazer r;
        r.fim = ResultadoDesfazer::Fim::NaoLida;
        r.recusa = lido.recusa;
        r.tamanho = lido.tamanho;
        r.guardadoEm = PoeDeLado(caminho, NomeDeLado(kNomeDiario, lido.recusa));
        return r;
    }
    const LeituraDiario leitura = LeDiario(lido.bytes);
    if (leitura.estado == LeituraDiario::Estado::Danificado) return Recusa(leitura.conteudo);
    ResultadoDesfazer r;
    if (leitura.estado == LeituraDiario::Estado::Inteiro) {
        const std::optional<PlanoDesfazer> plano = ConfereDiario(leitura.conteudo);
        if (!plano) return Recusa(leitura.conteudo);
        Aplica(leitura.conteudo, *plano);
        r.fim = ResultadoDesfazer::Fim::Desfeita;
    }
    // Reached only after every write has been flushed; the folder's flush makes the removal last.
    RemoveArquivo(caminho);
    SincronizaPasta(QFileInfo(caminho).path());
    return r;
}

}  // namespace jov
