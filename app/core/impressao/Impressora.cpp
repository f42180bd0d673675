#include "Impressora.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>

#include "core/janelas/JanelasDoSistema.h"
#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageService.h"
#include "core/platform/Settings.h"
#include "core/tables/DeclaracaoAtual.h"

namespace BasImpressao {
namespace {

constexpr double kTwipsPorPolegada = 1440.0;
constexpr double kDeslocamentoOrigem = 500;  // twips to the right of the printable area
constexpr double kLadoBrasao = 1000;         // twips
// A PDF sheet keeps the small margins of a usual printer.
constexpr double kMargemPdfMm = 4.0;
// Lines are spaced by the height of the fonts the page was laid out for (ascent plus descent,
// in ems: Arial 1.117, Courier New 1.133), whatever font stands in for them here, so that 76
// lines and the header fill one A4 sheet as they were meant to.
constexpr double kAlturaArial = 1.117;
constexpr double kAlturaCourierNew = 1.133;

// The printer writes the PDF on its own and says nothing of a write that failed; a complete
// file ends with the PDF's end-of-file marker.
bool PdfCompleto(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() < 16) return false;
    arquivo.seek(arquivo.size() - 16);
    return arquivo.read(16).trimmed().endsWith("%%EOF");
}

// Why the printer's file came out short, as far as can be told: a full disk, or nothing known.
int MotivoPdfIncompleto(const QString& caminho) {
    struct statvfs disco {};
    if (::statvfs(QFile::encodeName(QFileInfo(caminho).path()).constData(), &disco) == 0 &&
        disco.f_bavail == 0)
        return ENOSPC;
    return 0;
}

QString PastaDoPdf() {
    const QString padrao = jov::Compartilhado().PastaPadrao;
    if (!padrao.isEmpty() && QFileInfo(padrao).isDir()) return padrao;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
    return jov::AppFolder::Root();
}

}  // namespace

std::optional<QString>& ScopedImpressaoPdf::Atual() {
    static std::optional<QString> arquivo;
    return arquivo;
}

ScopedImpressaoPdf::ScopedImpressaoPdf(const QString& arquivo) : anterior_(Atual()) {
    Atual() = arquivo;
}

ScopedImpressaoPdf::~ScopedImpressaoPdf() {
    Atual() = anterior_;
}

Impressora::Impressora(const QString& nomeDocumento) : printer_(QPrinter::HighResolution) {
    if (ScopedImpressaoPdf::Atual()) {
        arquivoPdf_ = *ScopedImpressaoPdf::Atual();
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        const QString nome = nomeDocumento.isEmpty() ? QStringLiteral("documento") : nomeDocumento;
        arquivoPdf_ = QDir(PastaDoPdf()).filePath(nome + QStringLiteral(".pdf"));
    }
    if (!arquivoPdf_.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        // Written beside the file and put in its place once complete. A folder where it
        // cannot be made leaves the printer to refuse to start.
        try {
            pdf_ = std::make_unique<jov::ArquivoNovo>(arquivoPdf_);
            printer_.setOutputFileName(pdf_->Temporario());
        } catch (const jov::FalhaArquivo&) {
            printer_.setOutputFileName(arquivoPdf_);
        }
        printer_.setPageMargins(QMarginsF(kMargemPdfMm, kMargemPdfMm, kMargemPdfMm, kMargemPdfMm),
                                QPageLayout::Millimeter);
    }
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setDocName(nomeDocumento);
}

Impressora::~Impressora() {
    if (painter_.isActive()) painter_.end();  // before the unfinished PDF goes with pdf_
}

bool Impressora::Inicia() {
    return painter_.begin(&printer_);
}

void Impressora::Termina() {
    if (!painter_.isActive()) return;
    painter_.end();
    if (arquivoPdf_.isEmpty()) return;
    if (pdf_) {
        try {
            if (!PdfCompleto(pdf_->Temporario()))
                throw jov::FalhaArquivo(arquivoPdf_, MotivoPdfIncompleto(pdf_->Temporario()));
            pdf_->Conclui();
        } catch (const jov::FalhaArquivo& e) {
            pdf_.reset();
            jov::MessageService::Erro(e.Texto());
            return;
        }
    }
    jov::MessageService::Show({jov::MessageService::kTitle, jov::MsgIcon::Information,
                               QStringLiteral("Documento gravado no arquivo ") +
                                   QDir::toNativeSeparators(arquivoPdf_) + QLatin1Char('.'),
                               jov::MsgButtons::Ok});
}

