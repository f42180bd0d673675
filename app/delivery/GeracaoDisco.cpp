/*
 * Runs one generation for the window's request. It checks that a CPF and a month were chosen, then
 * takes each ticked row in turn as the working declaration: it requires a delivery password,
 * creates the delivery folder on first need, and verifies the row through the injected service,
 * keeping passed keys and failed results apart. When every row passed, the job "TXT" runs and the
 * error log is removed; otherwise the user may still generate the passed ones and is then shown
 * the log. GeraTxt feeds GeracaoEntrega and marks declarations in the register jov.vlm only after
 * Conclui succeeds.
 */
#include "GeracaoDisco.h"

#include <QFile>

#include "GeracaoEntrega.h"
#include "LogErrosEntrega.h"
#include "PastaEntrega.h"
#include "core/documento/JOV_Documento.h"
#include "core/logins/SenhaEntrega.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/CursorEspera.h"
#include "core/platform/FalhaNumerada.h"
#include "core/platform/MessageService.h"
#include "core/platform/Texto.h"
#include "core/progresso/JOV_Progresso.h"
#include "core/progresso/TarefasProgresso.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/DeclaracaoAtual.h"
#include "declfile/ErroEntrega.h"
#include "verification/TarefaPendencia.h"

namespace jov::entrega {
namespace {

// The key fields that locate a declaration in the register; Localiza passes the key's values in
// this same order, converted to Windows-1252.
const Campos kChaveRegistro = {"num_inscricao_estad", "dtr_referencia_jov", "sts_consolidada_jov"};

// The working declaration is cleared however the run ends.
struct LimpaDeclaracaoAtual {
    // Runs on every exit from ExecutaGeracao, including returns and exceptions; the consolidated
    // flag goes back to a single space, not to an empty string.
    ~LimpaDeclaracaoAtual() {
        Atual().InscricaoAtual.clear();
        Atual().ReferenciaAtual.clear();
        Atual().ConsolidadaAtual = QStringLiteral(" ");
    }
};

// The register jov.vlm, open for the life of the object.
class Registro {
  public:
    // Opens the register when the object is built; the destructor checks DBOpen before stopping,
    // so it only stops a database that is open.
    Registro() { cursor_.StartDb(CaminhoMotor(AppFolder::Resolve(kRegistro))); }
    ~Registro() {
        if (cursor_.DBOpen) cursor_.StopDb();
    }
    bool Localiza(const ChaveDeclaracao& c) {
        return jov::Localiza(
            cursor_, kChaveRegistro,
            {ToCp1252(c.inscricao), ToCp1252(c.referencia), ToCp1252(c.consolidada)});
    }
    velmor::Velmor& cursor() { return cursor_; }

