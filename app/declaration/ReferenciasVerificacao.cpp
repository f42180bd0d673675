/*
 * Loads reference tables from the generic tables folder the first time each is asked for, and
 * keeps them in the object. UF and activity codes become sets holding one column's values; the
 * responsible persons are kept as the whole read table. Each accessor fills its optional only
 * while it is empty, so later calls answer from memory.
 */
#include "ReferenciasVerificacao.h"

#include "core/platform/AppFolder.h"

namespace jov::pendencias {

std::set<QString> ReferenciasVerificacao::Conjunto(const QString& tabela, const char* campo) {
    const TabelaLida lida =
        TabelaLida::DeReferencia(AppFolder::ResolveUnder(AppFolder::TabelasGenericas(), tabela));
    const int i = lida.Indice(campo);
    std::set<QString> valores;
    for (const LinhaLida& linha : lida.linhas) valores.insert(linha[size_t(i)]);
    return valores;
}

const TabelaLida& ReferenciasVerificacao::Responsaveis() {
    if (!responsaveis_)
        responsaveis_ = TabelaLida::Generica(
            AppFolder::ResolveUnder(AppFolder::TabelasGenericas(),
                                    QStringLiteral("responsavel_declaracao.vlm")),
            "responsavel_declaracao");
    return *responsaveis_;
}

bool ReferenciasVerificacao::ExisteUF(const QString& sigla) {
    if (!ufs_) ufs_ = Conjunto(QStringLiteral("unidade_federacao.vlm"), "sig_unid_federacao");
    return ufs_->contains(sigla);
}

bool ReferenciasVerificacao::ExisteAtividade(const QString& codigo) {
    if (!atividades_)
        atividades_ = Conjunto(QStringLiteral("atividade_economica.vlm"), "cod_atividade");
    // Activity codes are trimmed before the lookup, while UF abbreviations are matched exactly as
    // given.
    return atividades_->contains(codigo.trimmed());
}

}  // namespace jov::pendencias
