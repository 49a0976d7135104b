#include "platform/ui/ErrorBox.h"
#include "platform/db/DatabaseError.h"
#include "support/RespostasModais.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Whatever a handler's step throws ends in the error box with its own text, and
// the handler's caller goes on.
TEST(ErrorBoxTest, ErroDoPassoVaiParaACaixaEOChamadorSegue) {
    const struct {
        const char* caso;
        std::function<void()> passo;
        QString texto;
    } casos[] = {
        {"erro do banco",
         [] { throw DatabaseError(QStringLiteral("PRODUTOS: chave duplicada"), "duplicate"); },
         QStringLiteral("PRODUTOS: chave duplicada")},
        {"outro erro",
         [] { throw std::runtime_error(QStringLiteral("Código inválido").toStdString()); },
         QStringLiteral("Código inválido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString mostrado;
        respostas().responde<ErrorBox>([&](ErrorBox& caixa) {
            mostrado = caixa.text();
            caixa.accept();
        });
        withErrorBox(c.passo); // returns: nothing escapes to the caller
        EXPECT_EQ(mostrado, c.texto);
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

} // namespace
