/*
 * Computes one side's three totals for the CS-JOV consistency view: the annex sum, the quadro 10
 * total and the quadro 13 deductibles. A total stays zero when its table's file is absent. The
 * annex and quadro 10 sums share one TextoGrupo, which records stored texts that are not numbers.
 * ExigeNumeros throws after both sums if any such text was met. MostraConsistencia rounds the
 * totals, formats them and adds their difference.
 */
#include "ConsistenciaCSJOV.h"

#include <QFileInfo>

#include "declaration/DeclaracaoVerificada.h"
#include "declaration/LadoPendencias.h"
#include "declaration/LinhasOperacoes.h"
#include "declaration/TabelaLida.h"
#include "declaration/TextoGrupo.h"
#include "declaration/ValDedutiveis.h"

namespace jov::csjov {

namespace {

constexpr int kGrupoCSJOV = 10;

bool Existe(const ChaveDeclaracao& chave, const char* tabela) {
    return QFileInfo::exists(chave.caminho(tabela));
}

// A sum that met a stored text that is not a number is no figure at all: the view shows
// nothing rather than a figure that silently counted it 0.
void ExigeNumeros(const pendencias::TextoGrupo& texto) {
    if (!texto.Aprovado()) throw AmountError(texto.Texto().trimmed().toStdString());
}

Amount SomaAnexo(const ChaveDeclaracao& chave, const QString& lado, pendencias::TextoGrupo& texto) {
    constexpr const char* kTabela = "jov_anexo";
    Amount soma;
    if (!Existe(chave, kTabela)) return soma;
    const pendencias::TabelaLida anexo = pendencias::TabelaLida::DaDeclaracao(chave, kTabela);
    for (const pendencias::LinhaLida& linha : anexo.linhas) {
        // Only rows whose entry/exit code equals the side's code are summed.
        if (anexo.Valor(linha, "cod_entrada_saida") != lado) continue;
        for (const char* campo : {"val_basecalc_anexo", "val_isenta_anexo", "val_outras_anexo"})
            soma += texto.Valor(anexo.Valor(linha, campo), campo, kTabela);
    }
    return soma;
}

}  // namespace

TotaisCSJOV CalculaTotaisCSJOV(const ChaveDeclaracao& chave, TipoLado lado) {
    const pendencias::LadoPendencias& ladoPendencias = lado == TipoLado::Entradas
                                                           ? pendencias::LadoEntradasPendencias()
                                                           : pendencias::LadoSaidasPendencias();
    pendencias::TextoGrupo texto(kGrupoCSJOV);
    TotaisCSJOV totais;
    totais.csjov = SomaAnexo(chave, ladoPendencias.codigo, texto);
    if (Existe(chave, "jov_entrada_saida")) {
        pendencias::DeclaracaoVerificada declaracao(chave);
        totais.quadro10 = pendencias::TotalEntradaSaida(declaracao, ladoPendencias, texto);
    }
    // Only the first two totals passed through texto; quadro 13 is summed afterwards, outside it.
    ExigeNumeros(texto);
    if (Existe(chave, "jov_val_dedutiveis"))
        totais.quadro13 = pendencias::TotalValDedutiveis(chave, lado);
    return totais;
}

ConsistenciaCSJOV MostraConsistencia(const TotaisCSJOV& totais) {
    const Amount a = totais.quadro10.roundedToCents();
    const Amount b = totais.quadro13.roundedToCents();
    const Amount c = totais.csjov.roundedToCents();
    // Each total is rounded to cents before the difference, so the difference agrees with the
    // figures shown. Example: a 100.00, b 5.00 and c 95.00 give 95.00 - 100.00 + 5.00 = 0, which
    // reads as consistent.
    const Amount diferenca = c - a + b;
    return {a.display(), b.display(), c.display(), diferenca.display(), diferenca.isZero()};
}

}  // namespace jov::csjov
