#pragma once
// The one way the program writes a file the user relies on (a report, a log, a control file,
// an extracted table): the new version is written beside the old one under a temporary name,
// every write, the flush to the disk and the close are checked, and only then is it renamed over
// the old one. Until then the old file stays as it was; a failure throws FalhaArquivo, naming the
// file and why, and the temporary file goes.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "FalhaArquivo.h"

namespace jov {

class ArquivoNovo {
  public:
    // The temporary file's name beside destino: "." + its name + kMarcaTemporario + six
    // letters or digits. The start-up removes such names a crash left behind.
    static inline const QString kMarcaTemporario = QStringLiteral(".novo-");

    // Creates the temporary file (0600) in destino's folder. Throws FalhaArquivo.
    explicit ArquivoNovo(const QString& destino);
    // Removes the temporary file unless the new version was put in place.
    ~ArquivoNovo();
    ArquivoNovo(const ArquivoNovo&) = delete;
    ArquivoNovo& operator=(const ArquivoNovo&) = delete;

    // Throws FalhaArquivo (disk full, say).
    void Escreve(std::string_view bytes);
    void Escreve(const QByteArray& bytes) {
        Escreve(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    void Escreve(const char* texto) { Escreve(std::string_view(texto)); }

    // Every byte to the disk: written, flushed and closed, without taking the final name yet.
    // Throws FalhaArquivo. Done by Conclui when not called before.
    void Fecha();
    // Fecha, then the new version takes the final name (data files are private: 0600) and the
    // folder is flushed. Throws FalhaArquivo; the old file then stays as it was, unless only the
    // folder's flush failed (the failure names the folder): the new version is then in place,
    // but a power cut may still bring the old one back.
    void Conclui();

    const QString& Destino() const { return destino_; }
    // The temporary file's path, for a writer of its own (the printer's PDF output) to write
    // the new version into; Conclui then flushes and places it all the same.
    QString Temporario() const;

  private:
    void Descarrega();
    void Pronto();
    [[noreturn]] void Falha(int erro);

    QString destino_;
    std::string temporario_;
    int fd_ = -1;
    std::string buffer_;
    bool concluido_ = false;
    int falha_ = 0;  // the errno of the first failure
};

// Writes the whole file at once through ArquivoNovo. Throws FalhaArquivo.
void GravaArquivoInteiro(const QString& destino, std::string_view bytes);
inline void GravaArquivoInteiro(const QString& destino, const QByteArray& bytes) {
    GravaArquivoInteiro(destino, std::string_view(bytes.constData(), size_t(bytes.size())));
}

// Appends the bytes of the file origem to destino, piece by piece. Throws FalhaArquivo (a
// reading failure names origem).
void CopiaPara(const QString& origem, ArquivoNovo& destino);
// Copies a file piece by piece through ArquivoNovo: destino appears only complete.
void CopiaArquivo(const QString& origem, const QString& destino);

}  // namespace jov
