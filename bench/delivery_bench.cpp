// delivery_bench: the delivery at an accountant's scale, each figure printed beside the bound it
// must meet.
// - One declaration whose supplementary schedule holds 2k and 20k municipality rows: the writer
//   from the header to the archive and jov.dat, then the receipt's verification of that archive
//   against its answer. Both grow linearly (a search restarting at the first record, a file
//   reopened per line, a municipality looked for along the whole list, show as a ratio far above
//   10), and the verification stays within 3 times the writing.
// - One delivery run for 500 and 5,000 registrations, one declaration each that passes every
//   check (the run verifies each one in the progress window, writes them into one file and packs
//   it), against SQLite loading the same rows in one transaction in the same run.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CargaSqlite.h"
#include "TabelasReferencia.h"
#include "Velmor.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "declfile/ConstantesIntegridade.h"
#include "declfile/ErroEntrega.h"
#include "delivery/GeracaoDisco.h"
#include "delivery/GeracaoEntrega.h"
#include "delivery/RespostaRec.h"
#include "delivery/ValidaArquivoEnv.h"
#include "support/DeclaracaoAprovada.h"
#include "verification/TarefaPendencia.h"

namespace {

using Relogio = std::chrono::steady_clock;
using Campos = std::map<std::string, std::string>;

const std::string kInscricao = "123456789";
const std::string kCPF = "12345678909";

double Segundos(Relogio::time_point desde) {
    return std::chrono::duration<double>(Relogio::now() - desde).count();
}

void Acrescenta(const QString& caminho, const std::vector<Campos>& registros) {
    velmor::Velmor t;
    t.StartDb(jov::CaminhoMotor(caminho));
    for (const auto& r : registros) {
        t.AddNew();
        for (const auto& [campo, valor] : r) t.Field(campo, valor);
    }
    t.StopDb();
}

void NovaPasta(const QString& home) {
    QDir().mkpath(home + "/tabelas_genericas");
    QDir().mkpath(home + "/doc");
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
}

void NovaInscricao(const std::string& inscricao) {
    velmor::Velmor cursor;
    BasVelmor::CriaPastaInscricao(QString::fromStdString(inscricao));
    BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(inscricao));
}

// ---- One declaration with a long schedule -------------------------------------------------

// Builds the application folder of a declaration with `linhas` schedule rows.
void PreparaAnexo(const QString& home, int linhas) {
    NovaPasta(home);
    NovaInscricao(kInscricao);
    Acrescenta(home + "/tabelas_genericas/jov.vlm", {{{"num_inscricao_estad", kInscricao},
                                                      {"dtr_referencia_jov", "201203"},
                                                      {"sts_consolidada_jov", "N"},
                                                      {"cod_cs_jov", "R"}}});
    Acrescenta(
        home + "/tabelas_genericas/jov_login_habilitado.vlm",
        {{{"num_inscricao_estad", kInscricao}, {"des_senha", "abc1234"}, {"des_login", "LOGIN"}}});
    std::vector<Campos> anexo;
    for (int i = 0; i < linhas; ++i)
        anexo.push_back({{"dtr_referencia_jov", "201203"},
                         {"sts_consolidada_jov", "N"},
                         {"cod_entrada_saida", i % 2 ? "S" : "E"},
                         {"cod_municipio", std::to_string(10000 + i % 90000)},
                         {"val_basecalc_anexo", std::to_string(i) + ",25"},
                         {"val_outras_anexo", "1"}});
    Acrescenta(home + "/" + QString::fromStdString(kInscricao) + "/jov_anexo.vlm", anexo);
}

// Seconds to write the declaration file of a prepared folder, archive and jov.dat included;
// `controle` receives its trailer's values.
double Gera(const QString& home, jov::entrega::ControleGeracao& controle) {
    const auto inicio = Relogio::now();
    jov::entrega::GeracaoEntrega geracao(kCPF);
    geracao.AcrescentaDeclaracao({kInscricao, "201203", "N"});
    QDir().mkpath(home + "/destino");
    if (!geracao.Conclui(home + "/destino")) throw std::runtime_error("delivery failed");
    const double segundos = Segundos(inicio);
    controle = *geracao.Controle();
    return segundos;
}

// Seconds for the receipt to verify the folder's archive against the answer to it.
double Verifica(const QString& home, const jov::entrega::ControleGeracao& c) {
    jov::entrega::RespostaRec rec;
    rec.dataArquivo = c.data;
    rec.horaArquivo = c.hora;
    rec.cpfResponsavel = c.cpf;
    rec.numeroControle = c.controle;
    rec.digitosControle = c.digitos;
    rec.mesAnoReferencia = c.mes + c.ano;
    const auto inicio = Relogio::now();
    const auto conteudo = jov::entrega::ValidaArquivoEnv(home + "/destino", rec);
    const double segundos = Segundos(inicio);
    if (!conteudo) throw std::runtime_error("verification failed");
    return segundos;
}

struct MedidaAnexo {
    double geracao, recibo;
};

