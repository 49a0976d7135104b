// "Abrir / Fechar mov. Caixa" on the main window's ribbon, as the program
// starts it.

#include "app/Inicio.h"
#include "cash/UnitAbrFec.h"
#include "dialogs/UnitAcessos.h"
#include "main/UnSenha.h"
#include "main/UnitPrincipal.h"
#include "support/BancoTeste.h"
#include "support/RespostasModais.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class FaixaCaixaTest : public BancoTeste {
protected:
    void SetUp() override {
        BancoTeste::SetUp();
        m_servidor = qgetenv("VELUNE_SERVIDOR");
        qunsetenv("VELUNE_SERVIDOR");
    }
    void TearDown() override {
        terminaPrograma();
        if (!m_servidor.isEmpty())
            qputenv("VELUNE_SERVIDOR", m_servidor);
        BancoTeste::TearDown();
    }

private:
    QByteArray m_servidor;
};

void entra(const QString& usuario, const QString& senha) {
    respostas().responde<TFormProtecao>([=](TFormProtecao& login) {
        login.EditUsuario->setText(usuario);
        login.EditSenha->setText(senha);
        login.BotaoConfirmar->click();
    });
}

} // namespace

TEST_F(FaixaCaixaTest, AbreOControleDeCaixaDepoisDoPromptDoBit1) {
    entra(QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);
    QToolButton* botao =
        principal->botao(QStringLiteral("Abrir / Fechar mov. Caixa"), QStringLiteral("Principal"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isEnabled());

    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) {
        prompt.EditUsuario->setText(QStringLiteral("DUROMEK"));
        prompt.EditSenha->setText(QStringLiteral("7086"));
        prompt.BotaoConfirma->click();
    });
    QString estado;
    respostas().responde<TFormAbrFec>([&estado](TFormAbrFec& janela) {
        estado = janela.LabelEstado->text();
        janela.BotaoRetornar->click();
    });
    botao->click();

    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(estado, QStringLiteral("Caixa Fechado"));
}
