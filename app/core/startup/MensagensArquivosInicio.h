#pragma once
// What the start-up tells the user about its own files (the save journal, the restore's record):
// one that was not read, and a failure that ends the program. Each names the file as the
// self-check names files (below the application folder, with backslashes), says what it means
// for the data and what the user can do, in the system's own words.

#include <QString>
#include <cstdint>
#include <exception>

#include "core/gravacao/ArquivoDoInicio.h"

namespace jov {

// "No lugar do arquivo <arquivo>, que permite <papel>, há uma pasta. O que estava lá não foi lido
// e foi guardado como <guardadoEm>." and the like, for each reason a file is not read.
QString ArquivoNaoLido(const QString& arquivo, const QString& papel,
                       gravacao::ArquivoRecusado recusa, uint64_t tamanho,
                       const QString& guardadoEm);

// A file named below the application folder, with backslashes; a path outside it whole.
QString NomeNaPasta(const QString& caminho);

// The failure that stopped a start-up step, and what to do: "Não foi possível gravar o arquivo
// 123456789\jov_anexo.vlm: acesso negado. Libere esse arquivo (...) e abra o programa novamente,
// que <depois>; se não for possível, <senao>. [Erro 70]".
QString FalhaNoInicio(const std::exception_ptr& falha, const QString& depois, const QString& senao);

}  // namespace jov