MedidaAnexo MedeAnexo(int linhas) {
    // A municipality list as long as the shipped one: every schedule row is looked up in it.
    BasGeral::ScopedListas listas;
    BasGeral::ListaMunicipios municipios;
    for (int i = 0; i < 5551; ++i)
        municipios.push_back({QStringLiteral("MUNICIPIO %1").arg(i), QString::number(10000 + i),
                              i % 2 ? QStringLiteral("ZT") : QStringLiteral("SP")});
    BasGeral::ScopedListas::Define({}, std::move(municipios));
    QTemporaryDir dir;
    qputenv("JOV_HOME", dir.path().toLocal8Bit());
    PreparaAnexo(dir.path(), linhas);
    jov::entrega::ControleGeracao controle;
    MedidaAnexo m{};
    m.geracao = Gera(dir.path(), controle);
    m.recibo = Verifica(dir.path(), controle);
    std::printf(
        "%6d schedule lines: writing %7.3f s (%6.2f us a line), receipt %7.3f s (%6.2f us "
        "a line): receipt/writing %.2f (at most 3)\n",
        linhas, m.geracao, m.geracao * 1e6 / linhas, m.recibo, m.recibo * 1e6 / linhas,
        m.recibo / m.geracao);
    return m;
}

// ---- Many declarations in one run -----------------------------------------------------------

// The rows written for the run, table by table, for SQLite to load the same.
using Linhas = std::map<std::string, std::vector<Campos>>;

// The n-th registration; the engine takes any 9 digits for a folder.
std::string Inscricao(int n) {
    return std::to_string(200000000 + n);
}

// A declaration that passes every check, so the run writes it, in a registration of its own.
void Declaracao(const std::string& inscricao, const QString& home, const std::string& municipio,
                const std::string& outro, Linhas& linhas) {
    NovaInscricao(inscricao);
    for (const auto& [tabela, registros] : jov::test::LinhasDeclaracaoAprovada(municipio, outro)) {
        std::vector<Campos> comChave;
        for (Campos r : registros) {
            r["dtr_referencia_jov"] = "201203";
            r["sts_consolidada_jov"] = "N";
            comChave.push_back(r);
            r["num_inscricao_estad"] = inscricao;
            linhas[tabela].push_back(std::move(r));
        }
        Acrescenta(home + "/" + QString::fromStdString(inscricao) + "/" + tabela + ".vlm",
                   comChave);
    }
}

// The register rows and logins of `n` declarations, written in one go per table.
void Registros(int n, const QString& home, const std::string& municipio, Linhas& linhas) {
    std::vector<Campos> registro, logins;
    for (int i = 0; i < n; ++i) {
        registro.push_back({{"num_inscricao_estad", Inscricao(i)},
                            {"dtr_referencia_jov", "201203"},
                            {"sts_consolidada_jov", "N"},
                            {"sts_baixa_jov", "N"},
                            {"sts_mudanca_cond_jov", "N"},
                            {"sts_retific_jov", "N"},
                            {"cod_cs_jov", "I"},
                            {"sts_movimento_jov", "S"},
                            {"dtc_enc_balanco_jov", "31122011"},
                            {"sts_modo", "D"},
                            {"cod_atividade", "111301"},
                            {"nom_razsocial_contrb", "Comercio " + std::to_string(i) + " Ltda"},
                            {"cod_municipio", municipio},
                            {"num_cpf_resp_jov", kCPF}});
        logins.push_back({{"num_inscricao_estad", Inscricao(i)},
                          {"des_senha", "abc1234"},
                          {"des_login", "LOGIN"}});
    }
    Acrescenta(home + "/tabelas_genericas/jov.vlm", registro);
    Acrescenta(home + "/tabelas_genericas/jov_login_habilitado.vlm", logins);
    linhas["jov"] = std::move(registro);
    linhas["jov_login_habilitado"] = std::move(logins);
    const Campos pessoa = jov::test::PessoaAprovada(municipio);
    Acrescenta(home + "/tabelas_genericas/responsavel_declaracao.vlm", {pessoa});
    linhas["responsavel_declaracao"] = {pessoa};
}

// Seconds for SQLite to load the rows, each table with its key indexed.
double CarregaSqlite(const Linhas& linhas, const QString& banco) {
    const auto inicio = Relogio::now();
    CargaSqlite db(banco.toStdString());
    db.Exec("BEGIN");
    for (const auto& [tabela, registros] : linhas) {
        // The key's fields first, indexed; then the others, as the rows name them.
        std::vector<std::string> colunas;
        for (const char* chave : {"num_inscricao_estad", "dtr_referencia_jov",
                                  "sts_consolidada_jov", "num_cpf_resp_jov"})
            if (registros.front().contains(chave)) colunas.push_back(chave);
        const size_t chave = std::max<size_t>(1, colunas.size());
        for (const Campos& r : registros)
            for (const auto& [campo, valor] : r)
                if (std::find(colunas.begin(), colunas.end(), campo) == colunas.end())
                    colunas.push_back(campo);
        db.Tabela(tabela, colunas, chave);
        std::vector<std::string_view> valores(colunas.size());
        for (const Campos& r : registros) {
            std::fill(valores.begin(), valores.end(), std::string_view());
            for (const auto& [campo, valor] : r)
                valores[size_t(std::find(colunas.begin(), colunas.end(), campo) -
                               colunas.begin())] = valor;
            db.Insere(tabela, valores);
        }
    }
    db.Exec("COMMIT");
    return Segundos(inicio);
}

