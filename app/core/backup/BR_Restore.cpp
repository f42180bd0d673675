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
#include "TrocaArquivos.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/Esquemas.h"

namespace BasBackup {
namespace {

const QString kTabelaRespNova = QStringLiteral("responsavel_declaracao.vlm");

// A restore in two stages. Preparing extracts every chosen archive into a fresh folder of its
// own and checks each result; only when all is in order does applying put the results in place
// of the live files, each group of files whole or not at all.
class Restauro {
  public:
    Restauro(velmor::Velmor& cursor, const QString& pastaConjunto)
        : cursor_(cursor),
          conjunto_(pastaConjunto),
          // Beside the live folders, so that results are renamed into place, never copied.
          trabalho_(jov::AppFolder::Root() + QStringLiteral("/.restauracao-XXXXXX")),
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
        return true;
    }

    // Registrations first and the register last: a failure part-way never leaves the register
    // naming declarations whose tables were not restored.
    void Aplica() {
        for (const QString& inscricao : inscricoes_) AplicaInscricao(inscricao);
        if (responsaveis_)
            TrocaArquivos({{Trabalho(kTabelaRespNova), jov::AppFolder::Resolve(kTabelaResp)}});
        if (!inscricoes_.isEmpty())
            MesclaRegistro(cursor_, Trabalho(kMembroJov), inscricoes_, trabalho_.path());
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
        if (!QDir().mkdir(pasta))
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
        return Preparo::Pronta;
    }

    static QString NomeTabela(int numero) {
        return QString::fromLatin1(kTabelasNumeradas[static_cast<size_t>(numero - 1)]) +
               QStringLiteral(".vlm");
    }

    void AplicaInscricao(const QString& inscricao) {
        const QString pasta = BasVelmor::PastaInscricao(inscricao);
        const bool nova = !QFileInfo(pasta).isDir();
        BasVelmor::CriaPastaInscricao(inscricao);
        try {
            std::vector<Troca> trocas;
            const QDir extraidas(Trabalho(inscricao));
            for (const QString& tabela : extraidas.entryList(QDir::Files, QDir::Name))
                trocas.push_back(
                    {extraidas.filePath(tabela), jov::AppFolder::ResolveUnder(pasta, tabela)});
            TrocaArquivos(trocas);
            // A table the archive did not hold: the registration still gets all of its tables.
            BasVelmor::CriaTabelasInscricao(cursor_, inscricao);
        } catch (...) {
            if (nova) QDir(pasta).removeRecursively();  // it holds only what this restore put there
            throw;
        }
    }

    velmor::Velmor& cursor_;
    QString conjunto_;
    QTemporaryDir trabalho_;
    QByteArray senha_;
    bool responsaveis_ = false;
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
