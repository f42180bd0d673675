/*
 * Reads and stores the Quadro 13 Outras detail. CarregaDetalhes sums a locality's stored records
 * per item into box texts. GravaDetalhes turns the boxes into stored forms and totals the side
 * with Soma as if the store were already done. It plans the side row with PlanejaLinha, and only
 * then opens a TransacaoGravacao, keeps the records it will touch, rewrites the items and the row,
 * and confirms. TotalizaDetalhes and GravaTotaisDedutiveis total and write the row without
 * changing any locality. Every check that can throw runs before the transaction exists.
 */
#include "DetalheQuadro13.h"

#include <array>
#include <optional>

#include "core/gravacao/TransacaoGravacao.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declaration/LinhaQuadro13.h"

namespace jov::quadro13 {

namespace {

// The stored texts of an item in the order they are written: base, outras, isentas.
using Gravados = std::array<QString, 3>;
// Indexed like Gravados, so this order differs from ValoresItem's base, isentas, outras, and the
// two must not be matched by index.
constexpr std::array<const char*, 3> kCamposValor = {"val_base_calculo", "val_outras",
                                                     "val_isentas_ntribut"};

// A locality's items as the store will leave them, for the totals computed before writing.
struct Substituicao {
    QString codigo;
    std::vector<Gravados> itens;
};

// The search key of a side's records, which covers every locality and item.
Campos CamposLado() {
    return {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida"};
}

Amount SomaItem(const Gravados& valores) {
    Amount soma;
    for (const QString& v : valores) soma += Amount::orZero(v);
    return soma;
}

void Conta(TotaisDetalhe& totais, TipoLado lado, const QString& codLocal, const QString& item,
           Amount valor) {
    // Locality "2" is passed as the abroad case. A NaoDedutivel item enters neither total.
    switch (Classifica(lado, codLocal == QStringLiteral("2"), item)) {
        case TipoItem::Remessa:
            totais.remessa += valor;
            break;
        case TipoItem::OutrasOperacoes:
            totais.outras += valor;
            break;
        case TipoItem::NaoDedutivel:
            break;
    }
}

// The totals over the side's stored lines; with a substitution, the first line of each item
// of its locality counts with the new values, its further lines (which the store removes) not
// at all, and an item without a line counts as appended.
TotaisDetalhe Soma(velmor::Velmor& detalhe, const ChaveDeclaracao& chave,
                   const TabelaDetalhe& tabela, TipoLado lado, const Substituicao* novo = nullptr) {
    TotaisDetalhe totais;
    // One flag per new item, set once the first stored record of that item has been replaced.
    std::vector<bool> substituido(novo ? novo->itens.size() : 0, false);
    const Campos campos = CamposLado();
    const Valores valores = chave.valores({CodigoLado(lado)});
    for (bool achou = Localiza(detalhe, campos, valores); achou;
         achou = BasVelmor::SuperFindNext(detalhe, campos, valores)) {
        const QString local = LeCampo(detalhe, tabela.campoLocal);
        const QString item = LeCampo(detalhe, "cod_tipo_detalhe_linha");
        Gravados gravados;
        for (size_t c = 0; c < kCamposValor.size(); ++c)
            gravados[c] = LeCampo(detalhe, kCamposValor[c]);
        bool removido = false;
        // Only records of the substituted locality with an item code from 1 to n change. Other
        // item codes keep their stored values and still count.
        if (novo && local == novo->codigo) {
            for (size_t i = 0; i < novo->itens.size(); ++i)
                if (item == QString::number(i + 1)) {
                    // A second record of an already replaced item is one the store deletes, so it
                    // counts nothing.
                    removido = substituido[i];
                    substituido[i] = true;
                    gravados = novo->itens[i];
                    break;
                }
        }
        if (!removido) Conta(totais, lado, local, item, SomaItem(gravados));
    }
    // Items with no stored record count as the records the store will append. Example: new items 1
    // to 3, with item 1 stored twice and item 3 absent. Item 1 counts once with its new values,
    // item 2 with its new values, and item 3 here.
    for (size_t i = 0; i < substituido.size(); ++i)
        if (!substituido[i])
            Conta(totais, lado, novo->codigo, QString::number(i + 1), SomaItem(novo->itens[i]));
    return totais;
}

// What the side row receives from the totals; `novaLinha` what a row appended gets first.
struct PlanoLinha {
    ValoresLinha valores;
    ValoresLinha novaLinha;
};

PlanoLinha PlanejaLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
                        const TotaisDetalhe& totais) {
    const LinhaQuadro13 linha = LeLinha(linhas, chave, lado);
    PlanoLinha plano;
    // The default total is the two detail totals. It applies to exits and to a missing row.
    Amount total = totais.remessa + totais.outras;
    if (linha.existe && lado == TipoLado::Entradas) {
        // The purchases and transfers and the remittances are added in four decimals, as
        // the forms' fixed-point arithmetic does, then the other operations.
        Amount soma = totais.remessa.roundedTo(4);
        // The row's four purchase and transfer fields are not changed by the detail but enter the
        // entries total; blank ones count 0.
        for (CampoLinha c : {CampoLinha::CompraAtivo, CampoLinha::AquisicaoMat,
                             CampoLinha::TransfAtivo, CampoLinha::TransfMaterial})
            soma += Amount::orZero(linha[c]).roundedTo(4);
        total = (soma + totais.outras).roundedTo(4);
    }
    if (!linha.existe) {
        // A row appended for exits gets "0" in the four purchase and transfer fields. One appended
        // for entries leaves them empty.
        const QString compras = lado == TipoLado::Saidas ? QStringLiteral("0") : QString();
        plano.novaLinha = {{CampoLinha::CompraAtivo, compras},
                           {CampoLinha::AquisicaoMat, compras},
                           {CampoLinha::TransfAtivo, compras},
                           {CampoLinha::TransfMaterial, compras}};
    }
    plano.valores = {{CampoLinha::Remessa, totais.remessa.text()},
                     {CampoLinha::Outras, totais.outras.text()},
                     {CampoLinha::Total, total.text()}};
    // Throws before any write when a planned value does not fit its field.
    ExigeCaberLinha(plano.valores);
    return plano;
}

QString FormaGravada(const QString& caixa) {
    const QString texto = Amount::storedForm(caixa);
    // Same rule for a single stored amount: it must fit before anything is written.
    ExigeCaber(texto);
    return texto;
}

}  // namespace

std::vector<TabelaGravada> TabelasDoDetalhe(const ChaveDeclaracao& chave,
                                            const TabelaDetalhe* detalhe) {
    // The side rows' table is always in the save; the detail table is included only when given.
    std::vector<TabelaGravada> tabelas{TabelaGravada::DaInscricao(chave, kTabelaLinhas)};
    if (detalhe) tabelas.push_back(TabelaGravada::DaInscricao(chave, detalhe->tabela));
    return tabelas;
}

void GuardaLinha(velmor::Velmor& linhas, const ChaveDeclaracao& chave, TipoLado lado,
                 TransacaoGravacao& transacao) {
    // A missing row will be appended, so there is nothing to keep.
    if (LeLinha(linhas, chave, lado).existe) transacao.Guarda(linhas);
}

QString CodigoLocalidade(TipoLado lado, const QString& textoLocal, const QString& modo) {
    if (textoLocal.isEmpty()) return {};
    const bool digitacao = modo == kModoDigitacao;
    const Localidade local = Localidade::De(LadoDe(lado), textoLocal, digitacao);
    // The typing mode stores the locality code, the other modes the locality's detail-line code.
    return digitacao ? local.codLocalidade : local.codDetalheLinha;
}

ItensDetalhe CarregaDetalhes(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado,
                             const QString& codLocalidade) {
    // Always ItensDaJanela boxes, whatever the store holds; an unknown mode returns them all
    // empty.
    ItensDetalhe itens(size_t(ItensDaJanela(lado)));
    const auto tabela = TabelaDetalheDoModo(modo);
    if (!tabela) return itens;
    velmor::Velmor cursor;
    TabelaAberta detalhe(cursor, chave.caminho(tabela->tabela));
    const Campos campos = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida",
                           tabela->campoLocal};
    const Valores valores = chave.valores({CodigoLado(lado), codLocalidade});
    // An imported file may give an item in several lines: the boxes show their sum, a column
    // blank in every line stays blank.
    std::vector<std::array<std::optional<Amount>, 3>> somas(itens.size());
    for (bool achou = Localiza(*detalhe, campos, valores); achou;
         achou = BasVelmor::SuperFindNext(*detalhe, campos, valores)) {
        const QString item = LeCampo(*detalhe, "cod_tipo_detalhe_linha");
        for (size_t i = 0; i < itens.size(); ++i) {
            if (item != QString::number(i + 1)) continue;
            size_t c = 0;
            // Read in ValoresItem's order (base, isentas, outras), so somas[i][c] lines up with
            // the boxes.
            for (const char* campo : {"val_base_calculo", "val_isentas_ntribut", "val_outras"}) {
                const QString gravado = LeCampo(*detalhe, campo);
                std::optional<Amount>& soma = somas[i][c++];
                // A blank stored amount leaves the column unset. Example: item 2 stored as base 10
                // and 5,5, with isentas blank in both, shows base 15,50 and an empty isentas box.
                if (!gravado.trimmed().isEmpty())
                    soma = soma.value_or(Amount()) + Amount::orZero(gravado);
            }
        }
    }
    const auto mostra = [](const std::optional<Amount>& soma) {
        return soma ? soma->display() : QString();
    };
    for (size_t i = 0; i < itens.size(); ++i)
        itens[i] = {mostra(somas[i][0]), mostra(somas[i][1]), mostra(somas[i][2])};
    return itens;
}

