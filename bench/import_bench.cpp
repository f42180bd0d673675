// import_bench: the import's list step and run over generated declaration texts of 10k and 100k
// lines (declarations of 200 lines each, every one of its own registration, all marked). Prints
// the time and the peak memory of each, and the ratios of the two sizes: times near 10 when
// both steps grow linearly, memory near 1 when they read the text streaming.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "Velmor.h"
#include "core/Validadores.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/tables/Esquemas.h"
#include "import/ImportacaoMarcadas.h"
#include "import/ListaJOVs.h"

namespace {

using Relogio = std::chrono::steady_clock;
using jov::importacao::kImportacaoAtual;

constexpr int kLinhasPorDeclaracao = 200;

void Poe(std::string& linha, int coluna, const std::string& texto) {
    const size_t fim = size_t(coluna - 1) + texto.size();
    if (linha.size() < fim) linha.resize(fim, ' ');
    linha.replace(size_t(coluna - 1), texto.size(), texto);
}

std::string Valor(int centavos) {
    const std::string d = std::to_string(centavos);
    return std::string(12 - d.size(), ' ') + d;
}

// The n-th valid registration of 9 digits.
std::string Inscricao(int n) {
    const std::string prefixo = std::to_string(1000000 + n);
    for (int sufixo = 0; sufixo < 100; ++sufixo) {
        const std::string i = prefixo + (sufixo < 10 ? "0" : "") + std::to_string(sufixo);
        if (BasGeral::ConfereInscricao(i)) return i;
    }
    std::abort();
}

std::string Cabeca(const char* tipo, const std::string& inscricao) {
    std::string l;
    Poe(l, 1, tipo);
    Poe(l, 3, "201203");
    Poe(l, 9, inscricao);
    return l;
}

// A declaration text of `linhas` lines (header and trailer included).
void Gera(const QString& caminho, int linhas) {
    std::ofstream f(caminho.toStdString(), std::ios::binary);
    std::string cabecalho;
    Poe(cabecalho, 1, "00JOV  D12345678909RESPONSAVEL");
    Poe(cabecalho, 55, "2010");
    Poe(cabecalho, 69, "XI512W");
    f << cabecalho << "\r\n";
    const char* const ufs[] = {"SP", "RJ", "MG", "PR", "SC", "RS", "BA", "GO"};
    const int declaracoes = (linhas - 2) / kLinhasPorDeclaracao;
    for (int d = 0; d < declaracoes; ++d) {
        const std::string inscricao = Inscricao(d);
        std::string l = Cabeca("01", inscricao);
        Poe(l, 30, "EMPRESA " + std::to_string(d));
        Poe(l, 94, "N");
        f << l << "\r\n";
        int escritas = 1;
        for (const char* uf : ufs) {
            l = Cabeca("08", inscricao);
            Poe(l, 18, uf);
            Poe(l, 20, Valor(d * 100 + escritas));
            f << l << "\r\n";
            ++escritas;
        }
        for (int item = 40; item < 50; ++item, ++escritas) {
            l = Cabeca(std::to_string(item).c_str(), inscricao);
            Poe(l, 18, Valor(item));
            f << l << "\r\n";
        }
        for (; escritas < kLinhasPorDeclaracao; ++escritas) {
            l = Cabeca("30", inscricao);
            Poe(l, 18, escritas % 2 ? "E" : "S");
            Poe(l, 19, std::to_string(10000 + escritas));
            Poe(l, 24, Valor(escritas * 7));
            f << l << "\r\n";
        }
    }
    f << "99    1\r\n";
}

// Peak resident memory in kB since the last reset.
long Pico() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void ZeraPico() {
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (limpa.open(QIODevice::WriteOnly)) limpa.write("5");
}

double Segundos(Relogio::time_point desde) {
    return std::chrono::duration<double>(Relogio::now() - desde).count();
}

struct Medida {
    double lista, importacao;
    long picoLista, picoImportacao;
};

Medida Mede(int linhas) {
    QTemporaryDir home;
    qputenv("JOV_HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("tabelas_genericas")));
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ajov.txt"));
    Gera(arquivo, linhas);

    Medida m{};
    ZeraPico();
    auto inicio = Relogio::now();
    auto lista = jov::importacao::LeListaJOVs(arquivo, kImportacaoAtual);
    m.lista = Segundos(inicio);
    m.picoLista = Pico();
    if (!lista.aprovado) {
        std::fprintf(stderr, "the generated text was refused\n");
        std::exit(1);
    }
    for (auto& l : lista.linhas) l.seleciona = 1;

    jov::ScopedMessageRecorder mensagens;
    ZeraPico();
    inicio = Relogio::now();
    const auto r =
        jov::importacao::ImportaMarcadas(cursor, arquivo, kImportacaoAtual, lista.linhas);
    m.importacao = Segundos(inicio);
    m.picoImportacao = Pico();
    if (r.fim != jov::importacao::ResultadoImportacao::Fim::Concluida) {
        std::fprintf(stderr, "the run failed: %s\n", r.falhas.join('\n').toLocal8Bit().constData());
        std::exit(1);
    }
    std::printf(
        "%7d lines, %4zu declarations: list %.3f s (peak %ld kB), run %.3f s (peak %ld kB)\n",
        linhas, lista.linhas.size(), m.lista, m.picoLista, m.importacao, m.picoImportacao);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    jov::ScopedSettings settings(jov::Settings::Values{{jov::Settings::kSenhaArquivo, "bench"}});
    const Medida pequena = Mede(10002);
    const Medida grande = Mede(100002);
    std::printf("ratio 100k/10k: list time %.1f, run time %.1f; list peak %.2f, run peak %.2f\n",
                grande.lista / pequena.lista, grande.importacao / pequena.importacao,
                double(grande.picoLista) / double(pequena.picoLista),
                double(grande.picoImportacao) / double(pequena.picoImportacao));
    return 0;
}
