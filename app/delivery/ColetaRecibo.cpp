/*
 * Parses the fixed-column lines of a delivered declaration file into the receipt's content. Linha
 * dispatches on the record type in columns 1 and 2. Record 01 opens a new summary, and every
 * declaration record after it fills the latest summary through Atual. Columns are counted from 1,
 * texts are decoded from CP1252, and amounts are 12-column fields. Records 00, 21 and 22 fill the
 * one responsible-person block, where 22 extends the address and uses the UF that 21 set, so 21
 * has to come first. Record types not listed are ignored.
 */
#include "ColetaRecibo.h"

#include <optional>

#include "TabelaEntrega.h"
#include "core/TextoNumerico.h"
#include "core/logins/RegrasLogin.h"
#include "core/platform/Texto.h"
#include "declaration/RegistroResponsavel.h"
#include "declfile/CampoValor.h"
#include "declfile/ErroEntrega.h"
#include "declfile/LinhaRegistro.h"

namespace jov::entrega {
namespace {

// The home state's UF in the municipality list.
const QString kUFLocal = QStringLiteral("ZT");
// The code of the schedule's total row.
constexpr std::string_view kCodigoTotalCS = "99994";

// Columns de to ate, counted from 1 and inclusive. A start past the end gives an empty view, and
// substr clips an end past it: columns 3 to 6 of a 4-character line give its last 2 characters.
std::string_view Colunas(std::string_view linha, size_t de, size_t ate) {
    if (de > linha.size()) return {};
    return linha.substr(de - 1, ate - de + 1);
}

QString Texto(std::string_view linha, size_t de, size_t ate) {
    return FromCp1252(SemBrancos(Colunas(linha, de, ate)));
}

// Unlike Texto, keeps the field's blanks, so the parts joined into dates and codes keep their
// width.
QString Bruto(std::string_view linha, size_t de, size_t ate) {
    return FromCp1252(Colunas(linha, de, ate));
}

// The message names the line's record type and the first column of the field that failed.
ErroEntrega NaoNumerico(std::string_view linha, size_t coluna) {
    return ErroEntrega(QStringLiteral("Registro %1: coluna %2 não numérica.")
                           .arg(FromCp1252(Colunas(linha, 1, 2)))
                           .arg(coluna));
}

// The amount of a 12-column field; std::nullopt when the field is blank.
std::optional<Amount> Valor(std::string_view linha, size_t coluna) {
    const std::string_view campo = Colunas(linha, coluna, coluna + kLarguraValor - 1);
    if (SemBrancos(campo).empty()) return std::nullopt;
    // A field that is not blank but cannot be read as cents is an error, never taken as blank.
    const std::optional<int64_t> centavos = LeCampoValor(campo);
    if (!centavos) throw NaoNumerico(linha, coluna);
    return Amount::fromCents(*centavos);
}

// A blank field leaves the amount as it was.
void PoeValor(Amount& destino, std::string_view linha, size_t coluna) {
    if (const std::optional<Amount> v = Valor(linha, coluna)) destino = *v;
}

// A code column read as a whole number; blanks read as 0.
long long Numero(std::string_view linha, size_t de, size_t ate) {
    const std::string_view codigo = SemBrancos(Colunas(linha, de, ate));
    if (!BasGeral::ChecaNumerico(codigo)) throw NaoNumerico(linha, de);
    // stoll only sees a non-empty code, since it throws on an empty string.
    return codigo.empty() ? 0 : std::stoll(std::string(codigo));
}

QString NomeMunicipio(std::string_view linha, size_t de, size_t ate, const QString& uf) {
    // The code is looked up as a number, so leading zeros are dropped: "00123" is looked up as
    // "123".
    return responsavel::NomeMunicipio(QString::number(Numero(linha, de, ate)), uf);
}

bool Marcada(std::string_view linha, size_t coluna) {
    // Only an upper-case S sets a flag; a blank, N or lower-case s reads as false.
    return Colunas(linha, coluna, coluna) == "S";
}

QString DescricaoLogradouro(const QString& codigo) {
    TabelaEntrega tipos = TabelaEntrega::Generica("tipo_logradouro");
    // An empty code skips the lookup. An unknown code gives an empty description, so the address
    // then starts with the blank that follows it.
    if (codigo.isEmpty() || !tipos.Primeiro({"cod_tipo_logradouro"}, {ToCp1252(codigo)})) return {};
    return FromCp1252(tipos.Le("des_tipo_logradouro"));
}

}  // namespace

ResumoRecibo& ColetaRecibo::Atual() {
    // Every declaration record goes to the last summary that record 01 opened.
    if (conteudo_.declaracoes.empty())
        throw ErroEntrega(QStringLiteral("Registro de declaração antes do registro 01."));
    return conteudo_.declaracoes.back();
}

void ColetaRecibo::Linha(std::string_view linha) {
    const std::string_view tipo = Colunas(linha, 1, 2);
    // Record 00 gives only the CPF, taken from columns 9 to 19; other fields of the block come
    // from records 21 and 22.
    if (tipo == "00")
        conteudo_.responsavel.cpf = login::CPF_Formatado(Bruto(linha, 9, 19));
    else if (tipo == "01")
        Registro01(linha);
    else if (tipo == "10" || tipo == "11")
        Operacoes(linha, tipo == "10");
    else if (tipo == "13")
        Dedutiveis(linha);
    else if (tipo == "14")
        Apuracao14(linha);
    else if (tipo == "15")
        Apuracao15(linha);
    else if (tipo == "21")
        Responsavel21(linha);
    else if (tipo == "22")
        Responsavel22(linha);
    else if (tipo == "30" || tipo == "31")
        Anexo(linha, tipo == "30");
}

void ColetaRecibo::Registro01(std::string_view linha) {
    ResumoRecibo r;
    // Columns 3 to 8 holding "201903" give the reference "03/2019".
    r.referencia = Bruto(linha, 7, 8) + u'/' + Bruto(linha, 3, 6);
    r.inscricaoRazao = Bruto(linha, 9, 17) + QStringLiteral(" - ") + Texto(linha, 30, 79);
    r.municipio = NomeMunicipio(linha, 80, 84, kUFLocal);
    r.retificadora = Marcada(linha, 18);
    r.baixa = Marcada(linha, 19);
    r.anexo = Marcada(linha, 20);
    r.mudancaCondicao = Marcada(linha, 21);
    r.consolidada = Marcada(linha, 94);
    // A declaration closed without a balance has no date to print.
    if (!SemBrancos(Colunas(linha, 22, 29)).empty())
        r.dataBalanco =
            Bruto(linha, 22, 23) + u'/' + Bruto(linha, 24, 25) + u'/' + Bruto(linha, 26, 29);
    conteudo_.declaracoes.push_back(std::move(r));
}

void ColetaRecibo::Operacoes(std::string_view linha, bool entradas) {
    ResumoRecibo& r = Atual();
    const std::string_view origem = Colunas(linha, 19, 19);
    const std::string_view tipoLinha = Colunas(linha, 20, 21);
    // The row a line adds into: the last row takes the total line as it stands.
    int linhaTabela = -1;
    // Origin 9 marks the total line, which always goes to its side's last row: row 3 of the
    // entries' four rows, or row 1 of the exits' two.
    bool total = origem == "9";
    if (total) {
        linhaTabela = entradas ? 3 : 1;
    } else {
        const bool nacional = origem == "0" || origem == "1";
        const bool exterior = origem == "2";
        // Line types per row are 07, 08 and 09 for origins 0 and 1, and 04, 05 and 06 for origin
        // 2. Any other origin gets empty types, which never match, so its lines are dropped. For
        // example, an entries line of origin 2 and type 05 lands in row 1.
        const std::string_view tipos[] = {nacional   ? "07"
                                          : exterior ? "04"
                                                     : "",
                                          nacional   ? "08"
                                          : exterior ? "05"
                                                     : "",
                                          nacional   ? "09"
                                          : exterior ? "06"
                                                     : ""};
        const int linhas = entradas ? 3 : 1;
        // Exits have only the "Outras" row, which their lines 07 (abroad 04) feed.
        for (int i = 0; i < linhas; ++i)
            if (!tipos[i].empty() && tipoLinha == tipos[i]) linhaTabela = i;
    }
    if (linhaTabela < 0) return;
    std::array<Amount, 4>& destino =
        entradas ? r.entradas[size_t(linhaTabela)] : r.saidas[size_t(linhaTabela)];
    // The four amounts are at columns 22, 34, 46 and 58. A blank one is skipped and keeps what the
    // row holds.
    for (size_t c = 0; c < 4; ++c) {
        const std::optional<Amount> v = Valor(linha, 22 + 12 * c);
        if (!v) continue;
        // A total line replaces each value, while other lines add, so lines of both origins for
        // one type sum into one row. Each total line also adds its second to fourth amounts into
        // the side's grand total, which ValorRecibo uses.
        if (total) {
            destino[c] = *v;
            if (c > 0) (entradas ? r.totalEntradas : r.totalSaidas) += *v;
        } else {
            destino[c] += *v;
        }
    }
}

void ColetaRecibo::Dedutiveis(std::string_view linha) {
    ResumoRecibo& r = Atual();
    const QString lado = Texto(linha, 18, 18).toUpper();
    // The side letter in column 18 may be either case; any other letter drops the line.
    if (lado != u"E" && lado != u"S") return;
    std::array<Amount, 7>& destino = lado == u"E" ? r.dedutiveisEntradas : r.dedutiveisSaidas;
    // Seven amounts from column 19, one every 12 columns. A blank keeps the earlier value, and the
    // seventh also becomes the side's Quadro 13 figure.
    for (size_t i = 0; i < 7; ++i) PoeValor(destino[i], linha, 19 + 12 * i);
    (lado == u"E" ? r.quadro13Entradas : r.quadro13Saidas) = destino[6];
}

void ColetaRecibo::Apuracao14(std::string_view linha) {
    std::array<Amount, 15>& a = Atual().apuracao;
    // Amount number (from 1) and its column.
    constexpr std::pair<size_t, size_t> kCampos[] = {{1, 18}, {2, 30}, {3, 42}, {6, 54},
                                                     {7, 66}, {8, 78}, {10, 90}};
    for (const auto& [n, coluna] : kCampos) PoeValor(a[n - 1], linha, coluna);
    // Amount 9 is rebuilt on each record 14 from amounts 6, 7 and 8, a blank adding nothing:
    // 10,00, blank and 5,00 give 15,00.
    a[8] = Amount();
    for (const size_t coluna : {54, 66, 78})
        if (const std::optional<Amount> v = Valor(linha, coluna)) a[8] += *v;
}

void ColetaRecibo::Apuracao15(std::string_view linha) {
    std::array<Amount, 15>& a = Atual().apuracao;
    // Record 15 fills amounts 4, 5 and 11 to 15; each pair is the amount number, then its column.
    constexpr std::pair<size_t, size_t> kCampos[] = {{4, 90},  {5, 42},  {11, 54}, {12, 66},
                                                     {13, 18}, {14, 30}, {15, 78}};
    for (const auto& [n, coluna] : kCampos) PoeValor(a[n - 1], linha, coluna);
}

void ColetaRecibo::Responsavel21(std::string_view linha) {
    DadosResponsavelRecibo& d = conteudo_.responsavel;
    d.nome = Texto(linha, 27, 61);
    // The street type's description comes from its code in columns 62 to 64, followed by the
    // street from columns 65 to 94.
    d.endereco = DescricaoLogradouro(Texto(linha, 62, 64)) + u' ' + Texto(linha, 65, 94);
    d.uf = Texto(linha, 95, 96);
    // A blank CRC number reads as 0 before padding; columns 25 and 26 follow as they stand.
    d.crc = FromCp1252(BasGeral::ZerosEsquerda(Numero(linha, 18, 24), 7)) + QStringLiteral(" - ") +
            Bruto(linha, 25, 26);
}

void ColetaRecibo::Responsavel22(std::string_view linha) {
    DadosResponsavelRecibo& d = conteudo_.responsavel;
    d.endereco +=
        QStringLiteral(", ") + Texto(linha, 34, 42) + QStringLiteral(" - ") + Texto(linha, 18, 33);
    const QString codigo = Bruto(linha, 67, 71);
    // A zero or blank code takes the name from columns 72 to 101. Otherwise the name is looked up
    // under record 21's UF, and the code shows alone when no name is found.
    if (Numero(linha, 67, 71) == 0) {
        d.municipio = codigo + QStringLiteral(" - ") + Texto(linha, 72, 101);
    } else {
        const QString nome = NomeMunicipio(linha, 67, 71, d.uf);
        d.municipio = nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
    }
    d.cep = Bruto(linha, 59, 66);
    d.telefone = Bruto(linha, 43, 58);
}

void ColetaRecibo::Anexo(std::string_view linha, bool entradas) {
    ResumoRecibo& r = Atual();
    LinhaCS cs;
    // The raw five columns are compared, so only exactly "99994" prints as TOTAL.
    cs.municipio = Colunas(linha, 19, 23) == kCodigoTotalCS
                       ? QStringLiteral("TOTAL")
                       : NomeMunicipio(linha, 19, 23, kUFLocal);
    // A blank amount keeps LinhaCS's own value.
    PoeValor(cs.base, linha, 24);
    PoeValor(cs.isenta, linha, 36);
    PoeValor(cs.outras, linha, 48);
    (entradas ? r.csEntradas : r.csSaidas).push_back(std::move(cs));
}

}  // namespace jov::entrega
