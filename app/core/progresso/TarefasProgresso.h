#pragma once
// The jobs the progress runner can run, registered by name by the subsystems that own them
// (the summary, the pending-items check, the delivery file), so that the runner depends on
// none of them. Names are compared in upper case.

#include <QString>
#include <functional>

namespace jov {

inline const QString kTarefaResumo = QStringLiteral("RESUMO");
inline const QString kTarefaTxt = QStringLiteral("TXT");
inline const QString kTarefaPendencia = QStringLiteral("PENDENCIA");

// A job: true when it succeeded. Only the answer of "TXT" is used (its success message).
using TarefaProgresso = std::function<bool()>;

class TarefasProgresso {
  public:
    static void Registra(const QString& nome, TarefaProgresso tarefa);
    static void Remove(const QString& nome);
    // The job of a name; an empty function when none is registered.
    static TarefaProgresso Procura(const QString& nome);
};

// Registers a job for its lifetime and puts back what was there (tests).
class ScopedTarefaProgresso {
  public:
    ScopedTarefaProgresso(const QString& nome, TarefaProgresso tarefa);
    ~ScopedTarefaProgresso();
    ScopedTarefaProgresso(const ScopedTarefaProgresso&) = delete;
    ScopedTarefaProgresso& operator=(const ScopedTarefaProgresso&) = delete;

  private:
    QString nome_;
    TarefaProgresso anterior_;
};

}  // namespace jov
