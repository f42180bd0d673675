// jov_tabela_referencia SOURCE TABLE: writes the table file TABLE from the text source SOURCE.
//
// The source is UTF-8 text. Lines starting with '#' and empty lines are skipped. The first other
// line names the fields, "name:width" separated by '|'; every further line is one record, its
// values separated by '|'. Every field is text; the table file holds Windows-1252 bytes. A value
// wider than its field is an error: nothing is cut.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "Velmor.h"

namespace {

struct Campo {
    std::string nome;
    int largura = 0;
};

std::vector<std::string> Divide(const std::string& linha) {
    std::vector<std::string> partes;
    std::string parte;
    std::istringstream in(linha);
    while (std::getline(in, parte, '|')) partes.push_back(parte);
    if (!linha.empty() && linha.back() == '|') partes.emplace_back();
    return partes;
}

struct Fonte {
    std::vector<Campo> campos;
    std::vector<std::vector<std::string>> registros;  // Windows-1252
};

Fonte Le(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + caminho);
    Fonte fonte;
    std::string linha;
    int numero = 0;
    while (std::getline(in, linha)) {
        ++numero;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty() || linha[0] == '#') continue;
        const auto partes = Divide(linha);
        const std::string onde = caminho + ":" + std::to_string(numero) + ": ";
        if (fonte.campos.empty()) {
            for (const auto& p : partes) {
                const auto dois = p.find(':');
                if (dois == std::string::npos)
                    throw std::runtime_error(onde + "field without width");
                fonte.campos.push_back({p.substr(0, dois), std::stoi(p.substr(dois + 1))});
            }
            continue;
        }
        if (partes.size() != fonte.campos.size())
            throw std::runtime_error(onde + "expected " + std::to_string(fonte.campos.size()) +
                                     " values");
        std::vector<std::string> valores;
        for (size_t i = 0; i < partes.size(); ++i) {
            std::string valor = cp1252::FromUtf8(partes[i]);
            if (static_cast<int>(valor.size()) > fonte.campos[i].largura)
                throw std::runtime_error(onde + fonte.campos[i].nome + " wider than its field");
            valores.push_back(std::move(valor));
        }
        fonte.registros.push_back(std::move(valores));
    }
    if (fonte.campos.empty()) throw std::runtime_error(caminho + ": no field line");
    return fonte;
}

void Grava(const Fonte& fonte, const std::filesystem::path& destino) {
    // Written under a temporary name and renamed: a failed build leaves no partial table.
    const std::filesystem::path temporario = destino.string() + ".tmp";
    std::filesystem::remove(temporario);
    std::filesystem::create_directories(destino.parent_path());
    velmor::Velmor tabela;
    tabela.StartCreate();
    for (const Campo& c : fonte.campos)
        tabela.AddField(c.nome, int16_t{0}, static_cast<int16_t>(c.largura));
    tabela.CreateDb(temporario.string());
    tabela.StartDb(temporario.string());
    for (const auto& valores : fonte.registros) {
        tabela.AddNew();
        for (size_t i = 0; i < valores.size(); ++i) tabela.Field(fonte.campos[i].nome, valores[i]);
    }
    tabela.StopDb();
    std::filesystem::rename(temporario, destino);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: jov_tabela_referencia SOURCE TABLE\n";
        return 2;
    }
    try {
        Grava(Le(argv[1]), argv[2]);
    } catch (const velmor::VelmorError& e) {
        std::cerr << argv[1] << ": engine error " << e.Number << ": " << e.Description << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
