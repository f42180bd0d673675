// The delivery archive against the answer: the summaries of a file of two declarations, and a
// table of altered and hostile archives with the one message each gives.

#include <zip.h>

#include "ReciboTeste.h"
#include "declfile/ErroEntrega.h"
#include "delivery/ValidaArquivoEnv.h"

namespace jov::test {
namespace {

using entrega::ConteudoEnv;
using entrega::ValidaArquivoEnv;

Amount C(int64_t centavos) {
    return Amount::fromCents(centavos);
}

class ValidaArquivoEnvTest : public ReciboTeste {
  protected:
    // An archive the system never writes (its members under these stored names, not
    // encrypted), each member holding the same bytes.
    void Estranho(const std::string& bytes, std::initializer_list<const char*> nomes) {
        // The archive path is converted to local 8-bit bytes for libzip and must outlive zip_open,
        // so it is held in a named variable first.
        const QByteArray caminho = (pasta + "/JOV_ZT.env").toLocal8Bit();
        // ZIP_CREATE opens an archive that already exists, so the old one is deleted first;
        // otherwise the new members would join the members already in it.
        QFile::remove(pasta + "/JOV_ZT.env");
        ::zip* z = zip_open(caminho.constData(), ZIP_CREATE, nullptr);
        ASSERT_NE(z, nullptr);
        for (const char* nome : nomes) {
            // Each member gets its own source over the caller's bytes with freep 0, so libzip
            // never frees them; they stay alive through zip_close below, which is when libzip
            // reads them.
            zip_source_t* fonte = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(z, nome, fonte, 0), 0);
        }
        // Nothing is written to disk until zip_close succeeds, so a failure here means the archive
        // the case expects was never made.
        ASSERT_EQ(zip_close(z), 0);
    }

