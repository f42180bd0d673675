#include "BasSelfCheck.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <unordered_map>

#include "Cp1252.h"
#include "VelmorError.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"

namespace BasSelfCheck {
namespace {

constexpr std::string_view kFimLinha = "\r\n";
constexpr std::string_view kRegistro = "Tabelas_genericas\\jov.vlm";

// What the maintenance needs of a table, read by the start-up's first open of it: the
// readability check and both maintenance passes share that open instead of opening every
// table three times after a crash. Kept with what the file system tells of the file, so that
// a table changed since (a compact that dropped flagged records writes a new file) is read
// again.
struct FatosTabela {
    QString path;  // as resolved from the entry
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    timespec modificacao{};
    int32_t registros = 0;
    std::string primeiroCampo;  // the first after DELETED; empty for a table of none
};

// The module's state: the entries in file order, and whether the register changed.
struct Estado {
    Controle entradas;
    // Each path's first entry: every record an import appends is counted, against entries that
    // hold fourteen tables per registration.
    std::unordered_map<std::string, size_t> posicoes;
    bool recriar = false;
    bool carregado = false;  // the start-up loaded the entries
    // By the path of the entry, for each table the start-up opened.
    std::unordered_map<std::string, FatosTabela> fatos;
};

Estado& Modulo() {
    static Estado estado;
    return estado;
}

void DefineEntradas(Controle entradas) {
    Modulo().entradas = std::move(entradas);
    Modulo().posicoes.clear();
    for (size_t i = 0; i < Modulo().entradas.size(); ++i)
        Modulo().posicoes.try_emplace(Modulo().entradas[i].caminho, i);
}

// An application folder without the program's tables (a new folder named by JOV_HOME and left
// empty): the control file cannot be written there, and the message names the folder instead of
// the file.
class PastaSemTabelas : public velmor::VelmorError {
  public:
    explicit PastaSemTabelas(QString pasta)
        : velmor::VelmorError(velmor::err::PathNotFound), pasta_(std::move(pasta)) {}
    QString Texto() const {
        return QStringLiteral(
                   "A pasta %1 não contém as tabelas do programa (pasta "
                   "Tabelas_genericas).")
            .arg(QDir::toNativeSeparators(pasta_));
    }

  private:
    QString pasta_;
};

// The line that follows a generic message: the folder or the file the failure was about.
QString DetalheDaFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const PastaSemTabelas& e) {
        return QLatin1Char('\n') + e.Texto();
    } catch (...) {
        return jov::ArquivoDaFalha(falha);
    }
}

void MostraGenerico(const char* codigo, const char* rotina, const std::exception_ptr& falha) {
    jov::MessageService::Erro(QStringLiteral("ERRO %1: Genérico em %2. [%3]")
                                      .arg(QLatin1String(codigo), QLatin1String(rotina))
                                      .arg(jov::NumeroDaFalha(falha)) +
                                  DetalheDaFalha(falha),
                              kTitulo);
}

// Runs one routine; any failure but the end already decided shows the routine's generic
// message and ends the program.
template <class F>
auto Protegido(const char* codigo, const char* rotina, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const EncerraPrograma&) {
        throw;
    } catch (...) {
        MostraGenerico(codigo, rotina, std::current_exception());
        throw EncerraPrograma();
    }
}

[[noreturn]] void NaoGravou(const QString& path) {
    throw velmor::VelmorError(velmor::err::PathFileAccess,
                              "Cannot write " + jov::CaminhoMotor(path) + ".");
}

