#pragma once
// The shared routines of the module BasGeral, all in one include.

#include "ExecutaEAguarda.h"
#include "ListasReferencia.h"
#include "MenusPrincipal.h"
#include "TextoNumerico.h"
#include "Validadores.h"
