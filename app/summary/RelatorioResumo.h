#pragma once
// What one run of the declaration summary shares between its sections: the lines written so
// far, the declaration's key and mode, the progress step, the values the header keeps for the
// last sections, and the reading of the tables (each opened for one section and closed again).

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "Velmor.h"
#include "core/Amount.h"
#include "core/impressao/LinhaResumo.h"
#include "core/tables/CamposTabela.h"
#include "core/tables/ChaveDeclaracao.h"

namespace jov::resumo {

// A failure that stops the summary; its text tells the user which table or field it met.
class FalhaResumo : public std::runtime_error {
  public:
    explicit FalhaResumo(const QString& texto);
    const QString& Texto() const { return texto_; }

  private:
    QString texto_;
};

// One table open for the lifetime of the object on a control of its own.
class TabelaResumo {
  public:
    // `nome` names the table in a failure's message.
    TabelaResumo(const QString& caminho, const QString& nome);
    ~TabelaResumo();
    TabelaResumo(const TabelaResumo&) = delete;
    TabelaResumo& operator=(const TabelaResumo&) = delete;

    // Records of every declaration, flagged ones included, count here.
    bool TemRegistros() const { return cursor_.RecordCount() > 0; }
    bool Procura(const Campos& campos, const Valores& valores);
    bool ProcuraProxima(const Campos& campos, const Valores& valores);
    // A field of the current record without surrounding blanks.
    QString Texto(const char* campo);
    // An amount field: nothing when empty; a text that is no amount stops the summary.
    std::optional<Amount> Valor(const char* campo);

  private:
    velmor::Velmor cursor_;
    QString nome_;
};

// "#,##0.00" of an amount; empty when not given.
QString TextoValor(const std::optional<Amount>& valor);

// A code as its number is written: digits without leading zeros ("0" for zeros only); empty
// for a text that is not a number.
QString CodigoNumerico(const QString& texto);

// The municipality list as the summary looks it up: by UF and code, built once per run.
class NomesMunicipios {
  public:
    NomesMunicipios();
    // The name of the first or of the last row of the UF and the code (as a number); empty
    // when no row matches.
    QString Primeiro(const QString& uf, const QString& codigo) const;
    QString Ultimo(const QString& uf, const QString& codigo) const;

  private:
    struct Nomes {
        QString primeiro, ultimo;
    };
    const Nomes* Procura(const QString& uf, const QString& codigo) const;
    std::unordered_map<QString, Nomes> nomes_;
};

// Appends the amount fields of the current record to the line, each ending at its column, and
// adds each amount given to its column's total.
void CamposSomados(LinhaResumo& linha, TabelaResumo& tabela, std::span<const char* const> campos,
                   std::span<const int> fins, std::span<Amount> totais);

// A label followed by sums as amount fields ending at their columns.
QString LinhaDeSomas(const QString& rotulo, std::span<const Amount> somas,
                     std::span<const int> fins);

// The sum of the amounts given; what is not given adds nothing.
Amount Soma(std::initializer_list<std::optional<Amount>> valores);

class RelatorioResumo {
  public:
    RelatorioResumo(ChaveDeclaracao chave, QString modo, std::function<void()> passo);

    void Linha(const QString& linha) { linhas_.append(linha); }
    void Branca() { linhas_.append(QString()); }
    // The end rule that closes a section, and the blank line after it.
    void FimSecao();
    // A step of the progress bar.
    void Passo();

    const ChaveDeclaracao& Chave() const { return chave_; }
    const QString& Modo() const { return modo_; }
    // A table of the declaration's registration, and one of the generic folder.
    QString Caminho(const char* tabela) const { return chave_.caminho(tabela); }
    static QString CaminhoGenerico(const char* tabela);
    // The declaration's key values followed by `resto`.
    Valores ChaveCom(const std::vector<QString>& resto = {}) const { return chave_.valores(resto); }

    const NomesMunicipios& Municipios() const { return municipios_; }
    const QStringList& Linhas() const { return linhas_; }

    // Kept from the register record by the header for the last sections.
    QString dataBalanco;     // "dd/mm/yyyy", or the two slashes alone
    QString flagCS;          // "Sim", "Não", or empty without a register record
    QString cpfResponsavel;  // num_cpf_resp_jov

  private:
    ChaveDeclaracao chave_;
    QString modo_;
    std::function<void()> passo_;
    NomesMunicipios municipios_;
    QStringList linhas_;
};

// The key fields every lookup of a declaration's table starts with.
inline Campos CamposChave(std::initializer_list<std::string> resto = {}) {
    Campos c{"dtr_referencia_jov", "sts_consolidada_jov"};
    c.insert(c.end(), resto);
    return c;
}

}  // namespace jov::resumo
