#pragma once
// Where the blocks of records 08 (entries by UF) and 09 (exits by UF) differ, in one table.

#include <string_view>
#include <vector>

namespace jov::analisador {

struct RegrasBlocoUF {
    std::string_view tipo;
    std::vector<size_t> colunas;     // the value fields, in column order
    std::vector<size_t> contabeis;   // indexes of the accounting fields (the warnings)
    std::vector<size_t> fiscais;     // indexes of the fiscal fields (the warnings)
    size_t primeiroST;               // index of the first substitution-tax field; the
                                     // fields before it are the ordinary ones
    std::vector<const char*> somas;  // the sum entry of each field
};

const RegrasBlocoUF& RegrasTipo08();
const RegrasBlocoUF& RegrasTipo09();

}  // namespace jov::analisador
