/*
 * Text checks and conversions with no window state: the password rule, reading a leading number,
 * padding registrations to nine digits, building both delivery logins, and converting a CPF
 * between its plain and formatted forms.
 */
#include "RegrasLogin.h"

namespace jov::login {
namespace {

bool LetraAscii(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool DigitoAscii(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

bool SenhaAlfanumerica(const QString& senha) {
    // "abc1234" passes. "abcdefg" fails for want of a digit, "abc 123" fails on the blank, and any
    // length other than 7 fails here first.
    if (senha.size() != kTamanhoSenha) return false;
    bool letra = false, digito = false;
    for (const QChar c : senha) {
        if (LetraAscii(c))
            letra = true;
        else if (DigitoAscii(c))
            digito = true;
        else
            return false;
    }
    return letra && digito;
}

qint64 NumeroInicial(const QString& texto) {
    qint64 numero = 0;
    // Leading blanks are skipped as a number reading does; the box holds at most 9 digits, but a
    // long paste must not overflow.
    int i = 0;
    while (i < texto.size() && texto[i] == u' ') ++i;
    // At most 18 digits are read, which stays below the qint64 limit. "  0042x" gives 42.
    for (int lidos = 0; i < texto.size() && DigitoAscii(texto[i]) && lidos < 18; ++i, ++lidos)
        numero = numero * 10 + (texto[i].unicode() - u'0');
    return numero;
}

bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (!DigitoAscii(c)) return false;
    return true;
}

std::optional<QString> InscricaoNoveDigitos(const QString& texto) {
    const QString t = texto.trimmed();
    // "123" gives "000000123", and " 12 " is trimmed first. An empty text or one with 10 digits
    // gives nothing.
    if (!SoDigitos(t) || t.size() > 9) return std::nullopt;
    return t.rightJustified(9, u'0');
}

QString LoginInscricao(const QString& inscricao) {
    // "000123456" gives "12345600". A text with no leading digits gives "000".
    return QString::number(NumeroInicial(inscricao)) + QStringLiteral("00");
}

QString LoginContador(const QString& crc, const QString& uf, const QString& tipo,
                      const QString& classificacao) {
    return crc.trimmed() + uf.trimmed() + tipo.trimmed() + classificacao.trimmed().left(1) +
           QStringLiteral("00");
}

QString CPF_Formatado(const QString& cpf) {
    return cpf.mid(0, 3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9, 2);
}

QString CPF_Desformatado(const QString& cpf) {
    // Takes the digits at fixed places, skipping the dots at 3 and 7 and the dash at 11.
    // "123.456.789-01" gives "12345678901".
    return cpf.mid(0, 3) + cpf.mid(4, 3) + cpf.mid(8, 3) + cpf.mid(12, 2);
}

QString DigitosCPF(const QString& caixa) {
    const QString t = caixa.trimmed();
    const QString digitos =
        t.size() == 14 && t[3] == u'.' && t[7] == u'.' && t[11] == u'-' ? CPF_Desformatado(t) : t;
    return digitos.size() == 11 && SoDigitos(digitos) ? digitos : QString();
}

}  // namespace jov::login
