#pragma once
// ICU takes the default locale from LC_ALL, LC_MESSAGES or LANG. A name it cannot take (a
// language part of 61 characters or more) leaves that default without a name, and formatting
// a number with it stops the program. Settled once at the start of every program.

#include "base/Console.h"

namespace velmora {

// Keeps a usable default; otherwise sets English (the root's rules, with Latin digits) and
// says so in one console line.
void settleDefaultLocale(const ConsoleSink& console);

} // namespace velmora
