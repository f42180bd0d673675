#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <exception>

#include "../zip/LeitorZip.h"
#include "BasBackup.h"
#include "ConfereTabela.h"
#include "ConjuntoBackup.h"
#include "MensagensBackup.h"
#include "MesclaRegistro.h"
#include "TesteGravacao.h"
#include "core/gravacao/FormatoTroca.h"
#include "core/gravacao/TrocaArquivos.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/Esquemas.h"

namespace BasBackup {
namespace {

const QString kTabelaRespNova = QStringLiteral("responsavel_declaracao.vlm");
const QString kRegistroMesclado = QStringLiteral("jov_mesclado.vlm");

// A restore in two stages. Preparing extracts every chosen archive into a fresh folder of its
// own, checks each result, completes each registration's tables and merges the register there,
// reading the live files only; only when all is in order does applying put the results in place
// of the live files, in one swap that is whole or absent even across a crash.
class Restauro {
  public:
    Restauro(velmor::Velmor& cursor, const QString& pastaConjunto)
        : cursor_(cursor),
          conjunto_(pastaConjunto),
          // Beside the live folders, so that results are renamed into place, never copied.
          trabalho_(jov::AppFolder::Root() + QLatin1Char('/') + jov::gravacao::kPrefixoTrabalho +
                    QStringLiteral("XXXXXX")),
          senha_(QByteArray::fromStdString(jov::ToCp1252(jov::Settings::SenhaBackup()))) {
        if (!trabalho_.isValid())
            throw velmor::VelmorError(velmor::err::PathFileAccess,
                                      "Cannot create the restore's working folder.");
    }

    // False after its message; nothing live has changed.
    bool Prepara(bool responsaveis, const QStringList& inscricoes) {
        if (!ExisteNoConjunto(kArquivoJov)) return false;
        if (responsaveis && !ExisteNoConjunto(kArquivoResp)) return false;
        if (!Extrai(kArquivoJov, senha_, {{kMembroJov, Trabalho(kMembroJov)}})) return false;
        if (!Confere(Trabalho(kMembroJov), "jov", kMembroJov)) return false;

        if (responsaveis) {
            if (!Extrai(kArquivoResp, senha_, {{kMembroResp, Trabalho(kTabelaRespNova)}}))
                return false;
            if (!Confere(Trabalho(kTabelaRespNova), "responsavel_declaracao", kMembroResp))
                return false;
            responsaveis_ = true;
        }
        for (const QString& inscricao : inscricoes) {
            if (inscricoes_.contains(inscricao.trimmed())) continue;
            switch (PreparaInscricao(inscricao)) {
                case Preparo::Pronta:
                    inscricoes_ << inscricao.trimmed();
                    break;
                case Preparo::Ignorada:
                    break;
                case Preparo::Falhou:
                    return false;
            }
        }
        if (!inscricoes_.isEmpty())
            registroMesclado_ = MesclaRegistro(cursor_, Trabalho(kMembroJov), inscricoes_,
                                               Trabalho(kRegistroMesclado));
        return true;
    }

    // One swap for everything: the register never names declarations whose tables stayed old,
    // and a registration never has old tables beside new ones.
    void Aplica() {
        std::vector<jov::gravacao::Troca> trocas;
        for (const QString& inscricao : inscricoes_) TrocasDaInscricao(inscricao, trocas);
        if (responsaveis_)
            trocas.push_back({Trabalho(kTabelaRespNova), jov::AppFolder::Resolve(kTabelaResp)});
        if (registroMesclado_)
            trocas.push_back(
                {Trabalho(kRegistroMesclado), jov::AppFolder::Resolve(kTabelaRegistro)});
        jov::gravacao::TrocaArquivos(trabalho_.path(), trocas);
    }

  private:
    enum class Preparo { Pronta, Ignorada, Falhou };
    struct Saida {
        QString membro;
        QString destino;
    };

    QString Trabalho(const QString& nome) const { return trabalho_.filePath(nome); }

    bool ExisteNoConjunto(const QString& arquivo) const {
        if (QFileInfo(jov::AppFolder::ResolveUnder(conjunto_, arquivo)).isFile()) return true;
        MostraFalha(BR06Arquivo(arquivo), kTituloRestore);
        return false;
    }

    static bool FalhaDeExtracao(const jov::zip::ZipErro& e) {
        MostraAviso(ErroExtracao(e.texto()), jov::MessageService::kProgramTitle);
        return false;
    }

    bool Extrai(const QString& arquivo, const QByteArray& senha, const std::vector<Saida>& saidas) {
        try {
            const jov::zip::LeitorZip leitor(jov::AppFolder::ResolveUnder(conjunto_, arquivo),
                                             senha);
            for (const Saida& s : saidas) leitor.Extrai(s.membro, s.destino, kLimiteMembro);
            return true;
        } catch (const jov::zip::ZipErro& e) {
            return FalhaDeExtracao(e);
        }
    }

    bool Confere(const QString& caminho, std::string_view tabela, const QString& membro) {
        if (TabelaConfere(cursor_, caminho, tabela)) return true;
        MostraAviso(ErroExtracao(QStringLiteral("Tabela inválida: ") + membro),
                    jov::MessageService::kProgramTitle);
        return false;
    }

