// Groups 1 and 2: the entries (Quadros 08 and 10) and the exits (Quadros 09 and 11), one piece
// of code with the side as data. On the way they collect the "Outras" lines for Quadro 13.

#include <map>
#include <set>
#include <utility>

#include "GruposPendencias.h"
#include "core/tables/ListasReferencia.h"
#include "declaration/LadoPendencias.h"
#include "declaration/LinhasOperacoes.h"

namespace jov::pendencias {
namespace {

// The shared operations table. Both sides read it and name it in their messages.
constexpr const char* kTabelaLinhas = kTabelaOperacoes;

// An empty field list gives false.
bool AlgumDado(const TabelaLida& t, const LinhaLida& l, const std::vector<const char*>& campos) {
    for (const char* c : campos)
        if (Dado(t.Valor(l, c))) return true;
    return false;
}

// A row with an accounting value and no fiscal value, or the reverse: the first one of the
// lines visited gives the message of its kind.
bool Desencontro(const TabelaLida& t, const LinhaLida& l, const std::vector<const char*>& contabil,
                 const std::vector<const char*>& fiscal, TextoGrupo& texto,
                 std::string_view contabilSemFiscal, std::string_view fiscalSemContabil) {
    // Both given or both absent is no mismatch and gives no message.
    const bool temContabil = AlgumDado(t, l, contabil);
    const bool temFiscal = AlgumDado(t, l, fiscal);
    if (temContabil == temFiscal) return false;
    texto.Anota(temContabil ? contabilSemFiscal : fiscalSemContabil);
    return true;
}

// The check makes three passes: home-state lines, abroad lines, then UF rows in the reference
// table's order. Each pass stops at its first mismatching row, so a side gets at most one message
// per pass. Lines the side does not have are skipped.
void VerificaContabilFiscal(const LadoPendencias& lado, const LinhasDoLado& q, const TabelaLida& uf,
                            TextoGrupo& texto) {
    const std::vector<const char*> contabil{"val_contabil"};
    const std::vector<const char*> fiscal{"val_base_calculo", "val_isentas_ntribut", "val_outras"};
    for (int n = 1; n <= lado.linhasEstado; ++n)
        if (const LinhaLida* l = q.Primeira("0", n);
            l && Desencontro(q.t, *l, contabil, fiscal, texto, "ContabilSemFiscalEstado",
                             "FiscalSemContabilEstado"))
            break;
    for (int n = 1; n <= lado.linhasExterior; ++n)
        if (const LinhaLida* l = q.Primeira("2", n);
            l && Desencontro(q.t, *l, contabil, fiscal, texto, "ContabilSemFiscalExterior",
                             "FiscalSemContabilExterior"))
            break;

    // Keyed by sigla. A repeated sigla keeps its first row here.
    const int iUF = uf.Indice("sig_unid_federacao");
    std::map<QString, const LinhaLida*> porUF;
    for (const LinhaLida& l : uf.linhas) porUF.emplace(l[size_t(iUF)], &l);
    // The UF rows are visited in the reference table's order. A row whose sigla is absent from
    // that table, such as "ZZ", is never checked here, and neither is "ZT".
    for (const BasGeral::UnidadeFederacao& u : BasGeral::TabelaUF()) {
        if (u.sigla.isEmpty() || u.sigla == QLatin1String("ZT")) continue;
        const auto it = porUF.find(u.sigla);
        if (it != porUF.end() && Desencontro(uf, *it->second, lado.contabilUF, lado.fiscalUF, texto,
                                             "ContabilSemFiscalUF", "FiscalSemContabilUF"))
            break;
    }
}

// "0,00" stands for no value beside ICMS under substitution.
bool ValorReal(const QString& v) {
    // Only an empty value or exactly "0,00" counts as no value: "0" or "0,0" count as real.
    const QString t = v.trimmed();
    return !t.isEmpty() && t != QLatin1String("0,00");
}

// Accepts one or two characters that are all ASCII digits; the unicode test rejects other scripts'
// digits that isDigit accepts. With the side's ranges, "05" is judged against ateComZero and "5"
// or "15" against ate; "0" and "00" always fail.
bool Aceita(const QString& linha, FaixaLinhas faixa) {
    if (linha.isEmpty() || linha.size() > 2) return false;
    for (const QChar c : linha)
        if (!c.isDigit() || c.unicode() > '9') return false;
    const int n = linha.toInt();
    if (linha.size() == 2 && linha[0] == QLatin1Char('0')) return n >= 1 && n <= faixa.ateComZero;
    return n >= 1 && n <= faixa.ate;
}

// For 5 this matches "5" or "05".
bool LinhaOutras(const QString& linha, int numero) {
    return linha == QString::number(numero) || linha == QLatin1Char('0') + QString::number(numero);
}

// Adds a row to the side's "Outras" totals when its line number is that origin's Outras line.
// Origins 0 and 1 use the state line number and origin 2 the abroad one, and the origin code
// becomes the index. A row with none of the four values is left out, so a blank row never sets
// tem. Amounts are added, so two matching rows sum.
void ColheOutras(const LadoPendencias& lado, const LinhasDoLado& q, const LinhaLida& l,
                 DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    const QString& origem = q.Origem(l);
    int o = -1;
    if (origem == QLatin1String("0") || origem == QLatin1String("1")) {
        if (LinhaOutras(q.Linha(l), lado.linhaOutrasEstado)) o = origem.toInt();
    } else if (origem == QLatin1String("2")) {
        if (LinhaOutras(q.Linha(l), lado.linhaOutrasExterior)) o = 2;
    }
    if (o < 0 ||
        !AlgumDado(q.t, l,
                   {"val_contabil", "val_base_calculo", "val_outras", "val_isentas_ntribut"}))
        return;
    // These totals are what VerificaDetalheQuadro13 later compares the Quadro 13 detail against.
    OutrasLocalidade& outras = declaracao.Outras().De(lado.lado, o);
    outras.tem = true;
    outras.base += texto.Valor(q.Valor(l, "val_base_calculo"), "val_base_calculo", kTabelaLinhas);
    outras.isentas +=
        texto.Valor(q.Valor(l, "val_isentas_ntribut"), "val_isentas_ntribut", kTabelaLinhas);
    outras.outras += texto.Valor(q.Valor(l, "val_outras"), "val_outras", kTabelaLinhas);
}

// The position is passed on only for the state message. Origin "9" is the total row and accepts
// only line "99".
void CodigosLinha(const LadoPendencias& lado, const QString& origem, const QString& linha,
                  Linha posicao, TextoGrupo& texto) {
    if (origem == QLatin1String("0") || origem == QLatin1String("1")) {
        if (!Aceita(linha, lado.aceitasEstado))
            texto.Anota("LinhaInvalidaEstado", {linha}, posicao);
    } else if (origem == QLatin1String("2")) {
        if (!Aceita(linha, lado.aceitasExterior)) texto.Anota("LinhaInvalidaExterior", {linha});
    } else if (origem == QLatin1String("9")) {
        if (linha != QLatin1String("99")) texto.Anota("LinhaInvalidaTotal", {linha});
    } else {
        texto.Anota("OrigemInvalida", {origem});
    }
}

// A "ZT" row gives UFEstado and skips the other tests. "ZZ" skips only the existence test, so a
// repeated "ZZ" is still reported as duplicated.
void CodigosUF(const TabelaLida& uf, DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    const int iUF = uf.Indice("sig_unid_federacao");
    std::set<QString> vistas;
    for (size_t i = 0; i < uf.linhas.size(); ++i) {
        const QString& sigla = uf.linhas[i][size_t(iUF)];
        if (sigla == QLatin1String("ZT")) {
            texto.Anota("UFEstado", {}, i == 0 ? Linha::Primeira : Linha::Seguinte);
            continue;
        }
        if (!vistas.insert(sigla).second) texto.Anota("UFDuplicada", {sigla});
        // "ZZ" is the imported quadro's total row.
        if (sigla != QLatin1String("ZZ") && !declaracao.ExisteUF(sigla))
            texto.Anota("UFInvalida", {sigla});
    }
}

// Duplicates are counted by the line's text within one origin, so "5" and "05" are not duplicates
// of each other. Origin "9" rows are not checked.
void LinhasDuplicadas(const LinhasDoLado& q, TextoGrupo& texto) {
    static constexpr std::array<std::pair<const char*, std::string_view>, 3> kOrigens = {{
        {"0", "LinhaDuplicadaEstado"},
        {"1", "LinhaDuplicadaOutrasUF"},
        {"2", "LinhaDuplicadaExterior"},
    }};
    for (const auto& [origem, codigo] : kOrigens) {
        std::set<QString> vistas;
        for (const LinhaLida* l : q.linhas)
            if (q.Origem(*l) == QLatin1String(origem) && !vistas.insert(q.Linha(*l)).second)
                texto.Anota(codigo, {q.Linha(*l)});
    }
}

void Totais(const LadoPendencias& lado, const LinhasDoLado& q, const TabelaLida& uf,
            TextoGrupo& texto) {
    // The other-state lines against the UF quadro, column by column.
    std::array<Amount, 3> linhas;
    for (int n = 1; n <= lado.linhasOutrasUF; ++n)
        if (const LinhaLida* l = q.Primeira("1", n))
            for (size_t c = 0; c < linhas.size(); ++c) {
                const char* campo = lado.colunas[c].campoLinhas;
                linhas[c] += texto.Valor(q.Valor(*l, campo), campo, kTabelaLinhas);
            }

    std::array<std::vector<Amount>, 3> colunasUF;
    for (size_t c = 0; c < colunasUF.size(); ++c)
        colunasUF[c].resize(lado.colunas[c].colunasUF.size());
    for (size_t i = 0; i < uf.linhas.size(); ++i) {
        const LinhaLida& l = uf.linhas[i];
        for (size_t c = 0; c < colunasUF.size(); ++c)
            for (size_t k = 0; k < colunasUF[c].size(); ++k) {
                const char* campo = lado.colunas[c].colunasUF[k].campo;
                colunasUF[c][k] += texto.Valor(uf.Valor(l, campo), campo, lado.tabelaUF);
            }
        // A UF row with a real substitution value and no real value in any other field gives
        // SubstituicaoSozinha.
        bool substituicao = false;
        for (const char* c : lado.substituicaoUF) substituicao |= ValorReal(uf.Valor(l, c));
        bool outroValor = false;
        for (const char* c : lado.outrosValoresUF) outroValor |= ValorReal(uf.Valor(l, c));
        if (substituicao && !outroValor)
            texto.Anota("SubstituicaoSozinha", {}, i == 0 ? Linha::Primeira : Linha::Seguinte);
    }

    for (size_t c = 0; c < lado.colunas.size(); ++c) {
        const ColunaComparada& coluna = lado.colunas[c];
        if (AcimaDoLimite(linhas[c])) texto.Anota(coluna.limiteLinhas);
        Amount somaUF;
        for (size_t k = 0; k < coluna.colunasUF.size(); ++k) {
            if (AcimaDoLimite(colunasUF[c][k])) texto.Anota(coluna.colunasUF[k].limite);
            somaUF += colunasUF[c][k];
        }
        if (Concordam(somaUF, linhas[c])) continue;
        if (linhas[c].isZero())
            texto.Anota(coluna.linhasVazio);
        else if (somaUF.isZero())
            texto.Anota(coluna.ufVazio);
        else
            texto.Anota(coluna.diferenca);
    }
    // The side's grand total is held to the limit without rounding.
    if (AcimaDoLimiteSemArredondar(TotalLinhas(lado, q, texto))) texto.Anota("LimiteTotalLinhas");
}

// The order matters: the Outras totals are collected on every mode, and the Quadro 13 detail check
// reads them later, while the code, UF and duplicate checks run only for imported declarations.
void VerificaOperacoes(const LadoPendencias& lado, DeclaracaoVerificada& declaracao,
                       TextoGrupo& texto) {
    const LinhasDoLado q(declaracao.Tabela(kTabelaLinhas), lado.codigo);
    const TabelaLida& uf = declaracao.Tabela(lado.tabelaUF);
    VerificaContabilFiscal(lado, q, uf, texto);
    // Any mode starting with "I" counts as imported here.
    const bool importada = declaracao.Modo().left(1) == QLatin1String("I");
    Totais(lado, q, uf, texto);
    if (importada) CodigosUF(uf, declaracao, texto);
    for (size_t i = 0; i < q.linhas.size(); ++i) {
        const LinhaLida& l = *q.linhas[i];
        ColheOutras(lado, q, l, declaracao, texto);
        if (importada)
            CodigosLinha(lado, q.Origem(l), q.Linha(l), i == 0 ? Linha::Primeira : Linha::Seguinte,
                         texto);
    }
    if (importada) LinhasDuplicadas(q, texto);
}

}  // namespace

// Entries and exits run the same code; only the side data differs.
void VerificaEntradas(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    VerificaOperacoes(LadoEntradasPendencias(), declaracao, texto);
}

void VerificaSaidas(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    VerificaOperacoes(LadoSaidasPendencias(), declaracao, texto);
}

}  // namespace jov::pendencias
