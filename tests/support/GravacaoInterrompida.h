#pragma once
// Saves cut short the way a crash cuts them. The save runs in a child process that is killed
// (SIGKILL: no destructor, no flush, nothing of the program's own runs) just before its n-th write
// to a table (and, when asked, before each table file it makes); the parent then undoes the
// journal as the next start does. Sweeping n over every write of the save stops it at each point
// in turn.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "WriteSeam.h"
#include "core/gravacao/DesfazGravacaoPendente.h"

namespace jov::test {

enum class FimDaGravacao {
    Interrompida,  // killed before the write
    Concluida,     // the save had fewer writes and ended normally
    Falhou,        // it threw, or ended any other way
};

namespace detail {
inline int escritasRestantes = 0;
inline void ContaEscrita() {
    if (--escritasRestantes == 0) raise(SIGKILL);
}
}  // namespace detail

// What counts as a write: a record's, or also the making of a table file.
enum class Contagem { Escritas, EscritasECriacoes };

// Runs the save in a child process killed just before its n-th write (n from 1).
inline FimDaGravacao GravaAte(int n, const std::function<void()>& gravacao,
                              Contagem contagem = Contagem::Escritas) {
    std::fflush(nullptr);
    const pid_t filho = fork();
    if (filho == 0) {
        alarm(120);  // a child that hangs ends instead of the test run
        detail::escritasRestantes = n;
        velmor::testing::SetBeforeWrite(&detail::ContaEscrita);
        if (contagem == Contagem::EscritasECriacoes)
            velmor::testing::SetBeforeCreate(&detail::ContaEscrita);
        try {
            gravacao();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(filho, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return FimDaGravacao::Interrompida;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return FimDaGravacao::Concluida;
    return FimDaGravacao::Falhou;
}

// Kills the save before its first write, then before its second, and so on until a run ends
// it. After each run the start-up's undo runs and `confere` checks the tables, told whether the
// save ended. A killed save must have left its journal behind. Gives the number of kills.
inline int VarreGravacao(const std::function<void()>& gravacao,
                         const std::function<void(bool concluida)>& confere,
                         Contagem contagem = Contagem::Escritas, int limite = 5000) {
    for (int n = 1; n <= limite; ++n) {
        SCOPED_TRACE(::testing::Message() << "killed before write " << n);
        const FimDaGravacao fim = GravaAte(n, gravacao, contagem);
        if (fim == FimDaGravacao::Falhou) {
            ADD_FAILURE() << "the save failed";
            return n - 1;
        }
        const bool concluida = fim == FimDaGravacao::Concluida;
        EXPECT_EQ(DesfazGravacaoPendente().fim,
                  concluida ? ResultadoDesfazer::Fim::Nenhuma : ResultadoDesfazer::Fim::Desfeita)
            << "a journal is left by a killed save only";
        confere(concluida);
        if (concluida || ::testing::Test::HasFatalFailure()) return n - 1;
    }
    ADD_FAILURE() << "the save never ended";
    return limite;
}

}  // namespace jov::test
