#pragma once
// The shared routines of the module BasGeral, all in one include.

#include "TextoNumerico.h"
#include "Validadores.h"
#include "core/platform/ExecutaEAguarda.h"
#include "core/tables/ListasReferencia.h"
