#include "TrocaArquivos.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <set>

#include "ArquivoDiario.h"
#include "ArquivoDoInicio.h"
#include "FormatoTroca.h"
#include "VelmorError.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/SincronizaPasta.h"
#include "core/tables/CaminhoMotor.h"

namespace jov::gravacao {
namespace {

// Far more than the record of a restore of every registration a folder can hold.
constexpr uint64_t kMaiorRegistro = uint64_t{16} << 20;

[[noreturn]] void Falha(const QString& arquivo) {
    throw velmor::VelmorError(velmor::err::PathFileAccess,
                              "Cannot replace " + CaminhoMotor(arquivo) + ".");
}

// The entry itself, a symbolic link included, never what it points to.
bool Existe(const QString& caminho) {
    struct stat st {};
    return ::lstat(CaminhoMotor(caminho).c_str(), &st) == 0;
}

void Renomeia(const QString& de, const QString& para) {
    if (::rename(CaminhoMotor(de).c_str(), CaminhoMotor(para).c_str()) != 0)
        FalhaArquivo(para, errno);
}

QString Absoluto(const QString& relativo) {
    return AppFolder::Root() + QLatin1Char('/') + relativo;
}

// The names only keep a rename inside the application folder as long as no folder on the way is
// a link to somewhere else: the deepest folder that exists must really lie inside it.
bool DentroDaPasta(const QString& relativo) {
    const QString raiz = QFileInfo(AppFolder::Root()).canonicalFilePath();
    QString pasta = QFileInfo(Absoluto(relativo)).path();
    while (!Existe(pasta) && QFileInfo(pasta).path() != pasta) pasta = QFileInfo(pasta).path();
    const QString real = QFileInfo(pasta).canonicalFilePath();
    return !raiz.isEmpty() && (real == raiz || real.startsWith(raiz + QLatin1Char('/')));
}

bool PlanoDentroDaPasta(const PlanoTroca& plano) {
    return std::all_of(plano.itens.begin(), plano.itens.end(), [](const ItemTroca& item) {
        return DentroDaPasta(item.novo) && DentroDaPasta(item.destino);
    });
}

// Where each item's files are now, on the disk.
struct Lugar {
    QString novo, destino, antigo;
    bool noTrabalho = false;   // the new file is still in the working folder
    bool noLugar = false;      // something stands at the live name
    bool novoNoLugar = false;  // and it is the new file
    bool guardado = false;     // the old file waits under its ".old" name
};

// The inode of the entry itself; 0 when there is none.
uint64_t Inode(const QString& caminho) {
    struct stat st {};
    return ::lstat(CaminhoMotor(caminho).c_str(), &st) == 0 ? uint64_t(st.st_ino) : 0;
}

Lugar LugarDe(const ItemTroca& item) {
    Lugar l;
    l.novo = Absoluto(item.novo);
    l.destino = Absoluto(item.destino);
    if (!item.pasta) l.antigo = CaminhoAntigo(l.destino);
    l.noTrabalho = Existe(l.novo);
    const uint64_t noLugar = Inode(l.destino);
    l.noLugar = noLugar != 0;
    l.novoNoLugar = l.noLugar && noLugar == item.identidade;
    l.guardado = !item.pasta && Existe(l.antigo);
    return l;
}

// Every folder a rename of the plan touched, so that the renames survive a power cut before
// the next step relies on them.
void SincronizaPastasDoPlano(const PlanoTroca& plano) {
    std::set<QString> pastas = {Absoluto(plano.trabalho)};
    for (const ItemTroca& item : plano.itens) {
        pastas.insert(QFileInfo(Absoluto(item.novo)).path());
        pastas.insert(QFileInfo(Absoluto(item.destino)).path());
    }
    for (const QString& pasta : pastas)
        if (QFileInfo(pasta).isDir()) SincronizaPasta(pasta);
}

// Every new file still in the working folder, and the folders that hold them, as they must be
// on the disk before the record says they are there.
std::vector<QString> ConteudoNovo(const PlanoTroca& plano) {
    std::vector<QString> caminhos = {Absoluto(plano.trabalho)};
    for (const ItemTroca& item : plano.itens) {
        const QString novo = Absoluto(item.novo);
        caminhos.push_back(novo);
        if (!item.pasta) continue;
        const QDir pasta(novo);
        for (const QString& nome : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System))
            caminhos.push_back(pasta.filePath(nome));
    }
    return caminhos;
}

// Every new file at hand, in the working folder or in its place; a new folder's place free.
bool Concluivel(const PlanoTroca& plano) {
    return std::all_of(plano.itens.begin(), plano.itens.end(), [](const ItemTroca& item) {
        const Lugar l = LugarDe(item);
        if (item.pasta && l.noTrabalho) return !l.noLugar;
        return l.noTrabalho || l.novoNoLugar;
    });
}

// Every live file that was there at hand: under its ".old" name, or still unmoved in its place.
bool Desfazivel(const PlanoTroca& plano) {
    return std::all_of(plano.itens.begin(), plano.itens.end(), [](const ItemTroca& item) {
        const Lugar l = LugarDe(item);
        return !item.existia || l.guardado || (l.noLugar && !l.novoNoLugar);
    });
}

void Conclui(const PlanoTroca& plano) {
    // A live file with its new one still in the working folder has not been replaced yet.
    for (const ItemTroca& item : plano.itens) {
        const Lugar l = LugarDe(item);
        if (!item.pasta && l.noTrabalho && l.noLugar) Renomeia(l.destino, l.antigo);
    }
    for (const ItemTroca& item : plano.itens) {
        const Lugar l = LugarDe(item);
        if (l.noTrabalho) Renomeia(l.novo, l.destino);
    }
    SincronizaPastasDoPlano(plano);
    // Every table is whole and new: an old copy that will not go is only a leftover.
    for (const ItemTroca& item : plano.itens)
        if (!item.pasta) ::unlink(CaminhoMotor(LugarDe(item).antigo).c_str());
    SincronizaPastasDoPlano(plano);
}

void Desfaz(const PlanoTroca& plano) {
    for (const ItemTroca& item : plano.itens) {
        const Lugar l = LugarDe(item);
        if (l.novoNoLugar) {
            QDir().mkpath(QFileInfo(l.novo).path());
            Renomeia(l.destino, l.novo);
        }
        if (item.existia && l.guardado && (l.novoNoLugar || !l.noLugar))
            Renomeia(l.antigo, l.destino);
    }
    SincronizaPastasDoPlano(plano);
}

void RemoveRegistro() {
    RemoveArquivo(CaminhoRegistroTroca());
    SincronizaPasta(AppFolder::Root());
}

const QString kNomeRegistro = QStringLiteral("restauracao");

// The record as found, and the plan it holds when that can be used. Throws when a regular file
// cannot be read.
struct Registro {
    LeituraInicio leitura;
    std::optional<PlanoTroca> plano;
};

Registro LeRegistro() {
    Registro r{LeArquivoDoInicio(CaminhoRegistroTroca(), kMaiorRegistro), std::nullopt};
    if (r.leitura.estado != LeituraInicio::Estado::Lido) return r;
    r.plano = LePlano(QByteArray::fromStdString(r.leitura.bytes));
    if (r.plano && !PlanoDentroDaPasta(*r.plano)) r.plano.reset();
    return r;
}

QString Relativo(const QString& caminho) {
    return QDir(AppFolder::Root()).relativeFilePath(caminho);
}

}  // namespace

