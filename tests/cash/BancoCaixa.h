#pragma once

#include "support/BancoComModulos.h"

#include <utility>

// The data folder of BancoComModulos, with helpers for the cash control row.
class BancoCaixa : public BancoComModulos {
protected:
    // Puts the control row in this state.
    void defineControle(int caixa, int numerador);
    // CAIXA and NUMEDADOR of the control row, read back.
    std::pair<int, int> controle() const;
    int linhasContData() const;
};
