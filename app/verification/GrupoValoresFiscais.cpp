// Group 4: Quadro 13 (deductible fiscal values). The fixed-asset and material parts against
// their Quadro 10 lines, the amount limits, the side codes, and then the detail of each side
// and origin's "Outras" line against that line and against the Quadro 13 totals.

#include "GruposPendencias.h"
#include "declaration/CodigosDetalhe.h"
#include "declaration/LinhasOperacoes.h"
#include "declaration/SomaLinhaOperacoes.h"

namespace jov::pendencias {
namespace {

using quadro13::kTabelaLinhas;

class ValoresFiscais {
  public:
    ValoresFiscais(DeclaracaoVerificada& declaracao, TextoGrupo& texto)
        : declaracao_(declaracao),
          texto_(texto),
          quadro13_(declaracao.Tabela(kTabelaLinhas)),
          entradas_(quadro13_.Primeira("cod_entrada_saida", QStringLiteral("E"))),
          saidas_(quadro13_.Primeira("cod_entrada_saida", QStringLiteral("S"))) {}

    // A part or total of a side row: tested against the limit when given, then counted; a
    // missing row or an empty part counts 0.
    Amount Parte(const LinhaLida* linha, const char* campo, std::string_view limite) {
        if (!linha) return {};
        const QString& v = quadro13_.Valor(*linha, campo);
        if (!Dado(v)) return {};
        const Amount valor = texto_.Valor(v, campo, kTabelaLinhas);
        if (AcimaDoLimite(valor)) texto_.Anota(limite);
        return valor;
    }

    // Steps 2 and 3: the Quadro 13 parts of a kind against the same kind's Quadro 10 lines.
    struct Tipo {
        const char* primeiraParte;
        std::string_view limitePrimeira;
        const char* segundaParte;
        std::string_view limiteSegunda;
        const quadro13::LinhaOperacoes& linha;
        std::string_view limiteQuadro10;
        std::string_view diferenca, semQuadro10, semQuadro13;
    };
    void Compara(const Tipo& tipo) {
        Amount quadro13 = Parte(entradas_, tipo.primeiraParte, tipo.limitePrimeira);
        quadro13 += Parte(entradas_, tipo.segundaParte, tipo.limiteSegunda);
        const LinhasDoLado linhas(declaracao_.Tabela(kTabelaOperacoes),
                                  quadro13::CodigoLado(tipo.linha.lado));
        const Amount quadro10 = quadro13::SomaLinhaOperacoes(
            tipo.linha,
            [&](const QString&, const QString& origem,
                const QString& numero) -> std::optional<quadro13::ColunasOperacoes> {
                const LinhaLida* l = linhas.Primeira(origem, numero);
                if (!l) return std::nullopt;
                quadro13::ColunasOperacoes colunas;
                for (size_t c = 0; c < colunas.size(); ++c)
                    colunas[c] = linhas.Valor(*l, quadro13::kColunasOperacoes[c]);
                return colunas;
            },
            [&](const QString& v, const char* campo) {
                return texto_.Valor(v, campo, kTabelaOperacoes);
            });
        if (AcimaDoLimite(quadro10)) texto_.Anota(tipo.limiteQuadro10);
        if (Concordam(quadro13, quadro10)) return;
        if (quadro13.isZero())
            texto_.Anota(tipo.semQuadro13);
        else if (quadro10.isZero())
            texto_.Anota(tipo.semQuadro10);
        else
            texto_.Anota(tipo.diferenca);
    }

    void Verifica() {
        Compara({"val_compra_ativo", "L1", "val_transf_ativo", "L2", quadro13::kLinhaAtivo, "L3",
                 "A1", "A2", "A3"});
        Compara({"val_aquisicao_mat", "L4", "val_transf_material", "L5", quadro13::kLinhaUsoConsumo,
                 "L6", "M1", "M2", "M3"});
        TotaisDetalhe entradas, saidas;
        entradas.remessa = Parte(entradas_, "val_remessa_simbl", "L7");
        entradas.outras = Parte(entradas_, "val_outras_operacoes", "L8");
        saidas.remessa = Parte(saidas_, "val_remessa_simbl", "L9");
        saidas.outras = Parte(saidas_, "val_outras_operacoes", "L10");
        CodigosLado();
        VerificaDetalheQuadro13(declaracao_, LadoQuadro13::Entradas, entradas, texto_);
        VerificaDetalheQuadro13(declaracao_, LadoQuadro13::Saidas, saidas, texto_);
    }

  private:
    // Step 5: every row of the declaration, in table order.
    void CodigosLado() {
        const int i = quadro13_.Indice("cod_entrada_saida");
        for (const LinhaLida& l : quadro13_.linhas) {
            const QString& codigo = l[size_t(i)];
            if (codigo != QLatin1String("E") && codigo != QLatin1String("S"))
                texto_.Anota("S1", {codigo});
        }
    }

    DeclaracaoVerificada& declaracao_;
    TextoGrupo& texto_;
    const TabelaLida& quadro13_;
    const LinhaLida* entradas_;
    const LinhaLida* saidas_;
};

}  // namespace

void VerificaValoresFiscais(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    ValoresFiscais(declaracao, texto).Verifica();
}

}  // namespace jov::pendencias
