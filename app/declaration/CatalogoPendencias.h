#pragma once
// The check catalogue of the pending-items verification, as data: the eleven groups in their
// fixed order, and every message a group can append, named by a code. Rules name codes; the
// texts live here alone.

#include <QString>
#include <array>
#include <string_view>

namespace jov::pendencias {

inline constexpr int kGrupos = 11;

// Whether a group runs for every declaration or only for one with movement.
enum class Execucao { Sempre, ComMovimento };

struct GrupoPendencias {
    int numero;
    const char* rotina;  // the routine's name, for the reader of the code and of a failure
    QString legenda;     // the row's caption in the pending-items window
    QString cabecalho;   // the heading of the group's error log
    Execucao execucao;
};

const std::array<GrupoPendencias, kGrupos>& Grupos();

// What follows a message in its group's text.
enum class Final {
    CrLfCrLf,  // a blank line between messages, the common case
    Nenhum,    // the missing-password message ends the text as it is
    LfCrLf,    // the invalid stock line type message
};

// A message of the system. Some rules visit rows and report the declaration's first row with
// one text and every later row with a slightly different one.
struct MensagemPendencia {
    int grupo;  // kTodosGrupos for a message any group can give
    std::string_view codigo;
    QString texto;
    QString textoSeguintes;  // empty when later rows get the same text
    Final final = Final::CrLfCrLf;
};

inline constexpr int kTodosGrupos = -1;

// The message of a group by its code; a code that the catalogue lacks is a fault of the
// program and throws std::logic_error.
const MensagemPendencia& Mensagem(int grupo, std::string_view codigo);

// The catalogue's message of a stored amount that does not read as a number.
inline constexpr std::string_view kValorNaoNumerico = "ValorNaoNumerico";

}  // namespace jov::pendencias
