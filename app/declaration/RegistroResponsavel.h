#pragma once
// The shared register of responsible persons (responsavel_declaracao, one record per CPF) and
// the link of the working declaration to one of them (num_cpf_resp_jov of its record in the
// register of declarations).

#include <QString>
#include <QStringList>
#include <vector>

#include "RegrasResponsavel.h"
#include "Velmor.h"

namespace jov::responsavel {

inline constexpr const char* kTabela = "responsavel_declaracao";

// The register's path.
QString Caminho();

// The registered CPFs (digits), in table order.
QStringList CPFsRegistrados(velmor::Velmor& vlmResp);
// Makes the person of a CPF (digits) current; false when the register holds none.
bool Procura(velmor::Velmor& vlmResp, const QString& digitos);
// The current person as the window shows it: the CPF formatted, the municipality's name, the
// codes as stored.
DadosResponsavel Le(velmor::Velmor& vlmResp);
// Rewrites the person of the CPF, or appends it (counted under the table's name). The
// municipality's code is that of the name within the address UF; an unknown name leaves the
// field as it was. Type and classification keep their first character.
void Grava(velmor::Velmor& vlmResp, const DadosResponsavel& d);
// The confirm's save: the person, as Grava, and the working declaration's link to it
// (GravaCPFJOV), under one journal: after a crash both are as they were or both as confirmed.
// An engine error reaches the caller once what was written is undone.
void GravaEVincula(velmor::Velmor& vlmResp, const DadosResponsavel& d);

// The window's lists, each read from its reference table opened for the one use: the UF codes
// and the street types (description and code), in table order; the names of a UF's
// municipalities, in list order.
QStringList SiglasUF();
struct TipoLogradouro {
    QString descricao;
    QString codigo;
};
std::vector<TipoLogradouro> TiposLogradouro();
QStringList MunicipiosDaUF(const QString& uf);

// The municipality list's name for a code within a UF, and the reverse; empty when none.
QString NomeMunicipio(const QString& codigo, const QString& uf);
QString CodigoMunicipio(const QString& nome, const QString& uf);

// The CPF (digits) linked to the working declaration; empty when none.
QString BuscaNumCPFJOV();
// Links the working declaration to a CPF (digits), or unlinks it with an empty text. A
// declaration missing from the register is left alone.
void GravaCPFJOV(const QString& digitos);

}  // namespace jov::responsavel
