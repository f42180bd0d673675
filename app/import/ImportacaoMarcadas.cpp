#include "ImportacaoMarcadas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <set>

#include "LeituraDeclaracoes.h"
#include "LogImportacao.h"
#include "core/declarations/RegistroJOV.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/zip/ZipErro.h"
#include "declaration/RegistroResponsavel.h"

namespace jov::importacao {
namespace {

const QString kFalhou = QStringLiteral("A importação não foi concluída com sucesso");
const QString kConcluida = QStringLiteral(
    "Importação concluída com sucesso. Os caracteres acentuados e com 'ç' foram substituidos "
    "por espaço em branco e podem ser alterados no sistema. Você deve entrar no quadro 1 e "
    "confirmar os dados após conferência");

// The responsible person of the file: asked about once a run, written only with a stored
// declaration, completed by the records 21 and 22 up to the first record 22.
class Pessoa {
  public:
    explicit Pessoa(Responsavel r) : r_(std::move(r)) {}

    void Grava(velmor::Velmor& cursor, const DeclaracaoLida& d, TransacaoGravacao& transacao) {
        if (r_.cpf.empty() || encerrada_) return;
        TabelaAberta t(cursor, responsavel::Caminho());
        const bool existe = Localiza(*t, {"num_cpf_resp_jov"}, {r_.cpf});
        if (!decidida_) {
            decidida_ = true;
            alterar_ =
                !existe || MessageService::Pergunta(QStringLiteral("Deseja alterar os dados do "
                                                                   "responsável?"));
        }
        if (!alterar_) {
            encerrada_ = true;
            return;
        }
        if (existe) {
            transacao.Guarda(*t);
        } else {
            BasSelfCheck::MarcaSort(responsavel::kTabela);
            t->AddNew();
        }
        GravaCampo(*t, "num_cpf_resp_jov", FromCp1252(r_.cpf));
        GravaCampo(*t, "nom_responsavel_jov", FromCp1252(r_.nome));
        for (const auto* campos : {&d.responsavel21, &d.responsavel22})
            if (*campos)
                for (const auto& [nome, valor] : **campos)
                    GravaCampo(*t, nome.c_str(), FromCp1252(valor));
        if (d.responsavel22) encerrada_ = true;
    }

