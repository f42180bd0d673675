/*
 * Each line is added to the global control sum before it is appended with its code.
 */
#include "SaidaArquivo.h"

namespace jov::entrega {

void SaidaArquivo::Escreve(const LinhaRegistro& linha) {
    soma_.Acrescenta(linha.Colunas());
    texto_ += linha.Fecha(k_);
}

void SaidaArquivo::EscreveTrailer(const LinhaRegistro& linha) {
    texto_ += linha.FechaSemCodigo();
}

}  // namespace jov::entrega
