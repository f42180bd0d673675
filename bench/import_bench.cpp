// import_bench: the import's list step and run over generated declaration texts of 10k and 100k
// lines (declarations of 36 lines each, as real ones run, every one of its own registration, all
// marked, into a fresh application folder started as the program starts), and SQLite importing
// the same lines in one transaction in the same run; then 1k lines into that folder after the
// next start, against 1k lines into an empty one. Prints the time and the peak memory of each,
// the ratios of the two sizes (times near 10 when both steps grow linearly, memory near 1 when
// they read the text streaming), the run's ratio to SQLite, and the cost of a folder already
// holding thousands of registrations, each beside the bound it must meet.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "CargaSqlite.h"
#include "Velmor.h"
#include "core/Validadores.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/Esquemas.h"
#include "import/ImportacaoMarcadas.h"
#include "import/ListaJOVs.h"
#include "import/LogImportacao.h"

namespace {

using Relogio = std::chrono::steady_clock;
using jov::importacao::kImportacaoAtual;

constexpr int kLinhasPorDeclaracao = 36;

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

// A record line as other software writes it: its 120 columns whole, blank where nothing is said.
void Escreve(std::ofstream& f, std::string l) {
    if (l.size() < 120) l.resize(120, ' ');
    f << l << "\r\n";
}

// A declaration text of `linhas` lines (header and trailer included), its registrations
// numbered from `primeira`.
void Gera(const QString& caminho, int linhas, int primeira) {
    std::ofstream f(caminho.toStdString(), std::ios::binary);
    std::string cabecalho;
    Poe(cabecalho, 1, "00JOV  D12345678909RESPONSAVEL");
    Poe(cabecalho, 55, "2010");
    Poe(cabecalho, 69, "XI512W");
    f << cabecalho << "\r\n";
    const char* const ufs[] = {"SP", "RJ", "MG", "PR", "SC", "RS", "BA", "GO"};
    const int declaracoes = (linhas - 2) / kLinhasPorDeclaracao;
    for (int d = 0; d < declaracoes; ++d) {
        const std::string inscricao = Inscricao(primeira + d);
        std::string l = Cabeca("01", inscricao);
        Poe(l, 30, "EMPRESA " + std::to_string(d));
        Poe(l, 94, "N");
        Escreve(f, l);
        int escritas = 1;
        for (const char* uf : ufs) {
            l = Cabeca("08", inscricao);
            Poe(l, 18, uf);
            Poe(l, 20, Valor(d * 100 + escritas));
            Escreve(f, l);
            ++escritas;
        }
        for (int item = 40; item < 50; ++item, ++escritas) {
            l = Cabeca(std::to_string(item).c_str(), inscricao);
            Poe(l, 18, Valor(item));
            Escreve(f, l);
        }
        for (; escritas < kLinhasPorDeclaracao; ++escritas) {
            l = Cabeca("30", inscricao);
            Poe(l, 18, escritas % 2 ? "E" : "S");
            Poe(l, 19, std::to_string(10000 + escritas));
            Poe(l, 24, Valor(escritas * 7));
            Escreve(f, l);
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

// The program's end and its next start: the control file is written (or dropped when the register
// changed) and read again, its entries loaded for the self-check counters.
void Reinicia() {
    BasSelfCheck::Shutdown();
    velmor::Velmor controle;
    BasSelfCheck::IniciarTabelaControle(controle);
}

struct Medida {
    double lista, importacao, sqlite;
    long picoLista, picoImportacao;
};

std::string_view Colunas(const std::string& linha, size_t de, size_t ate) {
    if (de > linha.size()) return {};
    return std::string_view(linha).substr(de - 1, ate - de + 1);
}

// Seconds for SQLite to import the text: the register row of each declaration, looked for by its
// key first as the import does, and one row per line of its records.
double ImportaSqlite(const QString& arquivo, const QString& banco) {
    const auto inicio = Relogio::now();
    CargaSqlite db(banco.toStdString());
    db.Tabela("jov", {"num_inscricao_estad", "dtr_referencia_jov", "sts_consolidada_jov", "nome"},
              3);
    db.Tabela(
        "registro",
        {"num_inscricao_estad", "dtr_referencia_jov", "sts_consolidada_jov", "tipo", "campos"}, 3);
    db.Exec("BEGIN");
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    std::string linha;
    std::string_view inscricao, referencia, consolidada;
    std::string declaracao;
    while (std::getline(f, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const std::string_view tipo = Colunas(linha, 1, 2);
        if (tipo == "00" || tipo == "99") continue;
        if (tipo == "01") {
            declaracao = linha;
            inscricao = Colunas(declaracao, 9, 17);
            referencia = Colunas(declaracao, 3, 8);
            consolidada = Colunas(declaracao, 94, 94);
            if (db.Existe("jov", {inscricao, referencia, consolidada}))
                throw std::runtime_error("sqlite: a declaration came twice");
            db.Insere("jov", {inscricao, referencia, consolidada, Colunas(declaracao, 30, 79)});
            continue;
        }
        db.Insere("registro",
                  {inscricao, referencia, consolidada, tipo, Colunas(linha, 18, linha.size())});
    }
    db.Exec("COMMIT");
    return Segundos(inicio);
}

// Imports a text of `linhas` lines whose registrations are numbered from `primeira` into the
// application folder of JOV_HOME, as started by the program.
Medida Mede(int linhas, int primeira) {
    velmor::Velmor cursor;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ajov.txt"));
    Gera(arquivo, linhas, primeira);

    Medida m{};
    ZeraPico();
    auto inicio = Relogio::now();
    auto lista = jov::importacao::LeListaJOVs(arquivo, kImportacaoAtual);
    m.lista = Segundos(inicio);
    m.picoLista = Pico();
    if (!lista.aprovado) {
        QFile log(jov::importacao::CaminhoLog(arquivo));
        log.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "the generated text was refused: %s\n%s\n",
                     lista.falha.toLocal8Bit().constData(), log.readAll().constData());
        std::exit(1);
    }
    for (auto& l : lista.linhas) l.seleciona = 1;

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
    m.sqlite = ImportaSqlite(arquivo, pasta.filePath(QStringLiteral("referencia.db")));
    std::printf(
        "%7d lines, %4zu declarations: list %.3f s (peak %ld kB), run %.3f s (peak %ld kB), "
        "SQLite %.3f s: run/SQLite %.2f\n",
        linhas, lista.linhas.size(), m.lista, m.picoLista, m.importacao, m.picoImportacao, m.sqlite,
        m.importacao / m.sqlite);
    return m;
}

// A fresh application folder for JOV_HOME, started as the program starts: generic tables,
// then the control file read with its entries.
void NovaPasta(const QTemporaryDir& home) {
    qputenv("JOV_HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("tabelas_genericas")));
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    Reinicia();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    jov::ScopedSettings settings(jov::Settings::Values{{jov::Settings::kSenhaArquivo, "bench"}});
    jov::ScopedMessageRecorder mensagens;
    QTemporaryDir vazia, media, cheia;
    NovaPasta(vazia);
    const Medida pouca = Mede(1002, 0);
    NovaPasta(media);
    const Medida pequena = Mede(10002, 0);
    NovaPasta(cheia);
    const Medida grande = Mede(100002, 0);
    // The next start reads a control file that lists every registration's tables.
    Reinicia();
    const Medida depois = Mede(1002, 100000);
    std::printf(
        "ratio 100k/10k: list time %.1f, run time %.1f (at most 12); list peak %.2f, run "
        "peak %.2f\n",
        grande.lista / pequena.lista, grande.importacao / pequena.importacao,
        double(grande.picoLista) / double(pequena.picoLista),
        double(grande.picoImportacao) / double(pequena.picoImportacao));
    std::printf("run/SQLite at 100k lines: %.2f (at most 3)\n", grande.importacao / grande.sqlite);
    std::printf(
        "1k lines into the folder of the 100k / into an empty one: %.2f (about 1 when "
        "nothing grows with the folder)\n",
        depois.importacao / pouca.importacao);
    return 0;
}
