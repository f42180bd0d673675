#include "ListaJOVs.h"

#include <optional>
#include <set>
#include <string>

#include "CarregaDeclaracao.h"
#include "LogImportacao.h"
#include "core/TextoNumerico.h"
#include "core/Validadores.h"
#include "core/platform/Clock.h"
#include "core/platform/Texto.h"
#include "core/zip/ZipErro.h"
#include "declfile/LeitorDeclaracao.h"

namespace jov::importacao {
namespace {

// The oldest reference year a declaration may have.
constexpr int kPrimeiroAno = 1997;

std::optional<int> Numero(const std::string& texto) {
    if (texto.empty() || texto.size() > 9 || !BasGeral::ChecaNumerico(texto)) return std::nullopt;
    return std::stoi(texto);
}

QString Tipo(const std::string& tipo) {
    return QStringLiteral("Registro Tipo ") + FromCp1252(tipo);
}

class Leitura {
  public:
    Leitura(const LadoImportacao& lado, LogImportacao& log, ResultadoLista& r)
        : lado_(lado), log_(log), r_(r), anoAtual_(Clock::Today().year()) {}

    void Registra(const QString& mensagem) {
        log_.Escreve(mensagem);
        r_.aprovado = false;
    }

    // A finding of one line, named by its number.
    void RegistraLinha(int64_t numero, const QString& motivo) {
        Registra(QStringLiteral("Linha %1 - ").arg(numero) + motivo);
    }

    // A line as it stands: a column beyond the end of a short line reads as blank.
    void Examina(std::string_view linha) {
        const std::string tipo = Colunas(linha, 1, 2);
        if (tipo == "99") return;
        const bool registro01 = tipo == "01";

        const std::optional<int> mes = Numero(Apara(Colunas(linha, 7, 2)));
        if (!mes || *mes < 1 || *mes > 12)
            Registra(Tipo(tipo) + QStringLiteral(" - mês de referência inválido."));
        if (mes) mesLido_ = *mes;

        const std::optional<int> ano = Numero(Apara(Colunas(linha, 3, 4)));
        if (!ano) {
            Registra(Tipo(tipo) + QStringLiteral(" - ano de referência inválido."));
        } else {
            anoLido_ = *ano;
            if (registro01 && mesLido_ > 2 && (*ano > anoAtual_ || *ano < kPrimeiroAno))
                Registra(QStringLiteral("Registro Tipo 01 - ano de referência inválido."));
        }

        const std::string inscricao = lado_.Inscricao(linha);
        if ((!inscricao.empty() || registro01) && !BasGeral::ConfereInscricao(inscricao))
            Registra(QStringLiteral("Registro Tipo 01 - Inscrição inválida."));

        if (!registro01) return;
        // A registration may hold one declaration per file: a second one would be listed twice
        // under one key.
        if (!inscricoes_.insert(inscricao).second)
            Registra(QStringLiteral("JOV ") + FromCp1252(inscricao) +
                     QStringLiteral(" repetida - Arquivo Inválido."));
        if (anoLido_ < kPrimeiroAno)
            Registra(QStringLiteral("Registro Tipo 01 - ano de referência inválido."));
        r_.linhas.push_back({FromCp1252(inscricao),
                             FromCp1252(Apara(lado_.Le(linha, "01", "nom_razsocial_contrb"))),
                             FromCp1252(Colunas(linha, 7, 2) + "/" + Colunas(linha, 3, 4)), 0,
                             FromCp1252(lado_.Le(linha, "01", "sts_consolidada_jov"))});
    }

  private:
    const LadoImportacao& lado_;
    LogImportacao& log_;
    ResultadoLista& r_;
    const int anoAtual_;
    int mesLido_ = 0;
    int anoLido_ = 0;
    std::set<std::string> inscricoes_;
};

// What a Windows program may leave after the trailer: an empty line, or the Ctrl-Z that ends
// its texts, on a line of its own.
bool Enchimento(std::string_view linha) {
    return linha.empty() || linha == "\x1A";
}

void Le(const QString& arquivo, const LadoImportacao& lado, LogImportacao& log, ResultadoLista& r) {
    entrega::LeitorDeclaracao leitor(arquivo, entrega::LeitorDeclaracao::TipoDe(arquivo));
    std::string cabecalho, linha;
    if (!leitor.Proxima(cabecalho)) {
        log.Escreve(QStringLiteral("O arquivo está vazio."));
        return;
    }
    // A file of the header alone lists nothing and has nothing to object to.
    if (!leitor.Proxima(linha)) {
        r.aprovado = true;
        return;
    }
    if (lado.VersaoRecusada(cabecalho)) {
        log.Escreve(QStringLiteral("Versão do documento incompatível para importação."));
        return;
    }
    if (Colunas(cabecalho, 1, 2) != "00") return;
    if (Apara(Colunas(cabecalho, 3, 5)) != "JOV") {
        log.Escreve(QStringLiteral("Registro Tipo 00 - o documento não é uma JOV."));
        return;
    }
    r.aprovado = true;
    Leitura leitura(lado, log, r);
    // Filler after a trailer is held back: read like any other line when a further line follows
    // it, dropped at the end of the text.
    bool trailer = false;  // whether the last line read, filler aside, is a trailer
    int64_t ultima = 0;    // that line's number
    std::string retidas;   // one byte a held line: its Ctrl-Z, or '\n' for an empty one
    do {
        if (trailer && Enchimento(linha)) {
            retidas += linha.empty() ? '\n' : linha[0];
            continue;
        }
        for (const char c : retidas)
            leitura.Examina(c == '\n' ? std::string_view() : std::string_view(&c, 1));
        retidas.clear();
        leitura.Examina(linha);
        ultima = leitor.Numero();
        trailer = Colunas(linha, 1, 2) == "99";
    } while (leitor.Proxima(linha));
    // Every line up to the end is read: a text cut short lacks its trailer.
    if (!trailer) leitura.RegistraLinha(ultima, TextoSemTrailer());
}

}  // namespace

QString LinhaLista::Referencia() const {
    return dtr_referencia.right(4) + dtr_referencia.left(2);
}

ResultadoLista LeListaJOVs(const QString& arquivo, const LadoImportacao& lado) {
    ResultadoLista r;
    try {
        LogImportacao log(CaminhoLog(arquivo), LogImportacao::Modo::Novo);
        try {
            Le(arquivo, lado, log, r);
        } catch (const entrega::ErroLeitura& e) {
            r.falha = e.texto();
        } catch (const zip::ZipErro& e) {
            r.falha = e.texto();
        }
        if (!r.falha.isEmpty()) log.Escreve(r.falha);
        log.Conclui();
    } catch (const entrega::ErroLeitura& e) {
        r.falha = e.texto();
    }
    if (!r.falha.isEmpty()) r.aprovado = false;
    return r;
}

}  // namespace jov::importacao