    // Collects every entry in the home folder, hidden ones included, plus the files in pasta, so a
    // test can compare the lists taken before and after validation and see that nothing was
    // unpacked or left behind.
    QStringList Arquivos() const {
        QStringList todos;
        for (const QString& nome :
             QDir(home.File("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            todos << nome;
        return todos + QDir(pasta).entryList(QDir::Files);
    }
};

TEST_F(ValidaArquivoEnvTest, TwoDeclarationsGiveTwoSummariesAndTheResponsiblePerson) {
    Entrega(Arquivo(RegistrosAB(), 2));
    const QStringList antes = Arquivos();
    // The result is empty when a check fails, and then a message is shown; a filled result carries
    // one summary per declaration and the responsible person.
    const std::optional<ConteudoEnv> c = ValidaArquivoEnv(pasta, Resposta());
    // On failure the shown texts are printed so the broken check can be seen at once.
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
    EXPECT_EQ(Arquivos(), antes);  // nothing unpacked is left behind
    ASSERT_TRUE(c);
    ASSERT_EQ(c->declaracoes.size(), 2u);

    const entrega::ResumoRecibo& a = c->declaracoes[0];
    EXPECT_EQ(a.referencia, "03/2012");
    EXPECT_EQ(a.inscricaoRazao, "123456789 - ALFA COMERCIO LTDA");
    EXPECT_EQ(a.municipio, "CIDADE ALFA");
    EXPECT_EQ(
        std::vector<bool>({a.retificadora, a.baixa, a.mudancaCondicao, a.anexo, a.consolidada}),
        std::vector<bool>({false, false, false, true, false}));
    EXPECT_EQ(a.dataBalanco, "31/12/2011");
    using Linha = std::array<Amount, 4>;
    // Each entry line holds four amounts, and the first is the sum of the other three: 70000 +
    // 1050 + 50000 = 121050.
    EXPECT_EQ(a.entradas[0], (Linha{C(121050), C(70000), C(1050), C(50000)}));
    EXPECT_EQ(a.entradas[1], (Linha{C(3000), C(3000), C(0), C(0)}));
    EXPECT_EQ(a.entradas[2], (Linha{C(400), C(0), C(400), C(0)}));
    // The last total line is the row; both add to the entries total.
    EXPECT_EQ(a.entradas[3], (Linha{C(124450), C(73000), C(1450), C(50000)}));
    EXPECT_EQ(a.totalEntradas, C(124459));
    EXPECT_EQ(a.saidas[0], (Linha{C(80000), C(80000), C(0), C(0)}));
    // As with the entries, the first amount is the sum of the rest: 150000 + 20000 + 30000 =
    // 200000, which is also totalSaidas.
    EXPECT_EQ(a.saidas[1], (Linha{C(200000), C(150000), C(20000), C(30000)}));
    EXPECT_EQ(a.totalSaidas, C(200000));
    // The seventh deductible amount totals the first six: 50000 + 3000 + 400 = 53400, the same
    // value quadro13Entradas carries.
    EXPECT_EQ(a.dedutiveisEntradas,
              (std::array<Amount, 7>{C(50000), C(3000), C(0), C(0), C(0), C(400), C(53400)}));
    EXPECT_EQ(a.quadro13Entradas, C(53400));
    EXPECT_EQ(a.quadro13Saidas, C(80000));  // the side letter in lower case
    // The subtotals follow from the amounts before them: 27000 + 100 = 27100, 9000 + 50 = 9050,
    // 9050 + 1000 = 10050, 27100 − 10050 = 17050, and 17050 − 0 = 17050.
    EXPECT_EQ(a.apuracao,
              (std::array<Amount, 15>{C(27000), C(100), C(0), C(0), C(27100), C(9000), C(0), C(50),
                                      C(9050), C(1000), C(10050), C(17050), C(0), C(17050), C(0)}));
    // The last row of the city list is labelled TOTAL, so two cities give three rows.
    ASSERT_EQ(a.csEntradas.size(), 3u);
    EXPECT_EQ(a.csEntradas[0].municipio, "CIDADE ALFA");
    EXPECT_EQ(a.csEntradas[0].base, C(1500));
    EXPECT_EQ(a.csEntradas[1].municipio, "");  // a code not in the list
    EXPECT_EQ(a.csEntradas[1].outras, C(300));
    EXPECT_EQ(a.csEntradas[2].municipio, "TOTAL");
    ASSERT_EQ(a.csSaidas.size(), 1u);

    // The second declaration has the opposite flags: it is consolidated, has no annex and no
    // balance date, and has exit rows only.
    const entrega::ResumoRecibo& b = c->declaracoes[1];
    EXPECT_EQ(b.inscricaoRazao, "987654321 - BETA LTDA");
    EXPECT_EQ(b.municipio, "CIDADE BETA");
    EXPECT_TRUE(b.consolidada);
    EXPECT_FALSE(b.anexo);
    EXPECT_EQ(b.dataBalanco, "");
    EXPECT_TRUE(b.csEntradas.empty());
    ASSERT_EQ(b.csSaidas.size(), 1u);
    EXPECT_EQ(b.csSaidas[0].municipio, "CIDADE BETA");
    EXPECT_EQ(b.totalSaidas, C(5000));

    const entrega::DadosResponsavelRecibo& p = c->responsavel;
    EXPECT_EQ(p.cpf, "123.456.789-09");
    EXPECT_EQ(p.nome, "JOSE DA SILVA");
    EXPECT_EQ(p.endereco, "RUA DAS FLORES, 100 - CENTRO");
    // The city is shown as its code, a dash and its name, and the CRC as its number, a dash and
    // the state.
    EXPECT_EQ(p.municipio, "00001 - CIDADE ALFA");
    EXPECT_EQ(p.uf, "ZT");
    EXPECT_EQ(p.cep, "70000000");
    // The phone keeps its two trailing blanks, so the summary does not trim this field.
    EXPECT_EQ(p.telefone, "00613333444412  ");
    EXPECT_EQ(p.crc, "0001234 - ZT");
}

TEST_F(ValidaArquivoEnvTest, AShortTrailerIsReadUpToItsCPF) {
    std::string texto = Arquivo(RegistrosAB(), 2);
    // The trailer is 120 columns before CR LF (65 + 55), so removing the 55 columns just before
    // the line end must still validate with no message.
    texto.erase(texto.size() - 2 - 55, 55);  // 65 columns left before CR LF
    Entrega(texto);
    EXPECT_TRUE(ValidaArquivoEnv(pasta, Resposta()));
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();
}

TEST_F(ValidaArquivoEnvTest, EachAlteredOrHostileArchiveGivesTheMessageOfItsCheck) {
    const std::vector<std::string> registros = RegistrosAB();
    const std::string bom = Arquivo(registros, 2);
    const entrega::ControleGeracao bomControle = controle;
    // Line 3 with one digit of an amount changed after its code was made.
    std::string alterado = bom;
    // Every line is 132 columns plus CR LF, 134 bytes, so the third line starts at 2 × 134 = 268.
    const size_t linha3 = 2 * 134;
    // Swapping between '1' and '2' always changes the digit, whatever it was.
    alterado[linha3 + 30] = alterado[linha3 + 30] == '1' ? '2' : '1';
    // A line cut to 120 columns, and one cut to 100 with its code gone.
    std::string sem132 = bom;
    sem132.erase(134 + 120, 12);
    std::string curta = bom;
    curta.erase(134 + 100, 32);
    std::string numeroErrado = bom;
    // The trailer is the final 120 columns plus CR LF, so it starts 122 bytes before the end.
    const size_t trailer = bom.size() - 122;
    numeroErrado[trailer + 47] = numeroErrado[trailer + 47] == '9' ? '8' : '9';
    std::string digitoErrado = bom;
    digitoErrado[trailer + 49] = digitoErrado[trailer + 49] == '9' ? '8' : '9';
    const std::string semTrailer = bom.substr(0, trailer);
    // A closing line built from the second record is added after a complete trailer, so the
    // trailer is no longer the last line.
    const std::string depoisDoTrailer = bom + Fecha(registros[1]);

    entrega::RespostaRec outroSegundo = Resposta();
    outroSegundo.horaArquivo = "13:05:10";
    entrega::RespostaRec outroCPF = Resposta();
    outroCPF.cpfResponsavel = "12345678900";

    const auto mensagemLinha = [](int n) { return entrega::MensagemLinhaInvalida(n); };
    // An empty mensagem means the case must pass with no message at all. The icon defaults to
    // Warning and is only given where a case expects Critical.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        entrega::RespostaRec rec;
        QString mensagem;
        MsgIcon icone = MsgIcon::Warning;
    } casos[] = {
        {"no archive", [&] { QFile::remove(pasta + "/JOV_ZT.env"); }, Resposta(),
         entrega::kEnvNaoEncontrado},
        {"not a zip", [&] { GravaBytes(pasta + "/JOV_ZT.env", bom); }, Resposta(),
         entrega::kEnvDescompactacao, MsgIcon::Critical},
        {"damaged",
         [&] {
             Entrega(bom);
             std::string z = LeBytes(pasta + "/JOV_ZT.env");
             // Inverting bytes 60 to 199 keeps the file a similar size but corrupts the zip data,
             // which must give the decompression error rather than a line error.
             for (size_t i = 60; i < 200 && i < z.size(); ++i) z[i] = char(~z[i]);
             GravaBytes(pasta + "/JOV_ZT.env", z);
         },
         Resposta(), entrega::kEnvDescompactacao, MsgIcon::Critical},
        {"wrong password", [&] { Entrega(bom, "Ajov.txt", "outra"); }, Resposta(),
         entrega::kEnvDescompactacao, MsgIcon::Critical},
        {"two members in different case",
         [&] {
             // Two members whose names differ only in case must be refused as a whole, not
             // resolved to either one.
             Estranho(bom, {"Ajov.txt", "AJOV.TXT"});
         },
         Resposta(), entrega::kEnvDescompactacao, MsgIcon::Critical},
        {"the member in a folder", [&] { Estranho(bom, {"envio/Ajov.txt"}); }, Resposta(), {}},
        {"two members, one in a folder",
         [&] {
             // A member at the root alongside a same-named member in a folder is also refused,
             // while a lone member in a folder, two cases above, passes.
             Estranho(bom, {"Ajov.txt", "a/ajov.txt"});
         },
         Resposta(), entrega::kEnvDescompactacao, MsgIcon::Critical},
        {"no such member", [&] { Entrega(bom, "outro.txt"); }, Resposta(),
         entrega::kEnvSemDeclaracao},
        {"member name in other case", [&] { Entrega(bom, "AJOV.TXT"); }, Resposta(), {}},
        {"altered amount", [&] { Entrega(alterado); }, Resposta(), mensagemLinha(3)},
        {"line of 120 columns", [&] { Entrega(sem132); }, Resposta(), mensagemLinha(2)},
        {"short line", [&] { Entrega(curta); }, Resposta(), mensagemLinha(2)},
        {"wrong global number", [&] { Entrega(numeroErrado); }, Resposta(),
         entrega::kEnvControleGlobal},
        {"wrong check digits", [&] { Entrega(digitoErrado); }, Resposta(),
         entrega::kEnvDigitoGlobal},
        {"no trailer", [&] { Entrega(semTrailer); }, Resposta(), entrega::kEnvControleGlobal},
        {"a line after the trailer", [&] { Entrega(depoisDoTrailer); }, Resposta(),
         entrega::kEnvControleGlobal},
        {"empty file", [&] { Entrega(""); }, Resposta(), entrega::kEnvControleGlobal},
        {"binary file", [&] { Entrega(std::string("\0\xff\r\n\x01", 5)); }, Resposta(),
         mensagemLinha(1)},
        {"answer one second later", [&] { Entrega(bom); }, outroSegundo,
         entrega::kEnvInconsistente},
        {"answer of another CPF", [&] { Entrega(bom); }, outroCPF, entrega::kEnvInconsistente},
    };
    for (const auto& c : casos) {
        // Restores the control saved after the good archive was built, so each case starts from
        // the same control state and does not see the previous case's changes.
        controle = bomControle;
        c.prepara();
        // Cleared after preparation, so only what validation itself shows is compared.
        mensagens.Clear();
        // Taken after preparation, so the archive the case wrote is part of the baseline and only
        // leftovers from validation would differ.
        const QStringList antes = Arquivos();
        const bool passou = ValidaArquivoEnv(pasta, c.rec).has_value();
        // A case passes exactly when it expects no message; otherwise it must fail with exactly
        // one message of the expected text.
        EXPECT_EQ(passou, c.mensagem.isEmpty()) << c.caso;
        EXPECT_EQ(mensagens.Texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << c.caso;
        // The icon is checked only when a message was actually requested.
        if (!mensagens.Requests().empty()) {
            EXPECT_EQ(mensagens.Requests()[0].icon, c.icone) << c.caso;
        }
        // Even a failing validation must leave both folders as they were.
        EXPECT_EQ(Arquivos(), antes) << c.caso;
    }
}

TEST_F(ValidaArquivoEnvTest, WhatNoCheckForeseesIsThrownForTheGeneralHandler) {
    std::vector<std::string> municipio = RegistrosAB();
    // Columns 79 to 83 of the second record get a city code with a letter. No check maps this to a
    // message, so validation must throw ErroEntrega instead.
    municipio[1].replace(79, 5, "0000X");
    std::vector<std::string> valor = RegistrosAB();
    // The 12-column amount field at column 21 of the third record is given a text with a dot,
    // which also has no message of its own.
    valor[2].replace(21, 12, "      1.000 ");
    for (const auto& registros : {municipio, valor}) {
        Entrega(Arquivo(registros, 2));
        EXPECT_THROW(ValidaArquivoEnv(pasta, Resposta()), entrega::ErroEntrega);
    }
    Entrega(Arquivo(RegistrosAB(), 2));
    // With the generic table file for tipo_logradouro removed, a good archive must still throw
    // rather than pass or show a message.
    QFile::remove(Generica("tipo_logradouro"));
    EXPECT_THROW(ValidaArquivoEnv(pasta, Resposta()), entrega::ErroEntrega);
    // None of the three thrown cases may show a message, since showing it is left to whoever
    // catches the error.
    EXPECT_TRUE(mensagens.Requests().empty());
}

}  // namespace
}  // namespace jov::test
