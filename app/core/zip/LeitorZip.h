#pragma once
// Reading a zip archive in process. A member is taken by its name only and written where the
// caller says: a path stored in the archive is never followed. Every member is read to its end,
// so that a wrong password or damaged data fails here, not later in a half-read table.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "ZipErro.h"

struct zip;

namespace jov::zip {

class LeitorZip {
  public:
    // How a member is looked up: by its whole stored name, or by the name after its folders
    // ("sub/ajov.txt" is then "ajov.txt"), as an unzip that drops the folders takes it.
    enum class Procura { NomeInteiro, SemPasta };

    // Opens the archive; senha is used for every encrypted member (empty: none). Throws ZipErro
    // (Origem: no such file; Danificado: not a zip archive or inconsistent).
    LeitorZip(const QString& caminho, const QByteArray& senha,
              Procura procura = Procura::NomeInteiro);
    ~LeitorZip();
    LeitorZip(const LeitorZip&) = delete;
    LeitorZip& operator=(const LeitorZip&) = delete;

    // The members' names exactly as stored, in archive order. Only for the caller to check: a
    // stored name is never used as a path.
    QStringList Membros() const;

    // The whole content of the member named nome (letter case disregarded, looked up as the
    // archive was opened for). Throws ZipErro: Membro when no member or more than one has that
    // name, or the member is larger than limite bytes; Senha; Danificado.
    QByteArray Le(const QString& nome, qint64 limite) const;
    // Writes the member to destino, whole or not at all (the file only appears complete, and an
    // earlier file there stays as it was until then). Also Destino, naming the file and why,
    // when it cannot be written.
    void Extrai(const QString& nome, const QString& destino, qint64 limite) const;

    // Hands the member's data to bloco piece by piece, up to its end, in constant memory. The
    // same failures as Le.
    void Percorre(const QString& nome, qint64 limite,
                  const std::function<void(const char*, qint64)>& bloco) const;

    // A plain file name: not empty, no folder part, not "." or "..", no drive, no control
    // character. Only such names are ever looked up.
    static bool NomeSimples(const QString& nome);
    // A stored name without its folders: what follows its last slash or backslash, when every
    // part of it is a plain name; empty otherwise ("../x", "/x", "c:/x", "sub/").
    static QString SemPasta(const QString& membro);

  private:
    struct Fecha {
        void operator()(::zip* arquivo) const;
    };
    std::unique_ptr<::zip, Fecha> arquivo_;
    QString caminho_;
    Procura procura_;
};

}  // namespace jov::zip
