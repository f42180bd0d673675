/*
 * Reads and writes the register of responsible persons, and links the working declaration's record
 * in the register of declarations to a person by CPF digits. Registro opens the declarations
 * register for a single use, and its destructor closes it. The free functions work on a persons
 * table the caller has already opened. GravaEVincula wraps both writes in one TransacaoGravacao:
 * it saves the records about to change, writes them, then confirms. The window's lists are read
 * from reference tables opened per call, or from the municipality table.
 */
#include "RegistroResponsavel.h"

#include "core/declarations/RegistroJOV.h"
#include "core/gravacao/TransacaoGravacao.h"
#include "core/platform/AppFolder.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/IndiceMunicipios.h"
#include "core/tables/ListasReferencia.h"
#include "core/tables/PercorreRegistros.h"

namespace jov::responsavel {

namespace {

// The key Localiza uses to find a person by unformatted CPF digits.
const Campos kChave = {"num_cpf_resp_jov"};

// The register of declarations open for one use, closed on every way out.
class Registro {
  public:
    // If StartDb throws, the object is never constructed, so the destructor does not run for a
    // register that failed to open.
    Registro() { t_.StartDb(CaminhoMotor(registro::Caminho())); }
    ~Registro() {
        // Exceptions from StopDb are swallowed because this destructor can run during unwinding,
        // where a throw would end the program. It only closes a handle that is still open.
        try {
            if (t_.DBOpen) t_.StopDb();
        } catch (...) {
        }
    }
    // Copying is forbidden, so two objects can never close the same handle.
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

    // The working declaration's record made current; false when missing.
    bool Procura() {
        const DeclaracaoAtual& a = Atual();
        // The keys are trimmed, and the consolidated flag is also uppercased, before the search.
        return registro::Procura(t_, a.InscricaoAtual.trimmed(), a.ReferenciaAtual.trimmed(),
                                 a.ConsolidadaAtual.trimmed().toUpper());
    }
    velmor::Velmor& operator*() { return t_; }

  private:
    velmor::Velmor t_;
};

// A reference table of tabelas_genericas opened for one walk and closed again.
template <typename F>
void PercorreReferencia(const char* tabela, F&& visita) {
    velmor::Velmor vlmGeral;
    TabelaAberta t(vlmGeral, AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\") +
                                                QLatin1String(tabela) + QStringLiteral(".vlm")));
    // The visitor receives the table with the walk's current record set; the handle exists only
    // for this call.
    BasVelmor::PercorreVivos(*t, [&] { visita(*t); });
}

}  // namespace

QString Caminho() {
    return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\responsavel_declaracao.vlm"));
}

QStringList CPFsRegistrados(velmor::Velmor& vlmResp) {
    QStringList cpfs;
    BasVelmor::PercorreVivos(vlmResp, [&] { cpfs << LeCampo(vlmResp, "num_cpf_resp_jov"); });
    return cpfs;
}

bool Procura(velmor::Velmor& vlmResp, const QString& digitos) {
    // An empty CPF returns false without searching. Grava therefore appends a new record whenever
    // it is given no digits.
    return !digitos.isEmpty() && Localiza(vlmResp, kChave, {digitos.toStdString()});
}

DadosResponsavel Le(velmor::Velmor& t) {
    DadosResponsavel d;
    // The CPF is shown formatted, and the municipality is turned from its stored code into a name
    // within the address UF.
    d.cpf = CPF_Formatado(LeCampo(t, "num_cpf_resp_jov"));
    d.nome = LeCampo(t, "nom_responsavel_jov");
    d.crc = LeCampo(t, "num_crc_contab_jov");
    d.ufCrc = LeCampo(t, "sig_uf_crc_contador");
    d.situacao = LeCampo(t, "cod_situacao_contador");
    d.classificacao = LeCampo(t, "cod_classificacao_contador");
    d.ddd = LeCampo(t, "num_ddd_resp");
    d.telefone = LeCampo(t, "num_telefone_resp");
    d.ramal = LeCampo(t, "num_ramal_resp");
    d.tipoLogradouro = LeCampo(t, "cod_tipo_logradouro");
    d.endereco = LeCampo(t, "des_logradouro_resp");
    d.numero = LeCampo(t, "des_num_lograd_resp");
    d.bairro = LeCampo(t, "des_bairro_resp");
    d.ufEndereco = LeCampo(t, "sig_unid_federacao");
    d.municipio = NomeMunicipio(LeCampo(t, "cod_municipio"), d.ufEndereco);
    d.cep = LeCampo(t, "num_cep_resp");
    return d;
}

