// Group 10: the supplementary schedule (CS-JOV). Whether the declaration may hold one, whether
// it must, each row's municipality (known, once per side), and each side's total against
// Quadro 10 or 11 less Quadro 13, column totals within the limit. Entries and exits are one
// piece of code with the side as data.

#include <set>

#include "GruposPendencias.h"
#include "declaration/LadoPendencias.h"
#include "declaration/LinhasOperacoes.h"
#include "declaration/SomaLinhaOperacoes.h"
#include "declaration/ValDedutiveis.h"

namespace jov::pendencias {
namespace {

constexpr const char* kAnexo = "jov_anexo";

struct LadoCSJOV {
    TipoLado tipo;
    const LadoPendencias& operacoes;
    QString naoDedutivel;  // the item code of the side's non-deductible operations
    // At the side's first row of a declaration that may not hold a schedule: the message, and
    // whether the check ends there.
    std::string_view naoPermitido;
    bool terminaSeNaoPermitido;
    std::string_view semLinhas;
    std::string_view total;
    std::array<std::string_view, 3> limites;  // base, isentas, outras
};

const LadoCSJOV& Entradas() {
    static const LadoCSJOV lado{
        TipoLado::Entradas, LadoEntradasPendencias(), QStringLiteral("10"), "S1", true, "S5", "S6",
        {"S7", "S8", "S9"}};
    return lado;
}
const LadoCSJOV& Saidas() {
    static const LadoCSJOV lado{TipoLado::Saidas,
                                LadoSaidasPendencias(),
                                QStringLiteral("11"),
                                "S2",
                                false,
                                "S10",
                                "S11",
                                {"S12", "S13", "S14"}};
    return lado;
}

// The amounts the schedule has to spread: the side's non-deductible Quadro 13 items of any
// locality (the detail table of the register's mode) and its Quadro 10 or 11 lines 1 to 6 of
// any origin.
Amount TotalCSJOV(DeclaracaoVerificada& declaracao, const LadoCSJOV& lado, TextoGrupo& texto) {
    const QString codigo = quadro13::CodigoLado(lado.tipo);
    Amount total;
    const quadro13::TabelaDetalhe tabela = declaracao.DetalheQuadro13();
    const TabelaLida& detalhe = declaracao.Tabela(tabela.tabela);
    const int iLado = detalhe.Indice("cod_entrada_saida");
    const int iItem = detalhe.Indice("cod_tipo_detalhe_linha");
    for (const LinhaLida& l : detalhe.linhas)
        if (l[size_t(iLado)] == codigo && l[size_t(iItem)] == lado.naoDedutivel)
            for (const char* campo : quadro13::kColunasOperacoes)
                total += texto.Valor(detalhe.Valor(l, campo), campo, tabela.tabela);

    const LinhasDoLado linhas(declaracao.Tabela(kTabelaOperacoes), codigo);
    for (const LinhaLida* l : linhas.linhas) {
        const QString& numero = linhas.Linha(*l);
        if (numero.size() != 1 || numero < QLatin1String("1") || numero > QLatin1String("6"))
            continue;
        for (const char* campo : quadro13::kColunasOperacoes)
            total += texto.Valor(linhas.Valor(*l, campo), campo, kTabelaOperacoes);
    }
    return total;
}

// The Quadro 13 total of a side. A stored total that is not a number fails the group with the
// message naming it and counts 0, as any other stored amount of the checks.
Amount TotalQuadro13(DeclaracaoVerificada& declaracao, TipoLado lado, TextoGrupo& texto) {
    try {
        return TotalValDedutiveis(declaracao.Chave(), lado);
    } catch (const AmountError&) {
        const TabelaLida& t = declaracao.Tabela(quadro13::kTabelaLinhas);
        const LinhaLida* l = t.Primeira("cod_entrada_saida", quadro13::CodigoLado(lado));
        if (!l) throw;
        return texto.Valor(t.Valor(*l, "val_total"), "val_total", quadro13::kTabelaLinhas);
    }
}

// One side; false when the check ends here.
bool VerificaLado(DeclaracaoVerificada& declaracao, const LadoCSJOV& lado, bool devida,
                  TextoGrupo& texto) {
    const TabelaLida& anexo = declaracao.Tabela(kAnexo);
    const int iLado = anexo.Indice("cod_entrada_saida");
    const int iMunicipio = anexo.Indice("cod_municipio");
    const QString codigo = quadro13::CodigoLado(lado.tipo);
    bool temLinhas = false;
    std::set<QString> vistos;
    std::array<Amount, 3> colunas;
    Amount soma;
    for (const LinhaLida& l : anexo.linhas) {
        if (l[size_t(iLado)] != codigo) continue;
        if (!temLinhas && !devida) {
            texto.Anota(lado.naoPermitido);
            if (lado.terminaSeNaoPermitido) return false;
        }
        temLinhas = true;
        const QString& municipio = l[size_t(iMunicipio)];
        if (!declaracao.ExisteMunicipio(municipio))
            texto.Anota("S3", {municipio});
        else if (!vistos.insert(municipio).second)
            texto.Anota("S4", {municipio});
        size_t c = 0;
        for (const char* campo : {"val_basecalc_anexo", "val_isenta_anexo", "val_outras_anexo"}) {
            const Amount v = texto.Valor(anexo.Valor(l, campo), campo, kAnexo);
            colunas[c++] += v;
            soma += v;
        }
    }

    // Read only where a rule needs them: a value that is not a number is the entries and
    // exits checks' finding, not the schedule's, unless the schedule is judged by it.
    if (!temLinhas) {
        if (devida &&
            (TotalEntradaSaida(declaracao, lado.operacoes, texto) > Amount() ||
             TotalQuadro13(declaracao, lado.tipo, texto) > Amount()) &&
            !TotalCSJOV(declaracao, lado, texto).isZero())
            texto.Anota(lado.semLinhas);
        return true;
    }
    const Amount quadro1011 = TotalEntradaSaida(declaracao, lado.operacoes, texto);
    const Amount quadro13 = TotalQuadro13(declaracao, lado.tipo, texto);
    if (!Concordam(soma, quadro1011 - quadro13)) texto.Anota(lado.total);
    for (size_t c = 0; c < colunas.size(); ++c)
        if (AcimaDoLimite(colunas[c])) texto.Anota(lado.limites[c]);
    return true;
}

}  // namespace

void VerificaCSJOV(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    const auto& registro = declaracao.Registro();
    const bool devida = registro && registro->cod_cs_jov != QLatin1String("N");
    if (VerificaLado(declaracao, Entradas(), devida, texto))
        VerificaLado(declaracao, Saidas(), devida, texto);
}

}  // namespace jov::pendencias
