#pragma once
// A typed declaration of March 2012 with movement that fails group 0 (no delivery password),
// group 1 (a home-state line with no fiscal value, and Quadro 08 values without other-state
// lines), group 3 (stock given where Quadro 12 is not due), group 5 (a Quadro 08 base
// without Quadro 14), group 8 (no Quadro 21) and group 9 (no record of the person whose CPF
// the register holds).

#include <QFile>
#include <string>

#include "VerificacaoTeste.h"

namespace jov::test {

class DeclaracaoComErros : public VerificacaoTeste {
  protected:
    DeclaracaoComErros() {
        Registro();
        Linhas("jov_entrada_saida", {{{"cod_entrada_saida", "E"},
                                      {"cod_detalhe_linha", "0"},
                                      {"cod_tipo_detalhe_linha", "1"},
                                      {"val_contabil", "10"}}});
        Linhas("jov_entrada_sinief", {{{"sig_unid_federacao", "SP"},
                                       {"val_contabil_sinief", "10"},
                                       {"val_basecalc_sinief", "10"}}});
        Linhas("jov_estoque",
               {{{"sts_natureza", "I"}, {"cod_tipo_estoque", "1"}, {"val_tributada_estoq", "5"}}});
        Atual().InscricaoAtual = chave.inscricao;
        Atual().ReferenciaAtual = chave.referencia;
        Atual().ConsolidadaAtual = chave.consolidada;
    }

    static std::string Bytes(const QString& caminho) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) return "<missing " + caminho.toStdString() + ">";
        return f.readAll().toStdString();
    }
    static std::string Golden(const char* nome) {
        return Bytes(QStringLiteral(JOV_SOURCE_DIR "/tests/verification/golden/") +
                     QString::fromLatin1(nome));
    }
    std::string Log(const char* nome) const {
        return Bytes(home.File(QStringLiteral("doc/") + QString::fromLatin1(nome)));
    }
};

}  // namespace jov::test
