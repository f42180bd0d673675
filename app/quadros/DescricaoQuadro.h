#pragma once
// What makes one single-record quadro window different from another: its caption, size and
// table, how it saves, and its boxes with their frames, fields and kinds. JanelaQuadro builds
// and runs a window from it.

#include <QSize>
#include <vector>

namespace jov {

// How a window saves its one record.
enum class EstiloGravacao {
    // Looks the record up by the declaration's key at every save and appends it when missing,
    // even with every box blank; the check on leaving a box always runs.
    PorChave,
    // Appends the record at the first save that holds something ("Insercao"), then rewrites it
    // ("Alteracao"); leaving a box towards cancel or close skips its check.
    InsereOuAltera,
};

enum class TipoCaixa {
    Digitada,     // a money box the user types
    Calculada,    // a money box the window fills itself; disabled, not read at load
    Quantidade,   // a whole number with its own limit, shown "#,##0"
    SempreVazia,  // disabled, shown and stored empty
};

struct MolduraQuadro {
    const char* titulo;               // UTF-8; empty for a frame without caption
    int coluna;                       // column of the window (top frames) in which it stands
    int pai = -1;                     // the frame it stands in, or -1
    bool horizontal = false;          // boxes side by side, each under its label
    const char* cabecalho = nullptr;  // a heading label inside the frame, UTF-8
};

struct CaixaQuadro {
    const char* nome;    // control name
    const char* rotulo;  // UTF-8
    int moldura;         // index in DescricaoQuadro::molduras
    const char* campo;   // field of the table; nullptr when not stored
    TipoCaixa tipo = TipoCaixa::Digitada;
    const char* dica = nullptr;            // tooltip of the box and its label, UTF-8
    const char* chaveDica = nullptr;       // or the setting that holds the tooltip
    int digitados = 16;                    // typed characters at most
    long long limite = 0;                  // quantity boxes: the largest value
    const char* mensagemLimite = nullptr;  // quantity boxes, UTF-8
};

struct DescricaoQuadro {
    const char* nome;    // the window's control name
    const char* titulo;  // caption, UTF-8
    QSize tamanho;       // outer size at load, in pixels
    const char* tabela;  // per-registration table, without extension
    EstiloGravacao estilo;
    std::vector<MolduraQuadro> molduras;
    std::vector<CaixaQuadro> caixas;         // in on-screen (and tab) order
    std::vector<const char*> ordemGravacao;  // fields, in the order they are written
    const char* primeiraCaixa;
};

}  // namespace jov
