/*
 * Reads and writes the register of declarations through Velmor cursors, converting each field
 * between cp1252 bytes and QString. Le, Procura and AlteraJOV work on a cursor the caller already
 * has open on the register. TemDeclaracaoViva, ProcuraReferencias and PrimeiroDaReferencia open
 * the register on the given cursor through TabelaAberta. IncluiJOV appends under a
 * TransacaoGravacao that is confirmed only after the record is written. Both writers share
 * GravaDadosQuadro01 and GravaAtividadeRazaoMunicipio, so a new declaration and a changed one
 * store those fields the same way.
 */
#include "RegistroJOV.h"

#include <QFileInfo>

#include "core/gravacao/TransacaoGravacao.h"
#include "core/platform/AppFolder.h"
#include "core/platform/FalhaArquivo.h"
#include "core/platform/Texto.h"
#include "core/startup/BasSelfCheck.h"
#include "core/tables/BuscaChave.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/DeclaracaoAtual.h"
#include "core/tables/Esquemas.h"

namespace jov {
namespace {

QString Campo(const velmor::Velmor& c, const char* nome) {
    // Trimming here makes every RegistroJOV field, and every comparison against one, ignore
    // surrounding blanks.
    return FromCp1252(velmor::ToText(c.Field(nome))).trimmed();
}

void Grava(velmor::Velmor& c, const char* nome, const QString& valor) {
    c.Field(nome, ToCp1252(valor));
}

QString SimNao(bool sim) {
    return sim ? QStringLiteral("S") : QStringLiteral("N");
}

// The fields a change in Quadro 01 rewrites, in the order of the table.
void GravaDadosQuadro01(velmor::Velmor& c, const DadosQuadro01& d) {
    // The motive is stored as two S/N flags. Motivo::Normal writes "N" to both.
    Grava(c, "sts_baixa_jov", SimNao(d.motivo == Motivo::Baixa));
    Grava(c, "sts_mudanca_cond_jov", SimNao(d.motivo == Motivo::MudancaCondicao));
    Grava(c, "sts_retific_jov", SimNao(d.retificadora));
    Grava(c, "cod_cs_jov", QString(d.obrigacao));
    Grava(c, "sts_movimento_jov", SimNao(d.comMovimento));
    // The slashes are dropped: "31/12/2004" is stored as "31122004".
    Grava(c, "dtc_enc_balanco_jov", QString(d.dataBalanco).remove(QLatin1Char('/')));
}

void GravaAtividadeRazaoMunicipio(velmor::Velmor& c, const DadosQuadro01& d) {
    Grava(c, "cod_atividade", QString::number(d.atividade));
    Grava(c, "nom_razsocial_contrb", d.razao.trimmed());
    Grava(c, "cod_municipio", QString::number(d.municipio));
}

}  // namespace

QString DadosQuadro01::Referencia() const {
    // This assumes the completed "mm/yyyy" form: "03/2005" gives "2005" + "03" = "200503".
    return mesAno.mid(3, 4) + mesAno.left(2);
}

QString DadosQuadro01::Consolidada() const {
    return SimNao(consolidada);
}

QString DadosQuadro01::InscricaoNoveDigitos() const {
    // The number is zero-padded to nine digits: "12345" gives "000012345". Text that is not a
    // number converts to 0 and gives "000000000".
    return QStringLiteral("%1").arg(inscricao.trimmed().toLongLong(), 9, 10, QLatin1Char('0'));
}

namespace registro {

QString Caminho() {
    return AppFolder::Resolve(QStringLiteral("Tabelas_genericas\\jov.vlm"));
}

RegistroJOV Le(const velmor::Velmor& c) {
    return {Campo(c, "num_inscricao_estad"),  Campo(c, "dtr_referencia_jov"),
            Campo(c, "sts_consolidada_jov"),  Campo(c, "sts_baixa_jov"),
            Campo(c, "sts_mudanca_cond_jov"), Campo(c, "sts_retific_jov"),
            Campo(c, "cod_cs_jov"),           Campo(c, "sts_movimento_jov"),
            Campo(c, "dtc_enc_balanco_jov"),  Campo(c, "sts_modo"),
            Campo(c, "cod_atividade"),        Campo(c, "nom_razsocial_contrb"),
            Campo(c, "cod_municipio"),        Campo(c, "num_cpf_resp_jov"),
            Campo(c, "sts_gerou_jov")};
}

bool Procura(velmor::Velmor& c, const QString& inscricao, const QString& referencia,
             const QString& consolidada) {
    // On an empty register the function returns false without asking SuperFind.
    if (c.RecordCount() == 0) return false;
    // The key values are converted to cp1252 because the fields are stored that way.
    return BasVelmor::SuperFind(
        c, {"num_inscricao_estad", "dtr_referencia_jov", "sts_consolidada_jov"},
        {ToCp1252(inscricao.trimmed()), ToCp1252(referencia.trimmed()),
         ToCp1252(consolidada.trimmed())});
}

bool TemDeclaracaoViva(velmor::Velmor& cursor) {
    // A missing file means there is no declaration. This is checked before TabelaAberta tries to
    // open it.
    if (!QFileInfo(Caminho()).isFile()) return false;
    TabelaAberta tabela(cursor, Caminho());
    bool viva = false;
    PercorreVivos(*tabela, [&] {
        viva = true;
        // Returning false stops the walk at the first live record.
        return false;
    });
    return viva;
}

Referencias ProcuraReferencias(velmor::Velmor& cursor, const QString& inscricao,
                               const QString& referencia) {
    Referencias r;
    // With an empty argument, both results stay empty and the register is not opened.
    if (inscricao.trimmed().isEmpty() || referencia.trimmed().isEmpty()) return r;
    TabelaAberta tabela(cursor, Caminho());
    // References are compared as numbers. With alvo 200503 and records 200412, 200501 and 200608,
    // anterior becomes "200501" and ultima becomes "200608". The starting value of -1 lets any
    // reference replace it.
    const qlonglong alvo = referencia.toLongLong();
    qlonglong anterior = -1, ultima = -1;
    PercorreVivos(*tabela, [&] {
        if (Campo(*tabela, "num_inscricao_estad") != inscricao.trimmed()) return true;
        const QString texto = Campo(*tabela, "dtr_referencia_jov");
        const qlonglong ref = texto.toLongLong();
        // The test is strictly below, so a record of the same period is never its own previous
        // one.
        if (ref < alvo && ref > anterior) {
            anterior = ref;
            r.anterior = texto;
        }
        if (ref > ultima) {
            ultima = ref;
            r.ultima = texto;
        }
        return true;
    });
    return r;
}

std::optional<RegistroJOV> PrimeiroDaReferencia(velmor::Velmor& cursor, const QString& inscricao,
                                                const QString& referencia) {
    if (inscricao.trimmed().isEmpty() || referencia.trimmed().isEmpty()) return std::nullopt;
    TabelaAberta tabela(cursor, Caminho());
    std::optional<RegistroJOV> achado;
    PercorreVivos(*tabela, [&] {
        if (Campo(*tabela, "num_inscricao_estad") == inscricao.trimmed() &&
            Campo(*tabela, "dtr_referencia_jov") == referencia.trimmed())
            achado = Le(*tabela);
        // The walk stops once a record is found, so the first one in file order wins.
        return !achado;
    });
    return achado;
}

}  // namespace registro

void IncluiJOV(velmor::Velmor& vlmCadJov, const DadosQuadro01& dados) {
    const QString inscricao = dados.InscricaoNoveDigitos();
    // The record and, for a new registration, its folder with the fourteen tables: all of it or
    // nothing, after a crash or a full disk alike.
    TransacaoGravacao transacao({{registro::Caminho(), "jov"}});
    transacao.ColocaPastaQueFalta(inscricao);
    // A new registration's tables enter the control file when it is rebuilt at the next start.
    BasSelfCheck::MarcaSort("jov");
    GravaNoArquivo(registro::Caminho(), [&] {
        vlmCadJov.AddNew();
        Grava(vlmCadJov, "num_inscricao_estad", inscricao);
        Grava(vlmCadJov, "dtr_referencia_jov", dados.Referencia());
        Grava(vlmCadJov, "sts_consolidada_jov", dados.Consolidada());
        GravaDadosQuadro01(vlmCadJov, dados);
        // "D" marks a typed declaration; DoMes reads this value back as Digitação.
        Grava(vlmCadJov, "sts_modo", QStringLiteral("D"));
        GravaAtividadeRazaoMunicipio(vlmCadJov, dados);
    });
    // Confirma comes only after the write. An exception before this point leaves the transaction
    // unconfirmed.
    transacao.Confirma();
    vlmCadJov.MoveFirst();
}

void AlteraJOV(velmor::Velmor& vlmCadJov, const DadosQuadro01& dados) {
    // No AddNew is called, so this rewrites whatever record is current. The caller must position
    // the cursor first, for example with registro::Procura.
    GravaDadosQuadro01(vlmCadJov, dados);
    GravaAtividadeRazaoMunicipio(vlmCadJov, dados);
    // The stored name and RazaoSocialAtual get the same trimmed text.
    Atual().RazaoSocialAtual = dados.razao.trimmed();
}

}  // namespace jov
