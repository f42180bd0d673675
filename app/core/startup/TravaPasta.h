#pragma once
// One program per application folder. Two copies on one folder would rewrite the same tables
// and control file under each other; the program holds an exclusive advisory lock on a file in
// the folder for as long as it runs. The kernel drops the lock when the process ends, however
// it ends, so a crash never leaves a stale lock behind.

#include <QString>

namespace jov {

class TravaPasta {
  public:
    // The file locked, in the application folder. It stays there between runs: removing it
    // while another start opens it would let two programs lock two different files.
    static inline const QString kNomeArquivo = QStringLiteral(".JOV_2012.trava");
    static inline const QString kEmUso =
        QStringLiteral("O JOV_2012 já está em uso nesta pasta por outro programa.");
    // The application folder is missing (JOV_HOME names none), or is no folder.
    static QString PastaInexistente(const QString& pasta);

    enum class Resultado {
        Tomada,  // this object holds the folder now
        EmUso,   // another program (or another holder in this one) has it
        Falhou,  // the lock file could not be opened: Erro() says why
    };

    TravaPasta() = default;
    ~TravaPasta();
    TravaPasta(TravaPasta&& outra) noexcept;
    TravaPasta& operator=(TravaPasta&& outra) noexcept;
    TravaPasta(const TravaPasta&) = delete;
    TravaPasta& operator=(const TravaPasta&) = delete;

    // Takes the lock on the folder without waiting, for the life of this object.
    Resultado Toma(const QString& pasta);
    bool Tomada() const { return fd_ >= 0; }
    // The errno of the last Falhou.
    int Erro() const { return erro_; }

  private:
    void Solta();

    int fd_ = -1;
    int erro_ = 0;
};

// Start-up: takes the application folder for this program. When the folder does not exist,
// another program has it, or the lock cannot be taken, tells the user (title "JOV_2012") and
// gives false: the program must end before it reads or writes anything in the folder.
bool TomaPastaAplicacao(TravaPasta& trava);

}  // namespace jov
