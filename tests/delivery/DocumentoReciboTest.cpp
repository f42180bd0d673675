// The receipt document against golden files made by hand: one declaration without schedule,
// and two, the first with a schedule that crosses a page break. Then the figures of its own
// formats and a value too wide for its place.

#include "ReciboTeste.h"
#include "delivery/DocumentoRecibo.h"
#include "delivery/ValidaArquivoEnv.h"

namespace jov::test {
namespace {

using entrega::GeraRecibo;

class DocumentoReciboTest : public ReciboTeste {
  protected:
    // The golden with the control number and the receipt number of this file in their places.
    std::string Golden(const char* nome) const {
        // The goldens hold placeholder marks instead of the control and receipt numbers, which
        // come from the fixture's control value.
        std::string g = LeBytes(QStringLiteral(JOV_SOURCE_DIR "/tests/delivery/golden/") + nome);
        const auto troca = [&](const std::string& marca, const std::string& valor) {
            // Replaces every occurrence of the mark, searching again from the start of the text
            // after each replacement.
            for (size_t p = g.find(marca); p != std::string::npos; p = g.find(marca))
                g.replace(p, marca.size(), valor);
        };
        troca("#CONTROLE######", controle.controle);
        // The receipt number is derived from the control number and then written with thousands
        // points, as checked in ReceiptNumberAndDifferenceFigureFormats.
        troca("#RECIBO#", entrega::NumeroReciboFormatado(
                              QString::fromStdString(entrega::NumeroRecibo(controle.controle)))
                              .toStdString());
        return g;
    }

    // Verifies the folder's archive, writes the receipt and gives doc\recibo.txt.
    std::string Recibo(const std::vector<std::string>& registros, int declaracoes) {
        // Writes the archive into the folder and validates it; on failure the recorded messages go
        // into the failure text and an empty string is returned, so the golden comparison fails
        // too.
        Entrega(Arquivo(registros, declaracoes));
        const std::optional<entrega::ConteudoEnv> c = entrega::ValidaArquivoEnv(pasta, Resposta());
        EXPECT_TRUE(c) << mensagens.Texts().join("\n").toStdString();
        if (!c) return {};
        // GravaRecibo writes doc/recibo.txt under the temporary home, which is read back as raw
        // bytes.
        entrega::GravaRecibo(GeraRecibo(*c, Resposta(), Settings::TituloDeclaracao()));
        return LeBytes(home.File("doc/recibo.txt"));
    }
};

TEST_F(DocumentoReciboTest, OneDeclarationWithoutScheduleIsOnePage) {
    const std::vector<std::string> ab = RegistrosAB();
    // Keeps the record at index 0 and every record whose text from column 2 starts with kB, so
    // only declaration B is delivered.
    std::vector<std::string> soB = {ab[0]};
    for (size_t i = 0; i < ab.size(); ++i)
        if (ab[i].compare(2, kB.size(), kB) == 0) soB.push_back(ab[i]);
    const std::string recibo = Recibo(soB, 1);
    EXPECT_EQ(recibo, Golden("recibo_B.txt"));
}

TEST_F(DocumentoReciboTest, TwoDeclarationsAndAScheduleCrossingAPageBreak) {
    std::vector<std::string> registros = RegistrosAB();
    // 57 more entry rows before the schedule's total: 60 in all, a break after the 59th.
    auto total = std::find(registros.begin(), registros.end(),
                           "30" + kA + "E99994" + V("1600") + V("200") + V("300"));
    // Stops the test if the schedule's total row is absent, since inserting at end() would put the
    // rows in the wrong place.
    ASSERT_NE(total, registros.end());
    // D("2", 5) right-aligns "2" in five columns; the 57 copies go before the total row so the
    // schedule grows to 60 rows.
    registros.insert(total, 57, "30" + kA + "E" + D("2", 5) + V("100") + V("0") + V("0"));
    const std::string recibo = Recibo(registros, 2);
    EXPECT_EQ(recibo, Golden("recibo_AB.txt"));
}

TEST_F(DocumentoReciboTest, ReceiptNumberAndDifferenceFigureFormats) {
    const struct {
        const char* numero;
        const char* formatado;
    } numeros[] = {{"004257", "4.257"}, {"123456", "123.456"}, {"000123", "123"}};
    for (const auto& n : numeros)
        EXPECT_EQ(entrega::NumeroReciboFormatado(n.numero), n.formatado) << n.numero;

    const struct {
        int64_t entradas, q13Entradas, saidas, q13Saidas;
        const char* figura;
    } figuras[] = {
        {10000, 10000, 5000, 5000, "000000000000000,00"},
        {10000, 2500, 20000, 1, "000000000000124,99"},  // 199,99 - 75,00
        {20000, 0, 10000, 0, "-000000000000100,00"},
        {0, 0, 99999999999999, 0, "000999999999999,99"},
    };
    // The figure is (saídas minus quadro 13 saídas) minus (entradas minus quadro 13 entradas),
    // with 15 integer digits and a leading minus sign when it is negative: 20000 against 10000
    // gives -000000000000100,00.
    for (const auto& f : figuras) {
        entrega::ResumoRecibo r;
        r.totalEntradas = Amount::fromCents(f.entradas);
        r.quadro13Entradas = Amount::fromCents(f.q13Entradas);
        r.totalSaidas = Amount::fromCents(f.saidas);
        r.quadro13Saidas = Amount::fromCents(f.q13Saidas);
        EXPECT_EQ(entrega::ValorRecibo(r), f.figura);
    }
}

TEST_F(DocumentoReciboTest, AValueWiderThanItsPlaceIsShownWhole) {
    entrega::ConteudoEnv c;
    entrega::ResumoRecibo r;
    // With anexo set, the schedule lines, including those from csEntradas, are expected in the
    // output.
    r.anexo = true;
    const QString longo = QStringLiteral("MUNICÍPIO DE NOME MUITO MAIS LONGO QUE O LUGAR");
    r.csEntradas.push_back({longo, Amount::fromCents(150), {}, {}});
    // 10^17 cents is 1.000.000.000.000.000,00, wider than its column; the expected line shows it
    // whole, and the following columns keep their own padding after it.
    r.entradas[0][0] = Amount::fromCents(100000000000000000);
    c.declaracoes.push_back(r);
    const QStringList linhas = GeraRecibo(c, Resposta(), kTitulo);
    EXPECT_TRUE(linhas.contains(longo + QStringLiteral(": 1,50") + QString(16, u' ') + "0,00" +
                                QString(15, u' ') + "0,00"))
        << linhas.join("\n").toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Ativo Imobilizado 1.000.000.000.000.000,00") +
                                QString(15, u' ') + "0,00" + QString(18, u' ') + "0,00" +
                                QString(15, u' ') + "0,00"))
        << linhas.join("\n").toStdString();
}

}  // namespace
}  // namespace jov::test