  private:
    inline static const QString kRegistro = QStringLiteral("tabelas_genericas\\jov.vlm");
    velmor::Velmor cursor_;
};

// A declaration not found in the register counts as never generated; a found one counts only when
// sts_gerou_jov trims to "S".
bool JaGerada(const ChaveDeclaracao& chave) {
    Registro jov;
    return jov.Localiza(chave) && LeCampo(jov.cursor(), "sts_gerou_jov").trimmed() == "S";
}

// One register handle serves every key; a key that is not found is skipped without a message.
void MarcaGeradas(const std::vector<ChaveDeclaracao>& escritas) {
    Registro jov;
    for (const ChaveDeclaracao& chave : escritas)
        if (jov.Localiza(chave)) GravaCampo(jov.cursor(), "sts_gerou_jov", QStringLiteral("S"));
}

// The job reads the working declaration set just before by ExecutaGeracao; its outcome is not
// returned by Executa but read back afterwards as the last pending-check result.
pendencias::ResultadoVerificacao VerificaNoProgresso() {
    JOV_Progresso::Executa(13, QStringLiteral("Checando as informações da JOV..."),
                           kTarefaPendencia, true);
    return pendencias::UltimoResultadoPendencia();
}

void MostraLogNoVisualizador(const QString& pasta) {
    // The viewer reads from the shared document folder, so it is pointed at the delivery folder
    // for the log and then set back to doc.
    Compartilhado().PastaDocumento = pasta;
    JOV_Documento::MostraDocumento(kLogErrosEntrega, true, FormaDocumento::LinhasFixas);
    Compartilhado().PastaDocumento = AppFolder::Doc();
}

// The job "TXT" in the progress window, registered for this run alone.
bool GeraTxtNoProgresso(const std::string& cpf, const std::vector<ChaveDeclaracao>& aprovadas,
                        const QString& pasta) {
    bool gerada = false;
    // Executa only runs the registered job, so the lambda stores GeraTxt's outcome in gerada for
    // the caller.
    ScopedTarefaProgresso tarefa(kTarefaTxt, [&] {
        gerada = GeraTxt(cpf, aprovadas, pasta);
        return gerada;
    });
    JOV_Progresso::Executa(15, QStringLiteral("Gerando arquivo para transmissão..."), kTarefaTxt,
                           true);
    return gerada;
}

}  // namespace

ServicosGeracao ServicosGeracao::Padrao() {
    return {VerificaNoProgresso, MostraLogNoVisualizador};
}

bool GeraTxt(const std::string& cpf, const std::vector<ChaveDeclaracao>& aprovadas,
             const QString& pasta) {
    try {
        GeracaoEntrega geracao(cpf);
        std::vector<ChaveDeclaracao> escritas;
        for (const ChaveDeclaracao& chave : aprovadas) {
            // Each declaration is appended before asking about a repeat delivery; a "no" returns
            // false before Conclui, so nothing reaches the folder and nothing is marked.
            geracao.AcrescentaDeclaracao({chave.inscricao.toStdString(),
                                          chave.referencia.toStdString(),
                                          chave.consolidada.toStdString()});
            if (JaGerada(chave) &&
                !MessageService::Pergunta(
                    QStringLiteral("Um disco já foi gerado anteriormente para a inscrição %1. "
                                   "Deseja gerá-lo novamente?")
                        .arg(chave.inscricao),
                    MessageService::kTitle, MsgIcon::None))
                return false;
            // Only the keys collected here are marked once the archive exists.
            escritas.push_back(chave);
        }
        JOV_Progresso::AvancaBarra();
        // Conclui has already shown its own message when it returns false.
        if (!geracao.Conclui(pasta)) return false;
        // Delivered only now that the archive and jov.dat are in the folder.
        MarcaGeradas(escritas);
        return true;
    } catch (const ErroEntrega& e) {
        MessageService::Show(
            {MessageService::kTitle, MsgIcon::Critical, e.texto(), MsgButtons::Ok});
        return false;
    }
}

ResultadoGeracao ExecutaGeracao(const PedidoGeracao& pedido, const ServicosGeracao& servicos) {
    ResultadoGeracao resultado;
    // The CPF is checked before the month, so with both empty only SemCPF is reported.
    if (pedido.cpf.trimmed().isEmpty()) {
        MessageService::Aviso(kSemCPF);
        resultado.fim = FimGeracao::SemCPF;
        return resultado;
    }
    if (pedido.mesAno.trimmed().isEmpty()) {
        MessageService::Aviso(kSemMesAno);
        resultado.fim = FimGeracao::SemMesAno;
        return resultado;
    }
    // The wait cursor lasts for the run; Restaura is called before every message box or viewer so
    // the user is not shown a busy cursor.
    CursorEspera espera;
    LimpaDeclaracaoAtual limpa;
    // The run's verifications read the reference tables once for all its declarations.
    const pendencias::ReferenciasDaExecucao referencias;
    // Each declaration's login is looked up by the run, its verification and its writing.
    const login::LoginsDaExecucao logins;
    const QDateTime inicio = Clock::Now();
    // Turns "mm/yyyy" into yyyymm, e.g. "03/2024" gives "2024" + "03" = "202403".
    const QString referencia = pedido.mesAno.mid(3, 4) + pedido.mesAno.left(2);
    const std::string cpf = pedido.cpf.toStdString();
    try {
        std::vector<pendencias::ResultadoVerificacao> reprovadas;
        int checadas = 0;
        for (const LinhaGera& linha : pedido.linhas) {
            if (!linha.marcada) continue;
            const ChaveDeclaracao chave{linha.inscricao.trimmed(), referencia, linha.consolidada};
            Atual().InscricaoAtual = chave.inscricao;
            Atual().ReferenciaAtual = chave.referencia;
            Atual().ConsolidadaAtual = chave.consolidada;
            // A missing password ends the whole run, even after earlier rows were checked and a
            // folder and log already made.
            if (!login::BuscaSenhaEntrega(chave.inscricao.toStdString(), cpf).TemSenha()) {
                espera.Restaura();
                MessageService::Aviso(kSemSenha);
                resultado.fim = FimGeracao::SemSenha;
                return resultado;
            }
            // The folder is made lazily, so runs that end at SemCPF, SemMesAno, NadaMarcado or at
            // a first row without a password leave no folder behind.
            if (resultado.pasta.isEmpty())
                resultado.pasta = CriaPastaEntrega(pedido.destino, inicio);
            pendencias::ResultadoVerificacao verificada = servicos.verifica();
            verificada.chave = chave;
            // The log is always written after the first check, even a passing one, so the folder
            // holds a log from the start.
            const bool primeira = checadas++ == 0;
            const bool aprovada = verificada.Aprovado();
            if (aprovada)
                resultado.aprovadas.push_back(chave);
            else
                reprovadas.push_back(std::move(verificada));
            // The log changes only with a failed declaration: rewriting it after each one that
            // passed cost a file per declaration of a long run, for the same bytes.
            if (primeira || !aprovada)
                GravaLogErrosEntrega(resultado.pasta, LogErrosEntrega(reprovadas));
        }
        // checadas counts only ticked rows that reached verification.
        if (checadas == 0) {
            resultado.fim = FimGeracao::NadaMarcado;
            return resultado;
        }
        if (reprovadas.empty()) {
            resultado.gerada = GeraTxtNoProgresso(cpf, resultado.aprovadas, resultado.pasta);
            // The log held only its header.
            QFile::remove(AppFolder::ResolveUnder(resultado.pasta,
                                                  kLogErrosEntrega + QStringLiteral(".txt")));
        } else {
            // When every row failed, the question is skipped and only the log is shown.
            if (!resultado.aprovadas.empty()) {
                espera.Restaura();
                if (MessageService::Pergunta(kGerarDemais))
                    resultado.gerada =
                        GeraTxtNoProgresso(cpf, resultado.aprovadas, resultado.pasta);
            }
            espera.Restaura();
            servicos.mostraLog(resultado.pasta);
        }
        // Concluida also covers a declined question or a failed job; resultado.gerada tells
        // whether files were delivered.
        resultado.fim = FimGeracao::Concluida;
    } catch (const ErroEntrega& e) {
        espera.Restaura();
        MessageService::Erro(e.texto());
        resultado.fim = FimGeracao::Falha;
        resultado.gerada = false;
    } catch (...) {
        espera.Restaura();
        // Any other exception is turned into a message by MensagemDaFalha and ends the run as
        // Falha.
        MessageService::Erro(MensagemDaFalha(std::current_exception()));
        resultado.fim = FimGeracao::Falha;
        resultado.gerada = false;
    }
    return resultado;
}

}  // namespace jov::entrega
