#pragma once
// The analysis of a declaration file: read it line by line, check every line and write every
// fault into the error log "ErroAnalisador.txt".

#include <QString>
#include <stdexcept>

#include "declfile/LeitorDeclaracao.h"

namespace jov::analisador {

// The analysis stopped on a failure after its log had been put in place with what it had found
// up to there. Thrown with std::throw_with_nested: the failure itself is the nested exception.
class AnaliseInterrompida : public std::runtime_error {
  public:
    AnaliseInterrompida() : std::runtime_error("the analysis stopped; its log is in place") {}
};

// True when the file was read to its end without a counted fault (warnings may be logged).
// An empty file shows "Função que Analisa os Dados = > Erro: arquivo inexistente." and gives
// false with the heading alone in the log. A file that cannot be read (entrega::ErroLeitura,
// zip::ZipErro for an archive) is thrown before the log is touched; a log that cannot be
// written throws FalhaArquivo and leaves an earlier log as it was. Any other failure puts the
// log in place with what was found and throws AnaliseInterrompida. The log goes to logPath (the
// documents folder's by default).
bool AnalisaDados(const QString& caminho, entrega::LeitorDeclaracao::Tipo tipo,
                  const QString& logPath = QString());

}  // namespace jov::analisador