std::string LeArquivo(const QString& path) {
    QFile arquivo(path);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw velmor::VelmorError(velmor::err::FileNotFound,
                                  "Cannot read " + jov::CaminhoMotor(path) + ".");
    const QByteArray bytes = arquivo.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The control file is written whole under a temporary name and renamed over the old one, so
// that a crash or a full disk never leaves it half written.
void GravaArquivo(const std::string& texto) {
    jov::GravaArquivoInteiro(CaminhoControle(), texto);
}

QString Caminho(std::string_view caminhoSistema) {
    return jov::AppFolder::Resolve(jov::FromCp1252(caminhoSistema));
}

// A path of the control file names a file below the program folder: no drive, no root, no
// parent folder. Any other (a damaged or altered file) counts as missing.
bool CaminhoRelativo(std::string_view caminho) {
    if (caminho.empty() || caminho.front() == '\\' || caminho.front() == '/' ||
        caminho.find(':') != std::string_view::npos)
        return false;
    size_t inicio = 0;
    while (inicio <= caminho.size()) {
        const size_t fim = caminho.find_first_of("\\/", inicio);
        const std::string_view parte = caminho.substr(
            inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
        if (parte == "..") return false;
        if (fim == std::string_view::npos) break;
        inicio = fim + 1;
    }
    return true;
}

bool ArquivoExiste(std::string_view caminho) {
    return CaminhoRelativo(caminho) && QFileInfo(Caminho(caminho)).isFile();
}

bool MesmoTexto(std::string_view a, std::string_view b) {
    return cp1252::Upper(a) == cp1252::Upper(b);
}

std::string_view SemBrancos(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

void EntradasDaInscricao(std::string& texto, std::string_view inscricao) {
    for (const std::string_view tabela : TabelasDaInscricao()) {
        texto += LinhaEntrada({kUsuario, kContaMaxima, kContaMaxima,
                               std::string(inscricao) + "\\" + std::string(tabela) + ".vlm"});
        texto += kFimLinha;
    }
}

void Marca(std::string_view chave, uint8_t Entrada::*conta) {
    if (cp1252::Upper(SemBrancos(chave)) == "JOV") {
        Modulo().recriar = true;
        return;
    }
    std::string caminho = chave.find('\\') != std::string_view::npos
                              ? std::string(chave)
                              : "Tabelas_genericas\\" + std::string(chave);
    caminho += ".vlm";
    const auto posicao = Modulo().posicoes.find(caminho);
    if (posicao == Modulo().posicoes.end()) return;
    Entrada& e = Modulo().entradas[posicao->second];
    if (e.*conta < kContaMaxima) ++(e.*conta);
}

constexpr uint8_t kLimite = 10;  // a counter above this calls for the maintenance

// The table file of an entry that the maintenance may rewrite: an existing .vlm file below the
// program folder.
std::optional<QString> TabelaDaEntrada(const Entrada& e) {
    if (!e.caminho.ends_with("vlm") || !CaminhoRelativo(e.caminho)) return std::nullopt;
    QString path = Caminho(e.caminho);
    if (!QFileInfo(path).isFile()) return std::nullopt;
    return path;
}

bool MesmoArquivo(const FatosTabela& f, const struct stat& st) {
    return f.dispositivo == st.st_dev && f.inode == st.st_ino && f.tamanho == st.st_size &&
           f.modificacao.tv_sec == st.st_mtim.tv_sec && f.modificacao.tv_nsec == st.st_mtim.tv_nsec;
}

// Opens the entry's table and keeps what the maintenance needs of it; the engine's failure to
// open it reaches the caller.
const FatosTabela& LeFatos(velmor::Velmor& controle, const Entrada& e, const QString& path) {
    jov::TabelaAberta tabela(controle, path);
    FatosTabela f;
    f.path = path;
    struct stat st {};
    if (stat(jov::CaminhoMotor(path).c_str(), &st) == 0) {
        f.dispositivo = st.st_dev;
        f.inode = st.st_ino;
        f.tamanho = st.st_size;
        f.modificacao = st.st_mtim;
    }
    f.registros = tabela->RecordCount();
    if (tabela->FieldCount() >= 2) f.primeiroCampo = tabela->FieldName(int32_t{2});
    return Modulo().fatos[e.caminho] = std::move(f);
}

// The entry's table as an earlier open of this start-up read it, while the file is still the one
// it read (then it is still the entry's file: no new path lookup); otherwise the entry's table is
// found and opened again. Null when the entry names no table the maintenance may rewrite.
const FatosTabela* Fatos(velmor::Velmor& controle, const Entrada& e) {
    const auto it = Modulo().fatos.find(e.caminho);
    struct stat st {};
    if (it != Modulo().fatos.end() && stat(jov::CaminhoMotor(it->second.path).c_str(), &st) == 0 &&
        MesmoArquivo(it->second, st))
        return &it->second;
    const auto path = TabelaDaEntrada(e);
    if (!path) return nullptr;
    return &LeFatos(controle, e, *path);
}

bool PedeManutencao(const Entrada& e) {
    return e.contaCompact > kLimite || e.contaSort > kLimite;
}

// Walks the entries whose counter is above the limit: rewrites each table that holds records,
// then sets its counter to 0 whatever the table held.
template <class Reescreve>
void Manutencao(velmor::Velmor& controle, uint8_t Entrada::*conta, Reescreve&& reescreve) {
    controle.ShowProgress = velmor::False;
    for (Entrada& e : Modulo().entradas) {
        if (e.*conta <= kLimite) continue;
        if (const FatosTabela* f = Fatos(controle, e)) {
            const FatosTabela fatos = *f;
            QCoreApplication::processEvents();
            if (fatos.registros > 0) reescreve(jov::CaminhoMotor(fatos.path), fatos.primeiroCampo);
        }
        e.*conta = 0;
    }
}

// The tables that the backup carries: a damaged one comes back with the last backup; any other
// system table comes back with the installation.
bool VemDoBackup(std::string_view caminho) {
    return MesmoTexto(caminho, kRegistro) ||
           MesmoTexto(caminho, "Tabelas_genericas\\responsavel_declaracao.vlm");
}

void MostraFaltaInscricao(const char* texto, std::string_view inscricao,
                          const QString& arquivo = {}) {
    jov::MessageService::Erro(QString::fromUtf8(texto) + QStringLiteral(" [ Inscrição: ") +
                                  jov::FromCp1252(inscricao) + QStringLiteral(" ]") + arquivo,
                              kTitulo);
}

}  // namespace

const Controle& ControleTabelas() {
    return Modulo().entradas;
}

bool RecriarControle() {
    return Modulo().recriar;
}

QString CaminhoControle() {
    return jov::AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\selfcheck.ctr"));
}

int64_t CheckSum() {
    return Protegido("SF02", "CheckSum",
                     [] { return SomaVerificacao(LeArquivo(CaminhoControle())); });
}

void CriarSelfCheck(velmor::Velmor& controle) {
    Protegido("SF03", "CriarSelfCheck", [&] {
        if (!QFileInfo(QFileInfo(CaminhoControle()).path()).isDir())
            throw PastaSemTabelas(jov::AppFolder::Root());
        std::string texto = "A\r\n1\r\n";
        for (const std::string_view caminho : ArquivosSistema()) {
            texto += LinhaEntrada({kSistema, kContaMaxima, kContaMaxima, std::string(caminho)});
            texto += kFimLinha;
        }
        texto += kFimLinha;
        const QString registro = Caminho(kRegistro);
        // A register that cannot be read lists no registration here; the readability check of
        // step 3 reports it.
        if (QFileInfo(registro).isFile() && jov::TabelaLegivel(controle, registro)) {
            jov::TabelaAberta tabela(controle, registro);
            // A registration whose records are not adjacent gets its entries more than once:
            // harmless, every search takes the first matching entry.
            std::string anterior;
            if (tabela->RecordCount() > 0) {
                tabela->MoveFirst();
                while (true) {
                    if (!tabela->Deleted) {
                        const std::string_view inscricao =
                            SemBrancos(tabela->FieldView("num_inscricao_estad"));
                        if (inscricao != anterior) EntradasDaInscricao(texto, inscricao);
                        anterior.assign(inscricao);
                    }
                    if (tabela->EOF_) break;
                    tabela->MoveNext();
                }
            }
        }
        GravaArquivo(texto);
    });
}

void IniciarTabelaControle(velmor::Velmor& controle) {
    Protegido("SF01", "IniciarTabelaControle", [&] {
        Modulo() = Estado{};
        const QString path = CaminhoControle();
        if (!QFileInfo(path).isFile()) {
            CriarSelfCheck(controle);
        } else {
            const Conteudo conteudo = Le(LeArquivo(path));
            if (!conteudo.estado) {
                CriarSelfCheck(controle);  // nothing to read: rebuilt without a message
            } else if (*conteudo.estado != "F") {
                jov::MessageService::Aviso(
                    QStringLiteral("ERRO SF04: Este programa foi desligado de forma incorreta. "
                                   "Clique em OK e aguarde o processo de auto-correção."),
                    kTitulo);
                CriarSelfCheck(controle);
            } else if (!conteudo.soma) {
                CriarSelfCheck(controle);
            } else if (*conteudo.soma != CheckSum()) {
                jov::MessageService::Aviso(
                    QStringLiteral("ERRO SF05: O arquivo de controle foi danificado. Clique em OK "
                                   "e aguarde o processo de auto-correção."),
                    kTitulo);
                CriarSelfCheck(controle);
            }
        }
        DefineEntradas(Le(LeArquivo(path)).entradas);
        GravaArquivo(Texto("A", Modulo().entradas));
        Modulo().carregado = true;
    });
}

void ChecarTabelasSistema() {
    Protegido("SF06", "ChecarTabelasSistema", [] {
        // A folder that holds a system file's name can be neither read nor replaced by the file:
        // not even the main window's own tables could be created.
        std::vector<std::string> arquivos;
        for (const Entrada& e : Modulo().entradas)
            if (e.tipo == kSistema) arquivos.push_back(e.caminho);
        for (const auto& esquema : BasVelmor::TabelasGenericas())
            arquivos.push_back("Tabelas_genericas\\" + std::string(esquema.tabela) + ".vlm");
        for (const std::string& caminho : arquivos) {
            if (!CaminhoRelativo(caminho) || !QFileInfo(Caminho(caminho)).isDir()) continue;
            jov::MessageService::Erro(
                QStringLiteral("ERRO: Um importante arquivo do sistema não pode ser lido: há uma "
                               "pasta com o seu nome. Remova ou renomeie essa pasta e inicie o "
                               "programa novamente. [") +
                    jov::FromCp1252(caminho) + QLatin1Char(']'),
                kTitulo);
            throw EncerraPrograma();
        }
        // The main window creates these four when they are missing.
        static const std::string_view criadasPelaJanela[] = {
            kRegistro, "Tabelas_genericas\\jov_cpf_senha.vlm",
            "Tabelas_genericas\\jov_inscricao_senha.vlm",
            "Tabelas_genericas\\responsavel_declaracao.vlm"};
        for (const Entrada& e : Modulo().entradas) {
            if (e.tipo != kSistema) continue;
            bool criada = false;
            for (const auto c : criadasPelaJanela) criada = criada || MesmoTexto(e.caminho, c);
            if (criada || ArquivoExiste(e.caminho)) continue;
            jov::MessageService::Erro(
                QStringLiteral("ERRO SF07: Um importante arquivo do sistema não foi encontrado. "
                               "REINSTALE o programa e depois restaure seu último backup. [") +
                    jov::FromCp1252(e.caminho) + QLatin1Char(']'),
                kTitulo);
            throw EncerraPrograma();
        }
    });
}

bool ChecarTabelasUsuario(jov::JanelaPrincipal& principal) {
    return Protegido("SF08", "ChecarTabelasUsuario", [&] {
        for (const Entrada& e : Modulo().entradas) {
            if (e.tipo != kUsuario) continue;
            const std::string_view inscricao =
                std::string_view(e.caminho).substr(0, e.caminho.find('\\'));
            const QString numero = jov::FromCp1252(inscricao);
            if (!BasVelmor::InscricaoServeDePasta(numero) ||
                !QFileInfo(BasVelmor::PastaInscricao(numero)).isDir()) {
                MostraFaltaInscricao(
                    "ERRO SF13: Um importante diretório não foi encontrado. Restaure "
                    "imediatamente o último BACKUP desta inscrição para que a mesma torne-se "
                    "disponível.",
                    inscricao);
            } else if (!ArquivoExiste(e.caminho)) {
                MostraFaltaInscricao(
                    "ERRO SF09: Um importante arquivo não foi encontrado. Restaure imediatamente "
                    "o último BACKUP desta inscrição para que a mesma torne-se disponível.",
                    inscricao);
            } else {
                continue;
            }
            principal.DesabilitaMenusVerificacao();
            return true;
        }
        return false;
    });
}

bool ChecarLeituraTabelas(jov::JanelaPrincipal& principal) {
    return Protegido("SF08", "ChecarTabelasUsuario", [&] {
        velmor::Velmor leitor;
        Modulo().fatos.clear();
        for (const Entrada& e : Modulo().entradas) {
            const auto path = TabelaDaEntrada(e);
            if (!path) continue;
            try {
                // What the maintenance will need is read now, by the same open.
                if (PedeManutencao(e))
                    LeFatos(leitor, e, *path);
                else
                    jov::TabelaAberta aberta(leitor, *path);
                continue;
            } catch (const std::exception&) {
                // reported below
            }
            if (e.tipo == kUsuario) {
                const std::string_view inscricao =
                    std::string_view(e.caminho).substr(0, e.caminho.find('\\'));
                MostraFaltaInscricao(
                    "ERRO SF09: Um importante arquivo não foi encontrado. Restaure imediatamente "
                    "o último BACKUP desta inscrição para que a mesma torne-se disponível.",
                    inscricao, QStringLiteral(" [") + jov::FromCp1252(e.caminho) + ']');
            } else {
                MostraArquivoDanificado(e.caminho);
            }
            principal.DesabilitaMenusVerificacao();
            return true;
        }
        return false;
    });
}

void MostraArquivoDanificado(std::string_view caminho, const QString& motivo) {
    jov::MessageService::Erro(
        (VemDoBackup(caminho)
             ? QStringLiteral("ERRO: Um importante arquivo do sistema está danificado e não pode "
                              "ser lido. Restaure imediatamente o último BACKUP.")
             : QStringLiteral("ERRO: Um importante arquivo do sistema está danificado e não pode "
                              "ser lido. REINSTALE o programa e depois restaure seu último "
                              "backup.")) +
            QStringLiteral(" [") + jov::FromCp1252(caminho) + QLatin1Char(']') +
            (motivo.isEmpty() ? QString() : QLatin1Char('\n') + motivo),
        kTitulo);
}

void SF_Compact(velmor::Velmor& controle) {
    Protegido("SF11", "SF_Compact", [&] {
        Manutencao(controle, &Entrada::contaCompact,
                   [&](const std::string& path, const std::string&) { controle.CompactDB(path); });
    });
}

void SF_Sort(velmor::Velmor& controle) {
    Protegido("SF12", "SF_Sort", [&] {
        Manutencao(controle, &Entrada::contaSort,
                   [&](const std::string& path, const std::string& campo) {
                       if (!campo.empty()) controle.SortDB(path, campo);
                   });
    });
    // The last pass that needs them.
    Modulo().fatos.clear();
}

void MarcaSort(std::string_view chave) {
    Marca(chave, &Entrada::contaSort);
}

void MarcaCompact(std::string_view chave) {
    Marca(chave, &Entrada::contaCompact);
}

void Shutdown() {
    // Without the entries of this run there is nothing to write: an empty list would pass every
    // check of the next start.
    if (!Modulo().carregado) return;
    try {
        if (Modulo().recriar) {
            const QString path = CaminhoControle();
            if (QFileInfo::exists(path) && !QFile::remove(path)) NaoGravou(path);
            return;
        }
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        struct Restaura {
            ~Restaura() { QGuiApplication::restoreOverrideCursor(); }
        } restaura;
        GravaArquivo(Texto("F", Modulo().entradas));
    } catch (...) {
        // The program ends all the same; the next start finds the file unfinished.
        MostraGenerico("SF10", "Shutdown", std::current_exception());
    }
}

}  // namespace BasSelfCheck
