// The answer file of the delivery service against jov.dat: a hand-made answer
// and control file that pass, and a table of altered and hostile inputs with
// the message each gives.

#include <QDir>
#include <QFile>

#include "ReciboTeste.h"
#include "core/Validadores.h"
#include "delivery/RespostaRec.h"

namespace jov::test {
namespace {

using entrega::RespostaRec;

// The same tag the fixture puts in the settings, so the answer's first 15 columns pass the tag
// check.
const std::string kTag = kTagRec;
// Columns 1 to 112 of the answer: tag, file time (seconds differing from
// jov.dat), 2 unread, file date, control number, its digits, month and year,
// CPF, reception date and time, protocol, 7 unread, status.
const std::string kRec112 = kTag + "13:05:47" + "  " + "14/12/2026" + "000000000420042" + "57" +
                            "0312" + "12345678909" + "15/12/2026" + "08:30:00" +
                            "2026000000012345" + "       " + "OK  ";
// The sum of columns 11 to 112, each byte less the offset 32, worked out by
// hand.
const std::string kSoma = "1803";
// The jov.dat line is 8 + 10 + 15 + 2 + 2 + 2 + 11 + 8 = 58 columns. Its time differs from the
// answer's only in the seconds, and the matching test shows that this still passes.
const std::string kDat = std::string("13:05:09") + "14/12/2026" + "000000000420042" + "57" + "03" +
                         "12" + "12345678909" + "INTERNET";

// The check field is the sum followed by the check digits of "00" + sum. The test at 648 asserts 6
// columns, so the digits take 2.
std::string Campo(const std::string& soma = kSoma) {
    return soma + BasGeral::DigitosVerificadores("00" + soma);
}
// Assembles an answer line: 112 columns, the 6-column check field, 7 blanks, and any text from the
// service, which a refused answer shows.
std::string Rec(const std::string& colunas112 = kRec112, const std::string& soma = kSoma,
                const std::string& erro = "") {
    return colunas112 + Campo(soma) + "       " + erro;
}

class RespostaRecTest : public ReciboTeste {
  protected:
    // Writes the answer and, unless dat is empty, writes jov.dat beside it. An empty dat lets a
    // test leave out the control file.
    QString Grava(const std::string& rec, const std::string& dat = kDat + "\r\n",
                  const QString& nome = "resposta.rec") {
        GravaBytes(pasta + "/" + nome, rec);
        if (!dat.empty()) GravaBytes(pasta + "/jov.dat", dat);
        return pasta + "/" + nome;
    }
};

TEST_F(RespostaRecTest, AMatchingAnswerGivesItsFieldsAndTheReceiptNumber) {
    ASSERT_EQ(Campo().size(), 6u);
    // The answer given ends with CRLF, and the test expects no message at all.
    const std::optional<RespostaRec> r =
        entrega::ValidaArquivoRec(Grava(Rec() + "\r\n"), entrega::ConstantesRec::Le());
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->horaArquivo, "13:05:47");
    EXPECT_EQ(r->dataArquivo, "14/12/2026");
    EXPECT_EQ(r->numeroControle, "000000000420042");
    EXPECT_EQ(r->digitosControle, "57");
    EXPECT_EQ(r->mesAnoReferencia, "0312");
    EXPECT_EQ(r->cpfResponsavel, "12345678909");
    EXPECT_EQ(r->dataRecepcao, "15/12/2026");
    EXPECT_EQ(r->horaRecepcao, "08:30:00");
    EXPECT_EQ(r->protocolo, "2026000000012345");
    // The receipt number follows from the control number 000000000420042: "0042" followed by the
    // check digits of "000042".
    EXPECT_EQ(r->numeroRecibo, "0042" + BasGeral::DigitosVerificadores("000042"));
}

TEST_F(RespostaRecTest, EachAlteredOrHostileInputGivesTheMessageOfTheCheckItFails) {
    std::string outroTag = kRec112;
    outroTag[0] = 'X';
    std::string alterada = kRec112;
    alterada[40] = '1';  // the control number, column 41
    // The first 39 columns of jov.dat are 8 + 10 + 15 + 2 + 2 + 2. Cutting there replaces the
    // 11-column CPF and keeps the rest.
    const std::string datOutroCPF = kDat.substr(0, 39) + "12345678900" + "INTERNET\r\n";
    std::string datOutroMinuto = kDat;
    // Column 5 is the second digit of the minute, so the time becomes 13:06:09. A minute that
    // differs fails, where different seconds pass.
    datOutroMinuto[4] = '6';
    const struct {
        const char* caso;
        std::string rec;
        std::string dat;
        QString mensagem;
    } casos[] = {
        {"empty", "", kDat, entrega::kRecCabecalhoInvalido},
        {"binary", std::string("\0\x01\xff\xfe", 4) + std::string(300, '\x80'), kDat,
         entrega::kRecCabecalhoInvalido},
        {"other tag", Rec(outroTag), kDat, entrega::kRecCabecalhoInvalido},
        {"altered column", Rec(alterada), kDat, entrega::kRecControleInvalido},
        {"short line", kRec112.substr(0, 100), kDat, entrega::kRecControleInvalido},
        {"no check field", kRec112, kDat, entrega::kRecControleInvalido},
        {"other CPF in jov.dat", Rec(), datOutroCPF, entrega::kRecInconsistente},
        {"other minute in jov.dat", Rec(), datOutroMinuto, entrega::kRecInconsistente},
        {"jov.dat not 58 columns", Rec(), kDat.substr(0, 50), entrega::kRecInconsistente},
    };
    // Each case clears the messages first, so exactly one message, the one from the failing check,
    // must be recorded.
    for (const auto& c : casos) {
        mensagens.Clear();
        EXPECT_FALSE(entrega::ValidaArquivoRec(Grava(c.rec, c.dat), entrega::ConstantesRec::Le()))
            << c.caso;
        EXPECT_EQ(mensagens.Texts(), QStringList{c.mensagem}) << c.caso;
        // When a message was asked as a request, it must carry the warning icon.
        if (!mensagens.Requests().empty()) {
            EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Warning) << c.caso;
        }
    }
}

