// analyser_bench: the analyser window's run over declaration files of about 10k and 100k lines
// (the analysis, the rebuild in delivery form, its archive checked back and the copies beside
// the input), each declaration with every record type and a CS-JOV of 5,000 lines over a home
// state of 5,551 municipalities, every registration with its own delivery login. Prints the
// time per line and the peak memory of each size, and their ratios: a time per line near 1 at
// ten times the lines and a peak within 1.2 times show the run streams the file, its rebuild and
// its archive, and looks up its references by key.

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "TabelasReferencia.h"
#include "Velmor.h"
#include "analyser/ExecucaoAnalisador.h"
#include "core/Validadores.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/Esquemas.h"
#include "core/tables/ListasReferencia.h"

namespace {

const std::string kCPF = "12345678909";
// The home state's municipalities: as many as a large state has, numbered from here.
constexpr int kMunicipios = 5551;
constexpr int kPrimeiroCodigo = 10000;
// Lines of each CS-JOV block of a declaration: 5,000 schedule lines per declaration.
constexpr int kLinhasCSJOV = 2500;
const char* const kUFs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                            "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                            "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

std::string Esq(const std::string& texto, size_t largura) {
    return texto + std::string(largura > texto.size() ? largura - texto.size() : 0, ' ');
}
std::string Val(long long centavos) {
    const std::string d = std::to_string(centavos);
    return std::string(12 - d.size(), ' ') + d;
}

// Registration numbers with their check digits, in order.
std::vector<std::string> Inscricoes(size_t quantas) {
    std::vector<std::string> r;
    for (long long n = 100000000; r.size() < quantas; ++n) {
        const std::string s = std::to_string(n);
        if (BasGeral::ConfereInscricao(s)) r.push_back(s);
    }
    return r;
}

// The lines of one declaration of 03/2012 obliged to the CS-JOV, passing every check: record
// 01, both UF blocks with their totals, records 10 and 11 with a line and its total, 13, 14 with
// its 15, 17, 18, 21, 22, and the CS-JOV blocks 30 and 31 of `municipios` lines each.
void Declaracao(const std::string& inscricao, int municipios, std::vector<std::string>& linhas) {
    const std::string prefixo = "201203" + inscricao;
    linhas.push_back("01" + prefixo + "NNSN" + "31122011" + Esq("EMPRESA DE TESTE LTDA", 50) +
                     "03202" + "1011201" + "  " + "N");
    for (const char* tipo : {"08", "09"}) {
        const int colunas = std::string(tipo) == "08" ? 5 : 6;
        std::vector<long long> total(size_t(colunas), 0);
        for (const char* uf : kUFs) {
            std::string linha = tipo + prefixo + uf;
            for (int c = 0; c < colunas; ++c) {
                // Zero: the other-UF lines of records 10 and 11 carry no values to match.
                const long long v = 0;
                total[size_t(c)] += v;
                linha += Val(v);
            }
            linhas.push_back(linha);
        }
        std::string linha = tipo + prefixo + "ZZ";
        for (long long v : total) linha += Val(v);
        linhas.push_back(linha);
    }
    for (const std::string tipo : {"10", "11"}) {
        const std::string movimento = tipo == "10" ? "E" : "S";
        linhas.push_back(tipo + prefixo + movimento + "101" + std::string(48, ' '));
        linhas.push_back(tipo + prefixo + movimento + "999" + Val(0) + Val(0) + Val(0) + Val(0));
    }
    linhas.push_back("13" + prefixo + "E");
    linhas.push_back("14" + prefixo + Val(1));
    linhas.push_back("15" + prefixo + std::string(24, ' ') + Val(1) + std::string(12, ' ') +
                     Val(1));
    linhas.push_back("17" + prefixo);
    linhas.push_back("18" + prefixo);
    linhas.push_back("21" + prefixo + "1234567" + "ZT" + Esq("MARIA DA SILVA", 35) + "  1" +
                     std::string(30, ' ') + "ZT");
    linhas.push_back("22" + prefixo + std::string(41, ' ') + "69900100" + "03202");
    for (const std::string tipo : {"30", "31"}) {
        const std::string operacao = tipo == "30" ? "E" : "S";
        long long soma = 0;
        for (int m = 0; m < municipios; ++m) {
            const long long v = 100 + m % 7;
            soma += v;
            linhas.push_back(tipo + prefixo + operacao + std::to_string(kPrimeiroCodigo + m) +
                             Val(v) + Val(v) + Val(v));
        }
        linhas.push_back(tipo + prefixo + operacao + "99994" + Val(soma) + Val(soma) + Val(soma));
    }
}

struct Arquivo {
    std::vector<std::string> inscricoes;
    long long linhas = 0;
};

// Writes ajov.txt of about `alvo` lines into the folder; the registrations it uses.
Arquivo Escreve(const QString& caminho, long long alvo) {
    std::vector<std::string> modelo;
    Declaracao("000000000", kLinhasCSJOV, modelo);
    const size_t porDeclaracao = modelo.size();
    Arquivo a;
    a.inscricoes = Inscricoes(size_t(alvo) / porDeclaracao + 1);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("ajov.txt");
    auto escreve = [&](const std::string& l) {
        f.write(l.data(), qint64(l.size()));
        f.write("\r\n", 2);
        ++a.linhas;
    };
    escreve("00JOV  O" + kCPF + Esq("JOSE DA SILVA", 35) + "2010");
    std::vector<std::string> linhas;
    for (const std::string& inscricao : a.inscricoes) {
        linhas.clear();
        Declaracao(inscricao, kLinhasCSJOV, linhas);
        for (const std::string& l : linhas) escreve(l);
    }
    const std::string n = std::to_string(a.inscricoes.size());
    escreve("99" + std::string(5 - n.size(), ' ') + n);
    return a;
}

void Logins(const QString& home, const std::vector<std::string>& inscricoes) {
    velmor::Velmor t;
    t.StartDb(jov::CaminhoMotor(home + "/tabelas_genericas/jov_login_habilitado.vlm"));
    for (const std::string& inscricao : inscricoes) {
        t.AddNew();
        t.Field("num_inscricao_estad", inscricao);
        t.Field("des_senha", std::string("ABC1234"));
        t.Field("des_login", std::string("login01"));
    }
    t.StopDb();
}

long PicoKiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

struct Medida {
    long long linhas;
    double segundos;
    long picoKiB;
    bool resultado;
};

Medida Mede(long long alvo) {
    QTemporaryDir dir;
    const QString home = dir.path();
    qputenv("JOV_HOME", home.toLocal8Bit());
    CopiaTabelasReferencia(home);
    QDir().mkpath(home + "/doc");
    QDir().mkpath(home + "/entrada");
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    const Arquivo arquivo = Escreve(home + "/entrada/ajov.txt", alvo);
    Logins(home, arquivo.inscricoes);
    const auto inicio = std::chrono::steady_clock::now();
    jov::analisador::ExecutaAnalisador(home + "/entrada/ajov.txt");
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    // Rebuilt and packed beside the input only when the analysis found no fault.
    const bool resultado = QFile::exists(home + "/entrada/jov_zt.env");
    if (!resultado) {
        // A fault in the generated file would make the figures meaningless: show where.
        QFile log(home + "/doc/ErroAnalisador.txt");
        if (log.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "%s\n", log.read(3000).toStdString().c_str());
    }
    return {arquivo.linhas, segundos, PicoKiB(), resultado};
}

}  // namespace

