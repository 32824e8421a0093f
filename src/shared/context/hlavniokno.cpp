/*
 * Keeps a non-owning pointer to the main window, null until set.
 */
#include "shared/context/hlavniokno.h"

namespace {
HlavniOkno* g_okno = nullptr;
}

HlavniOkno* hlavniOkno() { return g_okno; }
void NastavHlavniOkno(HlavniOkno* okno) { g_okno = okno; }
