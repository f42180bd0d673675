#pragma once
// Declaration-file lines for the import's tests, written field by field at the columns the
// layouts give (current layout first; the previous layout's columns are spelled out where a
// test uses them).

#include <QFile>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

namespace jov::test {

// Three valid registrations (9 digits) and one of the previous layout (8 digits).
inline const std::string kInscA = "012345663";
inline const std::string kInscB = "160000005";
inline const std::string kInscC = "610000085";
inline const std::string kInsc8 = "10000289";  // "010000289" once read

// Writes text at a column (from 1), widening the line with blanks.
inline void Poe(std::string& linha, int coluna, const std::string& texto) {
    const size_t fim = size_t(coluna - 1) + texto.size();
    if (linha.size() < fim) linha.resize(fim, ' ');
    linha.replace(size_t(coluna - 1), texto.size(), texto);
}

struct Linha {
    std::string texto;
    Linha& em(int coluna, const std::string& t) {
        Poe(texto, coluna, t);
        return *this;
    }
    operator std::string() const { return texto; }
};

// A header of the given version ("" leaves columns 71-74 blank).
inline std::string Cabecalho(const std::string& versao = "512W",
                             const std::string& cpf = "12345678909",
                             const std::string& nome = "RESPONSAVEL TESTE") {
    Linha l;
    l.em(1, "00").em(3, "JOV  ").em(8, "D").em(9, cpf).em(20, nome).em(55, "2010").em(69, "XI");
    if (!versao.empty()) l.em(71, versao);
    return l;
}

// The head of records 01 to 92: type, year, month, registration (9 or 8 columns).
inline Linha Cabeca(const std::string& tipo, const std::string& ano, const std::string& mes,
                    const std::string& inscricao) {
    Linha l;
    l.em(1, tipo).em(3, ano).em(7, mes).em(9, inscricao);
    return l;
}

// A current-layout record 01.
inline std::string Registro01(const std::string& inscricao, const std::string& ano = "2012",
                              const std::string& mes = "03", const std::string& razao = "EMPRESA A",
                              const std::string& consolidada = "N") {
    return Cabeca("01", ano, mes, inscricao).em(30, razao).em(94, consolidada);
}

inline std::string Trailer() {
    return Linha().em(1, "99").em(3, "    1");
}

// A record's columns without its line control code: the width a file's lines have.
inline constexpr size_t kLarguraRegistro = 120;

// The lines, each blank-filled to the record's width, as a file holds them.
inline std::string Texto(const std::vector<std::string>& linhas, const char* fim = "\r\n") {
    std::string t;
    for (const std::string& l : linhas)
        t += l + std::string(kLarguraRegistro - std::min(l.size(), kLarguraRegistro), ' ') + fim;
    return t;
}

inline QString GravaArquivo(const QString& caminho, const std::string& bytes) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes.data(), qint64(bytes.size()));
    return caminho;
}

inline std::string LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<ausente>";
    return f.readAll().toStdString();
}

}  // namespace jov::test