TEST_F(RespostaRecTest, AnAnswerNotOKAsksAndShowsTheServicesTextOnYes) {
    std::string status = kRec112;
    // Columns 109 to 112 hold the status.
    status.replace(108, 4, "ER  ");
    // "ER" adds 3 less than "OK" to the sum.
    const std::string linha = Rec(status, "1800", "Arquivo recusado pela ORVAN.") + "\r\n";
    // The refused answer is asked with Yes/No and no icon. Only on Yes is the service's text after
    // the check field shown as a second message. On No only kRecComErro appears, and the
    // validation still fails in both cases.
    for (const MsgAnswer resposta : {MsgAnswer::No, MsgAnswer::Yes}) {
        mensagens.Clear();
        mensagens.Queue(resposta);
        EXPECT_FALSE(entrega::ValidaArquivoRec(Grava(linha), entrega::ConstantesRec::Le()));
        QStringList esperado{entrega::kRecComErro};
        if (resposta == MsgAnswer::Yes) esperado << "Arquivo recusado pela ORVAN.";
        EXPECT_EQ(mensagens.Texts(), esperado);
        ASSERT_FALSE(mensagens.Requests().empty());
        EXPECT_EQ(mensagens.Requests()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::None);
    }
}

TEST_F(RespostaRecTest, NoFileOrNoControlFileIsReported) {
    // An empty path and a path with no file each give kRecNaoEncontrado. An answer that exists
    // without a jov.dat beside it gives kDatNaoEncontrado, and the three messages accumulate in
    // this order.
    EXPECT_FALSE(entrega::ValidaArquivoRec("", entrega::ConstantesRec::Le()));
    EXPECT_FALSE(entrega::ValidaArquivoRec(pasta + "/nada.rec", entrega::ConstantesRec::Le()));
    const QString arquivo = Grava(Rec(), "");
    EXPECT_FALSE(entrega::ValidaArquivoRec(arquivo, entrega::ConstantesRec::Le()));
    EXPECT_EQ(mensagens.Texts(),
              QStringList({entrega::kRecNaoEncontrado, entrega::kRecNaoEncontrado,
                           entrega::kDatNaoEncontrado}));
}

}  // namespace
}  // namespace jov::test
