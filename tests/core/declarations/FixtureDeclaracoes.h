#pragma once
// Fixtures of the declaration tests: an installed application folder, the register of
// declarations, a registration's tables with rows of chosen declarations, and a self-check
// control file whose counters start at zero.

#include <QString>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/BasGeral.h"
#include "core/TabelasTeste.h"
#include "core/declarations/RegistroJOV.h"
#include "core/platform/AppFolder.h"
#include "core/startup/ArquivoControle.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace jov::test {

// The fourteen tables of a registration, in the order the removal checks go through them.
inline const std::vector<std::string> kTabelas = {"jov_entrada_saida",
                                                  "jov_entrada_sinief",
                                                  "jov_saida_sinief",
                                                  "jov_val_dedutiveis",
                                                  "jov_detalhe_val_dedutiveis",
                                                  "jov_detalhe_val_dedutiveis_dig",
                                                  "jov_entrada_dig",
                                                  "jov_saida_dig",
                                                  "jov_estoque",
                                                  "jov_apuracao",
                                                  "jov_icms",
                                                  "jov_credito_fiscal_diversos",
                                                  "jov_informacoes_comp",
                                                  "jov_anexo"};

// A new declaration of the registration (03/2005 when no month is given), created as the
// Quadro 01 window creates it.
inline void IncluiDeclaracao(const std::string& inscricao,
                             const QString& mesAno = QStringLiteral("03/2005")) {
    DadosQuadro01 d;
    d.inscricao = QString::fromStdString(inscricao);
    d.mesAno = mesAno;
    d.dataBalanco = QStringLiteral("31/12/2004");
    d.atividade = 4639701;
    d.municipio = 108;
    d.razao = QStringLiteral("Comércio Silva Ltda");
    velmor::Velmor cadastro;
    cadastro.StartDb(CaminhoMotor(registro::Caminho()));
    IncluiJOV(cadastro, d);
    cadastro.StopDb();
}

// A valid registration number beginning with the given seven digits.
inline QString InscricaoValida(const std::string& sete) {
    for (int d = 0; d < 100; ++d) {
        const std::string n = sete + (d < 10 ? "0" : "") + std::to_string(d);
        if (BasGeral::ValidaInscricao(std::string_view(n))) return QString::fromStdString(n);
    }
    return {};
}

// One register record: the key, then fields by name.
struct DeclaracaoRegistro {
    std::string inscricao, referencia, consolidada;
    std::vector<std::pair<std::string, std::string>> outros = {};
};

inline void GravaRegistro(const std::vector<DeclaracaoRegistro>& declaracoes) {
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    std::vector<Registro> registros;
    for (const DeclaracaoRegistro& d : declaracoes) {
        Registro r{{{"num_inscricao_estad", d.inscricao},
                    {"dtr_referencia_jov", d.referencia},
                    {"sts_consolidada_jov", d.consolidada}}};
        for (const auto& campo : d.outros) r.campos.push_back(campo);
        registros.push_back(r);
    }
    Acrescenta(registro::Caminho(), registros);
}

inline QString Tabela(const std::string& inscricao, const std::string& tabela) {
    return AppFolder::Resolve(QString::fromStdString(inscricao + "\\" + tabela + ".vlm"));
}

// The registration's folder with its fourteen empty tables.
inline void CriaPasta(const std::string& inscricao) {
    velmor::Velmor cursor;
    BasVelmor::CriaPastaInscricao(QString::fromStdString(inscricao));
    BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(inscricao));
}

// Rows of one declaration in a table.
inline void AcrescentaLinhas(const std::string& inscricao, const std::string& tabela,
                             const std::string& referencia, const std::string& consolidada,
                             int quantas,
                             const std::vector<std::pair<std::string, std::string>>& outros = {}) {
    std::vector<Registro> linhas;
    for (int i = 0; i < quantas; ++i) {
        Registro r{{{"dtr_referencia_jov", referencia}, {"sts_consolidada_jov", consolidada}}};
        for (const auto& campo : outros) r.campos.push_back(campo);
        linhas.push_back(r);
    }
    Acrescenta(Tabela(inscricao, tabela), linhas);
}

// The live rows of one declaration in a table.
inline int Linhas(const std::string& inscricao, const std::string& tabela,
                  const std::string& referencia, const std::string& consolidada) {
    velmor::Velmor t;
    t.StartDb(CaminhoMotor(Tabela(inscricao, tabela)));
    int n = 0;
    registro::PercorreVivos(t, [&] {
        if (velmor::ToText(t.Field("dtr_referencia_jov")) == referencia &&
            velmor::ToText(t.Field("sts_consolidada_jov")) == consolidada)
            ++n;
        return true;
    });
    t.StopDb();
    return n;
}

// A control file listing the system files and the registrations' tables, every counter 0, and
// loaded as the start-up loads it.
inline void ControleZerado(const std::vector<std::string>& inscricoes) {
    BasSelfCheck::Controle entradas;
    for (const std::string_view caminho : BasSelfCheck::ArquivosSistema())
        entradas.push_back({BasSelfCheck::kSistema, 0, 0, std::string(caminho)});
    for (const std::string& i : inscricoes)
        for (const std::string_view t : BasSelfCheck::TabelasDaInscricao())
            entradas.push_back({BasSelfCheck::kUsuario, 0, 0, i + "\\" + std::string(t) + ".vlm"});
    GravaBytes(BasSelfCheck::CaminhoControle(), BasSelfCheck::Texto("F", entradas));
    velmor::Velmor controle;
    BasSelfCheck::IniciarTabelaControle(controle);
}

// The counters of one table of a registration: {sort, compact}.
inline std::pair<int, int> Contadores(const std::string& inscricao, const std::string& tabela) {
    const std::string caminho = inscricao + "\\" + tabela + ".vlm";
    for (const BasSelfCheck::Entrada& e : BasSelfCheck::ControleTabelas())
        if (e.caminho == caminho) return {e.contaSort, e.contaCompact};
    return {-1, -1};
}

}  // namespace jov::test