// The program alone makes these files, always with this spelling.
QString CaminhoRegistroTroca() {
    return Absoluto(QStringLiteral("restauracao.jnl"));
}

QString CaminhoAntigo(const QString& destino) {
    const QFileInfo info(destino);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".old");
}

void TrocaArquivos(const QString& trabalho, const std::vector<Troca>& trocas) {
    if (trocas.empty()) return;
    if (Existe(CaminhoRegistroTroca())) Falha(CaminhoRegistroTroca());
    PlanoTroca plano{Relativo(trabalho), {}};
    for (const Troca& t : trocas)
        plano.itens.push_back({Relativo(t.novo), Relativo(t.destino), t.pasta, false, 0});
    if (!NomesDoPlanoValidos(plano) || !PlanoDentroDaPasta(plano)) Falha(trocas.front().destino);

    for (const Troca& t : trocas) {
        if (t.pasta) continue;
        const QString antigo = CaminhoAntigo(t.destino);
        if (!Existe(antigo)) continue;
        if (!Existe(t.destino))
            Renomeia(antigo, t.destino);
        else if (::unlink(CaminhoMotor(antigo).c_str()) != 0)
            FalhaArquivo(antigo, errno);
    }
    for (size_t i = 0; i < trocas.size(); ++i) {
        const Troca& t = trocas[i];
        const bool pronto =
            t.pasta ? QFileInfo(t.novo).isDir() && !Existe(t.destino) : QFileInfo(t.novo).isFile();
        if (!pronto) Falha(t.destino);
        plano.itens[i].existia = !t.pasta && Existe(t.destino);
    }

    SincronizaArquivos(ConteudoNovo(plano));
    for (ItemTroca& item : plano.itens) item.identidade = Inode(Absoluto(item.novo));
    try {
        GravaArquivoInteiro(CaminhoRegistroTroca(), CodificaPlano(plano));
    } catch (...) {
        // A record in place whose folder could not be flushed: the restore fails, and the next
        // start must not finish it.
        ::unlink(CaminhoMotor(CaminhoRegistroTroca()).c_str());
        throw;
    }
    try {
        Conclui(plano);
    } catch (...) {
        // Once the old copies go, only the new files are left: undone then, the swap would
        // leave no live file at all. The record stays, and the start-up finishes the swap.
        if (!Desfazivel(plano)) throw;
        try {
            Desfaz(plano);
            RemoveRegistro();
        } catch (...) {
            // The record stays: the start-up finishes the swap or puts the old files back.
        }
        throw;
    }
    RemoveRegistro();
}

