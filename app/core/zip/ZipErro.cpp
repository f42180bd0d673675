/*
 * Keeps a failure's kind and text, also passing the text as the runtime_error message, and maps
 * the kind to one of two numbers.
 */
#include "ZipErro.h"

namespace jov::zip {
namespace {
constexpr int kArquivoNaoEncontrado = 53;
constexpr int kErroDeAcesso = 75;
}  // namespace

ZipErro::ZipErro(Tipo tipo, const QString& texto)
    : std::runtime_error(texto.toStdString()), tipo_(tipo), texto_(texto) {}

int ZipErro::numero() const {
    return tipo_ == Tipo::Origem ? kArquivoNaoEncontrado : kErroDeAcesso;
}

}  // namespace jov::zip
