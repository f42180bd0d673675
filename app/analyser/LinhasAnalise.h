#pragma once
// The lines of the analysed file as the analysis takes them: one at a time with its number, and
// one line of look-ahead. A block reader reads on while the lines carry its record type; the
// first line after its block is given back and waits for the next pass of the driver's loop.

#include <cstdint>
#include <string>
#include <string_view>

#include "declfile/LeitorDeclaracao.h"

namespace jov::analisador {

class LinhasAnalise {
  public:
    explicit LinhasAnalise(entrega::LeitorDeclaracao& leitor) : leitor_(leitor) {}

    // Makes the next line current: the waiting one when a block reader gave one back, else the
    // next line of the file. False at the end of the file (the current line is then the last
    // one, with its number).
    bool Proxima();
    // Gives the current line back: the next Proxima takes it again without reading.
    void Devolve() { esperando_ = true; }

    // A block reader's step: makes the next line current when it carries the block's record
    // type; else gives it back (or the file ended) and returns false, the block being over.
    bool ContinuaBloco(std::string_view tipo);

    const std::string& Atual() const { return atual_; }
    // The number of the current line (1 for the header).
    int64_t Numero() const { return numero_; }

  private:
    entrega::LeitorDeclaracao& leitor_;
    std::string atual_;
    int64_t numero_ = 0;
    bool esperando_ = false;
};

}  // namespace jov::analisador
