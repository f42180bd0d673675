#include "ListasReferencia.h"

#include <QFile>
#include <string>

#include "CaminhoMotor.h"
#include "IndiceMunicipios.h"
#include "core/platform/AppFolder.h"
#include "core/platform/Texto.h"

namespace BasGeral {
namespace {

// The one copy of the lists, loaded once by the start-up sequence.
ListaUF& UFs() {
    static ListaUF lista;
    return lista;
}

// The municipality list with its index, replaced together.
struct MunicipiosIndexados {
    ListaMunicipios lista;
    IndiceMunicipios indice{lista};
};

MunicipiosIndexados& Municipios() {
    static MunicipiosIndexados municipios;
    return municipios;
}

void PoeMunicipios(ListaMunicipios lista) {
    IndiceMunicipios indice(lista);
    Municipios().lista = std::move(lista);
    Municipios().indice = std::move(indice);
}

// The delimited items of a text, as the reference file is written: an item ends at a comma or
// at the end of its line; leading blanks are skipped; an item that starts with a double
// quotation mark runs to the next one (commas included) and loses the marks; an unquoted item
// loses its trailing blanks. An empty line is one empty item.
std::vector<std::string> ItensDelimitados(std::string_view texto) {
    std::vector<std::string> itens;
    size_t i = 0;
    const size_t n = texto.size();
    auto fimDeLinha = [&](size_t p) { return p >= n || texto[p] == '\r' || texto[p] == '\n'; };
    while (i < n) {
        while (i < n && (texto[i] == ' ' || texto[i] == '\t')) ++i;
        std::string item;
        if (i < n && texto[i] == '"') {
            const size_t fecha = texto.find('"', i + 1);
            const size_t fim = fecha == std::string_view::npos ? n : fecha;
            item = std::string(texto.substr(i + 1, fim - i - 1));
            i = fecha == std::string_view::npos ? n : fecha + 1;
            while (!fimDeLinha(i) && texto[i] != ',') ++i;  // anything after the closing mark
        } else {
            const size_t inicio = i;
            while (!fimDeLinha(i) && texto[i] != ',') ++i;
            item = std::string(texto.substr(inicio, i - inicio));
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        }
        itens.push_back(std::move(item));
        if (i < n && texto[i] == ',') {
            ++i;
            // A comma closing a line leaves no further item on it.
            if (i < n && texto[i] == '\r') ++i;
            if (i < n && texto[i] == '\n') ++i;
        } else {
            if (i < n && texto[i] == '\r') ++i;
            if (i < n && texto[i] == '\n') ++i;
        }
    }
    return itens;
}

QString CodigoSemZeros(std::string_view campo) {
    long long valor = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9') break;
        valor = valor * 10 + (c - '0');
    }
    return QString::number(valor);
}

bool LetraOuDigito(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A file of random bytes behind a sound header still opens: its records are caught here, before
// the combos offer them as UFs.
QString DefeitoDaUF(std::string_view sigla, std::string_view nome) {
    if (sigla.size() != 2 || !LetraOuDigito(sigla[0]) || !LetraOuDigito(sigla[1]))
        return QStringLiteral("sigla da UF inválida");
    if (nome.empty()) return QStringLiteral("nome da UF vazio");
    for (const char c : nome) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return QStringLiteral("nome da UF com caracteres inválidos");
    }
    return {};
}

std::string_view Parte(std::string_view item, size_t inicio, size_t tamanho) {
    if (inicio >= item.size()) return {};
    return item.substr(inicio, tamanho);
}

}  // namespace

const ListaUF& TabelaUF() {
    return UFs();
}

const ListaMunicipios& TabelaMunicipios() {
    return Municipios().lista;
}

const IndiceMunicipios& IndiceTabelaMunicipios() {
    return Municipios().indice;
}

ListaMunicipios LeMunicipios(std::string_view bytes) {
    ListaMunicipios lista;
    for (const std::string& item : ItensDelimitados(bytes))
        lista.push_back({jov::FromCp1252(Parte(item, 7, std::string_view::npos)),
                         CodigoSemZeros(Parte(item, 2, 5)), jov::FromCp1252(Parte(item, 0, 2))});
    return lista;
}

void CarregaUF(velmor::Velmor& cursor) {
    static constexpr std::string_view kArquivo = "Tabelas_genericas\\unidade_federacao.vlm";
    ListaUF lista;
    jov::TabelaAberta tabela(cursor, jov::AppFolder::Resolve(jov::FromCp1252(kArquivo)));
    const int32_t total = tabela->RecordCount();
    if (total > 0) tabela->MoveFirst();
    for (int32_t i = 0; i < total; ++i) {
        const std::string_view sigla = tabela->FieldView("sig_unid_federacao");
        const std::string_view nome = tabela->FieldView("des_unid_federacao");
        if (const QString defeito = DefeitoDaUF(sigla, nome); !defeito.isEmpty())
            throw ListaDanificada(std::string(kArquivo),
                                  QStringLiteral("Registro %1: %2.").arg(i + 1).arg(defeito));
        lista.push_back({jov::FromCp1252(sigla), jov::FromCp1252(nome)});
        if (!tabela->EOF_) tabela->MoveNext();
    }
    UFs() = std::move(lista);
}

bool CarregaMunicipios() {
    PoeMunicipios({});
    QFile arquivo(jov::AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\municipio.txt")));
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = arquivo.readAll();
    PoeMunicipios(LeMunicipios(std::string_view(bytes.constData(), bytes.size())));
    return true;
}

QString SiglaUF(const ListaUF& lista, const QString& nome) {
    const QString procurado = nome.trimmed();
    for (const auto& uf : lista)
        if (uf.nome.trimmed() == procurado) return uf.sigla.trimmed();
    // An empty name (a combo with nothing chosen) stands for an unused row while the list
    // holds fewer than the country's 31 UFs, and gives an empty code.
    if (procurado.isEmpty() && lista.size() < 31) return {};
    return QStringLiteral("-1");
}

QString SiglaUF(const QString& nome) {
    return SiglaUF(UFs(), nome);
}

ScopedListas::ScopedListas() : ufs_(std::move(UFs())), municipios_(std::move(Municipios().lista)) {
    UFs().clear();
    PoeMunicipios({});
}

ScopedListas::~ScopedListas() {
    UFs() = std::move(ufs_);
    PoeMunicipios(std::move(municipios_));
}

void ScopedListas::Define(ListaUF ufs, ListaMunicipios municipios) {
    UFs() = std::move(ufs);
    PoeMunicipios(std::move(municipios));
}

}  // namespace BasGeral
