// The receipt read from an archive the delivery writer made: the writer's file and the
// receipt's reader must agree on every figure the receipt prints.

#include "ReciboTeste.h"
#include "core/platform/Clock.h"
#include "core/platform/Texto.h"
#include "delivery/ConfirmacaoRecibo.h"
#include "delivery/DocumentoRecibo.h"
#include "delivery/GeracaoEntrega.h"
#include "delivery/ValidaArquivoEnv.h"
#include "support/DiscoCheio.h"

namespace jov::test {
namespace {

class ReciboDaEntregaGeradaTest : public ReciboTeste {
  protected:
    // The clock is initialised before the body, so the generated date and time are 14/12/2026 and
    // 13:05:09.
    ReciboDaEntregaGeradaTest() : relogio(QDateTime(QDate(2026, 12, 14), QTime(13, 5, 9))) {
        PessoaEDeclaracaoA();
        // Fixed assets, home and abroad; material for use or consumption; exits' other line.
        Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                    {"cod_detalhe_linha", "0"},
                                    {"cod_tipo_detalhe_linha", "7"},
                                    {"val_contabil", "500"},
                                    {"val_base_calculo", "400"},
                                    {"val_outras", "100"}});
        Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                    {"cod_detalhe_linha", "2"},
                                    {"cod_tipo_detalhe_linha", "4"},
                                    {"val_contabil", "20,5"},
                                    {"val_isentas_ntribut", "20,5"}});
        Linha("jov_entrada_saida", {{"cod_entrada_saida", "E"},
                                    {"cod_detalhe_linha", "0"},
                                    {"cod_tipo_detalhe_linha", "8"},
                                    {"val_contabil", "30"},
                                    {"val_base_calculo", "30"}});
        Linha("jov_entrada_saida", {{"cod_entrada_saida", "S"},
                                    {"cod_detalhe_linha", "0"},
                                    {"cod_tipo_detalhe_linha", "7"},
                                    {"val_contabil", "80"},
                                    {"val_outras", "80"}});
        Linha("jov_anexo",
              {{"cod_entrada_saida", "E"}, {"cod_municipio", "1"}, {"val_basecalc_anexo", "1,5"}});
    }

    ScopedFixedClock relogio;
};

// Builds an amount from cents, so C(52050) is 520,50.
Amount C(int64_t centavos) {
    return Amount::fromCents(centavos);
}

