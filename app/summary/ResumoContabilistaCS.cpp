// Quadro 22 (the accountant responsible, the balance date) and the CS-JOV pages (the entries
// and exits spread over the home state's municipalities).

#include <array>

#include "core/platform/Texto.h"
#include "summary/SecoesResumo.h"

namespace jov::resumo {

void ResumoQuadro22(RelatorioResumo& r) {
    r.Linha(QStringLiteral("QUADRO 22 - DADOS DO CONTABILISTA RESPONSÁVEL PELA ESCRITA FISCAL"));
    r.Branca();
    {
        TabelaResumo responsaveis(RelatorioResumo::CaminhoGenerico("responsavel_declaracao"),
                                  QStringLiteral("responsavel_declaracao"));
        // The CPF kept by the header is empty when the header found no record. In that case none
        // of the accountant's lines are written, and only the balance-date lines follow.
        if (responsaveis.TemRegistros() &&
            responsaveis.Procura({"num_cpf_resp_jov"}, {ToCp1252(r.cpfResponsavel)})) {
            // It reads the current record of `responsaveis`, so it is valid only inside this
            // block, while that table is open and positioned.
            const auto campo = [&](const char* nome) { return responsaveis.Texto(nome); };
            QString tipoLogradouro;
            {
                // The nested scope opens and closes tipo_logradouro while `responsaveis` stays
                // open on its own control, so `campo` still reads the same record afterwards.
                TabelaResumo tipos(RelatorioResumo::CaminhoGenerico("tipo_logradouro"),
                                   QStringLiteral("tipo_logradouro"));
                if (tipos.TemRegistros() && tipos.Procura({"cod_tipo_logradouro"},
                                                          {ToCp1252(campo("cod_tipo_logradouro"))}))
                    tipoLogradouro = tipos.Texto("des_tipo_logradouro");
            }
            const QString uf = campo("sig_unid_federacao");
            // The code as a number is both printed and used for the municipality lookup.
            const QString codigo = CodigoNumerico(campo("cod_municipio"));
            const QString cep = campo("num_cep_resp");
            r.Linha(LinhaResumo(QStringLiteral("CPF:"))
                        .Brancos(2)
                        .Texto(campo("num_cpf_resp_jov"))
                        .Brancos(2)
                        .Texto(QStringLiteral("Nome:"))
                        .Brancos(2)
                        .Preenche(campo("nom_responsavel_jov"), 35)
                        .Texto(QStringLiteral("CRC:"))
                        .Brancos(2)
                        .Texto(campo("num_crc_contab_jov") + QLatin1Char('/') +
                               campo("sig_uf_crc_contador"))
                        .Brancos(15));
            r.Linha(LinhaResumo(QStringLiteral("Endereço:"))
                        .Brancos(2)
                        .Texto(tipoLogradouro)
                        .Brancos(1)
                        .Texto(campo("des_logradouro_resp"))
                        .Brancos(46)
                        .Texto(QStringLiteral("Nº:"))
                        .Brancos(2)
                        .Texto(campo("des_num_lograd_resp")));
            r.Linha(LinhaResumo(QStringLiteral("Bairro:"))
                        .Brancos(2)
                        .Texto(campo("des_bairro_resp"))
                        .Brancos(27)
                        .Texto(QStringLiteral("Municipio:"))
                        .Brancos(2)
                        .Texto(codigo + QStringLiteral(" - ") +
                               r.Municipios().Primeiro(uf, codigo) + QLatin1Char('/') + uf));
            r.Linha(LinhaResumo(QStringLiteral("CEP:"))
                        .Brancos(2)
                        .Texto(cep.left(5) + QLatin1Char('-') + cep.right(3))
                        .Brancos(3)
                        .Texto(QStringLiteral("TEL: (") + campo("num_ddd_resp") + QLatin1Char(')') +
                               campo("num_telefone_resp"))
                        .Brancos(3)
                        .Texto(QStringLiteral("Ramal:"))
                        .Brancos(2)
                        .Texto(campo("num_ramal_resp")));
        }
    }
    r.Linha(ReguaFim());
    // An empty date here means the header found no register record.
    r.Linha(QStringLiteral("DATA DO ENCERRAMENTO DO BALANÇO: ") + r.dataBalanco);
    r.Linha(ReguaFim());
    r.Passo();
}

namespace {

// A page holds this many municipality lines before the pages break.
constexpr int kLinhasPorPagina = 68;

// Built once at static initialisation; Linha() gives the finished text that every CS quadro
// repeats.
const QString kCabecalhoCS = LinhaResumo(QStringLiteral("Município"))
                                 .Brancos(36)
                                 .Texto(QStringLiteral("Base de Cálculo"))
                                 .Brancos(4)
                                 .Texto(QStringLiteral("Isentas/Não Trib"))
                                 .Brancos(10)
                                 .Texto(QStringLiteral("Outras"))
                                 .Linha();

// One quadro of the CS-JOV: its municipality lines and its total. `primeiraConta` is what the
// quadro's first line adds to the page's line count.
void EscreveQuadroCS(RelatorioResumo& r, const QString& titulo, const QString& lado,
                     int primeiraConta, int& contador) {
    constexpr std::array<const char*, 3> campos = {"val_basecalc_anexo", "val_isenta_anexo",
                                                   "val_outras_anexo"};
    // Each amount ends at its column: base at 60, exempt at 80 and others at 100.
    constexpr std::array<int, 3> fins = {60, 80, 100};
    r.Linha(titulo);
    r.Branca();
    r.Linha(kCabecalhoCS);
    r.Linha(ReguaTabela());
    // The sums start at zero, so a quadro without records still prints a TOTAL line of zeros.
    std::array<Amount, 3> somas{};
    // Each quadro opens the table on a control of its own, so the search for one side does not
    // disturb the other.
    TabelaResumo anexo(r.Caminho("jov_anexo"), QStringLiteral("jov_anexo"));
    if (anexo.TemRegistros()) {
        const Campos chave = CamposChave({"cod_entrada_saida"});
        const Valores valores = r.ChaveCom({lado});
        // Procura finds the first record of the declaration and the side, and ProcuraProxima moves
        // on to the next one with the same key.
        bool primeira = true;
        for (bool achou = anexo.Procura(chave, valores); achou;
             achou = anexo.ProcuraProxima(chave, valores)) {
            // With entries starting at 0 and adding 1 per line, the 69th line brings the count to
            // 69, which is above 68, so a page break follows and the count returns to 0.
            contador += primeira ? primeiraConta : 1;
            LinhaResumo linha;
            // The first row of the home state with the code names the municipality.
            linha.Preenche(
                r.Municipios().Primeiro(QStringLiteral("ZT"), anexo.Texto("cod_municipio")), 40);
            CamposSomados(linha, anexo, campos, fins, somas);
            r.Linha(linha);
            // The first line of a quadro never breaks the page. For example, exits starting at a
            // count of 65 reach 73 on their first line, but the break waits for the second line.
            if (!primeira && contador > kLinhasPorPagina) {
                r.Linha(kQuebraPagina);
                contador = 0;
            }
            primeira = false;
        }
    }
    r.Linha(ReguaTabela());
    r.Linha(LinhaDeSomas(QStringLiteral("TOTAL"), somas, fins));
}

}  // namespace

void ResumoCSJOV(RelatorioResumo& r) {
    // The whole section is skipped, without a progress step, when the header found no record or
    // read "N".
    if (r.flagCS != QLatin1String("Sim")) return;
    // One counter is shared by both quadros, so the exits continue the page count of the entries.
    int contador = 0;
    r.Linha(kQuebraPagina);
    r.Linha(LinhaResumo().Brancos(46).Texto(QStringLiteral("CS - JOV")).Brancos(46));
    EscreveQuadroCS(
        r, QStringLiteral("QUADRO 30 - Entradas de Mercadorias e/ou Aquisições de Serviços:"),
        QStringLiteral("E"), 1, contador);
    // There is a single step between the two quadros; none is taken after the exits.
    r.Passo();
    r.Linha(ReguaTabela());
    r.Branca();
    // The exits' first line counts for the quadro's heading lines too.
    EscreveQuadroCS(
        r, QStringLiteral("QUADRO 31 - Saídas de Mercadorias e/ou Prestações de Serviços:"),
        QStringLiteral("S"), 8, contador);
}

}  // namespace jov::resumo
