// The title block and the header that identifies the declaration.

#include "core/platform/Texto.h"
#include "core/tables/VersaoLeiaute.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {
namespace {

// A code kept as a number: leading zeros dropped, a blank code reading 0.
QString ComoNumero(const QString& texto) {
    // CodigoNumerico gives an empty text for anything that is not a number, so the test below can
    // tell a blank code from one that is not a number.
    const QString codigo = CodigoNumerico(texto);
    // Only a blank code becomes "0"; a non-blank text that is no number stays empty. For example
    // "007" gives "7", "   " gives "0" and "A1" gives "".
    return codigo.isEmpty() && texto.trimmed().isEmpty() ? QStringLiteral("0") : codigo;
}

// ddmmyyyy as dd/mm/yyyy; a blank date gives the two slashes alone.
QString DataBalanco(const QString& d) {
    // The text is read by position: the first two characters, then the next two, then the last
    // four of what follows. A longer text keeps only its last four characters there, and a blank
    // one gives "//".
    return d.left(2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4).right(4);
}

}  // namespace

void ResumoCabecalho(RelatorioResumo& r) {
    r.Linha(QStringLiteral("RESUMO DA JOV"));
    r.Linha(ReguaTitulo());
    r.Branca();
    r.Linha(LinhaResumo().Brancos(25).Texto(
        QStringLiteral("R E S U M O   P A R A   A C O M P A N H A M E N T O")));
    r.Linha(ReguaTitulo());
    r.Branca();

    // When no record is found, every header field below stays empty, and so does flagCS, which
    // ResumoCSJOV treats as not "Sim".
    bool achou = false;
    QString atividade, municipio, baixa, retificadora, mudanca, mes, consolidada;
    {
        // The scope closes the jov table before the municipality lookup and before the activity
        // table is opened.
        TabelaResumo jov(RelatorioResumo::CaminhoGenerico("jov"), QStringLiteral("jov"));
        r.Passo();
        const ChaveDeclaracao& chave = r.Chave();
        // TemRegistros is checked first, so an empty table is never searched. The key values come
        // first and the inscription follows them, matching the three fields.
        achou = jov.TemRegistros() &&
                jov.Procura({"dtr_referencia_jov", "sts_consolidada_jov", "num_inscricao_estad"},
                            chave.valores({chave.inscricao}));
        if (achou) {
            atividade = ComoNumero(jov.Texto("cod_atividade"));
            municipio = ComoNumero(jov.Texto("cod_municipio"));
            baixa = jov.Texto("sts_baixa_jov");
            retificadora = jov.Texto("sts_retific_jov");
            mudanca = jov.Texto("sts_mudanca_cond_jov");
            r.dataBalanco = DataBalanco(jov.Texto("dtc_enc_balanco_jov"));
            r.cpfResponsavel = jov.Texto("num_cpf_resp_jov");
            const QString referencia = jov.Texto("dtr_referencia_jov");
            // The reference is read as year then month, so the last two characters come first:
            // "yyyymm" becomes "mm/yyyy".
            mes = referencia.right(2) + QLatin1Char('/') + referencia.left(4);
            // Any code other than "N", a blank one included, reads "Sim".
            r.flagCS = jov.Texto("cod_cs_jov") == QLatin1String("N") ? QStringLiteral("Não")
                                                                     : QStringLiteral("Sim");
            consolidada = jov.Texto("sts_consolidada_jov");
            r.Branca();
            r.Linha(LinhaResumo(QStringLiteral("INSCRIÇÃO: "))
                        .Texto(jov.Texto("num_inscricao_estad"))
                        .Brancos(9)
                        .Texto(QStringLiteral("RAZÃO SOCIAL: "))
                        .Texto(jov.Texto("nom_razsocial_contrb")));
        }
    }

    // The home state's municipalities; of two rows with one code the later one names it.
    const QString nomeMunicipio =
        achou ? r.Municipios().Ultimo(QStringLiteral("ZT"), municipio) : QString();
    // Both steps are taken whether or not the record was found, so the progress count does not
    // depend on the data.
    r.Passo();
    r.Passo();
    r.Linha(LinhaResumo(QStringLiteral("MUNICIPIO: "))
                .Preenche(nomeMunicipio, 40)
                .Texto(QStringLiteral(" VERSÃO:"))
                .Texto(VersaoPontuada()));
    r.Linha(LinhaResumo(QStringLiteral("RETIFICADORA: "))
                .Texto(retificadora)
                .Brancos(2)
                .Texto(QStringLiteral("MUD.CONDIÇÃO: "))
                .Texto(mudanca)
                .Brancos(2)
                .Texto(QStringLiteral("MOT.BAIXA: "))
                .Texto(baixa)
                .Brancos(2)
                .Texto(QStringLiteral("CS-JOV: "))
                .Texto(r.flagCS)
                .Brancos(2)
                .Texto(QStringLiteral("CONSOLID.ANUAL: "))
                .Texto(consolidada));

    QString descricao;
    {
        TabelaResumo atividades(RelatorioResumo::CaminhoGenerico("atividade_economica"),
                                QStringLiteral("atividade_economica"));
        // The code is looked up without its leading zeros, so it matches only a table code stored
        // in that form.
        if (achou && atividades.TemRegistros() &&
            atividades.Procura({"cod_atividade"}, {ToCp1252(atividade)}))
            descricao = atividades.Texto("des_atividade");
    }
    // An empty description is still padded to 51 characters, which keeps "MÊS/ANO:" in its column.
    r.Linha(LinhaResumo(QStringLiteral("ATIVIDADE: "))
                .Texto(atividade)
                .Texto(QStringLiteral("-"))
                .Preenche(descricao, 51)
                .Texto(QStringLiteral("MÊS/ANO:"))
                .Texto(mes));
    r.FimSecao();
    r.Passo();
}

}  // namespace jov::resumo
