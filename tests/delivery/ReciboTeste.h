#pragma once
// A delivery folder for the receipt: a declaration file written out by hand (record texts by
// hand, line codes and the global number by the tested routines), packed into JOV_ZT.env, and
// the answer of the service that matches its trailer.

#include <QDir>

#include "EntregaTeste.h"
#include "core/tables/CaminhoMotor.h"
#include "core/tables/ListasReferencia.h"
#include "core/zip/GravaZip.h"
#include "delivery/ControleGeracao.h"
#include "delivery/RespostaRec.h"

namespace jov::test {

inline const std::string kTagRec = "RECIBO-JOV-ZT01";
inline const QByteArray kSenhaEntrega = "[46QRT_LUMIXOP]";
inline const QString kTitulo = QStringLiteral("DECLARAÇÃO DE TESTE");

// Records of declaration A (03/2012, registration 123456789, with a schedule) and B
// (987654321, consolidated, no schedule), 120 columns each before their codes.
inline const std::string kA = "201203123456789";
inline const std::string kB = "201203987654321";

inline std::vector<std::string> RegistrosResponsavel(const std::string& cabeca) {
    return {"21" + cabeca + D("1234", 7) + "ZT" + E("JOSE DA SILVA", 35) + D("1", 3) +
                E("DAS FLORES", 30) + "ZT",
            "22" + cabeca + E("CENTRO", 16) + D("100", 9) + "0061" + "33334444" + "12  " +
                "70000000" + "00001"};
}

class ReciboTeste : public EntregaTeste {
  protected:
    ReciboTeste() {
        Settings::Values valores = ValoresTeste();
        valores[entrega::kRecCabecalho] = QString::fromStdString(kTagRec);
        valores[entrega::kRecDeslocamento] = "32";
        valores[Settings::kTituloDeclaracao] = kTitulo;
        rec.emplace(valores);
        pasta = home.File("entrega/D2026-12-14_13-05-09");
        QDir().mkpath(pasta);
        QDir().mkpath(home.File("doc"));
        BasGeral::ScopedListas::Define(
            {}, {{"CIDADE ALFA", "1", "ZT"}, {"CIDADE BETA", "2", "ZT"}, {"OUTRA UF", "3", "SP"}});
        {
            velmor::Velmor tipos;
            tipos.StartCreate();
            tipos.AddField("cod_tipo_logradouro", int16_t{0}, 3);
            tipos.AddField("des_tipo_logradouro", int16_t{0}, 20);
            tipos.CreateDb(CaminhoMotor(Generica("tipo_logradouro")));
        }
        Acrescenta(Generica("tipo_logradouro"),
                   {{{{"cod_tipo_logradouro", "1"}, {"des_tipo_logradouro", "RUA"}}}});
        controle.hora = "13:05:09";
        controle.data = "14/12/2026";
        controle.mes = "03";
        controle.ano = "12";
        controle.cpf = kCPF;
    }

    // A record written out by hand, padded to 120 columns, with its code and line end.
    static std::string Fecha(const std::string& colunas) {
        const std::string linha = L(colunas);
        return linha + BasGeral::CodigoControleRegistro(linha, ConstantesTeste()).value_or("?") +
               "\r\n";
    }

    // The file of these records and its trailer, whose number is the file's; `controle` takes
    // the trailer's values.
    std::string Arquivo(const std::vector<std::string>& registros, int declaracoes) {
        std::string texto;
        for (const std::string& r : registros) texto += Fecha(r);
        controle.controle =
            *BasGeral::NumeroControleGlobal(texto, controle.data, controle.hora, ConstantesTeste());
        controle.digitos = entrega::ControleGeracao::DigitosDoControle(controle.controle);
        return texto + controle.Trailer(declaracoes).FechaSemCodigo();
    }

