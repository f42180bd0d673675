/*
 * Encodes a swap plan into bytes and reads it back, refusing anything cut short, damaged or naming
 * files outside the swap. CodificaPlano builds a header part and then one part per item with
 * Parte, each followed by the first eight bytes of a SHA-256 of that part. LePlano walks the same
 * layout with Leitura and checks each part's checksum through FechaParte, counting from the
 * position where the part began. Both sides set up their streams with Prepara, so the integers
 * line up. A plan read back is returned only once NomesDoPlanoValidos accepts its names.
 */
#include "FormatoTroca.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>

namespace jov::gravacao {
namespace {

// The first bytes of a SHA-256 of the part: enough to tell bytes damaged on the disk from the
// bytes written.
constexpr qsizetype kTamanhoSoma = 8;
// Longer than any name the program gives a file below its folder.
constexpr quint32 kMaiorNome = 4096;
// The item's flags.
constexpr quint8 kPasta = 1;
constexpr quint8 kExistia = 2;

QByteArray Soma(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(kTamanhoSoma);
}

void Prepara(QDataStream& s) {
    s.setVersion(QDataStream::Qt_6_0);
    s.setByteOrder(QDataStream::LittleEndian);
}

// One part: what escreve puts, then the checksum of those bytes.
QByteArray Parte(const std::function<void(QDataStream&)>& escreve) {
    QByteArray bytes;
    {
        // The stream lives in its own scope, so it has finished writing into bytes before the
        // checksum is taken over them.
        QDataStream s(&bytes, QIODevice::WriteOnly);
        Prepara(s);
        escreve(s);
    }
    return bytes + Soma(bytes);
}

void PoeNome(QDataStream& s, const QString& nome) {
    const QByteArray bytes = QFile::encodeName(nome);
    // A name is its byte length as a 32-bit integer and then the bytes, with no terminator; Nome
    // reads it back the same way.
    s << quint32(bytes.size());
    s.writeRawData(bytes.constData(), int(bytes.size()));
}

// Reads the parts in turn; any read past the end, or a checksum that differs, fails.
class Leitura {
  public:
    // Only a reference to the bytes is kept, so they must outlive the reader; bytes_ is declared
    // before s_, so it is bound before the stream is built.
    explicit Leitura(const QByteArray& bytes) : bytes_(bytes), s_(bytes) { Prepara(s_); }

    qint64 Posicao() const { return s_.device()->pos(); }
    bool Fim() const { return s_.atEnd(); }

    bool Bruto(qsizetype tamanho, QByteArray& bytes) {
        // The length is checked against what is left before resizing, so a damaged length of some
        // billions fails here rather than allocating that much.
        if (bytes_.size() - Posicao() < tamanho) return false;
        bytes.resize(tamanho);
        return s_.readRawData(bytes.data(), int(tamanho)) == tamanho;
    }
    template <class T>
    bool Numero(T& valor) {
        s_ >> valor;
        // A short read leaves QDataStream in ReadPastEnd, which stays set, so every later read
        // also fails.
        return s_.status() == QDataStream::Ok;
    }
    bool Nome(QString& nome) {
        quint32 tamanho = 0;
        QByteArray bytes;
        if (!Numero(tamanho) || tamanho > kMaiorNome || !Bruto(tamanho, bytes)) return false;
        nome = QFile::decodeName(bytes);
        return true;
    }
    // The checksum that follows the bytes read since inicio.
    bool FechaParte(qint64 inicio) {
        // The checksum covers the part from inicio up to the current position: for a 30-byte
        // header, bytes 0 to 29 are hashed and the next 8 must equal that hash.
        const QByteArray esperada = Soma(QByteArrayView(bytes_).sliced(inicio, Posicao() - inicio));
        QByteArray lida;
        return Bruto(kTamanhoSoma, lida) && lida == esperada;
    }

