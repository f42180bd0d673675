#pragma once
// The error log of the analyser, "ErroAnalisador.txt" in the documents folder: the heading,
// one banner per declaration and the entries, each wrapped at 120 columns, in Windows-1252 with
// CR LF. It is written as the faults are met, under a temporary name, and takes its place when
// the analysis ends (Conclui): an earlier log stays as it was until then.

#include <QString>
#include <cstdint>
#include <string_view>

#include "core/platform/ArquivoNovo.h"

namespace jov::analisador {

class LogAnalisador {
  public:
    static inline const QString kNome = QStringLiteral("ErroAnalisador.txt");
    static constexpr int kLargura = 120;

    // The log at its place in the documents folder.
    static QString Caminho();

    // Starts the new log with its heading. Every writing member throws FalhaArquivo when the
    // log cannot be written.
    explicit LogAnalisador(const QString& caminho);

    // The banner of a declaration: the registration (nine digits with leading zeros when it is
    // a number; otherwise as read, cleaned) and the period, from the record 01's columns.
    void Banner(std::string_view inscricao, std::string_view mes, std::string_view ano);
    // "Linha: ", the number and the message (which begins with its three blanks).
    void Entrada(int64_t linha, const QString& mensagem);
    // The entries written so far (warnings included).
    int64_t Entradas() const { return entradas_; }

    // Puts the log in place with everything written so far. Without it the log is dropped.
    void Conclui() { arquivo_.Conclui(); }

  private:
    void Escreve(const QString& texto);
    void EscreveBytes(std::string_view bytes);

    ArquivoNovo arquivo_;
    int64_t entradas_ = 0;
};

}  // namespace jov::analisador