    // Declarations A and B as the tests of the receipt use them.
    static std::vector<std::string> RegistrosAB() {
        std::vector<std::string> r = {
            "00JOV  D" + kCPF + "JOSE DA SILVA",
            "01" + kA + "NNSN" + "31122011" + E("ALFA COMERCIO LTDA", 50) + "00001" + "1234567" +
                "00N",
            // Entries: fixed assets from every origin, material, other, a line of another
            // type, and two total lines.
            "10" + kA + "E007" + V("100000") + V("50000") + V("0") + V("50000"),
            "10" + kA + "E107" + V("20000") + V("20000") + V("0") + V("0"),
            "10" + kA + "E204" + V("1050") + V("0") + V("1050") + V("0"),
            "10" + kA + "E008" + V("3000") + V("3000") + V("0") + V("0"),
            "10" + kA + "E009" + V("400") + std::string(12, ' ') + V("400") + V("0"),
            "10" + kA + "E001" + V("999999") + V("999999") + V("0") + V("0"),
            "10" + kA + "E999" + V("1") + V("2") + V("3") + V("4"),
            "10" + kA + "E999" + V("124450") + V("73000") + V("1450") + V("50000"),
            "11" + kA + "S007" + V("80000") + V("80000") + V("0") + V("0"),
            "11" + kA + "S999" + V("200000") + V("150000") + V("20000") + V("30000"),
            "13" + kA + "E" + V("50000") + V("3000") + V("0") + V("0") + V("0") + V("400") +
                V("53400"),
            "13" + kA + "s" + V("0") + V("0") + V("0") + V("0") + V("0") + V("80000") + V("80000"),
            "14" + kA + V("27000") + V("100") + V("0") + V("9000") + std::string(12, ' ') +
                V("50") + V("1000"),
            "15" + kA + V("0") + V("17050") + V("27100") + V("10050") + V("17050") + V("0") +
                V("0"),
        };
        for (const std::string& s : RegistrosResponsavel(kA)) r.push_back(s);
        r.push_back("30" + kA + "E" + D("1", 5) + V("1500") + V("0") + V("0"));
        r.push_back("30" + kA + "E" + D("7", 5) + V("100") + V("200") + V("300"));
        r.push_back("30" + kA + "E99994" + V("1600") + V("200") + V("300"));
        r.push_back("31" + kA + "S99994" + V("0") + V("0") + V("0"));
        r.push_back("01" + kB + "NNNN" + "        " + E("BETA LTDA", 50) + "00002" + "7654321" +
                    "00S");
        r.push_back("10" + kB + "E999" + V("0") + V("0") + V("0") + V("0"));
        r.push_back("11" + kB + "S999" + V("5000") + V("5000") + V("0") + V("0"));
        for (const std::string& s : RegistrosResponsavel(kB)) r.push_back(s);
        r.push_back("31" + kB + "S" + D("2", 5) + V("5000") + V("0") + V("0"));
        return r;
    }

    // Packs a declaration file into the folder's JOV_ZT.env under a member name.
    void Entrega(const std::string& ajov, const QString& membro = "Ajov.txt",
                 const QByteArray& senha = kSenhaEntrega) {
        Empacota({{membro, ajov}}, senha);
    }
    void Empacota(const std::vector<std::pair<QString, std::string>>& membros,
                  const QByteArray& senha = kSenhaEntrega) {
        QDir origem(home.File("origem"));
        origem.removeRecursively();
        std::vector<zip::MembroNovo> novos;
        int n = 0;
        for (const auto& [nome, bytes] : membros) {
            const QString sub = home.File(QStringLiteral("origem/%1").arg(n++));
            QDir().mkpath(sub);
            GravaBytes(sub + "/arquivo", bytes);
            novos.push_back({nome, sub + "/arquivo"});
        }
        QFile::remove(pasta + "/JOV_ZT.env");
        zip::GravaZip(pasta + "/JOV_ZT.env", novos, senha);
        origem.removeRecursively();
    }

    // The answer that agrees with the trailer.
    entrega::RespostaRec Resposta() const {
        entrega::RespostaRec r;
        r.dataArquivo = controle.data;
        r.horaArquivo = controle.hora;
        r.cpfResponsavel = controle.cpf;
        r.numeroControle = controle.controle;
        r.digitosControle = controle.digitos;
        r.mesAnoReferencia = controle.mes + controle.ano;
        r.dataRecepcao = "15/12/2026";
        r.horaRecepcao = "08:30:00";
        r.protocolo = "0000000000012345";
        r.numeroRecibo = entrega::NumeroRecibo(controle.controle);
        return r;
    }

    // The service's answer to the folder's archive (status OK) and the control file beside it;
    // the answer's path.
    QString RespostaEControle(const QString& nome = "resposta.rec") const {
        const std::string colunas112 = kTagRec + controle.hora + "  " + controle.data +
                                       controle.controle + controle.digitos + controle.mes +
                                       controle.ano + controle.cpf + "15/12/2026" + "08:30:00" +
                                       "0000000000012345" + std::string(7, ' ') + "OK  ";
        GravaBytes(pasta + "/" + nome,
                   colunas112 + entrega::CalculaControleRec(colunas112, 32) + "       \r\n");
        GravaBytes(pasta + "/jov.dat", controle.LinhaDat() + "\r\n");
        return pasta + "/" + nome;
    }

    std::optional<ScopedSettings> rec;
    BasGeral::ScopedListas listas;
    QString pasta;
    entrega::ControleGeracao controle;
};

}  // namespace jov::test
