#pragma once
// The CS-JOV fixtures: a schedule record of the working declaration's month, and the schedule
// window opened on the fixture's declaration with its messages recorded.

#include <QApplication>
#include <QTest>
#include <memory>

#include "core/TabelasTeste.h"
#include "core/grid/UnboundGrid.h"
#include "core/platform/Settings.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/JOV_CSJOV.h"
#include "quadros/QuadroTeste.h"
#include "support/WaitUntil.h"

namespace jov::test {

// A jov_anexo record of 201203: consolidated flag, side, code and the three amounts.
inline Registro Anexo(const char* consolidada, const char* lado, const char* codigo,
                      const char* base, const char* isentas = "", const char* outras = "") {
    return {{{"dtr_referencia_jov", "201203"},
             {"sts_consolidada_jov", consolidada},
             {"cod_entrada_saida", lado},
             {"num_inscricao_estad", "123456789"},
             {"cod_municipio", codigo},
             {"val_basecalc_anexo", base},
             {"val_isenta_anexo", isentas},
             {"val_outras_anexo", outras}}};
}

class CSJOVTeste : public DeclaracaoTeste {
  protected:
    CSJOVTeste() { RegistraDeclaracao("S"); }

    void TearDown() override {
        if (!janela) return;
        // Nothing may stay pending, or the window would refuse to close.
        for (UnboundGrid* g : {janela->tdgEntrada(), janela->tdgSaida()}) g->cancelPending();
        janela->close();
    }

    void Abre() {
        janela = std::make_unique<JOV_CSJOV>();
        janela->Carrega();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        WaitUntilActive(janela.get());
    }

    ScopedSettings settings{
        {{Settings::kTituloDeclaracao, QStringLiteral("Declaração de Operações")}}};
    ScopedMessageRecorder mensagens;
    std::unique_ptr<JOV_CSJOV> janela;
};

}  // namespace jov::test
