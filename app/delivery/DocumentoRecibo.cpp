/*
 * Builds the text of recibo.txt from the collected declarations and the answer file, then writes
 * it. GeraRecibo emits a summary page for each declaration, plus the schedule pages when the
 * declaration has a schedule, and each part ends with the reception stamp. Lines are laid out with
 * LinhaResumo, each amount ending at a fixed column. Lines of ">>" mark page breaks. GravaRecibo
 * encodes every line as CP1252 with CR LF endings and writes the file whole.
 */
#include "DocumentoRecibo.h"

#include "core/impressao/LinhaResumo.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/Texto.h"
#include "core/tables/VersaoLeiaute.h"
#include "declfile/ErroEntrega.h"
#include "declfile/LinhaRegistro.h"

namespace jov::entrega {
namespace {

using resumo::LinhaResumo;
using resumo::Pontilhado;

// A line holding only this marks a page break in the written text.
const QString kQuebra = QStringLiteral(">>");
// The schedule's page holds this many lines after the line that opens it.
constexpr int kLinhasPaginaCS = 63;

QString Traco() {
    return resumo::ReguaTabela();
}

QString SN(bool sim) {
    return sim ? QStringLiteral("Sim") : QStringLiteral("Não");
}

// Answer-file fields are bytes; their blanks are trimmed before decoding from CP1252.
QString Q(const std::string& bytes) {
    return FromCp1252(SemBrancos(bytes));
}

QString Brancos(int n) {
    return QString(n, u' ');
}

// The label and its amounts, each ending at its column.
QString LinhaValores(const QString& rotulo, const std::vector<std::pair<Amount, int>>& valores) {
    LinhaResumo l(rotulo);
    for (const auto& [valor, fim] : valores) l.CampoAte(valor.display(), fim);
    return l;
}

// The first three defaults end where the headings of CabecalhoOperacoes end: 26 blanks plus "Valor
// Contábil" end at column 40, then 59 and 81.
QString LinhaTabela(const QString& rotulo, const std::array<Amount, 4>& v, int fim0 = 40,
                    int fim1 = 59, int fim2 = 81, int fim3 = 100) {
    return LinhaValores(rotulo, {{v[0], fim0}, {v[1], fim1}, {v[2], fim2}, {v[3], fim3}});
}

QString CabecalhoOperacoes() {
    return Brancos(26) + QStringLiteral("Valor Contábil") + Brancos(4) +
           QStringLiteral("Base de Cálculo") + Brancos(4) + QStringLiteral("Isentas não tribut") +
           Brancos(9) + QStringLiteral("Outras");
}

QString CabecalhoCS() {
    return QStringLiteral("Município") + Brancos(17) + QStringLiteral("Base de Cálculo") +
           Brancos(4) + QStringLiteral("Isentas/Não Trib") + Brancos(10) + QStringLiteral("Outras");
}

QString LinhaBalanco(const ResumoRecibo& r) {
    return Brancos(50) + QStringLiteral("  Data de encerramento do balanço: ") + r.dataBalanco;
}

void Responsavel(QStringList& d, const DadosResponsavelRecibo& p) {
    d << QStringLiteral("Dados do responsável")
      << QStringLiteral("Nome: ") + p.nome + Brancos(3) + QStringLiteral("CRC: ") + p.crc
      << QStringLiteral("End: ") + p.endereco
      << Brancos(5) + p.municipio + QStringLiteral(" - ") + p.uf + Brancos(4) +
             QStringLiteral("CEP: ") + p.cep + Brancos(10) + QStringLiteral("TEL: ") + p.telefone;
}

// "000000000000000": the protocol with at least 15 digits; a protocol that is not a number
// stays as it came.
QString Protocolo(const QString& protocolo) {
    // Only a protocol of ASCII digits is reformatted. Leading zeros are dropped, one digit always
    // kept, then it is padded back to 15, so "00123" becomes 000000000000123. A number longer than
    // 15 digits keeps all its significant digits. An empty protocol stays empty.
    QString p = protocolo.trimmed();
    bool digitos = !p.isEmpty();
    for (const QChar c : p) digitos = digitos && c.isDigit() && c.unicode() < 128;
    if (!digitos) return p;
    while (p.size() > 1 && p.front() == u'0') p.remove(0, 1);
    return p.rightJustified(15, u'0');
}

void Carimbo(QStringList& d, const ResumoRecibo& r, const DadosResponsavelRecibo& p,
             const RespostaRec& rec) {
    // Pads text to 77 columns so the stamp's bar lines up: "Nome......: " is 12 characters, and 12
    // plus 65 makes 77.
    const auto esquerda = [](const QString& texto, int largura = 77) {
        return LinhaResumo().Preenche(texto, largura).Linha();
    };
    // The figure printed before the control number is the declaration's balance from ValorRecibo.
    const QString figura = ValorRecibo(r);
    d << QStringLiteral(
             "Declaro, sob as penas da lei, que os dados acima são a expressão da verdade") +
             Brancos(2) + QStringLiteral("| CARIMBO RECEPÇÃO")
      << Brancos(77) + QStringLiteral("| JOV do período de")
      << Brancos(77) + QStringLiteral("| ") + r.referencia + QStringLiteral(" Recepcionada")
      << QStringLiteral("Nome......: ") + esquerda(p.nome, 65) +
             QStringLiteral("| via INTERNET no dia")
      << QStringLiteral("CPF.......: ") + esquerda(p.cpf, 65) + QStringLiteral("| ") +
             Q(rec.dataRecepcao) + QStringLiteral(" às")
      << Brancos(77) + QStringLiteral("| ") + Q(rec.horaRecepcao) + QStringLiteral(", conforme")
      << esquerda(figura + QStringLiteral(" / ") + Q(rec.numeroControle)) +
             QStringLiteral("| protocolo interno")
      << Brancos(40) + QStringLiteral("2ª via -> Contribuinte") + Brancos(15) +
             QStringLiteral("| nº. ") + Protocolo(Q(rec.protocolo));
}

void Declaracao(QStringList& d, const ResumoRecibo& r, const ConteudoEnv& c, const RespostaRec& rec,
                const QString& titulo) {
    d << titulo + QStringLiteral(" - JOV ") + VersaoPontuada()
      << LinhaResumo(QStringLiteral("Período de referência: "))
             .Preenche(r.referencia, 30)
             .Texto(QStringLiteral("Número de Controle: ") +
                    NumeroReciboFormatado(Q(rec.numeroRecibo)))
             .Linha()
      << Traco()
      << LinhaResumo(QStringLiteral("Inscrição/Razão social: ")).Preenche(r.inscricaoRazao, 62)
      << QStringLiteral("Retificadora: ") + SN(r.retificadora) + Brancos(2) +
             QStringLiteral("  Motivo de baixa: ") + SN(r.baixa) + Brancos(2) +
             QStringLiteral("  Mudança de condição: ") + SN(r.mudancaCondicao)
      << QStringLiteral("CS-JOV: ") + SN(r.anexo) + Brancos(2) + QStringLiteral("  Consolidada: ") +
             SN(r.consolidada) + Brancos(23) + QStringLiteral("Município: ") + r.municipio
      << Traco() << QStringLiteral("Entrada de mercadorias e/ou aquisições de serviços")
      << CabecalhoOperacoes() << LinhaTabela(QStringLiteral("Ativo Imobilizado"), r.entradas[0])
      << LinhaTabela(QStringLiteral("Material uso ou consumo"), r.entradas[1])
      << LinhaTabela(QStringLiteral("Outras"), r.entradas[2])
      << LinhaTabela(QStringLiteral("Total geral"), r.entradas[3]) << Traco()
      << QStringLiteral("Saídas de mercadorias e/ou prestações de serviços") << CabecalhoOperacoes()
      << LinhaTabela(QStringLiteral("Outras"), r.saidas[0])
      << LinhaTabela(QStringLiteral("Total geral"), r.saidas[1]) << Traco()
      << QStringLiteral("Valores fiscais dedutíveis")
      << Brancos(75) + QStringLiteral("Entradas") + Brancos(10) + QStringLiteral("Saídas");

    // The filler is 67 less the label's length, never below zero, so the labels line up; entries
    // end at column 89 and exits at 108.
    const auto dedutivel = [&](const QString& rotulo, size_t i) {
        d << LinhaValores(Pontilhado(rotulo, std::max(0, 67 - int(rotulo.size())), ":  "),
                          {{r.dedutiveisEntradas[i], 89}, {r.dedutiveisSaidas[i], 108}});
    };
    dedutivel(QStringLiteral("Compras para ativo imobilizado"), 0);
    dedutivel(QStringLiteral("Aquisição de material para uso ou consumo"), 1);
    dedutivel(QStringLiteral("Transferências para o ativo imobilizado"), 2);
    dedutivel(QStringLiteral("Transferência de material para uso ou consumo"), 3);
    // These two labels take two lines; only the second line carries the amounts.
    d << QStringLiteral("Entradas ou saídas e remessas simbólicas ");
    dedutivel(QStringLiteral("para industrialização por encomendas"), 4);
    d << QStringLiteral("Outras entradas e aquisiçoes de serviços");
    dedutivel(QStringLiteral("e/ou outras saídas e prestações de serviços não especifados"), 5);
    d << LinhaValores(Brancos(62) + QStringLiteral("TOTAL: "),
                      {{r.dedutiveisEntradas[6], 89}, {r.dedutiveisSaidas[6], 108}});

    const std::array<Amount, 15>& a = r.apuracao;
    // A left part and a right part of the tax calculation; amounts numbered from 1.
    const auto dupla = [&](const QString& esquerda, size_t ve, const QString& direita, size_t vd) {
        LinhaResumo l(esquerda + QStringLiteral(":  "));
        l.CampoAte(a[ve - 1].display(), 45).Texto(direita + QStringLiteral(":  "));
        d << l.CampoAte(a[vd - 1].display(), 98).Linha();
    };
    d << Traco() << QStringLiteral("Apuração do imposto")
      << QStringLiteral("Débito do imposto") + Brancos(35) + QStringLiteral("Crédito de imposto");
    dupla(Pontilhado(QStringLiteral("Saídas tributadas"), 6, {}), 1,
          Brancos(5) + Pontilhado(QStringLiteral("Entradas tributadas"), 7, {}), 6);
    dupla(Pontilhado(QStringLiteral("Outros débitos"), 9, {}), 2,
          Brancos(5) + Pontilhado(QStringLiteral("Outros créditos"), 11, {}), 7);
    dupla(Pontilhado(QStringLiteral("Estorno de Crédito"), 5, {}), 3,
          Brancos(5) + Pontilhado(QStringLiteral("Estorno de Débito"), 9, {}), 8);
    dupla(QStringLiteral("Diferencial de Alíquota"), 4, Brancos(23) + QStringLiteral("SUBTOTAL"),
          9);
    dupla(Brancos(18) + QStringLiteral("TOTAL"), 5,
          Brancos(5) + QStringLiteral("Saldo Credor Per. Anterior"), 10);
    // Amount 11 prints alone, ending under the credit column at 98.
    d << LinhaValores(Brancos(65) + QStringLiteral("TOTAL:  "), {{a[10], 98}});
    const QString seta = Brancos(19) + QStringLiteral("-> ");
    // Amounts 12 to 15 end at column 87.
    d << LinhaValores(QStringLiteral("Conta Corrente") + Brancos(5) + QStringLiteral("-> ") +
                          Pontilhado(QStringLiteral("Saldo devedor"), 30, ":  "),
                      {{a[11], 87}})
      << LinhaValores(seta + Pontilhado(QStringLiteral("Deduções"), 35, ":  "), {{a[12], 87}})
      << LinhaValores(seta + Pontilhado(QStringLiteral("Imposto a recolher"), 25, ":  "),
                      {{a[13], 87}})
      << LinhaValores(
             seta + Pontilhado(QStringLiteral("Saldo credor para o período seguinte"), 7, ":  "),
             {{a[14], 87}});
    d << Traco() << LinhaBalanco(r);
    Responsavel(d, c.responsavel);
    d << Traco();
    Carimbo(d, r, c.responsavel, rec);
}

void Anexo(QStringList& d, const ResumoRecibo& r, const ConteudoEnv& c, const RespostaRec& rec) {
    // contador counts the lines since the last break. It starts with the 5 lines after the opening
    // break, and the exits heading adds 3. A break follows the row that takes it past 63, so with
    // 5 heading lines the 59th entries row is followed by a break. Counting then restarts at 0.
    int contador = 0;
    const auto linhas = [&](const std::vector<LinhaCS>& cs) {
        for (const LinhaCS& l : cs) {
            const QString nome =
                Pontilhado(l.municipio, std::max(0, 31 - int(l.municipio.size())), ":");
            d << LinhaValores(nome, {{l.base, 51}, {l.isenta, 71}, {l.outras, 90}});
            if (++contador > kLinhasPaginaCS) {
                d << kQuebra;
                contador = 0;
            }
        }
    };
    d << kQuebra << Traco()
      << QStringLiteral("                Cédula Suplementar da JOV           ") << Traco()
      << QStringLiteral("CSJOV - ENTRADAS") << CabecalhoCS();
    contador += 5;
    linhas(r.csEntradas);
    d << Traco() << QStringLiteral("CSJOV - SAÍDAS") << CabecalhoCS();
    contador += 3;
    linhas(r.csSaidas);
    d << Traco() << LinhaBalanco(r) << Traco();
    Responsavel(d, c.responsavel);
    d << Traco();
    Carimbo(d, r, c.responsavel, rec);
}

}  // namespace

QString NumeroReciboFormatado(const QString& numero) {
    // Leading zeros are dropped and one dot goes before the last three digits, however long the
    // number: "00012345" becomes "12.345". An all-zero number becomes empty.
    QString digitos = numero.trimmed();
    while (!digitos.isEmpty() && digitos.front() == u'0') digitos.remove(0, 1);
    if (digitos.size() > 3) digitos.insert(digitos.size() - 3, u'.');
    return digitos;
}

QString ValorRecibo(const ResumoRecibo& r) {
    // Exits 1000,00 less 200,00, and entries 500,00 less 100,00, give 400,00.
    const Amount diferenca =
        (r.totalSaidas - r.quadro13Saidas) - (r.totalEntradas - r.quadro13Entradas);
    // Rounded to cents, then divided by one cent's raw value to get a whole count of cents.
    const Amount::Raw centavos = diferenca.roundedToCents().raw() / Amount::fromCents(1).raw();
    const Amount::Raw absoluto = centavos < 0 ? -centavos : centavos;
    std::string inteiro;
    // The whole part is built from its lowest digit up; zero gives an empty string that the
    // padding fills. For example, -400,05 becomes "-000000000000400,05".
    for (Amount::Raw n = absoluto / 100; n > 0; n /= 10) inteiro.insert(0, 1, char('0' + n % 10));
    if (inteiro.size() < 15) inteiro.insert(0, 15 - inteiro.size(), '0');
    const int resto = int(absoluto % 100);
    return QString::fromLatin1((centavos < 0 ? "-" : "") + inteiro + ',' + char('0' + resto / 10) +
                               char('0' + resto % 10));
}

QStringList GeraRecibo(const ConteudoEnv& conteudo, const RespostaRec& rec, const QString& titulo) {
    QStringList d;
    for (size_t i = 0; i < conteudo.declaracoes.size(); ++i) {
        const ResumoRecibo& r = conteudo.declaracoes[i];
        // The first declaration opens with the receipt's heading and every later one with a page
        // break, each followed by a blank line.
        d << (i == 0 ? QStringLiteral("Recibo Internet") : kQuebra) << QString();
        Declaracao(d, r, conteudo, rec, titulo);
        if (r.anexo) Anexo(d, r, conteudo, rec);
    }
    return d;
}

void GravaRecibo(const QStringList& linhas) {
    std::string bytes;
    // Every line ends with CR LF, the last one included.
    for (const QString& linha : linhas) bytes += ToCp1252(linha) + "\r\n";
    // The file goes in the documents folder, named kNomeRecibo plus ".txt".
    const QString caminho = AppFolder::ResolveUnder(AppFolder::Doc(), kNomeRecibo + ".txt");
    GravaArquivoInteiro(caminho, bytes);
}

}  // namespace jov::entrega
