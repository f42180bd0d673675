/*
 * Reads a stored exception back by rethrowing it and dispatching on its type, giving its number,
 * its text, both joined, or a file's own message; the final catch (...) keeps any failure from
 * escaping.
 */
#include "FalhaNumerada.h"

#include <new>

#include "FalhaArquivo.h"
#include "Texto.h"
#include "VelmorError.h"
#include "core/zip/ZipErro.h"

namespace jov {
namespace {
constexpr int kSemMemoria = 7;
constexpr int kErroInterno = 51;
}  // namespace

int NumeroDaFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const velmor::VelmorError& e) {
        return e.Number;
    } catch (const zip::ZipErro& e) {
        return e.numero();
    } catch (const FalhaArquivo& e) {
        return e.Numero();
    } catch (const std::bad_alloc&) {
        // A std::bad_alloc carries no number of its own and takes kSemMemoria; any unlisted type
        // takes kErroInterno.
        return kSemMemoria;
    } catch (...) {
        return kErroInterno;
    }
}

QString TextoDaFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const velmor::VelmorError& e) {
        // The engine's texts are Windows-1252, like the paths they may carry.
        return FromCp1252(e.Description);
    } catch (const zip::ZipErro& e) {
        return e.texto();
    } catch (const FalhaArquivo& e) {
        // Comes before the std::exception handler below, which would otherwise catch FalhaArquivo
        // as a std::runtime_error.
        return e.Texto();
    } catch (const std::bad_alloc&) {
        return FromCp1252(velmor::VelmorError::StandardText(kSemMemoria));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Internal error");
    }
}

// Rethrows the failure twice, once per part; a std::bad_alloc, for example, gives "Erro 7: "
// followed by the engine's standard text for 7.
QString MensagemDaFalha(const std::exception_ptr& falha) {
    return QStringLiteral("Erro %1: %2")
        .arg(QString::number(NumeroDaFalha(falha)), TextoDaFalha(falha));
}

QString ArquivoDaFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const FalhaArquivo& e) {
        return QLatin1Char('\n') + e.Texto();
    } catch (...) {
        return {};
    }
}

}  // namespace jov
