#pragma once
// The generation run of the window "Gerar Arquivo", apart from the window: the ticked
// declarations of one responsible person and month are checked one by one as the working
// declaration, the failing ones go to LogErros.txt in a new delivery folder, and those that
// passed are written, packed and placed there by the job "TXT".

#include <QString>
#include <functional>
#include <vector>

#include "core/tables/ChaveDeclaracao.h"
#include "verification/VerificaPendencias.h"

namespace jov::entrega {

inline const QString kSemCPF = QStringLiteral("Favor escolher o CPF do responsável.");
inline const QString kSemMesAno =
    QStringLiteral("Favor escolher o período de referência (Mês/Ano).");
inline const QString kSemSenha = QStringLiteral(
    "Não existe senha cadastrada para a Inscrição/Contador. Para cadastrá-la escolha a opção "
    "Cadastro de Senhas no menu Ferramentas.");
inline const QString kGerarDemais = QStringLiteral(
    "Foram encontrados erros em uma ou mais JOV(s). Deseja gerar disco para as demais?");

// One row of the window's grid (VetGridGera): cell 0 the consolidated flag, 1 the
// registration, 2 the company name, 3 the tick.
struct LinhaGera {
    QString consolidada;
    QString inscricao;
    QString razao;
    bool marcada = false;
    bool operator==(const LinhaGera&) const = default;
};

// What the window hands the run.
struct PedidoGeracao {
    QString cpf;     // 11 digits; empty when no CPF is chosen
    QString mesAno;  // "mm/yyyy"; empty when no month is chosen
    QString destino;
    std::vector<LinhaGera> linhas;
};

// How the run ended, for the window (where to put the focus) and the tests.
enum class FimGeracao { SemCPF, SemMesAno, NadaMarcado, SemSenha, Concluida, Falha };

struct ResultadoGeracao {
    FimGeracao fim = FimGeracao::Falha;
    QString pasta;  // the delivery folder; empty when none was made
    std::vector<ChaveDeclaracao> aprovadas;
    bool gerada = false;  // the archive and jov.dat reached the folder
};

// What the run does through other windows.
struct ServicosGeracao {
    // The checks of the working declaration; by default the progress job "PENDENCIA".
    std::function<pendencias::ResultadoVerificacao()> verifica;
    // Shows the folder's LogErros.txt and waits for the viewer to close.
    std::function<void(const QString& pasta)> mostraLog;

    static ServicosGeracao Padrao();
};

ResultadoGeracao ExecutaGeracao(const PedidoGeracao& pedido, const ServicosGeracao& servicos);

// The job "TXT": writes the declarations into one file for the CPF, asking before one delivered
// before, packs it and places it with jov.dat in the folder; only then marks them delivered
// (sts_gerou_jov). False, after telling the user why, when nothing was delivered.
bool GeraTxt(const std::string& cpf, const std::vector<ChaveDeclaracao>& aprovadas,
             const QString& pasta);

}  // namespace jov::entrega
