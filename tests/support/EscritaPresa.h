#pragma once

#include "support/EstacoesNoServidor.h"

#include <functional>
#include <memory>

// Another workstation's writing of `escrita` in one transaction, held open
// until a statement of this one waits for what it holds, then committed: the
// order in which this workstation's unit of work loses the race. Returns once
// `escrita` has run; the workstation's termina() waits for the commit.
std::unique_ptr<Estacao> escritaPresaAteAEspera(const EstacoesNoServidor& servidor,
                                                std::function<void(Connection&)> escrita);
