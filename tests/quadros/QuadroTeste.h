#pragma once
// A quadro window on the fixture's declaration, driven as a user drives it: typing into boxes,
// leaving them, clicking the picture buttons; the records of its table read back as text.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/TabelasTeste.h"
#include "core/declarations/RegistroJOV.h"
#include "core/platform/Settings.h"
#include "core/tables/ChaveDeclaracao.h"
#include "entries_exits/DeclaracaoTeste.h"
#include "quadros/BotoesQuadro.h"
#include "quadros/CabecalhoQuadro.h"
#include "quadros/JanelaQuadro.h"
#include "support/WaitUntil.h"

namespace jov::test {

// The register of declarations holding the fixture's declaration, with or without movement.
inline void RegistraDeclaracao(const char* movimento) {
    velmor::Velmor cursor;
    BasVelmor::CriaTabelasGenericas(cursor);
    Acrescenta(registro::Caminho(), {Registro{{{"num_inscricao_estad", "123456789"},
                                               {"dtr_referencia_jov", "201203"},
                                               {"sts_consolidada_jov", "N"},
                                               {"sts_movimento_jov", movimento}}}});
}

// The reference tables of the responsible person's lists: UFs ZT, SP, AC and three street types,
// each in that table order.
inline void CriaReferenciasResponsavel() {
    const auto cria = [](const char* nome, std::vector<std::pair<std::string, int16_t>> campos,
                         const std::vector<Registro>& registros) {
        const QString caminho = AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\") +
                                                   QLatin1String(nome) + QStringLiteral(".vlm"));
        velmor::Velmor c;
        c.StartCreate();
        for (const auto& [campo, largura] : campos) c.AddField(campo, int16_t{0}, largura);
        c.CreateDb(CaminhoMotor(caminho));
        Acrescenta(caminho, registros);
    };
    cria("unidade_federacao", {{"sig_unid_federacao", 2}, {"des_unid_federacao", 30}},
         {{{{"sig_unid_federacao", "ZT"}}},
          {{{"sig_unid_federacao", "SP"}}},
          {{{"sig_unid_federacao", "AC"}}}});
    cria("tipo_logradouro", {{"cod_tipo_logradouro", 3}, {"des_tipo_logradouro", 20}},
         {{{{"cod_tipo_logradouro", "1"}, {"des_tipo_logradouro", "RUA"}}},
          {{{"cod_tipo_logradouro", "2"}, {"des_tipo_logradouro", "AVENIDA"}}},
          {{{"cod_tipo_logradouro", "10"}, {"des_tipo_logradouro", "TRAVESSA"}}}});
}

// The declaration's record of a table, fields by name (the key is added).
inline void GravaQuadro(const char* tabela,
                        std::vector<std::pair<std::string, std::string>> campos) {
    campos.insert(campos.begin(), {{"dtr_referencia_jov", "201203"}, {"sts_consolidada_jov", "N"}});
    Acrescenta(ChaveDeclaracao::Atual().caminho(tabela), {Registro{std::move(campos)}});
}

template <typename Janela>
class QuadroTeste : public DeclaracaoTeste {
  protected:
    explicit QuadroTeste(const char* movimento = "S") { RegistraDeclaracao(movimento); }

    void TearDown() override {
        if (!janela) return;
        // Nothing may stay pending, or the window would refuse to close.
        janela->Botoes()->Limpo();
        janela->close();
    }

    void Abre() {
        janela = std::make_unique<Janela>();
        janela->Carrega();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        WaitUntilActive(janela.get());
    }

    QLineEdit* Caixa(const char* nome) const {
        QLineEdit* caixa = janela->Caixa(QString::fromLatin1(nome));
        EXPECT_NE(caixa, nullptr) << nome;
        return caixa;
    }
    QString Texto(const char* nome) const { return Caixa(nome)->text(); }

    // Goes into a box, empties it with the keyboard and types the text.
    void Digita(const char* nome, const QString& texto) {
        QLineEdit* caixa = Caixa(nome);
        caixa->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caixa, Qt::Key_End);
        for (qsizetype i = caixa->text().size(); i > 0; --i)
            QTest::keyClick(caixa, Qt::Key_Backspace);
        QTest::keyClicks(caixa, texto);
    }
    // Types into a box and leaves it for another box.
    void Preenche(const char* nome, const QString& texto, const char* depois) {
        Digita(nome, texto);
        Caixa(depois)->setFocus(Qt::TabFocusReason);
    }
    static void Clica(QToolButton* botao) { QTest::mouseClick(botao, Qt::LeftButton); }

    bool Pendente() const { return janela->Botoes()->EstaPendente(); }

    ScopedSettings settings{
        {{QStringLiteral("dica_subst_antecip"), QStringLiteral("Antecipação: 1203")},
         {QStringLiteral("dica_subst_retencao"), QStringLiteral("Retenção: 1301")},
         {QStringLiteral("dica_diferimento"), QStringLiteral("Diferimento: 1401")}}};
    std::unique_ptr<Janela> janela;
};

}  // namespace jov::test