    Preparo Ignora(const QString& inscricao) {
        MostraAviso(BR10(inscricao), kTituloRestore);
        return Preparo::Ignorada;
    }

    Preparo PreparaInscricao(const QString& inscricao) {
        // Only a registration number names a folder; any other name is refused before the
        // disk is touched.
        if (!BasVelmor::InscricaoServeDePasta(inscricao)) return Ignora(inscricao);
        const QString arquivo = ArquivoInscricao(inscricao);
        if (!ExisteNoConjunto(arquivo)) return Preparo::Falhou;

        QStringList membros;
        try {
            membros = jov::zip::LeitorZip(jov::AppFolder::ResolveUnder(conjunto_, arquivo), senha_)
                          .Membros();
        } catch (const jov::zip::ZipErro& e) {
            FalhaDeExtracao(e);
            return Preparo::Falhou;
        }
        // Only the numbered tables, each once, thirteen or fourteen of them.
        QSet<int> numeros;
        for (const QString& membro : membros) {
            const auto numero = NumeroDoMembro(membro);
            if (!numero || numeros.contains(*numero)) return Ignora(inscricao);
            numeros.insert(*numero);
        }
        const qsizetype total = static_cast<qsizetype>(kTabelasNumeradas.size());
        if (numeros.size() < total - 1 || numeros.size() > total) return Ignora(inscricao);

        const QString pasta = Trabalho(inscricao.trimmed());
        if (jov::AppFolder::MakeNewDataFolder(pasta) != 0)
            throw velmor::VelmorError(velmor::err::PathFileAccess, "Cannot create a folder.");
        std::vector<Saida> saidas;
        for (const QString& membro : membros)
            saidas.push_back(
                {membro, pasta + QLatin1Char('/') + NomeTabela(*NumeroDoMembro(membro))});
        if (!Extrai(arquivo, senha_, saidas)) return Preparo::Falhou;
        for (const QString& membro : membros) {
            const int numero = *NumeroDoMembro(membro);
            if (!TabelaConfere(cursor_, pasta + QLatin1Char('/') + NomeTabela(numero),
                               kTabelasNumeradas[static_cast<size_t>(numero - 1)]))
                return Ignora(inscricao);
        }
        CompletaTabelas(inscricao, pasta);
        return Preparo::Pronta;
    }

    // A table the archive did not hold and the live folder lacks too is made empty, so that the
    // registration still gets all of its tables.
    void CompletaTabelas(const QString& inscricao, const QString& pasta) {
        const QString viva = BasVelmor::PastaInscricao(inscricao);
        for (const BasVelmor::Esquema& e : BasVelmor::TabelasInscricao()) {
            const QString nome = QString::fromLatin1(e.tabela) + QStringLiteral(".vlm");
            const QString extraida = pasta + QLatin1Char('/') + nome;
            if (!QFileInfo::exists(extraida) &&
                !QFileInfo(jov::AppFolder::ResolveUnder(viva, nome)).isFile())
                BasVelmor::CriaTabelaInscricao(cursor_, e.tabela, extraida);
        }
    }

    static QString NomeTabela(int numero) {
        return QString::fromLatin1(kTabelasNumeradas[static_cast<size_t>(numero - 1)]) +
               QStringLiteral(".vlm");
    }

    // A registration that has no folder gets its whole new folder in one rename; one that has
    // gets each table the archive held.
    void TrocasDaInscricao(const QString& inscricao, std::vector<jov::gravacao::Troca>& trocas) {
        const QString pasta = BasVelmor::PastaInscricao(inscricao);
        const QString extraidas = Trabalho(inscricao.trimmed());
        if (!QFileInfo::exists(pasta)) {
            trocas.push_back({extraidas, pasta, true});
            return;
        }
        const QDir dir(extraidas);
        for (const QString& tabela : dir.entryList(QDir::Files, QDir::Name))
            trocas.push_back({dir.filePath(tabela), jov::AppFolder::ResolveUnder(pasta, tabela)});
    }

    velmor::Velmor& cursor_;
    QString conjunto_;
    QTemporaryDir trabalho_;
    QByteArray senha_;
    bool responsaveis_ = false;
    bool registroMesclado_ = false;
    QStringList inscricoes_;
};

}  // namespace

bool BR_Restore(velmor::Velmor& cursor, const QString& pastaConjunto, bool responsaveis,
                const QStringList& inscricoes) {
    try {
        const Gravacao teste = TesteGravacao(pastaConjunto);
        if (teste != Gravacao::Ok) {
            MostraFalha(teste == Gravacao::SemDisco ? BR03() : BR09(), kTituloBackup);
            return false;
        }
        Restauro restauro(cursor, pastaConjunto);
        if (!restauro.Prepara(responsaveis, inscricoes)) return false;
        restauro.Aplica();
        return true;
    } catch (...) {
        MostraFalha(BR06(jov::NumeroDaFalha(std::current_exception())) +
                        jov::ArquivoDaFalha(std::current_exception()),
                    kTituloRestore);
        return false;
    }
}

}  // namespace BasBackup