  private:
    Responsavel r_;
    bool decidida_ = false;
    bool alterar_ = false;
    bool encerrada_ = false;
};

bool JaExiste(velmor::Velmor& cursor, const LinhaLista& linha) {
    if (!QFileInfo(registro::Caminho()).isFile()) return false;
    TabelaAberta t(cursor, registro::Caminho());
    return registro::Procura(*t, linha.num_inscricao, linha.Referencia(), linha.sts_consolidada);
}

QString Falha(const LinhaLista& linha, std::optional<int64_t> numero, const QString& motivo) {
    QString texto = QStringLiteral("JOV %1 %2").arg(linha.num_inscricao, linha.dtr_referencia);
    if (numero) texto += QStringLiteral(", linha %1").arg(*numero);
    return texto + QStringLiteral(": ") + motivo;
}

QString MotivoDaFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const ValorForaDoLimite&) {
        return QStringLiteral("valor maior que o campo da tabela.");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

// The declarations read and checked, stored together under one journal: the disk is flushed once
// for all of them instead of a dozen times for each. Each still stands or fails alone. Nothing
// waits across a question to the user: what came before it is stored first, as it would be
// one declaration at a time.
class Lote {
  public:
    Lote(velmor::Velmor& cursor, Pessoa& pessoa, const AntesDeAcrescentar& antes,
         ResultadoImportacao& r)
        : cursor_(cursor), pessoa_(pessoa), antes_(antes), r_(r) {}

    // Whether a declaration of the key waits to be stored.
    bool Aguarda(const LinhaLista& linha) const {
        return std::any_of(itens_.begin(), itens_.end(), [&](const Item& i) {
            return i.d && i.linha->num_inscricao == linha.num_inscricao &&
                   i.linha->Referencia() == linha.Referencia() &&
                   i.linha->sts_consolidada == linha.sts_consolidada;
        });
    }

    void Acrescenta(const LinhaLista& linha, DeclaracaoLida d) {
        std::vector<TabelaGravada> tabelas = TabelasDaImportacao(d);
        itens_.push_back({&linha, std::move(d), std::move(tabelas), {}});
        if (++declaracoes_ == kPorLote) Grava();
    }
    // A failure keeps its place among the declarations in the run's list.
    void Falhou(QString falha) {
        if (itens_.empty())
            r_.falhas << falha;
        else
            itens_.push_back({nullptr, std::nullopt, {}, std::move(falha)});
    }

    void Grava() {
        if (declaracoes_ > 0) GravaJuntas();
        for (const Item& i : itens_)
            if (!i.falha.isEmpty()) r_.falhas << i.falha;
        itens_.clear();
        declaracoes_ = 0;
    }

  private:
    // Bounds the journal, and what a crash undoes, to a few seconds of work.
    static constexpr int kPorLote = 64;

    struct Item {
        const LinhaLista* linha;
        std::optional<DeclaracaoLida> d;
        std::vector<TabelaGravada> tabelas;  // those its save writes
        QString falha;
    };

    std::vector<TabelaGravada> Tabelas() const {
        std::vector<TabelaGravada> tabelas;
        std::set<QString> vistas;
        for (const Item& i : itens_)
            if (i.d)
                for (const TabelaGravada& t : i.tabelas)
                    if (vistas.insert(t.caminho).second) tabelas.push_back(t);
        return tabelas;
    }

    void GravaJuntas() {
        std::vector<Item*> gravadas;
        try {
            TransacaoGravacao transacao(Tabelas());
            std::vector<QString> inscricoes;
            for (const Item& i : itens_)
                if (i.d) inscricoes.push_back(i.d->inscricao);
            transacao.PreparaPastas(inscricoes);
            for (Item& i : itens_) {
                if (!i.d) continue;
                const TransacaoGravacao::Marca ponto = transacao.Ponto(i.tabelas);
                try {
                    // A registration met for the first time gets its folder under the save, so
                    // that a crash or a failure leaves it whole or absent; one made for an
                    // earlier declaration of the run is there already. The folders of the batch
                    // were built and told to the journal above, in one flush.
                    const bool pastaNova = transacao.ColocaPastaQueFalta(i.d->inscricao);
                    GravaDeclaracao(cursor_, *i.d, transacao, antes_, pastaNova);
                    pessoa_.Grava(cursor_, *i.d, transacao);
                    gravadas.push_back(&i);
                } catch (const RecusaDeclaracao& e) {
                    transacao.DesfazAte(ponto);
                    i.falha = Falha(*i.linha, e.linha(), e.motivo());
                } catch (...) {
                    transacao.DesfazAte(ponto);
                    i.falha =
                        Falha(*i.linha, std::nullopt, MotivoDaFalha(std::current_exception()));
                }
            }
            transacao.Confirma();
            r_.gravadas += int(gravadas.size());
        } catch (...) {
            // Undone whole: not one of them is stored, and the run says so for each.
            const QString motivo = MotivoDaFalha(std::current_exception());
            for (Item& i : itens_)
                if (i.d && i.falha.isEmpty()) i.falha = Falha(*i.linha, std::nullopt, motivo);
        }
    }

    velmor::Velmor& cursor_;
    Pessoa& pessoa_;
    const AntesDeAcrescentar& antes_;
    ResultadoImportacao& r_;
    std::vector<Item> itens_;
    int declaracoes_ = 0;
};

void Conclui(const QString& arquivo, ResultadoImportacao& r) {
    if (r.falhas.isEmpty()) {
        r.fim = ResultadoImportacao::Fim::Concluida;
        QFile::remove(CaminhoLog(arquivo));
        MessageService::Aviso(kConcluida);
        return;
    }
    r.fim = ResultadoImportacao::Fim::ComFalhas;
    try {
        LogImportacao log(CaminhoLog(arquivo), LogImportacao::Modo::Acrescenta);
        for (const QString& f : r.falhas) log.Escreve(f);
        log.Conclui();
    } catch (const entrega::ErroLeitura& e) {
        r.falhas << e.texto();
    }
    MessageService::Aviso(kFalhou + QStringLiteral("\n\n") + r.falhas.join(QLatin1Char('\n')));
}

}  // namespace

ResultadoImportacao ImportaMarcadas(velmor::Velmor& cursor, const QString& arquivo,
                                    const LadoImportacao& lado,
                                    const std::vector<LinhaLista>& linhas,
                                    const AntesDeAcrescentar& antes) {
    ResultadoImportacao r;
    if (std::none_of(linhas.begin(), linhas.end(),
                     [](const LinhaLista& l) { return l.seleciona == 1; })) {
        MessageService::Aviso(QStringLiteral("Selecione a JOV a ser importada"));
        return r;
    }

    std::optional<LeituraDeclaracoes> leitura;
    try {
        leitura.emplace(arquivo, lado);
    } catch (const entrega::ErroLeitura& e) {
        r.falhas << e.texto();
    } catch (const zip::ZipErro& e) {
        r.falhas << e.texto();
    }
    if (!leitura) {
        Conclui(arquivo, r);
        return r;
    }
    const Responsavel responsavel = LeResponsavel(leitura->Cabecalho());
    if (responsavel.cpfRecusado)
        MessageService::Aviso(
            QStringLiteral("Número do CPF está inválido. Os dados do "
                           "responsável não serão importados."));
    Pessoa pessoa(responsavel);

    Lote lote(cursor, pessoa, antes, r);
    for (const LinhaLista& linha : linhas) {
        DeclaracaoAtual& atual = Atual();
        atual.InscricaoAtual = linha.num_inscricao;
        atual.ReferenciaAtual = linha.Referencia();
        atual.ConsolidadaAtual = linha.sts_consolidada;
        // The list was read from this file: its rows are its records 01, in order.
        bool achou = false;
        try {
            achou = leitura->ProximaDeclaracao();
        } catch (const entrega::ErroLeitura& e) {
            lote.Falhou(Falha(linha, std::nullopt, e.texto()));
            break;
        }
        if (!achou) {
            if (linha.seleciona == 1)
                lote.Falhou(Falha(linha, std::nullopt,
                                  QStringLiteral("declaração não encontrada no arquivo.")));
            continue;
        }
        if (linha.seleciona != 1) continue;
        try {
            // A declaration of the same key earlier in the file is stored before this one is
            // looked for, and the stored ones before the user is asked.
            if (lote.Aguarda(linha)) lote.Grava();
            if (JaExiste(cursor, linha)) {
                lote.Grava();
                if (!MessageService::Pergunta(
                        QStringLiteral("A JOV %1 já existe. Deseja atualizar?")
                            .arg(linha.num_inscricao))) {
                    r.fim = ResultadoImportacao::Fim::Interrompida;
                    return r;
                }
            }
            DeclaracaoLida d = leitura->Carrega(responsavel.cpf);
            if (d.inscricao != linha.num_inscricao || d.referencia != linha.Referencia() ||
                d.consolidada != linha.sts_consolidada)
                throw RecusaDeclaracao(d.linha01,
                                       QStringLiteral("o arquivo mudou desde a leitura da lista."));
            lote.Acrescenta(linha, std::move(d));
        } catch (const RecusaDeclaracao& e) {
            lote.Falhou(Falha(linha, e.linha(), e.motivo()));
        } catch (...) {
            lote.Falhou(Falha(linha, std::nullopt, MotivoDaFalha(std::current_exception())));
        }
    }
    lote.Grava();
    Conclui(arquivo, r);
    return r;
}

}  // namespace jov::importacao