TEST_F(ReciboDaEntregaGeradaTest, TheReceiptOfAWrittenArchiveShowsTheDeclarationsFigures) {
    {
        entrega::GeracaoEntrega geracao(kCPF);
        geracao.AcrescentaDeclaracao({kInscricaoA, "201203", "N"});
        ASSERT_TRUE(geracao.Conclui(pasta)) << mensagens.Texts().join("\n").toStdString();
        controle = *geracao.Controle();
    }
    EXPECT_EQ(controle.data, "14/12/2026");
    EXPECT_EQ(controle.hora, "13:05:09");
    EXPECT_EQ(controle.mes, "03");
    // Month and year come from the reference 201203: "03" and the last two digits "12".
    EXPECT_EQ(controle.ano, "12");
    EXPECT_EQ(controle.cpf, kCPF);

    // The answer made by hand from the trailer; its control file is the writer's own.
    const std::string datDoEscritor = LeBytes(pasta + "/jov.dat");
    const QString arquivoRec = RespostaEControle();
    // Making the answer must leave the writer's jov.dat byte for byte as it was.
    EXPECT_EQ(LeBytes(pasta + "/jov.dat"), datDoEscritor);
    const std::optional<entrega::RespostaRec> rec =
        entrega::ValidaArquivoRec(arquivoRec, entrega::ConstantesRec::Le());
    ASSERT_TRUE(rec) << mensagens.Texts().join("\n").toStdString();

    const std::optional<entrega::ConteudoEnv> c = entrega::ValidaArquivoEnv(pasta, *rec);
    ASSERT_TRUE(c) << mensagens.Texts().join("\n").toStdString();
    EXPECT_TRUE(mensagens.Requests().empty()) << mensagens.Texts().join("\n").toStdString();

    EXPECT_EQ(c->responsavel.cpf, "123.456.789-09");
    EXPECT_EQ(c->responsavel.nome, "JOSE DA SILVA");
    EXPECT_EQ(c->responsavel.uf, "ZT");
    EXPECT_EQ(c->responsavel.municipio, "12345");

    ASSERT_EQ(c->declaracoes.size(), 1u);
    const entrega::ResumoRecibo& r = c->declaracoes[0];
    EXPECT_EQ(r.referencia, "03/2012");
    EXPECT_EQ(r.inscricaoRazao, "123456789 - ALFA COMERCIO LTDA");
    EXPECT_FALSE(r.retificadora);
    EXPECT_FALSE(r.consolidada);
    EXPECT_TRUE(r.anexo);
    using Linha4 = std::array<Amount, 4>;
    // Fixed assets add the first two lines: 500 + 20,50 = 520,50 accounted, 400 base, 20,50
    // exempt, 100 other.
    EXPECT_EQ(r.entradas[0], (Linha4{C(52050), C(40000), C(2050), C(10000)}));
    EXPECT_EQ(r.entradas[1], (Linha4{C(3000), C(3000), C(0), C(0)}));
    EXPECT_EQ(r.entradas[2], (Linha4{}));
    // The total row adds the material line to the fixed assets: 520,50 + 30 = 550,50 and 400 + 30
    // = 430.
    EXPECT_EQ(r.entradas[3], (Linha4{C(55050), C(43000), C(2050), C(10000)}));
    // The single exit line, 80 in other, is both the "Outras" row and the exits' total.
    EXPECT_EQ(r.saidas[0], (Linha4{C(8000), C(0), C(0), C(8000)}));
    EXPECT_EQ(r.saidas[1], (Linha4{C(8000), C(0), C(0), C(8000)}));
    EXPECT_EQ(r.totalEntradas, C(55050));
    EXPECT_EQ(r.totalSaidas, C(8000));
    ASSERT_EQ(r.csEntradas.size(), 2u);
    EXPECT_EQ(r.csEntradas[0].municipio, "CIDADE ALFA");
    // The schedule's base of 1,5 becomes 150 cents, and the "TOTAL" row repeats it because there
    // is only one municipality.
    EXPECT_EQ(r.csEntradas[0].base, C(150));
    EXPECT_EQ(r.csEntradas[1].municipio, "TOTAL");
    EXPECT_EQ(r.csEntradas[1].base, C(150));

    // The printed receipt, its columns' spacing aside.
    entrega::GravaRecibo(entrega::GeraRecibo(*c, *rec, Settings::TituloDeclaracao()));
    // The receipt is read back as CP1252 and each line is simplified, so runs of column spaces
    // collapse to one space before the prefix match.
    const QStringList linhas = FromCp1252(LeBytes(home.File("doc/recibo.txt"))).split(u'\n');
    QStringList simples;
    for (const QString& l : linhas) simples << l.simplified();
    for (const char* esperada : {
             "Período de referência: 03/2012 Número de Controle:",
             "Inscrição/Razão social: 123456789 - ALFA COMERCIO LTDA",
             "Ativo Imobilizado 520,50 400,00 20,50 100,00",
             "Material uso ou consumo 30,00 30,00 0,00 0,00",
             "Total geral 550,50 430,00 20,50 100,00",
             "Outras 80,00 0,00 0,00 80,00",
             "Total geral 80,00 0,00 0,00 80,00",
             "Nome: JOSE DA SILVA",
             "CPF.......: 123.456.789-09",
         }) {
        const QString texto = QString::fromUtf8(esperada);
        const bool achou = std::any_of(simples.begin(), simples.end(),
                                       [&](const QString& l) { return l.startsWith(texto); });
        EXPECT_TRUE(achou) << esperada << "\n" << simples.join("\n").toStdString();
    }
}

TEST_F(ReciboDaEntregaGeradaTest, AReceiptThatDoesNotFitIsToldAndTheEarlierOneStays) {
    {
        entrega::GeracaoEntrega geracao(kCPF);
        geracao.AcrescentaDeclaracao({kInscricaoA, "201203", "N"});
        ASSERT_TRUE(geracao.Conclui(pasta)) << mensagens.Texts().join("\n").toStdString();
        controle = *geracao.Controle();
    }
    const QString arquivoRec = RespostaEControle();
    QDir(home.File("doc")).removeRecursively();
    // Limits the documents folder to 64 << 10 = 65,536 bytes; the earlier receipt is written
    // before Enche(0) leaves no room.
    DiscoCheio disco(home.File("doc"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    GravaBytes(home.File("doc/recibo.txt"), "Recibo anterior\r\n");
    ASSERT_TRUE(disco.Enche(0));
    // The failure returns false with the unknown-error text plus the file and its reason, and the
    // earlier receipt keeps its exact bytes.
    EXPECT_FALSE(entrega::ConfirmaRecibo(arquivoRec));
    EXPECT_EQ(mensagens.Texts(),
              QStringList{entrega::kReciboErroDesconhecido +
                          QStringLiteral("\nNão foi possível gravar o arquivo recibo.txt: disco "
                                         "cheio.")});
    EXPECT_EQ(LeBytes(home.File("doc/recibo.txt")), "Recibo anterior\r\n");
}

}  // namespace
}  // namespace jov::test
