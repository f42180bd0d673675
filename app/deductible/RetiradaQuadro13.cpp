#include "RetiradaQuadro13.h"

#include <optional>
#include <vector>

#include "DetalheQuadro13.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "declaration/LadoOperacoes.h"
#include "declaration/LinhaQuadro13.h"

namespace jov::quadro13 {

namespace {

QString ZeroVazio(const Amount& valor) {
    return valor.isZero() ? QString() : valor.text();
}

// A stored value lowered by an amount; a blank one stays blank.
std::pair<CampoLinha, QString> Subtrai(const LinhaQuadro13& linha, CampoLinha campo,
                                       const Amount& menos) {
    if (linha[campo].trimmed().isEmpty()) return {campo, linha[campo]};
    return {campo, (Amount::orZero(linha[campo]) - menos).text()};
}

}  // namespace

void RetiraQuadro13Linha(const ChaveDeclaracao& chave, const ParDivisao& par,
                         velmor::Velmor& linhas, velmor::Velmor& temp, const Amount& anterior1,
                         const Amount& anterior2) {
    if (temp.DBOpen) temp.StopDb();
    TabelaAberta tabela(temp, chave.caminho(kTabelaLinhas));
    const LinhaQuadro13 linhaE = LeLinha(*tabela, chave, TipoLado::Entradas);
    ValoresLinha valores;
    if (linhaE.existe) {
        valores = {{par.primeiro, ZeroVazio(Amount::orZero(linhaE[par.primeiro]) - anterior1)},
                   {par.segundo, ZeroVazio(Amount::orZero(linhaE[par.segundo]) - anterior2)},
                   {CampoLinha::Total,
                    ZeroVazio(Amount::orZero(linhaE[CampoLinha::Total]) - anterior1 - anterior2)}};
        ExigeCaberLinha(valores);
    }
    // The row and the line let go of the split together: a row that kept it after the line was
    // emptied would count it in Quadro 13 for good, and a row that lost it while the line still
    // held it would lose it a second time at the line's next emptying.
    TransacaoGravacao transacao({TabelaGravada::DaInscricao(chave, kTabelaLinhas),
                                 TabelaGravada::DaInscricao(chave, LadoEntradas().tabelaDigitada)});
    // The entries row, when it is there, is the table's current record.
    std::vector<TransacaoGravacao::Guardados> guardados = {{linhas, {linhas.Record()}}};
    if (linhaE.existe) guardados.push_back({*tabela, {tabela->Record()}});
    transacao.Guarda(guardados);
    if (linhaE.existe) GravaLinha(*tabela, chave, TipoLado::Entradas, valores);
    GravaCampo(linhas, NomeCampo(par.primeiro), QString());
    GravaCampo(linhas, NomeCampo(par.segundo), QString());
    transacao.Confirma();
}

void ExcluiDetalheOutras(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado,
                         const QString& codLocalidade, velmor::Velmor& temp) {
    const auto tabela = TabelaDetalheDoModo(modo);
    if (!tabela) return;
    if (temp.DBOpen) temp.StopDb();
    TabelaAberta detalhe(temp, chave.caminho(tabela->tabela));
    velmor::Velmor cursorLinhas;
    TabelaAberta linhas(cursorLinhas, chave.caminho(kTabelaLinhas));

    const Campos campos = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida",
                           tabela->campoLocal};
    const Valores valores = chave.valores({CodigoLado(lado), codLocalidade});
    const bool exterior = codLocalidade == QStringLiteral("2");
    Amount remessa, outras;
    std::vector<int32_t> excluidos;
    for (bool achou = Localiza(*detalhe, campos, valores); achou;
         achou = BasVelmor::SuperFindNext(*detalhe, campos, valores)) {
        excluidos.push_back(detalhe->Record());
        Amount soma;
        for (const char* c : {"val_base_calculo", "val_outras", "val_isentas_ntribut"})
            soma += Amount::orZero(LeCampo(*detalhe, c));
        switch (Classifica(lado, exterior, LeCampo(*detalhe, "cod_tipo_detalhe_linha"))) {
            case TipoItem::Remessa:
                remessa += soma;
                break;
            case TipoItem::OutrasOperacoes:
                outras += soma;
                break;
            case TipoItem::NaoDedutivel:
                break;
        }
    }
    const LinhaQuadro13 linha = LeLinha(*linhas, chave, lado);
    ValoresLinha novos;
    if (linha.existe) {
        novos = {Subtrai(linha, CampoLinha::Remessa, remessa),
                 Subtrai(linha, CampoLinha::Outras, outras),
                 Subtrai(linha, CampoLinha::Total, remessa + outras)};
        ExigeCaberLinha(novos);
    }
    // Everything is read and checked: the detail goes, then the row follows it, together or
    // not at all, so that the row never keeps an amount of a detail that is gone or loses one
    // that is still there.
    TransacaoGravacao transacao(TabelasDoDetalhe(chave, &*tabela));
    transacao.Guarda(*detalhe, excluidos);
    GuardaLinha(*linhas, chave, lado, transacao);
    const std::string contador = chave.contador(tabela->tabela);
    while (Localiza(*detalhe, campos, valores)) {
        BasSelfCheck::MarcaCompact(contador);
        detalhe->Delete();
    }
    if (linha.existe) GravaLinha(*linhas, chave, lado, novos);
    transacao.Confirma();
}

}  // namespace jov::quadro13
