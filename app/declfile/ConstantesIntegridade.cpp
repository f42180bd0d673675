/*
 * Loads the integrity weights, the line filler digit and the scrambler key from the settings file,
 * checking each value against a pattern before it is used. Every value goes through Valor, which
 * throws on the first missing or malformed key, so Le returns either a complete set or nothing.
 */
#include "ConstantesIntegridade.h"

#include <QRegularExpression>

#include "ErroEntrega.h"
#include "core/platform/Settings.h"

namespace jov::entrega {
namespace {

QString Valor(const QString& chave, const QString& padrao) {
    const std::optional<QString> valor = Settings::Find(chave);
    // The pattern is wrapped as ^(?:...)$ so the whole value must match: "12a" fails [0-9]{1,6}.
    // The message names the settings file and the key, never the value found.
    if (!valor ||
        !QRegularExpression(QStringLiteral("^(?:%1)$").arg(padrao)).match(*valor).hasMatch())
        throw ErroEntrega(QStringLiteral("Configuração ausente ou inválida em %1: %2")
                              .arg(Settings::kFileName, chave));
    return *valor;
}

int64_t Peso(const QString& chave) {
    // At most six digits, so the weight is at most 999999 and toLongLong always converts it.
    return Valor(chave, QStringLiteral("[0-9]{1,6}")).toLongLong();
}

}  // namespace

ConstantesIntegridade ConstantesIntegridade::Le() {
    ConstantesIntegridade k;
    k.pesoTipoLinha = Peso(kPesoTipoLinha);
    k.pesoColunaLinha = Peso(kPesoColunaLinha);
    k.digitoComplementoLinha =
        Valor(kDigitoComplementoLinha, QStringLiteral("[0-9]")).at(0).toLatin1();
    k.pesoColunaGlobal = Peso(kPesoColunaGlobal);
    k.pesoTipoGlobal = Peso(kPesoTipoGlobal);
    k.pesoPosicaoGlobal = Peso(kPesoPosicaoGlobal);
    k.chaveSenha = LeChaveSenha();
    return k;
}

std::string ConstantesIntegridade::LeChaveSenha() {
    return Valor(Settings::kChaveSenha, QStringLiteral("[A-Za-z]{7}")).toStdString();
}

}  // namespace jov::entrega
