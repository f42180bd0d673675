#pragma once
// One delivery file of a responsible person, from its header to the delivery folder: start it
// for a CPF (record 00), add the declarations one by one (records 01 to 31), finish it (trailer,
// the archive JOV_ZT.env holding Ajov.txt, and jov.dat, both into the delivery folder).

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "ControleGeracao.h"
#include "SaidaArquivo.h"

namespace jov::entrega {

inline const QString kNomeArquivoEntrega = QStringLiteral("JOV_ZT.env");
inline const QString kNomeDeclaracao = QStringLiteral("Ajov.txt");
inline const QString kNomeControle = QStringLiteral("jov.dat");

inline const QString kFalhaCompactacao =
    QStringLiteral("Não compactou o arquivo de entrega com sucesso.!.");
inline const QString kFalhaGravacao = QStringLiteral(
    "Não foi possível gravar no disco destino. Provavelmente por falta de espaço. Limpe este "
    "disco ou utilize um outro vazio.");

class GeracaoEntrega {
  public:
    // Reads the integrity constants and the archive password, then writes record 00 for the CPF
    // (11 digits). Throws ErroEntrega (a missing or malformed setting, naming its key; a
    // missing table; a value that cannot be written) before anything is written to disk.
    explicit GeracaoEntrega(std::string cpf);
    ~GeracaoEntrega();
    GeracaoEntrega(const GeracaoEntrega&) = delete;
    GeracaoEntrega& operator=(const GeracaoEntrega&) = delete;

    // Appends the records of one declaration. Throws ErroEntrega naming the registration, the
    // record type and the field of a value that cannot be written; the file is then spoiled
    // and cannot be finished.
    void AcrescentaDeclaracao(const DeclaracaoEntrega& declaracao);

    // Appends the trailer, with one reading of the clock, and places the archive and jov.dat in
    // the delivery folder. On failure shows "Não compactou o arquivo de entrega com sucesso.!."
    // or "Não foi possível gravar no disco destino. ..." once (critical icon, title "JOV"; a file
    // that could not be written is named after it, with why), leaves neither file behind and
    // returns false. Nothing is written in doc.
    bool Conclui(const QString& pastaEntrega);

    // The declaration file as it stands (the trailer once finished).
    const std::string& Texto() const { return saida_->Texto(); }
    // The values of the finished file's trailer and jov.dat.
    const std::optional<ControleGeracao>& Controle() const { return controle_; }

  private:
    void Falha(const QString& texto) const;

    std::string cpf_;
    QByteArray senhaArquivo_;
    std::unique_ptr<SaidaArquivo> saida_;
    int quantidade_ = 0;
    std::string ultimaReferencia_;
    bool estragada_ = false;
    std::optional<ControleGeracao> controle_;
};

}  // namespace jov::entrega
