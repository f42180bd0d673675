// Group 0: the consolidated flag, the Quadro 01 fields of an imported declaration, and the
// delivery password that every declaration needs before it can be delivered.

#include "GruposPendencias.h"
#include "core/Validadores.h"
#include "core/logins/SenhaEntrega.h"
#include "core/platform/Clock.h"
#include "core/platform/Texto.h"

namespace jov::pendencias {
namespace {

bool SimOuNao(const QString& v) {
    return v == QLatin1String("S") || v == QLatin1String("N");
}

void Consolidada(const ChaveDeclaracao& chave, TextoGrupo& texto) {
    const QString& c = chave.consolidada;
    if (!SimOuNao(c)) texto.Anota("ConsolidadaInvalida");
    if (c != QLatin1String("S")) return;
    if (chave.referencia.mid(4, 2) != QLatin1String("12")) texto.Anota("ConsolidadaMes");
    const QString ano = chave.referencia.left(4);
    if (ano != QLatin1String("1997") && ano != QLatin1String("1998")) texto.Anota("ConsolidadaAno");
}

// The balance date is stored as "ddmmyyyy". A date that is not a real one gets only the
// invalid-date message: the year and today's rules need a real date to judge.
void DataBalanco(const QString& armazenada, TextoGrupo& texto) {
    const QString d = armazenada.trimmed();
    if (d.isEmpty()) {
        texto.Anota("BalancoVazio");
        return;
    }
    const QString data =
        d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4, 4);
    if (!BasGeral::ValidaData(data)) {
        texto.Anota("BalancoInvalido");
        return;
    }
    const QDate balanco = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (balanco.year() < 1996) texto.Anota("BalancoAno");
    if (balanco > Clock::Today()) texto.Anota("BalancoFuturo");
}

void CamposImportados(DeclaracaoVerificada& declaracao, const RegistroJOV& r, TextoGrupo& texto) {
    if (!SimOuNao(r.sts_retific_jov)) texto.Anota("RetificadaInvalida");
    if (!SimOuNao(r.sts_baixa_jov)) texto.Anota("BaixaInvalida");
    if (!SimOuNao(r.sts_mudanca_cond_jov)) texto.Anota("MudancaInvalida");
    if (r.sts_baixa_jov == QLatin1String("S") && r.sts_mudanca_cond_jov == QLatin1String("S"))
        texto.Anota("BaixaEMudanca");
    if (r.nom_razsocial_contrb.trimmed().isEmpty()) texto.Anota("RazaoSocialVazia");
    if (r.cod_atividade.trimmed().isEmpty() || !declaracao.ExisteAtividade(r.cod_atividade))
        texto.Anota("AtividadeInvalida");
    if (!declaracao.ExisteMunicipio(r.cod_municipio.trimmed())) texto.Anota("MunicipioInvalido");
    DataBalanco(r.dtc_enc_balanco_jov, texto);
}

}  // namespace

void VerificaInformacoesJOV(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    Consolidada(declaracao.Chave(), texto);
    if (declaracao.TotalRegistro() == 0) return;
    QString cpf;
    if (const auto& registro = declaracao.Registro()) {
        cpf = registro->num_cpf_resp_jov;
        if (declaracao.Modo().trimmed() == QLatin1String("I"))
            CamposImportados(declaracao, *registro, texto);
    }
    // The same lookup as the delivery run's: the registration's password, then the
    // accountant's of the CPF the register holds.
    if (!login::BuscaSenhaEntrega(ToCp1252(declaracao.Chave().inscricao.trimmed()), ToCp1252(cpf))
             .TemSenha())
        texto.Anota("SemSenha");
}

}  // namespace jov::pendencias
