#pragma once
// The import's error log "ErroImportacao.txt", beside the picked file: one finding a line,
// ended by CR LF, in Windows-1252, no heading. Each list step makes it anew. The new version
// takes the log's place only when complete (Conclui); until then an earlier log stays as it was.

#include <QString>

#include "core/platform/ArquivoNovo.h"

namespace jov::importacao {

inline const QString kNomeLog = QStringLiteral("ErroImportacao.txt");

// The log's path for a picked declaration file.
QString CaminhoLog(const QString& arquivo);

class LogImportacao {
  public:
    enum class Modo { Novo, Acrescenta };
    // Every member throws entrega::ErroLeitura, naming the log and why, when the log cannot be
    // written.
    LogImportacao(const QString& caminho, Modo modo);

    void Escreve(const QString& mensagem);
    // Puts the log in place with every line written. Without it the log stays as it was.
    void Conclui();

  private:
    ArquivoNovo arquivo_;
};

}  // namespace jov::importacao
