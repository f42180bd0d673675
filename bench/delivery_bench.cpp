// delivery_bench: the delivery file writer on one declaration whose supplementary schedule holds
// 5k, 10k and 20k municipality rows, from the header to the archive and jov.dat; then the
// receipt's verification of that archive against its answer. Prints the time per line and the
// 20k/5k ratio of each, about 4 when the work is linear (a search restarting at the first
// record, or a file reopened per line, shows as a much larger ratio).

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Velmor.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"
#include "declfile/ConstantesIntegridade.h"
#include "declfile/ErroEntrega.h"
#include "delivery/GeracaoEntrega.h"
#include "delivery/RespostaRec.h"
#include "delivery/ValidaArquivoEnv.h"

namespace {

const std::string kInscricao = "123456789";
const std::string kCPF = "12345678909";

void Acrescenta(const QString& caminho,
                const std::vector<std::vector<std::pair<std::string, std::string>>>& registros) {
    velmor::Velmor t;
    t.StartDb(jov::CaminhoMotor(caminho));
    for (const auto& r : registros) {
        t.AddNew();
        for (const auto& [campo, valor] : r) t.Field(campo, valor);
    }
    t.StopDb();
}

// Builds the application folder of a declaration with `linhas` schedule rows.
void Prepara(const QString& home, int linhas) {
    QDir().mkpath(home + "/tabelas_genericas");
    QDir().mkpath(home + "/doc");
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    BasVelmor::CriaPastaInscricao(QString::fromStdString(kInscricao));
    BasVelmor::CriaTabelasInscricao(cursor, QString::fromStdString(kInscricao));
    Acrescenta(home + "/tabelas_genericas/jov.vlm", {{{"num_inscricao_estad", kInscricao},
                                                      {"dtr_referencia_jov", "201203"},
                                                      {"sts_consolidada_jov", "N"},
                                                      {"cod_cs_jov", "R"}}});
    Acrescenta(
        home + "/tabelas_genericas/jov_login_habilitado.vlm",
        {{{"num_inscricao_estad", kInscricao}, {"des_senha", "abc1234"}, {"des_login", "LOGIN"}}});
    std::vector<std::vector<std::pair<std::string, std::string>>> anexo;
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
// `linhas` receives the number of lines of the file, `controle` its trailer's values.
double Gera(const QString& home, size_t& linhas, jov::entrega::ControleGeracao& controle) {
    const auto inicio = std::chrono::steady_clock::now();
    jov::entrega::GeracaoEntrega geracao(kCPF);
    geracao.AcrescentaDeclaracao({kInscricao, "201203", "N"});
    QDir().mkpath(home + "/destino");
    if (!geracao.Conclui(home + "/destino")) throw std::runtime_error("delivery failed");
    const auto fim = std::chrono::steady_clock::now();
    linhas = static_cast<size_t>(std::count(geracao.Texto().begin(), geracao.Texto().end(), '\n'));
    controle = *geracao.Controle();
    return std::chrono::duration<double>(fim - inicio).count();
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
    const auto inicio = std::chrono::steady_clock::now();
    const auto conteudo = jov::entrega::ValidaArquivoEnv(home + "/destino", rec);
    const auto fim = std::chrono::steady_clock::now();
    if (!conteudo) throw std::runtime_error("verification failed");
    return std::chrono::duration<double>(fim - inicio).count();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    jov::ScopedMessageHandler mensagens([](const jov::MessageRequest& r) {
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
                                  {jov::Settings::kSenhaArquivo, "[46QRT_LUMIXOP]"}});
    // A municipality list as long as the shipped one: every schedule row is looked up in it.
    BasGeral::ScopedListas listas;
    BasGeral::ListaMunicipios municipios;
    for (int i = 0; i < 5551; ++i)
        municipios.push_back({QStringLiteral("MUNICIPIO %1").arg(i), QString::number(10000 + i),
                              i % 2 ? QStringLiteral("ZT") : QStringLiteral("SP")});
    BasGeral::ScopedListas::Define({}, std::move(municipios));
    std::vector<double> tempos, verificacoes;
    try {
        for (const int linhas : {5000, 10000, 20000}) {
            QTemporaryDir dir;
            qputenv("JOV_HOME", dir.path().toLocal8Bit());
            Prepara(dir.path(), linhas);
            size_t escritas = 0;
            jov::entrega::ControleGeracao controle;
            const double segundos = Gera(dir.path(), escritas, controle);
            tempos.push_back(segundos);
            std::printf("%6d schedule lines (%zu in the file): %8.3f s, %7.2f us per line\n",
                        linhas, escritas, segundos, segundos * 1e6 / linhas);
            const double verificacao = Verifica(dir.path(), controle);
            verificacoes.push_back(verificacao);
            std::printf("       receipt verification: %8.3f s, %7.2f us per line\n", verificacao,
                        verificacao * 1e6 / linhas);
        }
    } catch (const jov::entrega::ErroEntrega& e) {
        std::fprintf(stderr, "%s\n", e.texto().toStdString().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("ratio 20k/5k: %.2f (about 4 when linear)\n", tempos[2] / tempos[0]);
    std::printf("receipt ratio 20k/5k: %.2f (about 4 when linear)\n",
                verificacoes[2] / verificacoes[0]);
    return 0;
}
