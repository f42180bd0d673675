#pragma once
// Saves whose writes fail the way a full disk fails them: the engine's error for a full disk is
// thrown just before the n-th write a control makes to a table, in the test's own process, so
// that what sets the tables right is the save's own undo. Sweeping n over every write of a save
// makes it fail at each point in turn.

#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>
#include <functional>

#include "VelmorError.h"
#include "WriteSeam.h"
#include "core/gravacao/ArquivoDiario.h"

namespace jov::test {

namespace detail {
inline int escritasAteFalha = 0;
inline void FalhaEscrita() {
    if (--escritasAteFalha == 0) velmor::ThrowSystemError(ENOSPC);
}
}  // namespace detail

// While it lives, the n-th write (n from 1) fails; the writes after it go through.
class EscritaFalha {
  public:
    explicit EscritaFalha(int n) {
        detail::escritasAteFalha = n;
        anterior_ = velmor::testing::SetBeforeWrite(&detail::FalhaEscrita);
    }
    ~EscritaFalha() { velmor::testing::SetBeforeWrite(anterior_); }
    EscritaFalha(const EscritaFalha&) = delete;
    EscritaFalha& operator=(const EscritaFalha&) = delete;

  private:
    velmor::testing::BeforeWrite anterior_ = nullptr;
};

// Fails the save at its first write, then at its second, and so on until a run ends it. Each
// failure must reach the caller as the engine's full-disk error and leave no journal behind;
// after each run `confere` checks the tables, told whether the save ended. Gives the number of
// failures.
inline int VarreFalhas(const std::function<void()>& gravacao,
                       const std::function<void(bool concluida)>& confere, int limite = 5000) {
    for (int n = 1; n <= limite; ++n) {
        SCOPED_TRACE(::testing::Message() << "write " << n << " failed");
        bool concluida = false;
        {
            const EscritaFalha falha(n);
            try {
                gravacao();
                concluida = true;
            } catch (const velmor::VelmorError& e) {
                EXPECT_EQ(e.Number, velmor::err::DiskFull);
            }
        }
        EXPECT_FALSE(QFile::exists(gravacao::CaminhoDiario())) << "the undo ends the journal";
        confere(concluida);
        if (concluida || ::testing::Test::HasFatalFailure()) return n - 1;
    }
    ADD_FAILURE() << "the save never ended";
    return limite;
}

}  // namespace jov::test
