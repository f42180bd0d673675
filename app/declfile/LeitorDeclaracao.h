#pragma once
// Reading a declaration file made elsewhere: a plain text, or the one member "ajov.txt" of a
// delivery archive. Lines come one at a time with their number, in constant memory, under a
// size cap; the input itself is never written, moved or deleted.

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class QFile;

namespace jov::entrega {

// A text that cannot be read as a declaration file (not there, not a regular file, too large).
// An archive's failures are zip::ZipErro, whose texto() says why.
class ErroLeitura : public std::runtime_error {
  public:
    explicit ErroLeitura(const QString& texto)
        : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

  private:
    QString texto_;
};

class LeitorDeclaracao {
  public:
    // No declaration file is larger: a bigger input is refused before a line is read.
    static constexpr int64_t kLimiteBytes = int64_t(64) << 20;
    // The member of a delivery archive that holds the declaration file.
    static inline const QString kMembro = QStringLiteral("ajov.txt");
    // Whether a member's stored name is that one: letter case disregarded, and folders in front
    // of the name dropped ("envio/Ajov.txt"), as the unzip programs that pack and unpack the
    // archive do; a name that climbs out of the archive or starts from a root is not.
    static bool MembroDeclaracao(const QString& membro);

    enum class Tipo { Texto, Arquivo };

    // The kind a picked file is taken for: a delivery archive by its ".env" extension (any
    // letter case), a text otherwise.
    static Tipo TipoDe(const QString& caminho);

    // Opens the text, or extracts the archive's member (as MembroDeclaracao takes it, read to
    // its end with Settings::SenhaArquivo()) to a unique temporary file under the application
    // folder, named here and removed when the reader goes: nothing is written from a stored
    // path. Throws ErroLeitura or zip::ZipErro.
    LeitorDeclaracao(const QString& caminho, Tipo tipo, int64_t limite = kLimiteBytes);
    ~LeitorDeclaracao();
    LeitorDeclaracao(const LeitorDeclaracao&) = delete;
    LeitorDeclaracao& operator=(const LeitorDeclaracao&) = delete;

    // The next line's bytes without its end (CR LF or LF; a lone CR stays in the line); false
    // at the end of the file. A last line without an end still counts.
    bool Proxima(std::string& linha);
    // The number of the line Proxima gave last (1 for the first; 0 before any).
    int64_t Numero() const { return numero_; }

  private:
    bool Enche();

    std::unique_ptr<QTemporaryDir> temporaria_;
    std::unique_ptr<QFile> arquivo_;
    std::string buffer_;
    size_t posicao_ = 0;
    bool fim_ = false;
    int64_t numero_ = 0;
};

}  // namespace jov::entrega
