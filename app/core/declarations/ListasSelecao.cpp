/*
 * Builds the lists of the open and delete window by walking the live records of the register on
 * the window's cursor. OrdenaRegistro closes, sorts and reopens that register before the lists are
 * read. Empresas, Anos, Meses and DoMes each make one full pass of their own; the last three go
 * through DaInscricao, which keeps only the records of one registration. Nothing is cached between
 * calls, so each list shows the register as it stands when asked, and the year and month lists
 * keep the order in which each value first appears.
 */
#include "ListasSelecao.h"

#include <map>

#include "RegistroJOV.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"

namespace jov::selecao {
namespace {

// Visits the live records of one registration.
template <typename Visita>
void DaInscricao(velmor::Velmor& c, const QString& inscricao, Visita visita) {
    registro::PercorreVivos(c, [&] {
        const RegistroJOV r = registro::Le(c);
        // The argument is trimmed for each record, while the record's field is already trimmed by
        // Le. The match is on text, so "0123" and "123" are different registrations.
        if (r.num_inscricao_estad == inscricao.trimmed()) visita(r);
        return true;
    });
}

void AcrescentaUma(QStringList& lista, const QString& valor) {
    // A linear check keeps the first-seen order and drops repeats, with no sorting.
    if (!lista.contains(valor)) lista.push_back(valor);
}

}  // namespace

void OrdenaRegistro(velmor::Velmor& vlmSelecao) {
    if (vlmSelecao.RecordCount() == 0) return;
    // The path is taken before StopDb closes the register, so both reopen calls below can use it.
    const std::string caminho = CaminhoMotor(registro::Caminho());
    vlmSelecao.StopDb();
    try {
        vlmSelecao.SortDB(caminho, "num_inscricao_estad");
    } catch (const velmor::VelmorError& e) {
        // Any failure other than PathFileAccess reopens the register before rethrowing, so the
        // cursor is not left closed. PathFileAccess is swallowed and falls through to the reopen
        // below, leaving the file in its old order.
        if (e.Number != velmor::err::PathFileAccess) {
            vlmSelecao.StartDb(caminho);
            throw;
        }
    }
    vlmSelecao.StartDb(caminho);
}

std::vector<Empresa> Empresas(velmor::Velmor& vlmSelecao) {
    // The latest reference of each registration and the name of its first record of it.
    std::map<QString, RegistroJOV> ultima;
    // The map sorts by registration, so this vector keeps the registrations in the order they were
    // first met.
    std::vector<QString> ordem;
    registro::PercorreVivos(vlmSelecao, [&] {
        const RegistroJOV r = registro::Le(vlmSelecao);
        auto it = ultima.find(r.num_inscricao_estad);
        if (it == ultima.end()) {
            ordem.push_back(r.num_inscricao_estad);
            ultima.emplace(r.num_inscricao_estad, r);
        } else if (r.dtr_referencia_jov > it->second.dtr_referencia_jov) {
            it->second = r;
        }
        return true;
    });
    std::vector<Empresa> lista;
    for (const QString& inscricao : ordem) {
        const RegistroJOV& r = ultima.at(inscricao);
        // A registration with a non-digit character gives 0 as its number.
        lista.push_back({r.nom_razsocial_contrb + QStringLiteral(" - ") + r.num_inscricao_estad,
                         r.num_inscricao_estad.toLongLong()});
    }
    return lista;
}

QStringList Anos(velmor::Velmor& vlmSelecao, const QString& inscricao) {
    QStringList anos;
    DaInscricao(vlmSelecao, inscricao,
                [&](const RegistroJOV& r) { AcrescentaUma(anos, r.dtr_referencia_jov.left(4)); });
    return anos;
}

QStringList Meses(velmor::Velmor& vlmSelecao, const QString& inscricao, const QString& ano) {
    QStringList meses;
    DaInscricao(vlmSelecao, inscricao, [&](const RegistroJOV& r) {
        if (r.dtr_referencia_jov.left(4) == ano)
            AcrescentaUma(meses, r.dtr_referencia_jov.mid(4, 2));
    });
    return meses;
}

std::vector<Declaracao> DoMes(velmor::Velmor& vlmSelecao, const QString& inscricao,
                              const QString& referencia) {
    std::vector<Declaracao> lista;
    DaInscricao(vlmSelecao, inscricao, [&](const RegistroJOV& r) {
        // This is an exact text match against the untrimmed argument.
        if (r.dtr_referencia_jov == referencia)
            lista.push_back({r.sts_consolidada_jov,
                             r.sts_modo == QLatin1String("D") ? kModoDigitacao : kModoImportacao});
    });
    return lista;
}

}  // namespace jov::selecao