double Impressora::AlturaLinha(const QFont& fonte) const {
    const double ems = fonte.styleHint() == QFont::TypeWriter ? kAlturaCourierNew : kAlturaArial;
    return fonte.pointSizeF() * ems * printer_.resolution() / 72.0;
}

double Impressora::Twips(double twips) const {
    return twips * printer_.resolution() / kTwipsPorPolegada;
}

CapacidadeFolha Impressora::Capacidade(bool mono) const {
    const double altura = printer_.pageRect(QPrinter::DevicePixel).height();
    const double cabecalho = 5 * AlturaLinha(jov::FonteDocumento(false));
    const double corpo = AlturaLinha(jov::FonteDocumento(mono));
    return {static_cast<int>(std::floor((altura - cabecalho) / corpo)),
            static_cast<int>(std::floor(altura / corpo))};
}

void Impressora::ImprimePagina(const QString& texto, int pagina, bool mono) {
    ImprimeFolhas(MontaPagina(texto, pagina, Capacidade(mono)), mono);
}

void Impressora::ImprimeDocumento(const QStringList& paginas, int total, bool mono) {
    ImprimeFolhas(MontaDocumento(paginas, total, Capacidade(mono)), mono);
}

void Impressora::ImprimeFolhas(const Folhas& folhas, bool mono) {
    if (!painter_.isActive()) return;
    for (const FolhaImpressa& folha : folhas) {
        if (!primeiraFolha_) printer_.newPage();
        primeiraFolha_ = false;
        painter_.resetTransform();
        painter_.translate(Twips(kDeslocamentoOrigem), 0);
        y_ = 0;
        if (folha.pagina > 0) ImprimeCabecalho(folha.pagina);
        painter_.setFont(jov::FonteDocumento(mono));
        for (const QString& linha : folha.linhas) ImprimeLinha(linha);
    }
}

QStringList LinhasCabecalho(int pagina) {
    // The blanks keep the heading clear of the emblem.
    const QString margem(23, QLatin1Char(' '));
    const QString linha1 = jov::Settings::Find(kCabecalhoLinha1).value_or(QString());
    const QString linha2 = jov::Settings::Find(kCabecalhoLinha2).value_or(QString());
    const QString hoje = jov::Clock::Today().toString(QStringLiteral("dd/MM/yyyy"));
    return {QString(),
            margem + linha1 + QString(10, QLatin1Char(' ')) + QStringLiteral("Página ") +
                QString::number(pagina),
            margem + linha2 + QString(21, QLatin1Char(' ')) + QStringLiteral("Emissão: ") + hoje};
}

void Impressora::ImprimeCabecalho(int pagina) {
    const QImage brasao(jov::AppFolder::Resolve(QStringLiteral("Icones\\Brasao.bmp")));
    if (!brasao.isNull())
        painter_.drawImage(QRectF(0, 0, Twips(kLadoBrasao), Twips(kLadoBrasao)), brasao);
    painter_.setFont(jov::FonteDocumento(false, true));
    for (const QString& linha : LinhasCabecalho(pagina)) ImprimeLinha(linha);
    painter_.setFont(jov::FonteDocumento(false));
    ImprimeLinha(QString());
    ImprimeLinha(QString());
}

void Impressora::ImprimeLinha(const QString& linha) {
    const double altura = AlturaLinha(painter_.font());
    if (!linha.isEmpty()) {
        // The glyphs sit on the line's baseline, centred in its height.
        const QFontMetricsF medidas(painter_.font(), &printer_);
        const double base = y_ + (altura - medidas.height()) / 2 + medidas.ascent();
        painter_.drawText(QPointF(0, base), linha);
    }
    y_ += altura;
}

}  // namespace BasImpressao
