/*
 * Builds a declaration's view for one verification run: the constructor reads its register record
 * once, the mode and movement queries read that record, Tabela caches folder tables by name, and
 * the UF, activity and person lookups go to the shared reference object, municipalities to the
 * general index.
 */
#include "DeclaracaoVerificada.h"

#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/IndiceMunicipios.h"

namespace jov::pendencias {

DeclaracaoVerificada::DeclaracaoVerificada(ChaveDeclaracao chave,
                                           std::shared_ptr<ReferenciasVerificacao> referencias)
    : chave_(std::move(chave)),
      referencias_(referencias ? std::move(referencias)
                               : std::make_shared<ReferenciasVerificacao>()) {
    velmor::Velmor cursor;
    TabelaAberta registro(cursor, jov::registro::Caminho());
    totalRegistro_ = registro->RecordCount();
    // The lookup runs only on a register with records; an empty register or a key not found leaves
    // registro_ empty.
    if (totalRegistro_ > 0 &&
        jov::registro::Procura(*registro, chave_.inscricao, chave_.referencia, chave_.consolidada))
        registro_ = jov::registro::Le(*registro);
}

bool DeclaracaoVerificada::ComMovimento() const {
    return registro_ && registro_->sts_movimento_jov == QLatin1String("S");
}

QString DeclaracaoVerificada::Modo() const {
    return registro_ ? registro_->sts_modo : QString();
}

bool DeclaracaoVerificada::Importada() const {
    return Modo().trimmed() == QLatin1String("I");
}

quadro13::TabelaDetalhe DeclaracaoVerificada::DetalheQuadro13() const {
    // Any mode but imported, an empty one included, takes the typing-mode detail table.
    return *quadro13::TabelaDetalheDoModo(Importada() ? kModoImportacao : kModoDigitacao);
}

const TabelaLida& DeclaracaoVerificada::Tabela(const char* nome) {
    auto it = tabelas_.find(nome);
    // DaDeclaracao runs only on a miss, so each table is read once per run however many checks ask
    // for it.
    if (it == tabelas_.end())
        it = tabelas_.emplace(nome, TabelaLida::DaDeclaracao(chave_, nome)).first;
    return it->second;
}

const TabelaLida& DeclaracaoVerificada::Responsaveis() {
    return referencias_->Responsaveis();
}

const LinhaLida* DeclaracaoVerificada::Responsavel(const QString& cpf) {
    const TabelaLida& t = Responsaveis();
    const int i = t.Indice("num_cpf_resp_jov");
    // A linear scan; with repeated CPFs the first row in table order is returned.
    for (const LinhaLida& l : t.linhas)
        if (l[size_t(i)] == cpf) return &l;
    return nullptr;
}

bool DeclaracaoVerificada::ExisteUF(const QString& sigla) {
    return referencias_->ExisteUF(sigla);
}

bool DeclaracaoVerificada::ExisteAtividade(const QString& codigo) {
    return referencias_->ExisteAtividade(codigo);
}

bool DeclaracaoVerificada::ExisteMunicipio(const QString& codigo) const {
    return BasGeral::IndiceTabelaMunicipios().ExisteCodigo(codigo);
}

}  // namespace jov::pendencias
