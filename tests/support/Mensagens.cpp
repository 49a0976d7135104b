#include "support/Mensagens.h"

#include "core/uMensagem.h"
#include "support/RespostasModais.h"

#include <QPushButton>

void esperaMensagem(const QString& textoEsperado, const QString& resposta,
                    const QString& tituloEsperado) {
    respostas().responde<TFormMensagem>([=](TFormMensagem& m) {
        EXPECT_EQ(m.texto(), textoEsperado) << "mensagem inesperada";
        if (!tituloEsperado.isNull()) {
            EXPECT_EQ(m.titulo(), tituloEsperado)
                << "título da mensagem \"" << m.texto().toStdString() << "\"";
        }
        if (resposta == QStringLiteral("S")) {
            (m.BotaoOk ? m.BotaoOk : m.BotaoSim)->click();
        } else if (resposta == QStringLiteral("N")) {
            if (m.BotaoNao) {
                m.BotaoNao->click();
            } else {
                ADD_FAILURE() << "a mensagem \"" << m.texto().toStdString()
                              << "\" não tem o botão Não";
                m.reject();
            }
        } else {
            m.reject();
        }
    });
}
