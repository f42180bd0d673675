/*
 * Keeps a process-wide map from upper-cased job names to jobs. Registering an empty function
 * removes the name, so ScopedTarefaProgresso can put back "no job" by registering the empty
 * function it saved.
 */
#include "TarefasProgresso.h"

#include <map>

namespace jov {
namespace {

std::map<QString, TarefaProgresso>& Registradas() {
    static std::map<QString, TarefaProgresso> tarefas;
    return tarefas;
}

}  // namespace

void TarefasProgresso::Registra(const QString& nome, TarefaProgresso tarefa) {
    if (tarefa)
        Registradas()[nome.toUpper()] = std::move(tarefa);
    else
        Remove(nome);
}

void TarefasProgresso::Remove(const QString& nome) {
    Registradas().erase(nome.toUpper());
}

TarefaProgresso TarefasProgresso::Procura(const QString& nome) {
    const auto it = Registradas().find(nome.toUpper());
    // Returns a copy of the stored function, so a later Registra under the same name does not
    // change a job that has already been fetched.
    return it == Registradas().end() ? TarefaProgresso() : it->second;
}

ScopedTarefaProgresso::ScopedTarefaProgresso(const QString& nome, TarefaProgresso tarefa)
    : nome_(nome), anterior_(TarefasProgresso::Procura(nome)) {
    TarefasProgresso::Registra(nome, std::move(tarefa));
}

ScopedTarefaProgresso::~ScopedTarefaProgresso() {
    TarefasProgresso::Registra(nome_, std::move(anterior_));
}

}  // namespace jov
