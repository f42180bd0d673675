#include "IdiomaPrograma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstring>

namespace jov {
namespace {

struct TextoQt {
    const char* contexto;
    const char* original;
    const char* traducao;  // UTF-8
};

// The texts of the file dialogs' type column and drive list that Qt asks for under a context
// its Portuguese catalogue does not hold (it translates them only under the older
// "QFileIconProvider").
constexpr TextoQt kTextos[] = {
    {"QAbstractFileIconProvider", "Drive", "Unidade"},
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Shortcut", "Atalho"},
    {"QAbstractFileIconProvider", "Unknown", "Desconhecido"},
};

// Asked before Qt's catalogue (the last installed is asked first), it answers only for its own
// texts: an empty answer passes the question on.
class CatalogoProprio : public QTranslator {
  public:
    QString translate(const char* contexto, const char* original, const char* /*desambiguacao*/,
                      int /*n*/) const override {
        if (!contexto || !original) return {};
        for (const TextoQt& t : kTextos)
            if (std::strcmp(contexto, t.contexto) == 0 && std::strcmp(original, t.original) == 0)
                return QString::fromUtf8(t.traducao);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

IdiomaPrograma::IdiomaPrograma() : proprio_(std::make_unique<CatalogoProprio>()) {
    QLocale::setDefault(Local());
    if (traducaoQt_.load(Local(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traducaoQt_);
    QCoreApplication::installTranslator(proprio_.get());
}

IdiomaPrograma::~IdiomaPrograma() {
    QCoreApplication::removeTranslator(proprio_.get());
    QCoreApplication::removeTranslator(&traducaoQt_);
    QLocale::setDefault(anterior_);
}

QLocale IdiomaPrograma::Local() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

}  // namespace jov
