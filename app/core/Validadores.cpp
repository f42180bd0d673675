#include "Validadores.h"

#include <QDate>
#include <cctype>
#include <utility>

#include "TextoNumerico.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"

namespace BasGeral {
namespace {

// The check digit of a weighted sum, by the state's rule: 0 for a remainder of 0, and for a
// remainder of 1 under modulus 11; otherwise the modulus minus the remainder.
int DigitoVerificador(int soma, int modulo) {
    const int resto = soma % modulo;
    if (resto == 0 || (resto == 1 && modulo == 11)) return 0;
    return modulo - resto;
}

// The state's pair of check digits over n digits d1 .. dn: the first over weights n+1 down to
// 2, the second over weights n+2 down to 3 and 2 times the first.
std::pair<int, int> ParDeDigitos(std::string_view d, int modulo) {
    const int n = static_cast<int>(d.size());
    int s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        s1 += (n + 1 - i) * ValorDigito(d[i]);
        s2 += (n + 2 - i) * ValorDigito(d[i]);
    }
    const int primeiro = DigitoVerificador(s1, modulo);
    return {primeiro, DigitoVerificador(s2 + 2 * primeiro, modulo)};
}

int ModuloPor(int digito) {
    return digito == 6 || digito == 7 || digito == 9 ? 11 : 10;
}

// The CPF rule: 0 for a remainder below 2, else 11 minus the remainder.
int DigitoCPF(int soma) {
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// The digit value at a position counted from 1; beyond the text it counts as 0.
int DigitoEm(std::string_view texto, size_t posicao) {
    return posicao >= 1 && posicao <= texto.size() ? ValorDigito(texto[posicao - 1]) : 0;
}

bool CaractereEm(std::string_view texto, size_t posicao, int digito) {
    return posicao <= texto.size() && texto[posicao - 1] == static_cast<char>('0' + digito);
}

// A text that reads as a number: blanks around, an optional sign, digits and at most one
// decimal separator.
bool ENumero(std::string_view texto) {
    size_t i = 0, fim = texto.size();
    while (i < fim && texto[i] == ' ') ++i;
    while (fim > i && texto[fim - 1] == ' ') --fim;
    if (i < fim && (texto[i] == '+' || texto[i] == '-')) ++i;
    bool digitos = false, separador = false;
    for (; i < fim; ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            digitos = true;
        } else if ((c == ',' || c == '.') && !separador) {
            separador = true;
        } else {
            return false;
        }
    }
    return digitos;
}

void Recusa(const char* texto) {
    jov::MessageService::Show({jov::MessageService::kProgramTitle, jov::MsgIcon::None,
                               QString::fromUtf8(texto), jov::MsgButtons::Ok});
}

}  // namespace

bool ValidaCPF(std::optional<std::string_view> cpf) {
    if (!cpf) return false;
    const std::string_view t = *cpf;
    const size_t n = t.size();
    int s1 = 0;
    for (size_t p = 1; p + 2 <= n; ++p) s1 += DigitoEm(t, p) * static_cast<int>(n - p);
    const int c1 = DigitoCPF(s1);
    if (!CaractereEm(t, 10, c1)) return false;
    // Positions 1 to 9 followed by the first check digit, weights 11 down to 2.
    int s2 = 2 * c1;
    for (size_t p = 1; p <= 9; ++p) s2 += DigitoEm(t, p) * static_cast<int>(12 - p);
    return CaractereEm(t, 11, DigitoCPF(s2));
}

bool ValidaCPF(const QString& cpf) {
    return ValidaCPF(jov::ToCp1252(cpf));
}

bool ValidaInscricao(std::string_view inscricao) {
    if (!ENumero(inscricao)) {
        Recusa("Parâmetro passado não é numérico");
        return false;
    }
    if (inscricao.size() >= 10) {
        Recusa("Muitos Dígitos foram passados");
        return false;
    }
    return ConfereInscricao(inscricao);
}

bool ValidaInscricao(const QString& inscricao) {
    return ValidaInscricao(jov::ToCp1252(inscricao));
}

bool ConfereInscricao(std::string_view inscricao) {
    if (inscricao.empty() || inscricao.size() >= 10) return false;
    // A number with a sign, separator or blanks is no registration number.
    if (!ChecaNumerico(inscricao)) return false;
    // Padded on the left with zeros to 9 digits e1 .. e9; the modulus follows e2.
    const std::string e = std::string(9 - inscricao.size(), '0') + std::string(inscricao);
    const auto [c1, c2] =
        ParDeDigitos(std::string_view(e).substr(0, 7), ModuloPor(ValorDigito(e[1])));
    return ValorDigito(e[7]) == c2 && ValorDigito(e[8]) == c1;
}

std::string DigitosInscricao(std::string_view texto) {
    std::string t;  // t1 .. t6, a missing character counting 0
    for (size_t i = 1; i <= 6; ++i) t += static_cast<char>('0' + DigitoEm(texto, i));
    const auto [a, b] = ParDeDigitos(t, ModuloPor(ValorDigito(t[0])));
    return {static_cast<char>('0' + b), static_cast<char>('0' + a)};
}

std::string DigitosVerificadores(std::string_view texto) {
    return DigitosInscricao(texto);
}

bool ValidaData(std::string_view data) {
    if (data.size() != 10) return false;
    // The date reading accepts '/', '-' or '.' as separators, the same one twice.
    const char sep = data[2];
    if ((sep != '/' && sep != '-' && sep != '.') || data[5] != sep) return false;
    for (const size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(data[i]))) return false;
    const std::string_view dia = data.substr(0, 2), mes = data.substr(3, 2);
    const int ano = std::stoi(std::string(data.substr(6, 4)));
    if (mes < "01" || mes > "12") return false;
    std::string_view maximo = "31";
    if (mes == "04" || mes == "06" || mes == "09" || mes == "11") maximo = "30";
    if (mes == "02") maximo = ano % 4 == 0 ? "29" : "28";
    if (dia < "01" || dia > maximo) return false;
    if (ano < 1753) return false;
    return QDate(ano, std::stoi(std::string(mes)), std::stoi(std::string(dia))).isValid();
}

bool ValidaData(const QString& data) {
    return ValidaData(jov::ToCp1252(data));
}

}  // namespace BasGeral
