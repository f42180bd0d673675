#pragma once
// A small file system of its own (tmpfs) mounted on an empty folder for one test, to see what a
// writer does when the disk fills up. Mounting needs the right to mount (root): where it cannot
// be had, Montado() is false and the test skips itself (JOV_PRECISA_DISCO).

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <string>

namespace jov::test {

class DiscoCheio {
  public:
    // Mounts a file system of `tamanho` bytes on pasta (created when missing; it must be empty).
    explicit DiscoCheio(const QString& pasta, qint64 tamanho = qint64{1} << 20) : pasta_(pasta) {
        QDir().mkpath(pasta_);
        const std::string opcoes = "size=" + std::to_string(tamanho) + ",mode=0700";
        montado_ =
            ::mount("tmpfs", Nativo().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.c_str()) == 0;
    }
    ~DiscoCheio() {
        if (montado_) ::umount2(Nativo().c_str(), MNT_DETACH);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

    bool Montado() const { return montado_; }

    // Makes the file system read-only, as a disk that fails: every write is refused from now on.
    bool SomenteLeitura() {
        return ::mount("tmpfs", Nativo().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    const QString& Pasta() const { return pasta_; }

    // The bytes still free.
    qint64 Livres() const {
        struct statvfs s {};
        if (::statvfs(Nativo().c_str(), &s) != 0) return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }

    // Fills the file system with a file of its own until no more than `livres` bytes are left
    // (tmpfs counts in pages of 4 KiB).
    bool Enche(qint64 livres = 0) {
        QFile enchimento(pasta_ + QStringLiteral("/.enchimento"));
        if (!enchimento.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray bloco(4096, 'x');
        while (Livres() > livres)
            if (enchimento.write(bloco) <= 0) break;
        return Livres() <= livres;
    }

  private:
    std::string Nativo() const { return QFile::encodeName(pasta_).toStdString(); }

    QString pasta_;
    bool montado_ = false;
};

}  // namespace jov::test

#define JOV_PRECISA_DISCO(disco) \
    if (!(disco).Montado())      \
    GTEST_SKIP() << "sem permissão para montar um sistema de arquivos pequeno (tmpfs)"
