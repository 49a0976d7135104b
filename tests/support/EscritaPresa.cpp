/*
 * Starts a workstation that writes inside a transaction and commits only after another statement
 * blocks on those writes; the caller gets it back once the writes have run.
 */
#include "support/EscritaPresa.h"

#include <QScopeGuard>
#include <QThread>

#include <atomic>

std::unique_ptr<Estacao> escritaPresaAteAEspera(const EstacoesNoServidor& servidor,
                                                std::function<void(Connection&)> escrita) {
    auto escrito = std::make_shared<std::atomic<bool>>(false);
    auto estacao = std::make_unique<Estacao>(
        servidor.banco(), [escrito, &servidor, escrita = std::move(escrita)](Connection& c) {
            Transaction transacao(c);
            {
                // The guard sets the flag even when escrita throws, so the polling loop below ends
                // either way.
                const auto fim = qScopeGuard([&] { *escrito = true; });
                escrita(c);
            }
            servidor.esperaEmEspera(1);
            transacao.commit();
        });
    // Polls every 5 ms until the writes have run.
    while (!*escrito)
        QThread::msleep(5);
    return estacao;
}
