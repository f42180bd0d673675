#include "DesfazGravacaoPendente.h"

#include <fcntl.h>

#include <QFile>
#include <QFileInfo>

#include "ArquivoDiario.h"
#include "FormatoDiario.h"
#include "core/platform/AppFolder.h"

namespace jov {

bool DesfazGravacaoPendente() {
    using namespace gravacao;
    const QString caminho = CaminhoDiario();
    if (!QFileInfo::exists(caminho)) return false;
    std::string bytes;
    {
        const Descritor diario(caminho, O_RDONLY);
        bytes.resize(diario.Tamanho());
        diario.LeEm(0, bytes);
    }
    const std::optional<ConteudoDiario> conteudo = LeDiario(bytes);
    if (conteudo) {
        for (size_t i = 0; i < conteudo->tabelas.size(); ++i) {
            const TabelaDiario& t = conteudo->tabelas[i];
            const QString nome = QFile::decodeName(QByteArray::fromStdString(t.caminho));
            const QString tabela =
                QFileInfo(nome).isAbsolute() ? nome : AppFolder::Root() + QLatin1Char('/') + nome;
            // A table that is gone has nothing left to undo.
            const Descritor arquivo(tabela, O_RDWR, true);
            if (!arquivo.Aberto()) continue;
            // Latest first, so that a record kept twice ends as it was first.
            bool alterada = false;
            for (auto imagem = conteudo->imagens.rbegin(); imagem != conteudo->imagens.rend();
                 ++imagem)
                if (imagem->tabela == i &&
                    imagem->posicao + imagem->bytes.size() <= t.comprimento) {
                    arquivo.EscreveEm(imagem->posicao, imagem->bytes);
                    alterada = true;
                }
            if (arquivo.Tamanho() > t.comprimento) {
                arquivo.Corta(t.comprimento);
                alterada = true;
            }
            if (alterada) arquivo.Sincroniza();
        }
    }
    RemoveArquivo(caminho);
    SincronizaPasta(QFileInfo(caminho).path());
    return conteudo.has_value();
}

}  // namespace jov
