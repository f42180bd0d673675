// Group 9: Quadro 22, the person responsible for the declaration. The CPF the register holds,
// then that person's record: name, CRC and its UF, street, CEP and municipality.

#include "GruposPendencias.h"
#include "core/LeComoNumero.h"
#include "core/Validadores.h"
#include "core/platform/Settings.h"

namespace jov::pendencias {
namespace {

// An empty CRC passes with no note. A non-numeric CRC gets R6 and skips the UF checks. Otherwise
// the UF must be present (R7) and must be known to the declaration (R8).
void Crc(DeclaracaoVerificada& declaracao, const QString& crc, const QString& uf,
         TextoGrupo& texto) {
    if (crc.isEmpty()) return;
    if (!BasGeral::LeComoNumero(crc)) {
        texto.Anota("R6");
        return;
    }
    // A person without a registration with the council stores "0".
    if (crc == QLatin1String("0")) return;
    if (uf.isEmpty())
        texto.Anota("R7");
    else if (!declaracao.ExisteUF(uf))
        texto.Anota("R8");
}

// At most one note is written, the first that matches. For example, "1234567" has 7 characters, so
// it gets R11 before the numeric test is reached.
void Cep(const QString& cep, TextoGrupo& texto) {
    if (cep.isEmpty())
        texto.Anota("R10");
    else if (cep.size() != 8 || cep == QLatin1String("00000000") ||
             cep == Settings::CepGenericoCapital())
        texto.Anota("R11");
    else if (!BasGeral::LeComoNumero(cep))
        texto.Anota("R12");
    else if (cep.contains(QLatin1Char('.')) || cep.contains(QLatin1Char(',')))
        texto.Anota("R13");
}

}  // namespace

void VerificaResponsavel(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    const auto& registro = declaracao.Registro();
    // With no register row, nothing is noted for this group.
    if (!registro) return;
    const QString cpf = registro->num_cpf_resp_jov.trimmed();
    // The CPF is trimmed first, so a CPF of spaces counts as empty; with no CPF there is no person
    // to look up, so the group stops at R1.
    if (cpf.isEmpty()) {
        texto.Anota("R1");
        return;
    }
    // An invalid CPF is noted but is still used for the lookup below.
    if (!BasGeral::ValidaCPF(cpf)) texto.Anota("R2");
    const LinhaLida* pessoa = declaracao.Responsavel(cpf);
    // With no record for the CPF, R3 is noted and none of the record's fields are checked.
    if (!pessoa) {
        texto.Anota("R3");
        return;
    }
    const TabelaLida& t = declaracao.Responsaveis();
    // Each field is trimmed, so a value made only of spaces counts as empty in the checks below.
    auto campo = [&](std::string_view nome) { return t.Valor(*pessoa, nome).trimmed(); };

    const QString nome = campo("nom_responsavel_jov");
    // A single-word name, with no space, gets R5.
    if (nome.isEmpty())
        texto.Anota("R4");
    else if (!nome.contains(QLatin1Char(' ')))
        texto.Anota("R5");
    Crc(declaracao, campo("num_crc_contab_jov"), campo("sig_uf_crc_contador"), texto);
    if (campo("des_logradouro_resp").isEmpty()) texto.Anota("R9");
    Cep(campo("num_cep_resp"), texto);
    const QString municipio = campo("cod_municipio");
    if (municipio.isEmpty())
        texto.Anota("R14");
    else if (!declaracao.ExisteMunicipio(municipio))
        texto.Anota("R15");
}

}  // namespace jov::pendencias
