/*
 * Rethrows a stored failure to read its number: engine and zip errors carry their own, running out
 * of memory gives 7, and anything else gives 51.
 */
#include "FalhaNumerada.h"

#include <new>

#include "VelmorError.h"
#include "zip/ZipErro.h"

namespace jov {
namespace {
constexpr int kSemMemoria = 7;
constexpr int kErroInterno = 51;
}  // namespace

int NumeroDaFalha(const std::exception_ptr& falha) {
    // falha must hold an exception, because rethrowing a null exception_ptr is undefined.
    try {
        std::rethrow_exception(falha);
    } catch (const velmor::VelmorError& e) {
        return e.Number;
    } catch (const zip::ZipErro& e) {
        return e.numero();
    } catch (const std::bad_alloc&) {
        return kSemMemoria;
    } catch (...) {
        return kErroInterno;
    }
}

}  // namespace jov