  private:
    const QByteArray& bytes_;
    QDataStream s_;
};

// A name relative to the application folder whose components are plain names.
bool NomeRelativo(const QString& nome) {
    for (const QChar c : nome)
        if (c.unicode() < 0x20 || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
    // Splitting on '/' yields an empty component for a leading, trailing or doubled slash, so
    // "/a", "a/" and "a//b" all fail here.
    for (const QString& parte : nome.split(QLatin1Char('/')))
        if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String(".."))
            return false;
    return true;
}

bool ItemValido(const ItemTroca& item, const QString& trabalho) {
    if (!NomeRelativo(item.novo) || !NomeRelativo(item.destino)) return false;
    const QStringList novo = item.novo.split(QLatin1Char('/'));
    const QStringList destino = item.destino.split(QLatin1Char('/'));
    // The new name must lie inside the working folder: "<trabalho>/x" passes, while "<trabalho>"
    // alone has one component and fails.
    if (novo.size() < 2 || novo.front() != trabalho) return false;
    if (destino.front().startsWith(kPrefixoTrabalho)) return false;
    // A new folder's live name is one visible component, and it cannot also claim that a live file
    // was there before it.
    if (item.pasta)
        return destino.size() == 1 && !destino.front().startsWith(QLatin1Char('.')) &&
               !item.existia;
    // A file's live name needs a folder and a table name: "123/a.VLM" passes, "a.vlm" fails.
    return destino.size() >= 2 &&
           destino.back().endsWith(QLatin1String(".vlm"), Qt::CaseInsensitive);
}

}  // namespace

bool NomesDoPlanoValidos(const PlanoTroca& plano) {
    // The pattern is built once and anchored at both ends: the prefix followed by exactly six
    // ASCII letters or digits.
    static const QRegularExpression trabalho(QStringLiteral("\\A") +
                                             QRegularExpression::escape(kPrefixoTrabalho) +
                                             QStringLiteral("[A-Za-z0-9]{6}\\z"));
    if (!trabalho.match(plano.trabalho).hasMatch()) return false;
    // Live names are compared as exact strings; the second item with a live name already seen
    // fails the whole plan.
    QSet<QString> destinos;
    for (const ItemTroca& item : plano.itens) {
        if (!ItemValido(item, plano.trabalho) || destinos.contains(item.destino)) return false;
        destinos.insert(item.destino);
    }
    return true;
}

QByteArray CodificaPlano(const PlanoTroca& plano) {
    QByteArray bytes = Parte([&](QDataStream& s) {
        s.writeRawData(kAssinaturaTroca.data(), int(kAssinaturaTroca.size()));
        PoeNome(s, plano.trabalho);
        s << quint32(plano.itens.size());
    });
    for (const ItemTroca& item : plano.itens)
        bytes += Parte([&](QDataStream& s) {
            s << quint8((item.pasta ? kPasta : 0) | (item.existia ? kExistia : 0));
            PoeNome(s, item.novo);
            PoeNome(s, item.destino);
            s << quint64(item.identidade);
        });
    return bytes;
}

std::optional<PlanoTroca> LePlano(const QByteArray& bytes) {
    Leitura l(bytes);
    PlanoTroca plano;
    QByteArray assinatura;
    quint32 itens = 0;
    if (!l.Bruto(qsizetype(kAssinaturaTroca.size()), assinatura) ||
        assinatura != QByteArrayView(kAssinaturaTroca.data(), qsizetype(kAssinaturaTroca.size())) ||
        !l.Nome(plano.trabalho) || !l.Numero(itens) || !l.FechaParte(0))
        return std::nullopt;
    // The count comes from the bytes and nothing is reserved from it, so a count that is too large
    // fails at the first part the data lacks.
    for (quint32 i = 0; i < itens; ++i) {
        const qint64 inicio = l.Posicao();
        ItemTroca item;
        quint8 marcas = 0;
        quint64 identidade = 0;
        if (!l.Numero(marcas) || (marcas & ~(kPasta | kExistia)) || !l.Nome(item.novo) ||
            !l.Nome(item.destino) || !l.Numero(identidade) || !l.FechaParte(inicio))
            return std::nullopt;
        item.identidade = identidade;
        item.pasta = marcas & kPasta;
        item.existia = marcas & kExistia;
        plano.itens.push_back(std::move(item));
    }
    // Bytes after the last item, or names that NomesDoPlanoValidos refuses, reject the whole plan.
    if (!l.Fim() || !NomesDoPlanoValidos(plano)) return std::nullopt;
    return plano;
}

}  // namespace jov::gravacao
