#pragma once
// What a run asks of the disk, in order: the writes to each file and its flushes, each name
// made, given or removed, each flush of a folder or of the whole file system. The run happens in
// a child that this process traces (MorteAntesDaMudanca.h), so no code path of the program can
// slip past the record. Against it, the model of a power cut: the bytes of a file stay only once
// the file is flushed, and a name made or removed in a folder stays only once the folder is.
//
// Also here: the same run with one flush of a folder failing, as a failing disk fails it.

#include <sys/uio.h>
#include <sys/user.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "MorteAntesDaMudanca.h"

namespace jov::test {

struct ChamadaDisco {
    enum class Tipo {
        Escrita,        // to a regular file: caminho
        Descarga,       // fsync or fdatasync of a file or a folder: caminho
        DescargaGeral,  // syncfs or sync: everything written so far
        Cria,           // a new file or folder under caminho
        Nomeia,         // origem renamed, or linked, to caminho
        Remove,         // caminho removed
    };
    Tipo tipo;
    std::string caminho;
    std::string origem;
};

struct RegistroDisco {
    FimDaExecucao fim = FimDaExecucao::Falhou;
    std::vector<ChamadaDisco> chamadas;
};

namespace detail {

inline std::string Pasta(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? std::string(".") : caminho.substr(0, barra);
}

inline std::string Nome(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// A text in the child's memory, read page by page so that no read crosses into a page that is
// not mapped.
inline std::string TextoDoFilho(pid_t filho, uint64_t endereco) {
    std::string texto;
    const uint64_t pagina = uint64_t(sysconf(_SC_PAGESIZE));
    while (texto.size() < 8192) {
        char bloco[4096];
        const size_t n = size_t(std::min<uint64_t>(sizeof bloco, pagina - endereco % pagina));
        iovec local{bloco, n};
        iovec remoto{reinterpret_cast<void*>(endereco), n};
        const ssize_t lidos = process_vm_readv(filho, &local, 1, &remoto, 1, 0);
        if (lidos <= 0) break;
        const char* fim = static_cast<const char*>(memchr(bloco, '\0', size_t(lidos)));
        if (fim) return texto + std::string(bloco, size_t(fim - bloco));
        texto.append(bloco, size_t(lidos));
        endereco += uint64_t(lidos);
    }
    return texto;
}

// A path the child named, relative to a folder it holds open (or to its working folder).
inline std::string CaminhoDoFilho(pid_t filho, int64_t pasta, uint64_t endereco) {
    const std::string nome = TextoDoFilho(filho, endereco);
    if (!nome.empty() && nome.front() == '/') return nome;
    std::string base;
    if (int32_t(pasta) == AT_FDCWD) {
        char alvo[512];
        const std::string link = "/proc/" + std::to_string(filho) + "/cwd";
        const ssize_t n = readlink(link.c_str(), alvo, sizeof alvo - 1);
        if (n > 0) base.assign(alvo, size_t(n));
    } else {
        base = CaminhoDoDescritor(filho, uint64_t(pasta));
    }
    return base + "/" + nome;
}

// The call at the entry stop, turned into what it asks of the disk; kept until its exit tells
// whether it was made.
inline std::optional<ChamadaDisco> ChamadaNaEntrada(pid_t filho, const __ptrace_syscall_info& info,
                                                    bool& criaPeloRetorno) {
    using Tipo = ChamadaDisco::Tipo;
    const auto& a = info.entry.args;
    criaPeloRetorno = false;
    switch (info.entry.nr) {
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_pwritev:
        case SYS_pwritev2:
            if (!ArquivoComum(filho, a[0])) return std::nullopt;
            return ChamadaDisco{Tipo::Escrita, CaminhoDoDescritor(filho, a[0]), {}};
        case SYS_fsync:
        case SYS_fdatasync:
            return ChamadaDisco{Tipo::Descarga, CaminhoDoDescritor(filho, a[0]), {}};
        case SYS_syncfs:
        case SYS_sync:
            return ChamadaDisco{Tipo::DescargaGeral, {}, {}};
#if defined(__x86_64__)
        case SYS_open:
            criaPeloRetorno = a[1] & O_CREAT;
            return std::nullopt;
        case SYS_creat:
            criaPeloRetorno = true;
            return std::nullopt;
        case SYS_rename:
        case SYS_link:
            return ChamadaDisco{Tipo::Nomeia, CaminhoDoFilho(filho, AT_FDCWD, a[1]),
                                CaminhoDoFilho(filho, AT_FDCWD, a[0])};
        case SYS_unlink:
        case SYS_rmdir:
            return ChamadaDisco{Tipo::Remove, CaminhoDoFilho(filho, AT_FDCWD, a[0]), {}};
        case SYS_mkdir:
            return ChamadaDisco{Tipo::Cria, CaminhoDoFilho(filho, AT_FDCWD, a[0]), {}};
#endif
        case SYS_openat:
            criaPeloRetorno = a[2] & O_CREAT;
            return std::nullopt;
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_linkat:
            return ChamadaDisco{Tipo::Nomeia, CaminhoDoFilho(filho, int64_t(a[2]), a[3]),
                                CaminhoDoFilho(filho, int64_t(a[0]), a[1])};
        case SYS_unlinkat:
            return ChamadaDisco{Tipo::Remove, CaminhoDoFilho(filho, int64_t(a[0]), a[1]), {}};
        case SYS_mkdirat:
            return ChamadaDisco{Tipo::Cria, CaminhoDoFilho(filho, int64_t(a[0]), a[1]), {}};
        default:
            return std::nullopt;
    }
}

}  // namespace detail

// Runs corpo in a traced child and records what it asked of the disk, each call that succeeded.
inline RegistroDisco RegistraDisco(const std::function<bool()>& corpo) {
    RegistroDisco r;
    std::optional<ChamadaDisco> pendente;
    bool criaPeloRetorno = false;
    r.fim = detail::Rastreia(corpo, [&](pid_t filho, const __ptrace_syscall_info& info) {
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            pendente = detail::ChamadaNaEntrada(filho, info, criaPeloRetorno);
            return false;
        }
        if (info.op != PTRACE_SYSCALL_INFO_EXIT || info.exit.rval < 0) return false;
        if (criaPeloRetorno)
            r.chamadas.push_back({ChamadaDisco::Tipo::Cria,
                                  detail::CaminhoDoDescritor(filho, uint64_t(info.exit.rval)),
                                  {}});
        else if (pendente)
            r.chamadas.push_back(std::move(*pendente));
        pendente.reset();
        criaPeloRetorno = false;
        return false;
    });
    return r;
}

// How one file came to bear a name the run gave it.
struct NomeDado {
    std::string caminho;
    bool bytesNoDisco = false;  // every byte it held was flushed before it was named
    bool nomeNoDisco = false;   // its folder was flushed after it was named, before the run ended
};

// The names the run gave to files accepted by `aceita`, in order. A file made under its own name
// is named before it holds anything: its bytes are never on the disk first.
inline std::vector<NomeDado> NomesDados(const std::vector<ChamadaDisco>& chamadas,
                                        const std::function<bool(const std::string&)>& aceita) {
    using Tipo = ChamadaDisco::Tipo;
    std::map<std::string, bool> escritoSemDescarga;  // by the file's current name
    std::vector<NomeDado> nomes;
    std::map<std::string, std::vector<size_t>> pendentesNaPasta;  // names awaiting their folder
    const auto nomeia = [&](const std::string& caminho, bool bytesNoDisco) {
        if (!aceita(caminho)) return;
        nomes.push_back({caminho, bytesNoDisco, false});
        pendentesNaPasta[detail::Pasta(caminho)].push_back(nomes.size() - 1);
    };
    for (const ChamadaDisco& c : chamadas) {
        switch (c.tipo) {
            case Tipo::Escrita:
                escritoSemDescarga[c.caminho] = true;
                break;
            case Tipo::Descarga:
                escritoSemDescarga[c.caminho] = false;
                for (const size_t i : pendentesNaPasta[c.caminho]) nomes[i].nomeNoDisco = true;
                pendentesNaPasta.erase(c.caminho);
                break;
            case Tipo::DescargaGeral:
                for (auto& [caminho, sujo] : escritoSemDescarga) sujo = false;
                for (auto& [pasta, pendentes] : pendentesNaPasta)
                    for (const size_t i : pendentes) nomes[i].nomeNoDisco = true;
                pendentesNaPasta.clear();
                break;
            case Tipo::Cria:
                escritoSemDescarga[c.caminho] = false;
                nomeia(c.caminho, false);
                break;
            case Tipo::Nomeia: {
                const auto origem = escritoSemDescarga.find(c.origem);
                const bool escrito = origem != escritoSemDescarga.end();
                nomeia(c.caminho, escrito && !origem->second);
                escritoSemDescarga[c.caminho] = escrito && origem->second;
                break;
            }
            case Tipo::Remove:
                escritoSemDescarga.erase(c.caminho);
                break;
        }
    }
    return nomes;
}

// The removals of files named `nome`, and how many of them were not followed by a flush of their
// folder before the run ended: a power cut may bring those back.
struct Remocoes {
    int total = 0;
    int semDescarga = 0;
};
inline Remocoes RemocoesDe(const std::vector<ChamadaDisco>& chamadas, const std::string& nome) {
    using Tipo = ChamadaDisco::Tipo;
    Remocoes r;
    std::map<std::string, int> semDescarga;  // by folder
    for (const ChamadaDisco& c : chamadas) {
        if (c.tipo == Tipo::Remove && detail::Nome(c.caminho) == nome) {
            ++r.total;
            ++semDescarga[detail::Pasta(c.caminho)];
        } else if (c.tipo == Tipo::Descarga) {
            semDescarga.erase(c.caminho);
        } else if (c.tipo == Tipo::DescargaGeral) {
            semDescarga.clear();
        }
    }
    for (const auto& [pasta, n] : semDescarga) r.semDescarga += n;
    return r;
}

// Whether this machine's tracing can make one call of the child fail: the call is skipped at its
// entry and its result set at its exit, which needs the registers of this architecture.
inline constexpr bool kFalhaInjetavel =
#if defined(__x86_64__)
    true;
#else
    false;
#endif

// Runs corpo in a traced child in which the n-th flush (fsync, fdatasync; n from 1) of a folder
// is never made and fails with `erro`, as on a failing disk. `falhou`: the run got that far.
struct ExecucaoComFalha {
    FimDaExecucao fim = FimDaExecucao::SemRastreio;
    bool falhou = false;
};
inline ExecucaoComFalha ExecutaComDescargaDePastaFalhando(int n, int erro,
                                                          const std::function<bool()>& corpo) {
    ExecucaoComFalha r;
#if defined(__x86_64__)
    int contadas = 0;
    bool falhando = false;  // between the entry and the exit of the call made to fail
    r.fim = detail::Rastreia(corpo, [&](pid_t filho, const __ptrace_syscall_info& info) {
        user_regs_struct regs{};
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            if (info.entry.nr != SYS_fsync && info.entry.nr != SYS_fdatasync) return false;
            struct stat st {};
            const std::string link =
                "/proc/" + std::to_string(filho) + "/fd/" + std::to_string(info.entry.args[0]);
            if (::stat(link.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || ++contadas != n)
                return false;
            // No call: the kernel skips a system call numbered -1.
            ptrace(PTRACE_GETREGS, filho, nullptr, &regs);
            regs.orig_rax = uint64_t(-1);
            ptrace(PTRACE_SETREGS, filho, nullptr, &regs);
            falhando = r.falhou = true;
            return false;
        }
        if (info.op == PTRACE_SYSCALL_INFO_EXIT && falhando) {
            ptrace(PTRACE_GETREGS, filho, nullptr, &regs);
            regs.rax = uint64_t(-int64_t(erro));
            ptrace(PTRACE_SETREGS, filho, nullptr, &regs);
            falhando = false;
        }
        return false;
    });
#else
    (void)n;
    (void)erro;
    (void)corpo;
#endif
    return r;
}

// The same run, for a child that tells what came of it (what it wrote, the failure it met): the
// text `relata` gives there comes back in `relato`.
struct RelatoComFalha : ExecucaoComFalha {
    std::string relato;
};
inline RelatoComFalha RelataComDescargaDePastaFalhando(int n, int erro,
                                                       const std::function<std::string()>& relata) {
    // A file with no name, shared with the child through the fork.
    const std::unique_ptr<FILE, int (*)(FILE*)> arquivo(std::tmpfile(), &std::fclose);
    const int fd = arquivo ? fileno(arquivo.get()) : -1;
    RelatoComFalha r;
    static_cast<ExecucaoComFalha&>(r) = ExecutaComDescargaDePastaFalhando(n, erro, [&] {
        const std::string relato = relata();
        return fd >= 0 && ::pwrite(fd, relato.data(), relato.size(), 0) == ssize_t(relato.size());
    });
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0) {
        r.relato.resize(size_t(st.st_size));
        if (::pread(fd, r.relato.data(), r.relato.size(), 0) != ssize_t(r.relato.size()))
            r.relato.clear();
    }
    return r;
}

}  // namespace jov::test

#define JOV_PRECISA_FALHA_INJETADA()   \
    JOV_PRECISA_RASTREIO();            \
    if (!::jov::test::kFalhaInjetavel) \
    GTEST_SKIP() << "sem como fazer uma chamada do sistema falhar aqui"
