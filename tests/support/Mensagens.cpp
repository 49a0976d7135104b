/*
 * Queues scripted answers for the program's message and error boxes on the shared respostas()
 * queue, and checks how a field's refusal is worded. Each function pushes one answer that runs
 * when the next modal appears, so a test calls them before the action that opens the box, in the
 * order the boxes will show. guardaMensagem and guardaErro write into the caller's string by
 * reference, so that string must outlive the modal.
 */
#include "support/Mensagens.h"

#include "core/uMensagem.h"
#include "platform/ui/ErrorBox.h"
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
        // "S" presses Ok when the box has it, otherwise Sim.
        if (resposta == QStringLiteral("S")) {
            (m.BotaoOk ? m.BotaoOk : m.BotaoSim)->click();
        } else if (resposta == QStringLiteral("N")) {
            if (m.BotaoNao) {
                m.BotaoNao->click();
            } else {
                ADD_FAILURE() << "a mensagem \"" << m.texto().toStdString()
                              << "\" não tem o botão Não";
                // After recording the failure the box is still closed, so the program goes on past
                // it.
                m.reject();
            }
        } else {
            m.reject();
        }
    });
}

void guardaMensagem(QString& texto) {
    respostas().responde<TFormMensagem>([&texto](TFormMensagem& m) {
        texto = m.texto();
        (m.BotaoOk ? m.BotaoOk : m.BotaoSim)->click();
    });
}

void guardaErro(QString& texto) {
    respostas().responde<ErrorBox>([&texto](ErrorBox& caixa) {
        texto = caixa.text();
        caixa.accept();
    });
}

void esperaRecusaDoCampo(const QString& mensagem, const QString& campo, const QString& entrada) {
    EXPECT_TRUE(mensagem.contains(campo))
        << "\"" << entrada.toStdString() << "\" em " << campo.toStdString() << ": \""
        << mensagem.toStdString() << "\" não nomeia o campo";
    // These words fail the check in any case, so "Overflow" or "ARITHMETIC" count too.
    for (const char* ingles : {"arithmetic", "exception", "overflow", "out of range"})
        EXPECT_FALSE(mensagem.contains(QLatin1String(ingles), Qt::CaseInsensitive))
            << mensagem.toStdString();
}
