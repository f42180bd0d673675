/*
 * Exercises the JOV_Documento viewer. A text document is loaded from the documents folder or from
 * PastaDocumento; its first line becomes the window title and ">>" lines split it into pages. The
 * tests also cover the navigation buttons, wrapping in the mono and reading fonts, the window's
 * width, and printing the current page or the whole document to PDF through
 * JOV_SelecionaImpressao, including the failures of that printing. The viewer is one instance
 * reached through Instancia() and Existente(). Messages are captured by ScopedMessageRecorder
 * rather than shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include "core/documento/JOV_Documento.h"
#include "core/documento/JOV_SelecionaImpressao.h"
#include "core/documento/PaginasDocumento.h"
#include "core/impressao/Impressora.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/platform/Texto.h"
#include "core/tables/DeclaracaoAtual.h"
#include "support/DiscoCheio.h"
#include "support/ModalAnswer.h"
#include "support/TempAppHome.h"
#include "support/WaitUntil.h"

namespace jov {
namespace {

class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LimpaEstadoGlobal();
        // Copies the install tree, so shipped documents such as Portaria are there to load.
        ASSERT_TRUE(home.CopyInstallTree());
    }
    void TearDown() override {
        // Deleting the viewer makes the next Instancia() build a new one, so no test sees
        // another's font or page.
        if (JOV_Documento* viewer = JOV_Documento::Existente()) delete viewer;
        LimpaEstadoGlobal();
    }

    // Writes a document into the documents folder, lines joined by CR LF.
    void Escreve(const QString& nome, const QStringList& linhas) {
        QFile arquivo(home.File("doc/" + nome + ".txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // An empty list writes an empty file with no CR LF, which the empty-file case relies on;
        // otherwise each line, the last included, ends in CR LF.
        const QString texto = linhas.isEmpty() ? QString() : linhas.join("\r\n") + "\r\n";
        arquivo.write(QByteArray::fromStdString(ToCp1252(texto)));
    }

    // Prints with the given choice into a PDF file; the number of pages of the PDF.
    int ImprimeEmPdf(JOV_Documento& viewer, bool todoDocumento) {
        const QString pdf = home.File("saida.pdf");
        // While destino lives, printing goes to this PDF file.
        BasImpressao::ScopedImpressaoPdf destino(pdf);
        test::AnswerNextModal<JOV_SelecionaImpressao>([todoDocumento](auto* escolha) {
            // Unchecked, the dialog keeps its own default choice, which the printing test reads as
            // the current page.
            if (todoDocumento) escolha->optTodoDocumento->setChecked(true);
            escolha->cmdConfirmar->click();
        });
        viewer.cmdImprimir->click();
        QFile arquivo(pdf);
        if (!arquivo.open(QIODevice::ReadOnly)) return -1;
        // The bytes are read one-to-one as Latin-1. The lookahead keeps "/Type /Pages", the page
        // tree, from being counted, so the count is of page objects only; a missing file gives -1.
        return QString::fromLatin1(arquivo.readAll())
            .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])")));
    }

    test::TempAppHome home;
    ScopedMessageRecorder mensagens;
};

TEST_F(ViewerTest, ShippedDocumentLoadsWithItsCaptionAndPages) {
    // The kTituloPortaria setting replaces the Portaria document's title line in the window title.
    ScopedSettings settings(
        Settings::Values{{kTituloPortaria, QStringLiteral("Portarias nº 101 e nº 102")}});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    // Before any load, the title and page label hold their defaults.
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Nome do Documento"));
    EXPECT_EQ(viewer.lblPagina->text(), QStringLiteral("Página 1"));
    ASSERT_TRUE(viewer.CarregaDocumento("Portaria"));
    viewer.show();
    // The loader fills PastaDocumento when no caller did.
    EXPECT_EQ(Compartilhado().PastaDocumento, AppFolder::Doc());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Portarias nº 101 e nº 102"));
    EXPECT_EQ(viewer.TotalPaginas(), 2);
    EXPECT_EQ(viewer.lblPagina->text(), QStringLiteral("Página 1 de 2"));
    // Each page is shown with a leading empty line, and the ">>" separator is not shown.
    EXPECT_TRUE(viewer.Text1->toPlainText().startsWith("\nPORTARIA SEFAZ Nº 101"));
    EXPECT_FALSE(viewer.Text1->toPlainText().contains("PORTARIA SEFAZ Nº 102"));
    EXPECT_TRUE(viewer.Command1->isVisible());
    EXPECT_TRUE(mensagens.Requests().empty());

    viewer.Command3->click();
    EXPECT_TRUE(viewer.Text1->toPlainText().startsWith("\nPORTARIA SEFAZ Nº 102"));
    EXPECT_FALSE(viewer.Text1->toPlainText().contains(">>"));
}

TEST_F(ViewerTest, NavigationButtonsFollowThePage) {
    Escreve("Paginas", {"Quatro páginas", "um", ">>", "dois", ">>", "três", ">>", "quatro"});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    ASSERT_TRUE(viewer.CarregaDocumento("Paginas"));
    viewer.show();
    struct Passo {
        QToolButton* botao;
        int pagina;
        bool volta;
        bool avanca;
    };
    // From the steps, Command1 goes to the first page, Command2 back one, Command3 forward one and
    // Command4 to the last. The back pair is enabled only above page 1, and the forward pair only
    // below page 4.
    const Passo passos[] = {{viewer.Command3, 2, true, true},  {viewer.Command3, 3, true, true},
                            {viewer.Command3, 4, true, false}, {viewer.Command2, 3, true, true},
                            {viewer.Command1, 1, false, true}, {viewer.Command4, 4, true, false},
                            {viewer.Command2, 3, true, true},  {viewer.Command2, 2, true, true},
                            {viewer.Command2, 1, false, true}};
    EXPECT_FALSE(viewer.Command1->isEnabled());
    EXPECT_FALSE(viewer.Command2->isEnabled());
    for (const Passo& passo : passos) {
        passo.botao->click();
        SCOPED_TRACE(passo.pagina);
        EXPECT_EQ(viewer.PaginaAtual(), passo.pagina);
        EXPECT_EQ(viewer.lblPagina->text(), QStringLiteral("Página %1 de 4").arg(passo.pagina));
        EXPECT_EQ(viewer.Command1->isEnabled(), passo.volta);
        EXPECT_EQ(viewer.Command2->isEnabled(), passo.volta);
        EXPECT_EQ(viewer.Command3->isEnabled(), passo.avanca);
        EXPECT_EQ(viewer.Command4->isEnabled(), passo.avanca);
    }
    EXPECT_EQ(viewer.Text1->toPlainText(), QStringLiteral("\num"));
}

TEST_F(ViewerTest, OnePageHidesNavigationAndAMissingFileShowsNothing) {
    // The title line is trimmed of its spaces, and the document has one empty page.
    Escreve("Titulo", {"  Só o título  "});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    ASSERT_TRUE(viewer.CarregaDocumento("Titulo"));
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Só o título"));
    EXPECT_EQ(viewer.TotalPaginas(), 1);
    EXPECT_EQ(viewer.Text1->toPlainText(), QString());
    EXPECT_FALSE(viewer.Command1->isVisible());
    EXPECT_FALSE(viewer.Command4->isVisible());
    EXPECT_TRUE(viewer.cmdImprimir->isVisible());
    // Every button has its picture, the print button too.
    for (QToolButton* b : {viewer.cmdImprimir, viewer.cmdSair})
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();

    // A missing file still loads: no pages, printing hidden, no message. An empty file, below,
    // fails instead.
    ASSERT_TRUE(viewer.CarregaDocumento("Nao Existe"));
    EXPECT_EQ(viewer.TotalPaginas(), 0);
    EXPECT_EQ(viewer.Text1->toPlainText(), QString());
    EXPECT_FALSE(viewer.cmdImprimir->isVisible());
    EXPECT_FALSE(viewer.Command1->isVisible());
    EXPECT_TRUE(mensagens.Requests().empty());
}

TEST_F(ViewerTest, LoadsFromPastaDocumentoAndAnEmptyFileClosesTheViewer) {
    QDir().mkpath(home.File("entrega"));
    QFile log(home.File("entrega/LogErros.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("Erros\r\nlinha\r\n");
    log.close();
    // Loading reads from PastaDocumento, which is set back to the documents folder before the next
    // load.
    Compartilhado().PastaDocumento = home.File("entrega");
    ASSERT_TRUE(JOV_Documento::Instancia().CarregaDocumento("LogErros"));
    EXPECT_EQ(JOV_Documento::Instancia().windowTitle(), QStringLiteral("Erros"));

    Escreve("Vazio", {});
    Compartilhado().PastaDocumento = AppFolder::Doc();
    // The QPointer tells when the viewer is really deleted. Existente() is null right after the
    // failed load, but the object goes away only once the deferred deletions are sent.
    QPointer<JOV_Documento> viewer = &JOV_Documento::Instancia();
    EXPECT_FALSE(viewer->CarregaDocumento("Vazio"));
    ASSERT_EQ(mensagens.Requests().size(), 1u);
    EXPECT_EQ(mensagens.Requests()[0].title, QStringLiteral("ERRO"));
    EXPECT_EQ(mensagens.Requests()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(mensagens.Requests()[0].text,
              QStringLiteral("Erro na abertura do documento 'Vazio'"));
    EXPECT_EQ(JOV_Documento::Existente(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(ViewerTest, TheInstructionsAreNeverSplitBySize) {
    QStringList linhas{"Instruções"};
    // 400 lines of 100 characters: under the name InstrucaoJOV they stay one page, and the same
    // text under another name splits into two.
    for (int i = 0; i < 400; ++i) linhas << QString(100, QLatin1Char('i'));
    Escreve("InstrucaoJOV", linhas);
    Escreve("Outro", linhas);
    JOV_Documento& viewer = JOV_Documento::Instancia();
    ASSERT_TRUE(viewer.CarregaDocumento("InstrucaoJOV"));
    EXPECT_EQ(viewer.TotalPaginas(), 1);
    ASSERT_TRUE(viewer.CarregaDocumento("Outro"));
    EXPECT_EQ(viewer.TotalPaginas(), 2);
    EXPECT_EQ(viewer.lblPagina->text(), QStringLiteral("Página 1 de 2"));
}

TEST_F(ViewerTest, AReportLineWiderThanTheBoxStaysOneLineAndTextWraps) {
    // A report line wider than the box (the delivery receipt has lines of 109 columns): its
    // figures must stay under their headings.
    const QString larga = QString(120, QLatin1Char('.')) + QStringLiteral(":    250,00    420,00");
    Escreve("recibo", {"Recibo", larga});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    // The mono font is chosen before loading, so the layout below is laid out in it.
    viewer.FonteMono();
    ASSERT_TRUE(viewer.CarregaDocumento("recibo"));
    viewer.show();
    jov::test::WaitUntilExposed(&viewer);
    // Block 0 is the leading empty line, so block 1 is the first body line.
    const QTextBlock linha = viewer.Text1->document()->findBlockByNumber(1);
    ASSERT_EQ(linha.text(), larga);
    EXPECT_EQ(linha.layout()->lineCount(), 1);
    EXPECT_GT(viewer.Text1->horizontalScrollBar()->maximum(), 0) << "scrolled to, not cut";
    // Deleting the viewer makes the next Instancia() start without FonteMono.
    delete &viewer;

    // A document in the reading font still wraps its long paragraphs.
    Escreve("Texto", {"Texto", QString(60, QLatin1Char('a')).append(' ').repeated(4)});
    JOV_Documento& texto = JOV_Documento::Instancia();
    ASSERT_TRUE(texto.CarregaDocumento("Texto"));
    texto.show();
    jov::test::WaitUntilExposed(&texto);
    EXPECT_GT(texto.Text1->document()->findBlockByNumber(1).layout()->lineCount(), 1);
}

TEST_F(ViewerTest, AReportOpensWideEnoughForItsLongestLineAndALogKeepsItsLines) {
    // The delivery receipt's widest lines are 109 columns.
    const QString recibo = QString(67, QLatin1Char('.')) + QStringLiteral(":  ") +
                           QStringLiteral("1.250,00").rightJustified(19) +
                           QStringLiteral("420,00").rightJustified(20);
    ASSERT_EQ(recibo.size(), 109);
    Escreve("recibo", {"Recibo Internet", "curta", recibo});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    viewer.FonteMono();
    ASSERT_TRUE(viewer.CarregaDocumento("recibo"));
    viewer.show();
    jov::test::WaitUntilExposed(&viewer);
    // The 109-column line fits with no horizontal scroll at all, yet the window stays within the
    // screen.
    EXPECT_EQ(viewer.Text1->horizontalScrollBar()->maximum(), 0) << viewer.width();
    EXPECT_LE(viewer.width(), viewer.screen()->availableGeometry().width());
    delete &viewer;

    // A log cut at 120 columns by its writer, in the reading font: each line stays one line,
    // wider than the box or not, and the viewer is no wider than the screen.
    const QString entrada = QStringLiteral(
        "Linha: 12   Registro Tipo 13 - O valor das Entradas do Quadro 13 difere do total das "
        "operacoes informadas nas linhas do");
    Escreve("ErroAnalisador", {"Erros do Analisador", entrada, QStringLiteral("no Quadro 10.")});
    JOV_Documento& log = JOV_Documento::Instancia();
    // With LinhasFixas, the lines do not wrap, and the viewer is not in the mono font.
    log.LinhasFixas();
    ASSERT_TRUE(log.CarregaDocumento("ErroAnalisador"));
    log.show();
    jov::test::WaitUntilExposed(&log);
    const QTextBlock linha = log.Text1->document()->findBlockByNumber(1);
    ASSERT_EQ(linha.text(), entrada);
    EXPECT_EQ(linha.layout()->lineCount(), 1);
    EXPECT_FALSE(log.Mono());
    EXPECT_LE(log.width(), log.screen()->availableGeometry().width());
}

TEST_F(ViewerTest, ThePrintChoiceShowsItsWholeCaption) {
    JOV_SelecionaImpressao escolha(nullptr);
    ASSERT_EQ(escolha.windowTitle(), QStringLiteral("Seleciona Modo de Impressão"));
    QFont negrito = escolha.font();
    negrito.setBold(true);
    // The caption in the title bar's bold face, beside the bar's icon and its margins.
    EXPECT_GE(escolha.width(), QFontMetrics(negrito).horizontalAdvance(escolha.windowTitle()) + 64);
}

TEST_F(ViewerTest, PrintsTheCurrentPageOrTheWholeDocumentOnSheets) {
    // Page 1 of 100 lines (with its leading empty line) and page 2 of 10: the whole document is
    // 76 + 25 lines on two sheets and 11 on the third.
    QStringList linhas{"Resumo"};
    for (int i = 1; i <= 100; ++i) linhas << QStringLiteral("linha %1").arg(i);
    linhas << ">>";
    for (int i = 1; i <= 10; ++i) linhas << QStringLiteral("outra %1").arg(i);
    Escreve("ResumoJOV", linhas);
    JOV_Documento& viewer = JOV_Documento::Instancia();
    viewer.FonteMono();
    ASSERT_TRUE(viewer.CarregaDocumento("ResumoJOV"));
    viewer.show();

    // Printing the whole document sets TipoImpressao to 2, and printing the current page sets it
    // to 1.
    EXPECT_EQ(ImprimeEmPdf(viewer, true), 3);
    EXPECT_EQ(viewer.TipoImpressao, 2);
    // Moving to the last page (the 11-line page 2) makes the current-page job print one sheet.
    viewer.Command4->click();
    EXPECT_EQ(ImprimeEmPdf(viewer, false), 1);
    EXPECT_EQ(viewer.TipoImpressao, 1);
    // Each job tells where its file went.
    ASSERT_EQ(mensagens.Requests().size(), 2u);
    EXPECT_TRUE(mensagens.Texts()[1].contains("saida.pdf"));

    // Cancelling the choice prints nothing.
    QFile::remove(home.File("saida.pdf"));
    BasImpressao::ScopedImpressaoPdf destino(home.File("saida.pdf"));
    test::AnswerNextModal<JOV_SelecionaImpressao>(
        [](auto* escolha) { escolha->cmdCancelar->click(); });
    viewer.cmdImprimir->click();
    EXPECT_EQ(viewer.TipoImpressao, 0);
    EXPECT_FALSE(QFile::exists(home.File("saida.pdf")));
}

TEST_F(ViewerTest, AHundredLinePageInTheDocumentFontPrintsOn76And24LineSheets) {
    // The page holds 100 lines with its leading empty line; 76 lines and the header fill one
    // A4 sheet whatever font stands in for Arial.
    QStringList linhas{"Relatório"};
    for (int i = 1; i <= 99; ++i) linhas << QStringLiteral("Linha número %1 com acentuação").arg(i);
    Escreve("Relatorio", linhas);
    JOV_Documento& viewer = JOV_Documento::Instancia();
    ASSERT_TRUE(viewer.CarregaDocumento("Relatorio"));
    viewer.show();
    // The document has one page, so the whole document and the current page both give two sheets.
    EXPECT_EQ(ImprimeEmPdf(viewer, true), 2);
    EXPECT_EQ(ImprimeEmPdf(viewer, false), 2);
}

TEST_F(ViewerTest, APrinterThatDoesNotStartIsReportedAndTheViewerGoesOn) {
    Escreve("recibo", {"Recibo", "linha"});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    ASSERT_TRUE(viewer.CarregaDocumento("recibo"));
    viewer.show();
    // The target folder does not exist, so the printer cannot start. The user first gets the
    // keep-the-file notice, then kFalhaInicio as a critical message.
    BasImpressao::ScopedImpressaoPdf destino(home.File("sem/pasta/recibo.pdf"));
    test::AnswerNextModal<JOV_SelecionaImpressao>(
        [](auto* escolha) { escolha->cmdConfirmar->click(); });
    viewer.cmdImprimir->click();
    EXPECT_EQ(mensagens.Texts(), (QStringList{"Conserve este arquivo por 5 (cinco) anos",
                                              BasImpressao::kFalhaInicio}));
    EXPECT_EQ(mensagens.Requests()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(JOV_Documento::Existente(), &viewer);
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(ViewerTest, APdfThatDoesNotFitIsToldAndTheEarlierFileStays) {
    Escreve("Relatorio", {"Relatório", "linha"});
    JOV_Documento& viewer = JOV_Documento::Instancia();
    ASSERT_TRUE(viewer.CarregaDocumento("Relatorio"));
    viewer.show();
    // A 64 KiB folder that Enche(0) fills completely after the earlier PDF is written.
    test::DiscoCheio disco(home.File("pdf"), 64 << 10);
    JOV_PRECISA_DISCO(disco);
    const QString pdf = home.File("pdf/Relatorio.pdf");
    {
        QFile anterior(pdf);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("%PDF anterior");
    }
    ASSERT_TRUE(disco.Enche(0));
    BasImpressao::ScopedImpressaoPdf destino(pdf);
    test::AnswerNextModal<JOV_SelecionaImpressao>(
        [](auto* escolha) { escolha->cmdConfirmar->click(); });
    viewer.cmdImprimir->click();
    // Only the disk-full message is shown.
    EXPECT_EQ(mensagens.Texts(),
              QStringList{QStringLiteral("Não foi possível gravar o arquivo Relatorio.pdf: disco "
                                         "cheio.")});
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("%PDF anterior"));
    // No other file is left in the folder beside the earlier PDF, which keeps its old content.
    EXPECT_EQ(QDir(disco.Pasta()).entryList(QDir::Files), QStringList{"Relatorio.pdf"});
}

}  // namespace
}  // namespace jov
