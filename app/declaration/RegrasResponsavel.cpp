/*
 * Checks the responsible person's data before it is saved and returns each refusal as a Falha: the
 * message, the control that gets the focus, and an icon and title. CamposObrigatorios walks the
 * required fields in the window's order and stops at the first one that fails. RegraNome tests the
 * name on its own. NumerosGravacao applies the number test to the CRC and the CEP.
 * CEPGenericoCapital reads the setting that a caller can pass as the refused generic CEP.
 */
#include "RegrasResponsavel.h"

#include "core/LeComoNumero.h"
#include "core/platform/Settings.h"

namespace jov::responsavel {

namespace {

// Blanks alone count as empty, so "   " fails a required text field just as "" does.
bool Vazio(const QString& texto) {
    return texto.trimmed().isEmpty();
}

// The CRC and the CEP are judged as the check of the declaration judges them.
bool EhNumero(const QString& texto) {
    // Trims first, so a number with surrounding blanks still passes.
    return BasGeral::LeComoNumero(texto.trimmed());
}

// Keeps Falha's default icon and title, the warning box.
Falha Aviso(const char* mensagem, const char* controle) {
    return {QString::fromUtf8(mensagem), controle};
}

// The CRC's checks are plain boxes with the program's title.
Falha Simples(const char* mensagem, const char* controle) {
    // Shown with no icon and under the program's title instead of the default warning title.
    return {QString::fromUtf8(mensagem), controle, MsgIcon::None, MessageService::kProgramTitle};
}

}  // namespace

QString CEPGenericoCapital() {
    return Settings::Require(QStringLiteral("cep_generico_capital"));
}

// True for a numeric text holding no digit 1 to 9: "0" and "000" are zero CRCs, while "01" is not.
bool CRCZero(const QString& crc) {
    const QString t = crc.trimmed();
    if (!EhNumero(t)) return false;
    for (const QChar c : t)
        if (c >= u'1' && c <= u'9') return false;
    return true;
}

std::optional<Falha> CamposObrigatorios(const DadosResponsavel& d, const QString& cepGenerico) {
    // The CPF, street type, UF and municipality are choices and are tested untrimmed: a choice not
    // made is an empty text.
    if (d.cpf.isEmpty()) return Aviso("Favor informar o número do CPF do responsável.", "cmbCPF");
    if (Vazio(d.nome)) return Aviso("Favor informar o nome do responsável.", "txtNome");
    if (d.tipoLogradouro.isEmpty())
        return Aviso("Favor preencher o tipo do endereço.", "cmbEndereco");
    if (Vazio(d.endereco)) return Aviso("Favor preencher o endereço.", "txtEndereco");
    if (Vazio(d.numero)) return Aviso("Favor preencher o número (endereço).", "txtNumero");
    if (Vazio(d.bairro)) return Aviso("Favor preencher o bairro.", "txtBairro");
    if (Vazio(d.cep)) return Aviso("Favor preencher o CEP.", "txtCEP");
    const QString cep = d.cep.trimmed();
    // The length is taken after trimming, so a CEP with seven digits and a blank still fails.
    if (cep.size() != 8) return Aviso("CEP Inválido.", "txtCEP");
    // The generic CEP is compared trimmed on both sides, so blanks in the setting do not let it
    // through.
    if (cep == QLatin1String("00000000") || cep == cepGenerico.trimmed())
        return Aviso("CEP Inválido.", "txtCEP");
    if (Vazio(d.ddd)) return Aviso("Favor preencher o DDD.", "txtDDD");
    if (Vazio(d.telefone)) return Aviso("Favor preencher o telefone", "txtTelefone");
    if (d.ufEndereco.isEmpty()) return Aviso("Favor preencher a UF", "cmbUFEnd");
    if (d.municipio.isEmpty()) return Aviso("Favor preencher o município", "cmbMunicipio");
    const QString crc = d.crc.trimmed();
    // The CRC must be numeric even when it is zero, so this test comes before the zero test.
    if (!EhNumero(crc))
        return Simples("O código do CRC do contador deve conter apenas dados numéricos.", "txtCRC");
    // A zero CRC ends the checks, so the council UF, type and classification are not required.
    if (CRCZero(crc)) return std::nullopt;
    if (d.ufCrc.isEmpty())
        return Simples(
            "A sigla da UF correspondente ao CRC do contador deve ser informada, uma "
            "vez que o CRC foi informado.",
            "cmbUF");
    if (d.situacao.isEmpty())
        return Simples(
            "O tipo correspondente ao CRC do contador deve ser informado, uma vez que "
            "o CRC foi informado.",
            "cmbSit");
    if (d.classificacao.isEmpty())
        return Simples(
            "A Classificação correspondente ao CRC do contador deve ser informada, uma "
            "vez que o CRC foi informado.",
            "cmbClass");
    return std::nullopt;
}

std::optional<Falha> RegraNome(const QString& nome) {
    // Only the first blank counts: "Ana Maria" passes, while "Ana" has no blank and "Ana " has its
    // blank at index 3, the last of 4 characters, so both are refused.
    const qsizetype branco = nome.indexOf(' ');
    if (branco < 0) return Aviso("O nome deve conter no mínimo 2 partes.", "txtNome");
    if (branco == nome.size() - 1) return Aviso("O nome deve conter no mínimo 2 partes", "txtNome");
    return std::nullopt;
}

std::optional<Falha> NumerosGravacao(const DadosResponsavel& d) {
    // The CRC is tested first, so a bad CRC hides a bad CEP until it is corrected.
    if (!EhNumero(d.crc))
        return Aviso("CRC do contador está inválido. Deve ser composto apenas por números.",
                     "txtCRC");
    if (!EhNumero(d.cep))
        return Aviso("CEP está inválido. Deve ser composto apenas por números.", "txtCEP");
    return std::nullopt;
}

}  // namespace jov::responsavel
