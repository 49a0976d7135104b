#pragma once

// The program's data module and shared tables, for the benchmarks that measure
// windows through them as the start-up leaves them.

#include "data/UnitLogon.h"
#include "data/UnitTabela.h"

// Frees both, in the order the program's end does; a later use makes them again.
inline void soltaModulos() {
    delete Tabela;
    Tabela = nullptr;
    delete LOGON;
    LOGON = nullptr;
}
