/*
 * Queues an answer for the next message box that checks how its text begins, then clicks OK, or
 * Yes when there is no OK.
 */
#include "BancoEstoque.h"

#include "core/uMensagem.h"
#include "support/RespostasModais.h"

#include <QPushButton>

void esperaMensagemComecando(const QString& inicio) {
    respostas().responde<TFormMensagem>([=](TFormMensagem& m) {
        EXPECT_TRUE(m.texto().startsWith(inicio))
            << "mensagem inesperada: " << m.texto().toStdString();
        (m.BotaoOk ? m.BotaoOk : m.BotaoSim)->click();
    });
}