int main(int argc, char** argv) {
    // The run is the window's: it shows the hourglass, so it needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each run ends with its success message; anything else is shown.
    jov::ScopedMessageHandler mensagens([](const jov::MessageRequest& r) {
        if (!r.text.startsWith(QStringLiteral("Análise dos dados finalizada com sucesso.")))
            std::fprintf(stderr, "message: %s\n", r.text.toStdString().c_str());
        return jov::MsgAnswer::Ok;
    });
    // The shipped settings (the rebuild needs the integrity constants), with keys of its own.
    jov::Settings::Values valores;
    QFile cfg(QStringLiteral(JOV_INSTALL_TREE) + "/JOV_2012.cfg");
    if (cfg.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = cfg.readAll();
        valores = jov::Settings::Parse(
            jov::FromCp1252(std::string_view(bytes.constData(), size_t(bytes.size()))));
    }
    valores["cep_generico_capital"] = "69000000";
    valores[jov::Settings::kChaveSenha] = "BENCHKY";
    valores[jov::Settings::kSenhaArquivo] = "[46QRT_LUMIXOP]";
    jov::ScopedSettings settings(valores);
    jov::ScopedFixedClock relogio(QDateTime(QDate(2012, 4, 15), QTime(10, 20, 30)));
    BasGeral::ScopedListas listas;
    std::vector<BasGeral::UnidadeFederacao> ufs;
    for (const char* uf : kUFs) ufs.push_back({uf, uf});
    ufs.push_back({"ZT", "Zanti"});
    BasGeral::ListaMunicipios municipios = {{"Quelvoras", "3202", "ZT"}};
    for (int m = 0; m < kMunicipios; ++m)
        municipios.push_back({QStringLiteral("Município %1").arg(m),
                              QString::number(kPrimeiroCodigo + m), QStringLiteral("ZT")});
    BasGeral::ScopedListas::Define(ufs, municipios);
    std::vector<Medida> medidas;
    try {
        for (const long long alvo : {10000LL, 100000LL}) {
            const Medida m = Mede(alvo);
            medidas.push_back(m);
            std::printf("%7lld lines: %7.3f s, %6.2f us per line, peak %ld KiB, %s\n", m.linhas,
                        m.segundos, m.segundos * 1e6 / double(m.linhas), m.picoKiB,
                        m.resultado ? "rebuilt and packed" : "faults logged");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const Medida& a = medidas[0];
    const Medida& b = medidas[1];
    std::printf("time per line 100k/10k: %.2f (near 1 when streaming)\n",
                (b.segundos / double(b.linhas)) / (a.segundos / double(a.linhas)));
    std::printf("peak memory 100k/10k: %.2f (goal: within 1.20)\n",
                double(b.picoKiB) / double(a.picoKiB));
    return 0;
}
