#pragma once
// The rebuild of a declaration file found free of faults into delivery form: every record 120
// columns and its line control code, the header's version tail, the scrambled password and
// login in each record 01, the trailer's stamp and global control number. The rebuilt ajov.txt
// and its archive jov_zt.env stay in the documents folder; the archive and jov.DAT go to the
// folder of the analysed file, where they appear only when both are complete.

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace jov::analisador {

inline const QString kFalhaEntrega = QStringLiteral("Não Gerou o arquivo de entrega com sucesso.");

// What the user is told when the rebuild or the packing fails; the input folder is unchanged.
class ErroReconstrucao : public std::runtime_error {
  public:
    explicit ErroReconstrucao(const QString& texto)
        : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

  private:
    QString texto_;
};

// A fault of the rebuild at one line of the analysed file that the analysis let through: a
// record wider than 120 columns once cleaned (with the additions of records 00 and 01), a
// login the record cannot hold, a line control code or control number that cannot be made. It
// is a run-time fault of the analyser, not a packing failure: the user is told of an unknown
// error, with the line as its reason.
class FalhaLinha : public std::runtime_error {
  public:
    explicit FalhaLinha(int64_t linha)
        : std::runtime_error("Linha: " + std::to_string(linha)), linha_(linha) {}
    int64_t linha() const { return linha_; }

  private:
    int64_t linha_;
};

// caminho: the analysed plain file; pastaArquivo: its folder. Throws FalhaLinha, or
// ErroReconstrucao: a file without trailer or a packing failure (kFalhaEntrega), a file that
// cannot be written, in the documents folder or the input folder (the delivery writer's disk
// message, then the file and why); every file written stays as it was until its new version is
// complete. Errors of the settings or of the login registers reach the caller.
void GeraArquivoEntrega(const QString& caminho, const QString& pastaArquivo);

}  // namespace jov::analisador
