/*
 * Supplies what the summary sections share. TabelaResumo wraps one open table, its searches, and
 * its field reads as text or amounts. NomesMunicipios indexes municipality names by state and
 * code. The free helpers format and sum amount columns. RelatorioResumo carries the declaration
 * key, mode and progress callback. A table that cannot be opened or an amount that cannot be read
 * becomes FalhaResumo.
 */
#include "RelatorioResumo.h"

#include "core/platform/AppFolder.h"
#include "core/platform/FalhaNumerada.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/ListasReferencia.h"

namespace jov::resumo {

FalhaResumo::FalhaResumo(const QString& texto)
    : std::runtime_error(texto.toStdString()), texto_(texto) {}

// Any exception from opening, of whatever type, becomes FalhaResumo naming the table and the
// cause.
TabelaResumo::TabelaResumo(const QString& caminho, const QString& nome) : nome_(nome) {
    try {
        cursor_.StartDb(CaminhoMotor(caminho));
    } catch (...) {
        throw FalhaResumo(QStringLiteral("A tabela %1 não pôde ser aberta (%2).")
                              .arg(nome_, MensagemDaFalha(std::current_exception())));
    }
}

// Only an open table is stopped; a constructor that threw never reaches here.
TabelaResumo::~TabelaResumo() {
    if (cursor_.DBOpen) cursor_.StopDb();
}

// Procura starts a search that ProcuraProxima continues on the same cursor, so call them in that
// order with the same fields and values.
bool TabelaResumo::Procura(const Campos& campos, const Valores& valores) {
    return BasVelmor::SuperFind(cursor_, campos, valores);
}

bool TabelaResumo::ProcuraProxima(const Campos& campos, const Valores& valores) {
    return BasVelmor::SuperFindNext(cursor_, campos, valores);
}

QString TabelaResumo::Texto(const char* campo) {
    return LeCampo(cursor_, campo);
}

// There are three outcomes: a blank field is absent, not zero; a number is returned; any other
// text throws FalhaResumo naming the field, the table and what the field holds.
std::optional<Amount> TabelaResumo::Valor(const char* campo) {
    const QString texto = Texto(campo);
    const Amount::Parsed lido = Amount::parse(texto);
    switch (lido.reading) {
        case Amount::Reading::Blank:
            return std::nullopt;
        case Amount::Reading::Number:
            return lido.value;
        default:
            throw FalhaResumo(QStringLiteral("O campo %1 da tabela %2 guarda \"%3\", que não é um "
                                             "valor.")
                                  .arg(QString::fromLatin1(campo), nome_, texto));
    }
}

QString TextoValor(const std::optional<Amount>& valor) {
    return valor ? valor->display() : QString();
}

// Keeps digits only and drops leading zeros but keeps the last digit: " 0042 " gives "42", "000"
// gives "0", and "4a" or a blank gives an empty string.
QString CodigoNumerico(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QString();
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
    int i = 0;
    while (i < t.size() - 1 && t[i] == QLatin1Char('0')) ++i;
    return t.mid(i);
}

namespace {

// For example " SP" and "0042" give "SP|42"; the state is trimmed but its case is kept.
QString ChaveMunicipio(const QString& uf, const QString& codigo) {
    return uf.trimmed() + QLatin1Char('|') + CodigoNumerico(codigo);
}

}  // namespace

// When rows share a key, primeiro keeps the first name met and ultimo the last: rows A then B give
// A and B, and a single row gives its name for both.
NomesMunicipios::NomesMunicipios() {
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios()) {
        // A row without a code is never the municipality of a code.
        if (CodigoNumerico(m.codigo).isEmpty()) continue;
        const QString chave = ChaveMunicipio(m.uf, m.codigo);
        auto [it, novo] = nomes_.try_emplace(chave, Nomes{m.nome, m.nome});
        if (!novo) it->second.ultimo = m.nome;
    }
}

const NomesMunicipios::Nomes* NomesMunicipios::Procura(const QString& uf,
                                                       const QString& codigo) const {
    if (CodigoNumerico(codigo).isEmpty()) return nullptr;
    const auto it = nomes_.find(ChaveMunicipio(uf, codigo));
    return it == nomes_.end() ? nullptr : &it->second;
}

QString NomesMunicipios::Primeiro(const QString& uf, const QString& codigo) const {
    const Nomes* n = Procura(uf, codigo);
    return n ? n->primeiro : QString();
}

QString NomesMunicipios::Ultimo(const QString& uf, const QString& codigo) const {
    const Nomes* n = Procura(uf, codigo);
    return n ? n->ultimo : QString();
}

// The three spans are indexed together, so fins and totais must be at least as long as campos. A
// blank cell prints empty and leaves its total unchanged.
void CamposSomados(LinhaResumo& linha, TabelaResumo& tabela, std::span<const char* const> campos,
                   std::span<const int> fins, std::span<Amount> totais) {
    for (size_t i = 0; i < campos.size(); ++i) {
        const std::optional<Amount> valor = tabela.Valor(campos[i]);
        if (valor) totais[i] += *valor;
        linha.CampoAte(TextoValor(valor), fins[i]);
    }
}

QString LinhaDeSomas(const QString& rotulo, std::span<const Amount> somas,
                     std::span<const int> fins) {
    LinhaResumo linha(rotulo);
    for (size_t i = 0; i < somas.size(); ++i) linha.CampoAte(somas[i].display(), fins[i]);
    return linha;
}

// Absent values are skipped; if none is present, the result is a default-constructed Amount.
Amount Soma(std::initializer_list<std::optional<Amount>> valores) {
    Amount soma;
    for (const auto& v : valores)
        if (v) soma += *v;
    return soma;
}

RelatorioResumo::RelatorioResumo(ChaveDeclaracao chave, QString modo, std::function<void()> passo)
    : chave_(std::move(chave)), modo_(std::move(modo)), passo_(std::move(passo)) {}

void RelatorioResumo::FimSecao() {
    Linha(ReguaFim());
    Branca();
}

void RelatorioResumo::Passo() {
    if (passo_) passo_();
}

// For example "X" gives tabelas_genericas\X.vlm, resolved by AppFolder.
QString RelatorioResumo::CaminhoGenerico(const char* tabela) {
    return AppFolder::Resolve(QStringLiteral("tabelas_genericas\\") + QString::fromLatin1(tabela) +
                              QStringLiteral(".vlm"));
}

}  // namespace jov::resumo
