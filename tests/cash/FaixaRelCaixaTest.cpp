// The cash report, the sales of a cash and the cancel of a sale on the main
// window's ribbon, as the program starts them.

#include "app/Inicio.h"
#include "cash/UnitCancel.h"
#include "cash/UnitFecha.h"
#include "cash/UnitRECUPOM.h"
#include "cash/UnitVenDia.h"
#include "counter/UnitBalcao.h"
#include "dialogs/UnitAcessos.h"
#include "main/UnSenha.h"
#include "main/UnitPrincipal.h"
#include "support/BancoTeste.h"
#include "support/RespostasModais.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

class FaixaRelCaixaTest : public BancoTeste {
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

template <class Janela> std::function<void()> esperaJanela() {
    return [] { respostas().responde<Janela>([](Janela& janela) { janela.reject(); }); };
}

void passaNoPrompt() {
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) {
        prompt.EditUsuario->setText(QStringLiteral("DUROMEK"));
        prompt.EditSenha->setText(QStringLiteral("7086"));
        prompt.BotaoConfirma->click();
    });
}

TFormPrincipal* entraComoDuromek() {
    respostas().responde<TFormProtecao>([](TFormProtecao& login) {
        login.EditUsuario->setText(QStringLiteral("DUROMEK"));
        login.EditSenha->setText(QStringLiteral("7086"));
        login.BotaoConfirmar->click();
    });
    return qobject_cast<TFormPrincipal*>(iniciaPrograma());
}

} // namespace

TEST_F(FaixaRelCaixaTest, BotoesAbremSuasJanelas) {
    TFormPrincipal* principal = entraComoDuromek();
    ASSERT_NE(principal, nullptr);

    const struct {
        const char* aba;
        const char* legenda;
        bool prompt; // the operator's own mask has bit 2, so only "own bit" skips it
        std::function<void()> janela;
    } casos[] = {
        {"Principal", "Imprimir Mov Caixa", false, esperaJanela<TFormFecha>()},
        {"Relatórios 1", "Encerramento do dia", true, esperaJanela<TFormFecha>()},
        {"Relatórios 1", "Venda do Dia", true, esperaJanela<TFormVenDia>()},
        {"Configuração", "Cancelar Vendas", true, esperaJanela<TFormCancel>()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda);
        QToolButton* botao =
            principal->botao(QString::fromUtf8(caso.legenda), QString::fromUtf8(caso.aba));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        if (caso.prompt)
            passaNoPrompt();
        caso.janela();
        botao->click();
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

TEST_F(FaixaRelCaixaTest, BalcaoImprimeOCaixaEReimprimeOCupom) {
    ASSERT_NE(entraComoDuromek(), nullptr);
    TFormBalcao balcao;

    // The cash report after the prompt for bit 2, whatever the operator's own mask.
    passaNoPrompt();
    esperaJanela<TFormFecha>()();
    balcao.botao(QStringLiteral("Imprimir Mov Caixa"))->click();
    EXPECT_EQ(respostas().pendentes(), 0);

    esperaJanela<TFormReCupom>()();
    balcao.botao(QStringLiteral("Reimprimir Cupom"))->click();
    EXPECT_EQ(respostas().pendentes(), 0);
}
