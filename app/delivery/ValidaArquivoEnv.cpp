#include "ValidaArquivoEnv.h"

#include <QFileInfo>
#include <string>

#include "ColetaRecibo.h"
#include "ControleGeracao.h"
#include "GeracaoEntrega.h"
#include "core/platform/AppFolder.h"
#include "core/platform/MessageService.h"
#include "core/zip/LeitorZip.h"
#include "declfile/CodigosControle.h"
#include "declfile/LeitorDeclaracao.h"

namespace jov::entrega {
namespace {

// Columns of a line with its control code; the trailer carries no code.
constexpr size_t kColunasComCodigo = kColunasRegistro + kColunasCodigo;
// The trailer is read up to its CPF (column 65): a rebuilt file's trailer may stop there.
constexpr size_t kColunasTrailerLidas = 65;

std::nullopt_t Falha(const QString& texto) {
    MessageService::Aviso(texto);
    return std::nullopt;
}

bool LinhaValida(std::string_view linha, const ConstantesIntegridade& k) {
    if (linha.size() != kColunasComCodigo) return false;
    const std::optional<std::string> codigo = BasGeral::CodigoControleRegistro(linha, k);
    return codigo && linha.substr(kColunasRegistro) == *codigo;
}

// How many members of the archive the declaration file's reader takes for the declaration file.
// A damaged archive or one that is no zip throws zip::ZipErro.
qsizetype MembrosDeclaracao(const QString& arquivo) {
    const zip::LeitorZip zip(arquivo, {});
    qsizetype n = 0;
    for (const QString& membro : zip.Membros())
        if (LeitorDeclaracao::MembroDeclaracao(membro)) ++n;
    return n;
}

}  // namespace

QString MensagemLinhaInvalida(int64_t numero) {
    return QStringLiteral("Validação do arquivo ENV - Número de controle da linha %1 inválido.")
        .arg(numero);
}

std::optional<ConteudoEnv> ValidaArquivoEnv(const QString& pastaEntrega, const RespostaRec& rec) {
    const ConstantesIntegridade k = ConstantesIntegridade::Le();
    const QString arquivo = AppFolder::ResolveUnder(pastaEntrega, kNomeArquivoEntrega);
    if (!QFileInfo(arquivo).isFile()) return Falha(kEnvNaoEncontrado);

    ColetaRecibo coleta;
    SomaControleGlobal soma(k);
    std::string linha;
    std::string trailer;
    bool ultimaTrailer = false;
    try {
        if (MembrosDeclaracao(arquivo) == 0) return Falha(kEnvSemDeclaracao);
        LeitorDeclaracao leitor(arquivo, LeitorDeclaracao::Tipo::Arquivo);
        while (leitor.Proxima(linha)) {
            ultimaTrailer = TipoDaLinha(linha) == 99;
            if (ultimaTrailer) {
                trailer = linha;
                continue;
            }
            if (!LinhaValida(linha, k)) return Falha(MensagemLinhaInvalida(leitor.Numero()));
            soma.Acrescenta(linha);
            coleta.Linha(linha);
        }
    } catch (const zip::ZipErro&) {
        MessageService::Erro(kEnvDescompactacao);
        return std::nullopt;
    } catch (const ErroLeitura&) {
        MessageService::Erro(kEnvDescompactacao);
        return std::nullopt;
    }

    // The trailer is the file's last line, read as far as its CPF.
    if (!ultimaTrailer || trailer.size() < kColunasTrailerLidas) return Falha(kEnvControleGlobal);
    trailer.resize(std::max(trailer.size(), kColunasRegistro), ' ');
    const std::optional<ControleGeracao> t = ControleGeracao::DoTrailer(trailer);
    const std::optional<std::string> numero = soma.Numero(t->data, t->hora);
    if (!numero || t->controle != *numero) return Falha(kEnvControleGlobal);
    if (t->digitos != ControleGeracao::DigitosDoControle(*numero)) return Falha(kEnvDigitoGlobal);
    if (t->data != SemBrancos(rec.dataArquivo) || t->hora != SemBrancos(rec.horaArquivo) ||
        t->cpf != SemBrancos(rec.cpfResponsavel) || t->controle != SemBrancos(rec.numeroControle) ||
        t->digitos != SemBrancos(rec.digitosControle) ||
        t->mes + t->ano != SemBrancos(rec.mesAnoReferencia))
        return Falha(kEnvInconsistente);
    return coleta.Conteudo();
}

}  // namespace jov::entrega