TotaisDetalhe TotalizaDetalhes(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado) {
    const auto tabela = TabelaDetalheDoModo(modo);
    // An unknown mode gives zero totals without opening anything.
    if (!tabela) return {};
    velmor::Velmor cursor;
    TabelaAberta detalhe(cursor, chave.caminho(tabela->tabela));
    return Soma(*detalhe, chave, *tabela, lado);
}

void GravaTotaisDedutiveis(const ChaveDeclaracao& chave, TipoLado lado,
                           const TotaisDetalhe& totais) {
    velmor::Velmor cursor;
    TabelaAberta linhas(cursor, chave.caminho(kTabelaLinhas));
    // Planned before the transaction opens, so a refusal leaves both tables unwritten.
    const PlanoLinha plano = PlanejaLinha(*linhas, chave, lado, totais);
    // Only the side rows' table is in this save; no detail is written.
    TransacaoGravacao transacao(TabelasDoDetalhe(chave, nullptr));
    GuardaLinha(*linhas, chave, lado, transacao);
    GravaLinha(*linhas, chave, lado, plano.valores, plano.novaLinha);
    transacao.Confirma();
}

bool GravaDetalhes(const ChaveDeclaracao& chave, const QString& modo, TipoLado lado,
                   const QString& textoLocal, const ItensDetalhe& caixas) {
    const auto tabela = TabelaDetalheDoModo(modo);
    const QString codigo = CodigoLocalidade(lado, textoLocal, modo);
    if (!tabela || codigo.isEmpty()) return false;
    const Localidade local = Localidade::De(LadoDe(lado), textoLocal, modo == kModoDigitacao);
    // The item count comes from the locality's layout, not from the window's boxes. Boxes past it
    // are dropped, and missing ones are stored blank.
    const size_t n = Itens(lado, TipoLocalDe(local)).size();

    Substituicao novo{codigo, {}};
    for (size_t i = 0; i < n; ++i) {
        const ValoresItem caixa = i < caixas.size() ? caixas[i] : ValoresItem{};
        novo.itens.push_back(
            {FormaGravada(caixa.base), FormaGravada(caixa.outras), FormaGravada(caixa.isentas)});
    }

    velmor::Velmor cursorDetalhe;
    velmor::Velmor cursorLinhas;
    TabelaAberta detalhe(cursorDetalhe, chave.caminho(tabela->tabela));
    TabelaAberta linhas(cursorLinhas, chave.caminho(kTabelaLinhas));
    const PlanoLinha plano =
        PlanejaLinha(*linhas, chave, lado, Soma(*detalhe, chave, *tabela, lado, &novo));

    const Campos campos = {"dtr_referencia_jov", "sts_consolidada_jov", "cod_entrada_saida",
                           tabela->campoLocal, "cod_tipo_detalhe_linha"};
    // This counter name is passed both to the append and to the compaction mark.
    const std::string contador = chave.contador(tabela->tabela);
    const auto valoresItem = [&](size_t i) {
        return chave.valores({CodigoLado(lado), codigo, QString::number(i + 1)});
    };
    // The items and the side row they total are stored together or not at all.
    TransacaoGravacao transacao(TabelasDoDetalhe(chave, &*tabela));
    // Collects the record numbers of every existing record of items 1 to n, so the transaction
    // keeps each one it may overwrite or delete.
    std::vector<int32_t> gravados;
    for (size_t i = 0; i < n; ++i)
        for (bool achou = Localiza(*detalhe, campos, valoresItem(i)); achou;
             achou = BasVelmor::SuperFindNext(*detalhe, campos, valoresItem(i)))
            gravados.push_back(detalhe->Record());
    transacao.Guarda(*detalhe, gravados);
    GuardaLinha(*linhas, chave, lado, transacao);
    for (size_t i = 0; i < n; ++i) {
        const Valores item = valoresItem(i);
        // Positions on the item's first record, or appends one when there is none.
        const bool acrescentado = LocalizaOuAcrescenta(*detalhe, campos, item, contador);
        for (size_t c = 0; c < kCamposValor.size(); ++c)
            GravaCampo(*detalhe, kCamposValor[c], novo.itens[i][c]);
        // The boxes showed the item's records summed: it is one record from now on.
        while (!acrescentado && BasVelmor::SuperFindNext(*detalhe, campos, item)) {
            // Each deletion marks the table's counter for compaction first.
            BasSelfCheck::MarcaCompact(contador);
            detalhe->Delete();
        }
    }
    // The row is written last, inside the same save as the detail.
    GravaLinha(*linhas, chave, lado, plano.valores, plano.novaLinha);
    transacao.Confirma();
    return true;
}

}  // namespace jov::quadro13
