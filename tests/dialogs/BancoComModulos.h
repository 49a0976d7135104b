#pragma once

// The fixture now lives in tests/support; tests that still include it from
// here keep compiling until they include "support/BancoComModulos.h".
#include "support/BancoComModulos.h"
