#pragma once
// The declaration file while it is written: its bytes in memory, line by line, with the global
// control number summed as each line goes in. Nothing reaches the disk before the file is whole.

#include <string>

#include "declfile/CodigosControle.h"
#include "declfile/ConstantesIntegridade.h"
#include "declfile/LinhaRegistro.h"

namespace jov::entrega {

class SaidaArquivo {
  public:
    explicit SaidaArquivo(ConstantesIntegridade k) : k_(std::move(k)), soma_(k_) {}
    SaidaArquivo(const SaidaArquivo&) = delete;
    SaidaArquivo& operator=(const SaidaArquivo&) = delete;

    // Appends a finished line with its line control code.
    void Escreve(const LinhaRegistro& linha);
    // Appends the trailer: no code, nothing added to the global number.
    void EscreveTrailer(const LinhaRegistro& linha);

    const ConstantesIntegridade& Constantes() const { return k_; }
    const std::string& Texto() const { return texto_; }
    const SomaControleGlobal& Soma() const { return soma_; }

  private:
    ConstantesIntegridade k_;
    SomaControleGlobal soma_;
    std::string texto_;
};

// One declaration of the file, as the run holds it.
struct DeclaracaoEntrega {
    std::string inscricao;    // 9 digits
    std::string referencia;   // yyyymm
    std::string consolidada;  // "S" or "N"
};

// What the writers of one declaration pass on: the schedule flag set by record 01, the
// use-or-consumption amount carried from record 17 to record 18.
struct EstadoDeclaracao {
    bool anexo = false;
    std::string usoConsumo17;
};

}  // namespace jov::entrega
