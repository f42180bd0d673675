/*
 * Decides which relative paths name tables a save may journal, and opens such a file without
 * following any symbolic link on the way. TabelaDeGravacao accepts a table of a registration's
 * folder or one of the generic tables in kGenericasGravadas. AbreSemAtalhos walks the path one
 * folder at a time from the root's descriptor, and refuses links, non-folders and files with more
 * than one name.
 */
#include "TabelasDoDiario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "core/tables/Esquemas.h"

namespace jov::gravacao {
namespace {

bool Iguais(std::string_view a, std::string_view b) {
    // Only ASCII A to Z are folded to lower case; every other byte must match exactly, so "JOV"
    // equals "jov".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto minuscula = [](char c) {
                   return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
               };
               return minuscula(x) == minuscula(y);
           });
}

// The tables of tabelas_genericas that a save writes: the register (RegistroJOV), the responsible
// persons (RegistroResponsavel) and the logins (RegistroLogin).
constexpr std::array<std::string_view, 4> kGenericasGravadas = {
    "jov", "responsavel_declaracao", "jov_login_habilitado", "jov_login_contador"};

bool NomeDeTabela(std::string_view arquivo, std::string_view tabela) {
    constexpr std::string_view kExtensao = ".vlm";
    // The name must be the table's name plus ".vlm", compared without ASCII case: "Jov.VLM" names
    // table "jov", while "jov.vlm.bak" fails on its length.
    return arquivo.size() == tabela.size() + kExtensao.size() &&
           Iguais(arquivo.substr(0, tabela.size()), tabela) &&
           Iguais(arquivo.substr(tabela.size()), kExtensao);
}

ArquivoAlcancado Recusado() {
    ArquivoAlcancado a;
    a.estado = ArquivoAlcancado::Estado::Recusado;
    return a;
}

QString Nome(const std::string& raiz, std::string_view relativo) {
    return NomeDoDisco(raiz + "/" + std::string(relativo));
}

}  // namespace

bool PastaDeInscricao(std::string_view nome) {
    return nome.size() == 9 &&
           std::all_of(nome.begin(), nome.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool TabelaDeGravacao(std::string_view relativo) {
    // The folder is the text before the first slash, and the file is everything after it.
    const size_t barra = relativo.find('/');
    if (barra == std::string_view::npos) return false;
    const std::string_view pasta = relativo.substr(0, barra);
    const std::string_view arquivo = relativo.substr(barra + 1);
    if (PastaDeInscricao(pasta))
        return std::any_of(
            BasVelmor::TabelasInscricao().begin(), BasVelmor::TabelasInscricao().end(),
            [&](const BasVelmor::Esquema& e) { return NomeDeTabela(arquivo, e.tabela); });
    return Iguais(pasta, "tabelas_genericas") &&
           std::any_of(kGenericasGravadas.begin(), kGenericasGravadas.end(),
                       [&](std::string_view t) { return NomeDeTabela(arquivo, t); });
}

ArquivoAlcancado AbreSemAtalhos(const std::string& raiz, std::string_view relativo, int flags) {
    const QString nome = Nome(raiz, relativo);
    Descritor pasta(NomeDoDisco(raiz), O_RDONLY | O_DIRECTORY);
    std::string_view resto = relativo;
    // Each component is opened relative to the previous folder's descriptor with O_NOFOLLOW, so no
    // link in the path is followed; for "123456789/a.vlm" one folder is opened and resto ends as
    // "a.vlm".
    for (size_t barra; (barra = resto.find('/')) != std::string_view::npos;
         resto = resto.substr(barra + 1)) {
        const std::string parte(resto.substr(0, barra));
        const int fd =
            openat(pasta.Fd(), parte.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // A missing folder gives the default result, a link or a non-folder is refused, and
            // any other error goes to FalhaArquivo.
            if (errno == ENOENT) return {};
            if (errno == ELOOP || errno == ENOTDIR) return Recusado();
            FalhaArquivo(nome, errno, true);
        }
        pasta = Descritor::Assume(fd, nome);
    }
    // The last component is opened by AbreRegular from the final folder's descriptor.
    ArquivoRegular r = AbreRegular(pasta.Fd(), std::string(resto), nome, flags);
    if (r.estado == ArquivoRegular::Estado::Ausente) return {};
    // A file with another name: what is written here would land there too.
    if (r.estado == ArquivoRegular::Estado::Outro || r.st.st_nlink != 1) return Recusado();
    ArquivoAlcancado a;
    a.estado = ArquivoAlcancado::Estado::Aberto;
    a.arquivo = std::move(r.arquivo);
    return a;
}

}  // namespace jov::gravacao
