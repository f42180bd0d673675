#pragma once
// The caller as a Quadro 13 detail window sees it: a combo text and the current row's cells.

#include <map>
#include <string>

#include "deductible/ChamadorQuadro13.h"

namespace jov::test {

class ChamadorFalso : public quadro13::ChamadorQuadro13 {
  public:
    QString local;
    std::map<std::string, QString> celulas;

    QString TextoLocal() const override { return local; }
    QString Celula(const char* campo) const override {
        const auto it = celulas.find(campo);
        return it == celulas.end() ? QString() : it->second;
    }
};

}  // namespace jov::test
