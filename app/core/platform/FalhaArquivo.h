#pragma once
// A file the program could not write (or read) whole: which file, and why in the user's words,
// from the system's own error number. Every writer reports its failures through this one type,
// so that every message names the file and the reason the same way.

#include <QString>
#include <stdexcept>

#include "VelmorError.h"

namespace jov {

class FalhaArquivo : public std::runtime_error {
  public:
    enum class Operacao { Gravacao, Leitura };

    // caminho: the file; erro: the errno of the failed call (0: no reason known).
    FalhaArquivo(const QString& caminho, int erro, Operacao operacao = Operacao::Gravacao);
    // A folder whose new or removed names could not be written: "Não foi possível gravar a
    // pasta <nome>: <motivo>."
    static FalhaArquivo DaPasta(const QString& pasta, int erro);

    const QString& Caminho() const { return caminho_; }
    // The file's name without its folder, as the messages show it.
    QString Nome() const;
    int Erro() const { return erro_; }
    Operacao operacao() const { return operacao_; }
    // "Não foi possível gravar o arquivo <nome>: disco cheio." (no reason when none is known).
    const QString& Texto() const { return texto_; }
    // The same, naming the file as given (with its folder, say).
    QString TextoNomeando(const QString& nome) const;
    // The number the system's generic messages carry: the engine's for the same failure.
    int Numero() const;

  private:
    FalhaArquivo(const QString& caminho, int erro, Operacao operacao, bool pasta);

    QString caminho_;
    int erro_;
    Operacao operacao_;
    bool pasta_;
    QString texto_;
};

// Why a call failed, in Portuguese, from its errno ("disco cheio"); empty for 0.
QString MotivoDoErro(int erro);

// Throws the engine's error for a failed system call (the disk full, access denied, an error of
// the disk, a file or folder not found) as the failure of the file the engine was writing;
// any other error of the engine as it is.
[[noreturn]] void FalhaDoMotor(const QString& caminho, const velmor::VelmorError& erro);

// Runs an engine call that writes the file, its failure named as FalhaDoMotor names it.
template <typename Acao>
void GravaNoArquivo(const QString& caminho, Acao&& acao) {
    try {
        acao();
    } catch (const velmor::VelmorError& erro) {
        FalhaDoMotor(caminho, erro);
    }
}

}  // namespace jov
