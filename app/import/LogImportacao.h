#pragma once
// The import's error log "ErroImportacao.txt", beside the picked file: one finding a line,
// ended by CR LF, in Windows-1252, no heading. Each list step makes it anew.

#include <QFile>
#include <QString>

namespace jov::importacao {

inline const QString kNomeLog = QStringLiteral("ErroImportacao.txt");

// The log's path for a picked declaration file.
QString CaminhoLog(const QString& arquivo);

class LogImportacao {
  public:
    enum class Modo { Novo, Acrescenta };
    // Throws entrega::ErroLeitura when the log cannot be written.
    LogImportacao(const QString& caminho, Modo modo);

    void Escreve(const QString& mensagem);

  private:
    QFile arquivo_;
};

}  // namespace jov::importacao
