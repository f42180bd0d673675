#pragma once
// Saves stopped by a power cut in the middle of a flush of their journal. The save runs in a
// traced child stopped right after each flush of the journal in turn (MorteAntesDaMudanca.h):
// nothing after that flush was made, so none of the records the flush kept was touched yet.
// The flush is then torn as a power cut tears the write it waited on: each sector of that write
// left stale in turn (zeros, or the bytes the disk held before), the sectors of the writes
// flushed before it whole. The start-up's undo must take every such journal as the save
// stopping, never as damage, and leave the folder exactly as it leaves it under the journal
// whole.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Instantaneo.h"
#include "MorteAntesDaMudanca.h"
#include "core/TabelasTeste.h"
#include "core/gravacao/ArquivoDiario.h"
#include "core/gravacao/DesfazGravacaoPendente.h"

namespace jov::test {

// A disk's sector: the unit a power cut leaves written or stale.
inline constexpr size_t kSetor = 512;

// The journal's bytes with each sector of [inicio, fim) stale in turn, as zeros and as other
// bytes, the rest as written.
inline std::vector<std::pair<std::string, std::string>> DescargasRasgadas(const std::string& diario,
                                                                          size_t inicio,
                                                                          size_t fim) {
    std::vector<std::pair<std::string, std::string>> rasgadas;
    for (size_t setor = inicio / kSetor * kSetor; setor < fim; setor += kSetor)
        for (const char velho : {'\0', '\xee'}) {
            std::string d = diario;
            for (size_t p = std::max(setor, inicio); p < std::min(setor + kSetor, fim); ++p)
                d[p] = velho;
            rasgadas.emplace_back(
                "sector at " + std::to_string(setor) + (velho ? " stale" : " zeroed"),
                std::move(d));
        }
    return rasgadas;
}

// Stops the save after each flush of its journal in turn; after each stop, the start-up's undo
// of the journal whole must pass `confere`, and of every torn form of its last flush must leave
// the application folder `raiz` as the whole one did. Gives the number of flushes.
inline int VarreDescargasRasgadas(const QString& raiz, const std::function<void()>& gravacao,
                                  const std::function<void()>& confere, int limite = 1000) {
    const auto inicio = Instantaneo(raiz);
    const QString caminho = gravacao::CaminhoDiario();
    const std::string nome = QFile::encodeName(QFileInfo(caminho).fileName()).toStdString();
    for (int n = 1; n <= limite; ++n) {
        SCOPED_TRACE(::testing::Message() << "stopped after flush " << n);
        EXPECT_TRUE(PoeInstantaneo(raiz, inicio));
        const ParadaAposDescarga parada = ExecutaAteDescarga(n, nome, [&] {
            gravacao();
            return true;
        });
        if (parada.fim == FimDaExecucao::Concluida) return n - 1;
        if (parada.fim != FimDaExecucao::Morta) {
            ADD_FAILURE() << "the save failed";
            return n - 1;
        }
        const std::string diario = LeBytes(caminho);
        // The last flush's write: from where the flush before it left the same journal.
        const auto& descargas = parada.descargas;
        const size_t fim = size_t(descargas.back().tamanho);
        const bool mesmo = descargas.size() >= 2 &&
                           descargas[descargas.size() - 2].comeco == descargas.back().comeco;
        const size_t desde = mesmo ? size_t(descargas[descargas.size() - 2].tamanho) : 0;
        EXPECT_EQ(diario.size(), fim);
        const auto parado = Instantaneo(raiz);

        EXPECT_NE(DesfazGravacaoPendente().fim, ResultadoDesfazer::Fim::Recusada);
        const auto desfeito = Instantaneo(raiz);
        confere();
        if (::testing::Test::HasFailure()) return n;
        for (const auto& [rasgo, bytes] : DescargasRasgadas(diario, desde, fim)) {
            SCOPED_TRACE(rasgo);
            EXPECT_TRUE(PoeInstantaneo(raiz, parado));
            GravaBytes(caminho, bytes);
            const ResultadoDesfazer r = DesfazGravacaoPendente();
            EXPECT_NE(r.fim, ResultadoDesfazer::Fim::Recusada) << "a torn flush taken as damage";
            EXPECT_TRUE(Instantaneo(raiz) == desfeito) << "left otherwise than the whole journal";
            if (::testing::Test::HasFailure()) return n;
        }
    }
    ADD_FAILURE() << "the save never ended";
    return limite;
}

}  // namespace jov::test
