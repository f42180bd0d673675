/*
 * Reads the generic "jov" register for the generation window: the distinct CPFs, the months of one
 * CPF up to the current month, and the declaration rows of a CPF and month. Each function opens
 * its own TabelaEntrega and converts the stored Windows-1252 text through Campo.
 */
#include "ListaGeracao.h"

#include "TabelaEntrega.h"
#include "core/platform/Texto.h"

namespace jov::entrega {
namespace {

// The named field of the table's current row, converted from Windows-1252 to a QString.
QString Campo(const TabelaEntrega& t, const char* campo) {
    return FromCp1252(t.Le(campo));
}

}  // namespace

QStringList CPFsDoRegistro() {
    TabelaEntrega jov = TabelaEntrega::Generica("jov");
    QStringList cpfs;
    jov.ParaCada([&] {
        const QString cpf = Campo(jov, "num_cpf_resp_jov");
        // Empty CPFs are skipped, and a repeated CPF keeps the position of its first appearance.
        if (!cpf.isEmpty() && !cpfs.contains(cpf)) cpfs.push_back(cpf);
    });
    return cpfs;
}

QStringList MesesDoCPF(const QString& cpf, const QDate& hoje) {
    TabelaEntrega jov = TabelaEntrega::Generica("jov");
    const QString atual = hoje.toString(QStringLiteral("yyyyMM"));
    const std::vector<std::string> campos = {"num_cpf_resp_jov"};
    const std::vector<std::string> valores = {ToCp1252(cpf)};
    QStringList meses;
    for (bool achou = jov.Primeiro(campos, valores); achou; achou = jov.Proximo(campos, valores)) {
        const QString referencia = Campo(jov, "dtr_referencia_jov");
        // Both texts are six-digit "yyyyMM", so comparing them as text orders them as months. A
        // later month of the same year has the greater text and is skipped. Any reference not six
        // characters long is skipped too.
        if (referencia.size() != 6 || referencia > atual) continue;
        // "yyyyMM" becomes "MM/yyyy": characters 4–5, a slash, then characters 0–3.
        const QString mes = referencia.mid(4, 2) + QLatin1Char('/') + referencia.left(4);
        if (!meses.contains(mes)) meses.push_back(mes);
    }
    return meses;
}

std::vector<LinhaGera> LinhasDoMes(const QString& cpf, const QString& mesAno, bool marcadas) {
    TabelaEntrega jov = TabelaEntrega::Generica("jov");
    const std::vector<std::string> campos = {"dtr_referencia_jov", "num_cpf_resp_jov"};
    // The window's "MM/yyyy" goes back to the stored "yyyyMM": characters 3–6 give the year and
    // 0–1 the month, in the order of `campos`.
    const std::vector<std::string> valores = {ToCp1252(mesAno.mid(3, 4) + mesAno.left(2)),
                                              ToCp1252(cpf)};
    std::vector<LinhaGera> linhas;
    for (bool achou = jov.Primeiro(campos, valores); achou; achou = jov.Proximo(campos, valores))
        linhas.push_back({Campo(jov, "sts_consolidada_jov"), Campo(jov, "num_inscricao_estad"),
                          Campo(jov, "nom_razsocial_contrb"), marcadas});
    return linhas;
}

}  // namespace jov::entrega
