#pragma once
// A run killed the way a crash kills it, just before its n-th change to the file system: every
// rename, removal, folder creation, file creation or truncation, and write to a file. The run
// happens in a child process that this one traces (ptrace) system call by system call; at the
// n-th call that would change a file, the child gets SIGKILL before the call is made. Nothing of
// the program's own runs then: no destructor, no flush. The count comes from the calls
// themselves, so no change of the code under test can slip past it, and no timing is involved.
//
// Where tracing cannot be had (a sandbox that forbids it, a kernel older than 5.3),
// RastreioDisponivel() is false and the tests skip themselves.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace jov::test {

enum class FimDaExecucao {
    Morta,       // killed before the change
    Concluida,   // fewer changes than n: the run ended and gave true
    Falhou,      // it gave false, threw, or ended any other way
    SemRastreio  // the child could not be traced
};

namespace detail {

// A regular file, wherever it lies (on a disk or in a folder in memory such as /dev/shm): not a
// pipe, a socket, a terminal, a device, a file of the kernel's (/proc, /sys) or an anonymous
// file in memory, whose writes change nothing that stays.
inline bool ArquivoComum(pid_t filho, uint64_t fd) {
    const std::string link = "/proc/" + std::to_string(filho) + "/fd/" + std::to_string(fd);
    char alvo[512];
    const ssize_t n = readlink(link.c_str(), alvo, sizeof alvo - 1);
    if (n <= 0) return false;
    const std::string caminho(alvo, size_t(n));
    struct stat st {};
    return caminho.front() == '/' && caminho.rfind("/proc/", 0) != 0 &&
           caminho.rfind("/sys/", 0) != 0 && caminho.rfind("/memfd:", 0) != 0 &&
           ::stat(link.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

inline bool MudaArquivos(pid_t filho, const __ptrace_syscall_info& info) {
    const auto& a = info.entry.args;
    switch (info.entry.nr) {
#if defined(__x86_64__)
        case SYS_rename:
        case SYS_unlink:
        case SYS_rmdir:
        case SYS_mkdir:
        case SYS_link:
        case SYS_symlink:
        case SYS_creat:
#endif
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_unlinkat:
        case SYS_mkdirat:
        case SYS_linkat:
        case SYS_symlinkat:
        case SYS_truncate:
        case SYS_ftruncate:
        case SYS_fallocate:
            return true;
#if defined(__x86_64__)
        case SYS_open:
            return a[1] & (O_CREAT | O_TRUNC);
#endif
        case SYS_openat:
            return a[2] & (O_CREAT | O_TRUNC);
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_pwritev:
        case SYS_pwritev2:
        case SYS_sendfile:
            return ArquivoComum(filho, a[0]);
        case SYS_copy_file_range:
            return ArquivoComum(filho, a[2]);
        default:
            return false;
    }
}

inline int Espera(pid_t filho) {
    int status = 0;
    while (waitpid(filho, &status, 0) < 0) {
    }
    return status;
}

// Runs corpo in a child that this process traces; at each stop of the child at the entry or the
// exit of a system call, `mata` answers whether to kill it there (before the call is made, at an
// entry; once it returned, at an exit).
inline FimDaExecucao Rastreia(
    const std::function<bool()>& corpo,
    const std::function<bool(pid_t, const __ptrace_syscall_info&)>& mata) {
    std::fflush(nullptr);
    const pid_t filho = fork();
    if (filho == 0) {
        alarm(120);  // a child that hangs ends instead of the test run
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
        raise(SIGSTOP);  // the parent sets its options before the run begins
        bool ok = false;
        try {
            ok = corpo();
        } catch (...) {
        }
        _exit(ok ? 0 : 1);
    }
    int status = Espera(filho);
    if (!WIFSTOPPED(status)) return FimDaExecucao::SemRastreio;
    ptrace(PTRACE_SETOPTIONS, filho, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int sinal = 0;
    while (true) {
        ptrace(PTRACE_SYSCALL, filho, nullptr, sinal);
        sinal = 0;
        status = Espera(filho);
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0 ? FimDaExecucao::Concluida : FimDaExecucao::Falhou;
        if (!WIFSTOPPED(status)) return FimDaExecucao::Falhou;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            sinal = WSTOPSIG(status);  // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, filho, sizeof info, &info) <= 0) continue;
        if (mata(filho, info)) {
            kill(filho, SIGKILL);
            Espera(filho);
            return FimDaExecucao::Morta;
        }
    }
}

// The path a file descriptor of the child names.
inline std::string CaminhoDoDescritor(pid_t filho, uint64_t fd) {
    char alvo[512];
    const std::string link = "/proc/" + std::to_string(filho) + "/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), alvo, sizeof alvo - 1);
    return n > 0 ? std::string(alvo, size_t(n)) : std::string();
}

}  // namespace detail

// Runs corpo in a traced child killed just before its n-th change (n from 1).
inline FimDaExecucao ExecutaAteMudanca(int n, const std::function<bool()>& corpo) {
    int contadas = 0;
    return detail::Rastreia(corpo, [&](pid_t filho, const __ptrace_syscall_info& info) {
        // Stopped at the call's entry: the call is never made.
        return info.op == PTRACE_SYSCALL_INFO_ENTRY && detail::MudaArquivos(filho, info) &&
               ++contadas == n;
    });
}

// A run stopped right after a flush of one file: the flush returned, and nothing after it was
// made. What a power cut in the middle of the next write finds on the disk, but for the sectors
// of the last write that it leaves stale.
struct ParadaAposDescarga {
    FimDaExecucao fim = FimDaExecucao::Falhou;
    // Each flush, the last one included: the file's length, and its first bytes, which tell one
    // file of that name from the next one made under it (whose inode may be the same).
    struct Descarga {
        uint64_t tamanho = 0;
        std::string comeco;
    };
    std::vector<Descarga> descargas;
};

// Runs corpo in a traced child killed right after its n-th flush (fsync, fdatasync; n from 1)
// of a file whose name is `nome`.
inline ParadaAposDescarga ExecutaAteDescarga(int n, const std::string& nome,
                                             const std::function<bool()>& corpo) {
    ParadaAposDescarga r;
    int64_t descarregando = -1;  // the file's descriptor, between the flush's entry and exit
    r.fim = detail::Rastreia(corpo, [&](pid_t filho, const __ptrace_syscall_info& info) {
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            descarregando = -1;
            if (info.entry.nr != SYS_fsync && info.entry.nr != SYS_fdatasync) return false;
            const std::string caminho = detail::CaminhoDoDescritor(filho, info.entry.args[0]);
            if (caminho.size() > nome.size() && caminho.compare(caminho.size() - nome.size() - 1,
                                                                std::string::npos, "/" + nome) == 0)
                descarregando = int64_t(info.entry.args[0]);
            return false;
        }
        if (info.op != PTRACE_SYSCALL_INFO_EXIT || descarregando < 0) return false;
        struct stat st {};
        const std::string link =
            "/proc/" + std::to_string(filho) + "/fd/" + std::to_string(descarregando);
        descarregando = -1;
        if (info.exit.rval != 0 || ::stat(link.c_str(), &st) != 0) return false;
        ParadaAposDescarga::Descarga d{uint64_t(st.st_size), std::string(64, '\0')};
        const int fd = ::open(link.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t lidos = fd < 0 ? 0 : ::pread(fd, d.comeco.data(), d.comeco.size(), 0);
        if (fd >= 0) ::close(fd);
        d.comeco.resize(size_t(std::max<ssize_t>(lidos, 0)));
        r.descargas.push_back(std::move(d));
        return int(r.descargas.size()) == n;
    });
    return r;
}

// Whether this machine lets a test trace its child and see its calls: a child that makes one
// folder is killed before it.
inline bool RastreioDisponivel() {
    static const bool disponivel = [] {
        const QTemporaryDir pasta;
        const QByteArray nova = QFile::encodeName(pasta.filePath(QStringLiteral("nova")));
        return pasta.isValid() &&
               ExecutaAteMudanca(1, [&] { return ::mkdir(nova.constData(), 0700) == 0; }) ==
                   FimDaExecucao::Morta &&
               !QFileInfo::exists(pasta.filePath(QStringLiteral("nova")));
    }();
    return disponivel;
}

// Kills the run before its first change, then before its second, and so on until a run ends
// it. After each kill `confere` checks what it left (told the kill point); the last, whole run is
// left for the caller. Gives the number of kills.
inline int VarreMudancas(const std::function<bool()>& corpo,
                         const std::function<void(int ponto)>& confere, int limite = 5000) {
    for (int n = 1; n <= limite; ++n) {
        SCOPED_TRACE(::testing::Message() << "killed before change " << n);
        const FimDaExecucao fim = ExecutaAteMudanca(n, corpo);
        if (fim == FimDaExecucao::Concluida) return n - 1;
        if (fim != FimDaExecucao::Morta) {
            ADD_FAILURE() << "the run failed before change " << n;
            return n - 1;
        }
        confere(n);
        if (::testing::Test::HasFailure()) return n;
    }
    ADD_FAILURE() << "the run never ended";
    return limite;
}

}  // namespace jov::test

#define JOV_PRECISA_RASTREIO()              \
    if (!::jov::test::RastreioDisponivel()) \
    GTEST_SKIP() << "sem permissão para rastrear um processo filho (ptrace)"
