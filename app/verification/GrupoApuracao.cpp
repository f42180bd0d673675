// Group 5: Quadro 14 (tax calculation). Whether the quadro is due, the tax to pay against the
// debit balance and the deductions, the balances against the totals (monthly and consolidated
// rules), the amount limit, and the totals against their lines in an imported declaration.
// The figures are Quadro 14's own functions, the ones the tax calculation window shows.

#include "GruposPendencias.h"
#include "declaration/CalculoApuracao.h"

namespace jov::pendencias {
namespace {

constexpr const char* kApuracao = "jov_apuracao";

// Some base of Quadros 08 to 11 given and not "0" ("0,00" counts), tables read in order and
// only while nothing was found.
bool TemBase(DeclaracaoVerificada& declaracao) {
    const struct {
        const char* tabela;
        std::initializer_list<const char*> campos;
    } fontes[] = {
        {"jov_entrada_saida", {"val_base_calculo"}},
        {"jov_entrada_sinief", {"val_basecalc_sinief"}},
        {"jov_saida_sinief", {"val_basecalc_contrb", "val_basecalc_ncontrb"}},
    };
    for (const auto& fonte : fontes) {
        const TabelaLida& t = declaracao.Tabela(fonte.tabela);
        for (const char* campo : fonte.campos) {
            const int i = t.Indice(campo);
            for (const LinhaLida& l : t.linhas) {
                const QString& v = l[size_t(i)];
                if (Dado(v) && v != QLatin1String("0")) return true;
            }
        }
    }
    return false;
}

class Apuracao {
  public:
    Apuracao(const TabelaLida& t, const LinhaLida& l, TextoGrupo& texto)
        : t_(t), l_(l), texto_(texto) {}

    // Any of the nine typed values given ("0" counts).
    bool Preenchido() const {
        for (const char* campo :
             {"val_saida_tributada", "val_outros_debitos", "val_estorno_credito",
              "val_entrada_tributada", "val_outros_creditos", "val_estorno_debito", "val_deducoes",
              "val_difer_aliquota", "val_saldo_cred_anter"})
            if (Dado(Texto(campo))) return true;
        return false;
    }

    void ImpostoRecolher() {
        const Amount esperado =
            apuracao::SaldoMenosDeducoes(Valor("val_saldo_dev"), Valor("val_deducoes"));
        const bool dado = Dado(Texto("val_imposto_recolher"));
        const Amount imposto = Valor("val_imposto_recolher");
        if (!Concordam(dado ? imposto : Amount(), esperado)) texto_.Anota("A1");
        // The receiving side takes no negative amount: deductions above the debit balance
        // would pass here and be refused after delivery.
        if (esperado.roundedToCents() < Amount() || (dado && imposto.roundedToCents() < Amount()))
            texto_.Anota("DeducaoAcimaDoDebito");
    }

    void SaldosMensal() {
        const Amount debitos = Valor("val_total_deb");
        const Amount creditos = Valor("val_total_cred");
        const bool credorDado = Dado(Texto("val_saldo_cred_seguinte"));
        const bool devedorDado = Dado(Texto("val_saldo_dev"));
        if (credorDado)
            SaldoMensal("val_saldo_cred_seguinte",
                        -apuracao::DebitosMenosCreditos(debitos, creditos), "A2");
        if (devedorDado)
            SaldoMensal("val_saldo_dev", apuracao::DebitosMenosCreditos(debitos, creditos), "A3");
        const QString zero = Amount().display();
        if (credorDado && devedorDado && Valor("val_saldo_dev").display() != zero &&
            Valor("val_saldo_cred_seguinte").display() != zero)
            texto_.Anota("A4");
    }

    void SaldosConsolidada() {
        const bool credorDado = Dado(Texto("val_saldo_cred_seguinte"));
        const Amount credor = Valor("val_saldo_cred_seguinte").roundedToCents();
        const Amount creditos = Valor("val_total_cred");
        if (credorDado && Dado(Texto("val_total_cred")) && credor > creditos.roundedToCents())
            texto_.Anota("A5");
        if (credorDado && credor < Amount()) texto_.Anota("A6");
        Amount real = apuracao::DebitosMenosCreditos(Valor("val_total_deb"), creditos);
        if (credorDado) real = credor + real.roundedToCents();
        const Amount devedor = Dado(Texto("val_saldo_dev")) ? Valor("val_saldo_dev") : Amount();
        if (!Concordam(devedor, real)) texto_.Anota("A7");
        if (real < Amount()) texto_.Anota("A8");
    }

    void Limites() {
        if (Dado(Texto("val_total_cred")) && AcimaDoLimite(Valor("val_total_cred")))
            texto_.Anota("A9");
        if (Dado(Texto("val_total_deb")) && AcimaDoLimite(Valor("val_total_deb")))
            texto_.Anota("A10");
    }

    // The totals of an imported declaration against their lines; the window computes a typed
    // declaration's totals.
    void Totais() {
        const Amount debitos =
            apuracao::TotalDebitos(Valor("val_saida_tributada"), Valor("val_outros_debitos"),
                                   Valor("val_estorno_credito"), Valor("val_difer_aliquota"));
        const QString& totalDeb = Texto("val_total_deb");
        if (!Dado(totalDeb))
            texto_.Anota("A12", {debitos.text()});
        else if (!Concordam(Valor("val_total_deb"), debitos))
            texto_.Anota("A11", {totalDeb, debitos.text()});

        const Amount creditos = apuracao::TotalCreditos(
            apuracao::SubtotalCreditos(Valor("val_entrada_tributada"), Valor("val_outros_creditos"),
                                       Valor("val_estorno_debito")),
            Valor("val_saldo_cred_anter"));
        const QString& totalCred = Texto("val_total_cred");
        if (!Dado(totalCred) || !Concordam(Valor("val_total_cred"), creditos))
            texto_.Anota("A13", {totalCred, creditos.text()});
    }

  private:
    // A balance given against its real value: above zero it must agree, at zero the real value
    // must not be above zero, and a negative balance passes.
    void SaldoMensal(const char* campo, Amount real, std::string_view codigo) {
        const Amount saldo = Valor(campo).roundedToCents();
        const bool falha = saldo > Amount() ? !Concordam(saldo, real)
                                            : saldo.isZero() && real.roundedToCents() > Amount();
        if (falha) texto_.Anota(codigo, {Texto(campo), real.display()});
    }

    const QString& Texto(const char* campo) const { return t_.Valor(l_, campo); }
    Amount Valor(const char* campo) { return texto_.Valor(Texto(campo), campo, kApuracao); }

    const TabelaLida& t_;
    const LinhaLida& l_;
    TextoGrupo& texto_;
};

}  // namespace

void VerificaApuracao(DeclaracaoVerificada& declaracao, TextoGrupo& texto) {
    const bool base = TemBase(declaracao);
    const TabelaLida& t = declaracao.Tabela(kApuracao);
    bool preenchido = false;
    if (!t.linhas.empty()) {
        Apuracao apuracao(t, t.linhas.front(), texto);
        preenchido = apuracao.Preenchido();
        apuracao.ImpostoRecolher();
        if (declaracao.Chave().consolidada == QLatin1String("S"))
            apuracao.SaldosConsolidada();
        else
            apuracao.SaldosMensal();
        apuracao.Limites();
        if (declaracao.Modo().trimmed() == QLatin1String("I")) apuracao.Totais();
    }
    if (base && !preenchido) texto.Anota("A14");
}

}  // namespace jov::pendencias
