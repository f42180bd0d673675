#pragma once
// The print job of the document viewer: A4 paper, portrait, the printing origin 500 twips to
// the right of the printable area. With no printer configured, or while a test asks for it,
// the job is written to a PDF file instead.

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

#include "BasImpressao.h"

namespace jov {
class ArquivoNovo;
}

namespace BasImpressao {

// Settings keys of the page header.
inline const QString kCabecalhoLinha1 = QStringLiteral("cabecalho_linha1");
inline const QString kCabecalhoLinha2 = QStringLiteral("cabecalho_linha2");

inline const QString kFalhaInicio = QStringLiteral(
    "Não foi possível iniciar a impressão. Verifique a impressora e tente novamente.");

// The text lines of a printed page's header, the emblem aside: an empty line, the first
// heading with the page number, the second with the day of issue (dd/mm/yyyy, as every date
// the system shows, whatever the machine's locale).
QStringList LinhasCabecalho(int pagina);

class Impressora {
  public:
    // Prepares the printer (ConfiguraImpressora). nomeDocumento names the PDF file when the
    // job goes to a file.
    explicit Impressora(const QString& nomeDocumento);
    ~Impressora();
    Impressora(const Impressora&) = delete;
    Impressora& operator=(const Impressora&) = delete;

    // Starts the job; false when the printer does not start (kFalhaInicio tells the user).
    bool Inicia();
    // The current page alone, under the header numbered pagina.
    void ImprimePagina(const QString& texto, int pagina, bool mono);
    // The viewer pages 1 to total, a header on each printed page.
    void ImprimeDocumento(const QStringList& paginas, int total, bool mono);
    // Ends the job; a job written to a file tells the user where it went, or, when the file
    // could not be written whole (a full disk), which file and why: an earlier file of that
    // name then stays as it was.
    void Termina();

    // The PDF file of the job, empty when it went to a printer.
    QString ArquivoPdf() const { return arquivoPdf_; }
    CapacidadeFolha Capacidade(bool mono) const;

  private:
    void ImprimeFolhas(const Folhas& folhas, bool mono);
    void ImprimeCabecalho(int pagina);
    void ImprimeLinha(const QString& linha);
    double AlturaLinha(const QFont& fonte) const;
    double Twips(double twips) const;

    QPrinter printer_;
    QPainter painter_;
    QString arquivoPdf_;
    std::unique_ptr<jov::ArquivoNovo> pdf_;  // the PDF being written, until it is complete
    double y_ = 0;
    bool primeiraFolha_ = true;
};

// The test seam: every print job goes to this PDF file while the object lives.
class ScopedImpressaoPdf {
  public:
    explicit ScopedImpressaoPdf(const QString& arquivo);
    ~ScopedImpressaoPdf();
    ScopedImpressaoPdf(const ScopedImpressaoPdf&) = delete;
    ScopedImpressaoPdf& operator=(const ScopedImpressaoPdf&) = delete;

    static std::optional<QString>& Atual();

  private:
    std::optional<QString> anterior_;
};

}  // namespace BasImpressao
