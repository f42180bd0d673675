#pragma once
// The shared working-declaration state and the few shared variables the windows hand each
// other. At most one declaration is open at a time; the quadro windows, the checks, the
// generator and the summary read it. Whether a declaration is open is told by the main
// window's state, not by these values: closing a declaration clears none of them.

#include <QString>

namespace jov {

struct DeclaracaoAtual {
    QString InscricaoAtual;    // the registration as 9 digits, also the name of its folder
    QString ReferenciaAtual;   // six digits, year then month
    QString ConsolidadaAtual;  // "S" consolidated, "N" monthly
    QString ModoAtual;         // "Digitação" or "Importação"
    QString MovimentoAtual;    // "S" or "N"
    QString RazaoSocialAtual;  // the company name
};

// The values shared between windows beside the working declaration.
struct EstadoCompartilhado {
    int ModoCadastro = 0;      // Quadro 01: 0 new declaration, 1 change
    QString AcaoLogin;         // "CadastrarLogin" or "ExcluirLogin"
    QString PastaPadrao;       // default folder of every file and folder dialog
    QString PastaDocumento;    // folder the viewer loads from; the documents folder when empty
    QString PastaSelecionada;  // folder the folder picker returned
};

inline const QString kModoDigitacao = QStringLiteral("Digitação");
inline const QString kModoImportacao = QStringLiteral("Importação");

// The one instance of each, for the life of the program.
DeclaracaoAtual& Atual();
EstadoCompartilhado& Compartilhado();

// Tests start from a clean state.
void LimpaEstadoGlobal();

}  // namespace jov