struct MedidaRun {
    double run, sqlite;
};

MedidaRun MedeRun(int declaracoes) {
    QTemporaryDir dir;
    const QString home = dir.path();
    qputenv("JOV_HOME", home.toLocal8Bit());
    CopiaTabelasReferencia(home);
    NovaPasta(home);
    BasGeral::ScopedListas listas;
    {
        velmor::Velmor cursor;
        BasGeral::CarregaUF(cursor);
    }
    if (!BasGeral::CarregaMunicipios()) throw std::runtime_error("municipio.txt");
    std::vector<std::string> doEstado;
    for (const BasGeral::Municipio& m : BasGeral::TabelaMunicipios())
        if (m.uf == QStringLiteral("ZT")) doEstado.push_back(m.codigo.toStdString());
    if (doEstado.size() < 2) throw std::runtime_error("home-state municipalities");

    Linhas linhas;
    Registros(declaracoes, home, doEstado[0], linhas);
    std::vector<jov::entrega::LinhaGera> marcadas;
    for (int i = 0; i < declaracoes; ++i) {
        Declaracao(Inscricao(i), home, doEstado[0], doEstado[1], linhas);
        marcadas.push_back({"N", QString::fromStdString(Inscricao(i)), "EMPRESA", true});
    }
    QDir().mkpath(home + "/destino");

    // The checks run in the progress window as the user's run does; a failing declaration's log
    // is not shown (the viewer would wait for a person): the run then stops with an error.
    jov::entrega::ServicosGeracao servicos = jov::entrega::ServicosGeracao::Padrao();
    servicos.mostraLog = [](const QString& pasta) {
        std::fprintf(stderr, "see %s/LogErros.txt\n", pasta.toStdString().c_str());
    };
    const auto inicio = Relogio::now();
    const jov::entrega::ResultadoGeracao r = jov::entrega::ExecutaGeracao(
        {QString::fromStdString(kCPF), "03/2012", home + "/destino", std::move(marcadas)},
        servicos);
    MedidaRun m{Segundos(inicio), 0};
    if (!r.gerada || r.aprovadas.size() != size_t(declaracoes))
        throw std::runtime_error("the run did not deliver every declaration");
    m.sqlite = CarregaSqlite(linhas, home + "/referencia.db");
    std::printf(
        "%6d declarations in one run: %7.3f s (%6.2f ms each), SQLite %.3f s: "
        "run/SQLite %.2f\n",
        declaracoes, m.run, m.run * 1e3 / declaracoes, m.sqlite, m.run / m.sqlite);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    jov::ScopedMessageHandler mensagens([](const jov::MessageRequest& r) {
        // The run's questions are answered yes; its closing notice is expected.
        if (r.buttons == jov::MsgButtons::YesNo) return jov::MsgAnswer::Yes;
        if (r.icon != jov::MsgIcon::Information)
            std::fprintf(stderr, "message: %s\n", r.text.toStdString().c_str());
        return jov::MsgAnswer::Ok;
    });
    jov::ScopedSettings settings({{jov::entrega::kPesoTipoLinha, "7"},
                                  {jov::entrega::kPesoColunaLinha, "3"},
                                  {jov::entrega::kDigitoComplementoLinha, "4"},
                                  {jov::entrega::kPesoColunaGlobal, "5"},
                                  {jov::entrega::kPesoTipoGlobal, "2"},
                                  {jov::entrega::kPesoPosicaoGlobal, "9"},
                                  {jov::Settings::kChaveSenha, "BENCHKY"},
                                  {jov::Settings::kSenhaArquivo, "[46QRT_LUMIXOP]"},
                                  {jov::Settings::kCepGenericoCapital, "69000000"}});
    jov::pendencias::RegistraTarefaPendencia();
    try {
        const MedidaAnexo pequeno = MedeAnexo(2000);
        const MedidaAnexo grande = MedeAnexo(20000);
        std::printf("ratio 20k/2k: writing %.2f, receipt %.2f (about 10 when linear)\n",
                    grande.geracao / pequeno.geracao, grande.recibo / pequeno.recibo);
        const MedidaRun poucas = MedeRun(500);
        const MedidaRun muitas = MedeRun(5000);
        std::printf("run/SQLite at 500 declarations: %.2f (at most 6)\n",
                    poucas.run / poucas.sqlite);
        std::printf("ratio 5000/500 declarations: run %.2f (at most 11)\n",
                    muitas.run / poucas.run);
    } catch (const jov::entrega::ErroEntrega& e) {
        std::fprintf(stderr, "%s\n", e.texto().toStdString().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