void Grava(velmor::Velmor& t, const DadosResponsavel& d) {
    const QString digitos = CPF_Desformatado(d.cpf);
    // When the CPF is found, that record is current and the writes below overwrite it in place.
    // Otherwise a new record is added and its CPF key is written first.
    if (!Procura(t, digitos)) {
        // The register is generic: its appends count under its bare name.
        BasSelfCheck::MarcaSort(kTabela);
        t.AddNew();
        GravaCampo(t, "num_cpf_resp_jov", digitos);
    }
    GravaCampo(t, "nom_responsavel_jov", d.nome);
    GravaCampo(t, "num_crc_contab_jov", d.crc);
    GravaCampo(t, "sig_uf_crc_contador", d.ufCrc);
    // Only the first character of each of these two fields is stored.
    GravaCampo(t, "cod_situacao_contador", d.situacao.left(1));
    GravaCampo(t, "cod_classificacao_contador", d.classificacao.left(1));
    GravaCampo(t, "num_ddd_resp", d.ddd);
    GravaCampo(t, "num_telefone_resp", d.telefone);
    GravaCampo(t, "cod_tipo_logradouro", d.tipoLogradouro);
    GravaCampo(t, "des_logradouro_resp", d.endereco);
    GravaCampo(t, "des_num_lograd_resp", d.numero);
    GravaCampo(t, "des_bairro_resp", d.bairro);
    const QString municipio = CodigoMunicipio(d.municipio, d.ufEndereco);
    // A name not found in the UF gives an empty code, so the field is skipped and keeps its
    // previous contents.
    if (!municipio.isEmpty()) GravaCampo(t, "cod_municipio", municipio);
    GravaCampo(t, "num_cep_resp", d.cep);
    GravaCampo(t, "num_ramal_resp", d.ramal);
    GravaCampo(t, "sig_unid_federacao", d.ufEndereco);
}

void GravaEVincula(velmor::Velmor& vlmResp, const DadosResponsavel& d) {
    const QString digitos = CPF_Desformatado(d.cpf);
    Registro declaracao;
    // The declaration's record is looked up before the journal starts, so the state saved below is
    // that of the declaration's own record.
    const bool registrada = declaracao.Procura();
    // The person and the declaration's link to it are one save: a crash between them would
    // leave a person half rewritten, or rewritten while the declaration still names another.
    TransacaoGravacao transacao({{Caminho(), kTabela}, {registro::Caminho(), "jov"}});
    std::vector<TransacaoGravacao::Guardados> guardados;
    // A person who does not exist yet has no earlier record to save; only existing records are
    // guarded.
    if (Procura(vlmResp, digitos)) guardados.push_back({vlmResp, {vlmResp.Record()}});
    if (registrada) guardados.push_back({*declaracao, {(*declaracao).Record()}});
    transacao.Guarda(guardados);
    Grava(vlmResp, d);
    if (registrada) GravaCampo(*declaracao, "num_cpf_resp_jov", digitos);
    // Confirma is reached only after both writes succeed. An exception from Grava or GravaCampo
    // skips it.
    transacao.Confirma();
}

QStringList SiglasUF() {
    QStringList siglas;
    PercorreReferencia("unidade_federacao",
                       [&](velmor::Velmor& t) { siglas << LeCampo(t, "sig_unid_federacao"); });
    return siglas;
}

std::vector<TipoLogradouro> TiposLogradouro() {
    std::vector<TipoLogradouro> tipos;
    PercorreReferencia("tipo_logradouro", [&](velmor::Velmor& t) {
        tipos.push_back({LeCampo(t, "des_tipo_logradouro"), LeCampo(t, "cod_tipo_logradouro")});
    });
    return tipos;
}

QStringList MunicipiosDaUF(const QString& uf) {
    QStringList nomes;
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios())
        if (m.uf.trimmed() == uf) nomes << m.nome.trimmed();
    return nomes;
}

QString NomeMunicipio(const QString& codigo, const QString& uf) {
    return BasGeral::IndiceTabelaMunicipios().Nome(codigo, uf);
}

QString CodigoMunicipio(const QString& nome, const QString& uf) {
    // An empty name returns an empty code without scanning. Otherwise the first entry matching
    // both trimmed name and trimmed UF wins.
    if (nome.isEmpty()) return {};
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios())
        if (m.nome.trimmed() == nome && m.uf.trimmed() == uf) return m.codigo.trimmed();
    return {};
}

QString BuscaNumCPFJOV() {
    Registro r;
    // Returns empty when the working declaration has no record in the register.
    return r.Procura() ? LeCampo(*r, "num_cpf_resp_jov") : QString();
}

void GravaCPFJOV(const QString& digitos) {
    Registro r;
    // Nothing is written when the declaration has no record; an empty digits value clears the
    // link.
    if (r.Procura()) GravaCampo(*r, "num_cpf_resp_jov", digitos);
}

}  // namespace jov::responsavel
