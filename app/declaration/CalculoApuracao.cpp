/*
 * Calcula reads each typed box through Valor and rounds the debit total, the credit subtotal and
 * the credit total to the cent. It then takes the balance from CalculaSaldo and the tax from
 * ImpostoRecolher, returning everything as display texts. Each helper holds one sum or difference,
 * so the checks can apply exactly the same formulas.
 */
#include "CalculoApuracao.h"

#include "core/ChecagemValor.h"

namespace jov::apuracao {

Amount Valor(QStringView texto) {
    const Amount::Parsed lido = Amount::parse(texto);
    return lido.reading == Amount::Reading::Number ? lido.value : Amount();
}

Amount TotalDebitos(Amount saidas, Amount outrosDebitos, Amount estornoCredito,
                    Amount diferencaAliquota) {
    return saidas + outrosDebitos + estornoCredito + diferencaAliquota;
}

Amount SubtotalCreditos(Amount entradas, Amount outrosCreditos, Amount estornoDebito) {
    return entradas + outrosCreditos + estornoDebito;
}

Amount TotalCreditos(Amount subtotal, Amount saldoCredorAnterior) {
    return subtotal + saldoCredorAnterior;
}

Amount DebitosMenosCreditos(Amount totalDebitos, Amount totalCreditos) {
    return totalDebitos - totalCreditos;
}

Amount SaldoMenosDeducoes(Amount saldoDevedor, Amount deducoes) {
    return saldoDevedor - deducoes;
}

Saldo CalculaSaldo(bool consolidada, Amount totalDebitos, Amount totalCreditos,
                   Amount saldoCredorSeguinte) {
    if (consolidada) {
        // With debits 100, credits 150 and a typed 30, the sum is -20, shown as no debit balance;
        // with debits 200 it is 80.
        const Amount s = DebitosMenosCreditos(totalDebitos, totalCreditos) + saldoCredorSeguinte;
        return {s > Amount() ? s : Amount(), std::nullopt};
    }
    const Amount s = DebitosMenosCreditos(totalDebitos, totalCreditos);
    // Debits 200 and credits 150 give a debit balance of 50 and carry zero; debits 100 give zero
    // and carry 50.
    if (s > Amount()) return {s, Amount()};
    return {Amount(), -s};
}

Amount ImpostoRecolher(Amount saldoDevedor, Amount deducoes) {
    return saldoDevedor > Amount() ? SaldoMenosDeducoes(saldoDevedor, deducoes) : Amount();
}

ResultadoApuracao Calcula(const DigitadoApuracao& d, bool consolidada,
                          const std::optional<QString>& deducaoGravada) {
    // The totals are shown, and summed further, rounded to the cent, as the screen shows them.
    const Amount debitos = TotalDebitos(Valor(d.saidas), Valor(d.outrosDebitos),
                                        Valor(d.estornoCredito), Valor(d.diferencaAliquota))
                               .roundedToCents();
    const Amount subtotal =
        SubtotalCreditos(Valor(d.entradas), Valor(d.outrosCreditos), Valor(d.estornoDebito))
            .roundedToCents();
    const Amount creditos = TotalCreditos(subtotal, Valor(d.saldoCredorAnterior)).roundedToCents();
    const Saldo saldo = CalculaSaldo(consolidada, debitos, creditos, Valor(d.saldoCredorSeguinte));

    ResultadoApuracao r;
    r.totalDebitos = debitos.display();
    r.subtotalCreditos = subtotal.display();
    r.totalCreditos = creditos.display();
    r.saldoDevedor = saldo.devedor.display();
    r.saldoCredorSeguinte =
        saldo.credorSeguinte ? saldo.credorSeguinte->display() : d.saldoCredorSeguinte;
    r.deducoesHabilitadas = saldo.devedor > Amount();
    if (r.deducoesHabilitadas)
        r.deducoes = deducaoGravada ? MostraValor(*deducaoGravada) : d.deducoes;
    else
        r.deducoes = Amount().display();
    // The tax uses the deductions text chosen above, so it is zero when there is no debit balance,
    // whatever was typed.
    const Amount imposto = ImpostoRecolher(saldo.devedor, Valor(r.deducoes));
    r.impostoRecolher = imposto.display();
    // A blank box never warns. A balance of 50 with deductions of 60 warns, and the tax to pay
    // comes out as -10.
    r.deducaoAcimaDoDebito = !r.deducoes.trimmed().isEmpty() &&
                             SaldoMenosDeducoes(saldo.devedor, Valor(r.deducoes)) < Amount();
    return r;
}

}  // namespace jov::apuracao