ResultadoTroca ResolveTrocaPendente() {
    const Registro registro = LeRegistro();
    if (registro.leitura.estado == LeituraInicio::Estado::Ausente) return {};
    if (registro.leitura.estado == LeituraInicio::Estado::Recusado)
        return {
            DesfechoTroca::NaoLida,
            PoeDeLado(CaminhoRegistroTroca(), NomeDeLado(kNomeRegistro, registro.leitura.recusa)),
            registro.leitura.recusa, registro.leitura.tamanho};
    const std::optional<PlanoTroca>& plano = registro.plano;
    DesfechoTroca desfecho = DesfechoTroca::PostaDeLado;
    if (plano && Concluivel(*plano)) {
        try {
            Conclui(*plano);
            desfecho = DesfechoTroca::Concluida;
        } catch (...) {
            // A rename that fails now would fail at every start: the old files go back instead.
            if (!Desfazivel(*plano)) throw;
            Desfaz(*plano);
            desfecho = DesfechoTroca::Desfeita;
        }
    } else if (plano && Desfazivel(*plano)) {
        Desfaz(*plano);
        desfecho = DesfechoTroca::Desfeita;
    } else {
        return {desfecho, PoeDeLado(CaminhoRegistroTroca(),
                                    kNomeRegistro + QStringLiteral("-nao-resolvida"))};
    }
    RemoveRegistro();
    // Only copies are left in it; should it not go, the next start's cleaning takes it.
    QDir(Absoluto(plano->trabalho)).removeRecursively();
    return {desfecho, {}};
}

QString PastaDaTrocaPendente() {
    try {
        const Registro registro = LeRegistro();
        return registro.plano ? Absoluto(registro.plano->trabalho) : QString();
    } catch (...) {
        // Unreadable now: the start-up's own reading of it reports why.
        return {};
    }
}

}  // namespace jov::gravacao
