// The access guards and the supervisor prompt behind them.

#include "support/BancoComModulos.h"

#include "core/Globais.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "support/Mensagens.h"
#include "support/RespondeSupervisor.h"
#include "support/RespostasModais.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class GuardasTest : public BancoComModulos {
protected:
    // Four users, by name, password, master flag and mask: MESTRE is master with mask 0, ESTOQUE
    // has bit 32, CAIXA bit 1 and IMPRIME bit 2.
    void SetUp() override {
        BancoComModulos::SetUp();
        criaUsuario(QStringLiteral("MESTRE"), QStringLiteral("1"), QStringLiteral("S"), 0);
        criaUsuario(QStringLiteral("ESTOQUE"), QStringLiteral("2"), QStringLiteral("N"), 32);
        criaUsuario(QStringLiteral("CAIXA"), QStringLiteral("3"), QStringLiteral("N"), 1);
        criaUsuario(QStringLiteral("IMPRIME"), QStringLiteral("4"), QStringLiteral("N"), 2);
    }
};

// The prompt answered by a user (name and password), or cancelled.
void cancelaPrompt() {
    // Queues a cancel click for the next TFormAcessos shown; the answer must be queued before the
    // guard opens the modal prompt.
    respostas().responde<TFormAcessos>([](TFormAcessos& p) { p.BotaoCancela->click(); });
}

TEST_F(GuardasTest, CadaTipoDeGuardaAbreOuRecusa) {
    struct Caso {
        const char* descricao;
        const char* tipoOperador;
        int chaveOperador;
        int ultimaChave;    // ChaveAutorizada left by the login or the last prompt
        const char* prompt; // "" no prompt; "-" cancelled; else the user who answers
        Guarda guarda;
        int bit;
        bool abre;
    };
    // Some rows read against the users. With PromptBit, MESTRE is refused for lacking bit 32, so
    // the master flag does not replace the bit. With PromptMaster, ESTOQUE is refused for not
    // being master. The case with operator key 1 and a leftover ChaveAutorizada of 32, then
    // cancelled, must refuse, so the leftover mask does not count.
    const Caso casos[] = {
        {"livre", "N", 0, 0, "", Guarda::Nenhuma, 0, true},
        {"so master, master", "S", 0, 0, "", Guarda::SoMaster, 0, true},
        {"so master, restrito", "N", 63, 63, "", Guarda::SoMaster, 0, false},
        {"prompt master, mestre", "N", 0, 0, "MESTRE", Guarda::PromptMaster, 0, true},
        {"prompt master, usuario com o bit", "N", 0, 0, "ESTOQUE", Guarda::PromptMaster, 0, false},
        {"prompt master cancelado por um master", "S", 63, 63, "-", Guarda::PromptMaster, 0, false},
        {"prompt bit, usuario com o bit", "N", 0, 0, "ESTOQUE", Guarda::PromptBit, 32, true},
        {"prompt bit, mestre sem o bit", "N", 0, 0, "MESTRE", Guarda::PromptBit, 32, false},
        {"prompt bit cancelado", "S", 63, 63, "-", Guarda::PromptBit, 32, false},
        {"mantem chave, cancelado com o bit", "N", 32, 32, "-", Guarda::PromptBitMantemChave, 32,
         true},
        {"mantem chave, cancelado sem o bit", "N", 0, 0, "-", Guarda::PromptBitMantemChave, 32,
         false},
        {"mantem chave, respondido sem o bit", "N", 32, 32, "CAIXA", Guarda::PromptBitMantemChave,
         32, false},
        {"mantem chave, respondido com o bit", "N", 0, 0, "ESTOQUE", Guarda::PromptBitMantemChave,
         32, true},
        {"mantem chave, cancelado apos o prompt de um supervisor com o bit", "N", 1, 32, "-",
         Guarda::PromptBitMantemChave, 32, false},
        {"bit proprio", "N", 2, 2, "", Guarda::BitProprioOuPrompt, 2, true},
        {"bit proprio ausente, prompt com o bit", "N", 1, 1, "IMPRIME", Guarda::BitProprioOuPrompt,
         2, true},
        {"bit proprio ausente, prompt sem o bit", "N", 1, 1, "CAIXA", Guarda::BitProprioOuPrompt, 2,
         false},
        {"bit proprio ausente, cancelado", "N", 0, 2, "-", Guarda::BitProprioOuPrompt, 2, false},
    };
    // Mirrors the passwords given in SetUp; any other name falls through to "4", the password of
    // IMPRIME.
    const auto senhaDe = [](const QString& usuario) {
        if (usuario == QLatin1String("MESTRE"))
            return QStringLiteral("1");
        if (usuario == QLatin1String("ESTOQUE"))
            return QStringLiteral("2");
        if (usuario == QLatin1String("CAIXA"))
            return QStringLiteral("3");
        return QStringLiteral("4");
    };

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Clears queued answers and shown dialogs so each case's counts start at zero.
        respostas().limpa();
        TipoOperador = QString::fromLatin1(c.tipoOperador);
        ChaveOperador = c.chaveOperador;
        ChaveAutorizada = c.ultimaChave;
        // A leftover master type is preset on purpose; the cases that must refuse show that the
        // guards do not read it.
        TipoAutorizado = QStringLiteral("S"); // what an earlier prompt may have left

        const QString prompt = QString::fromLatin1(c.prompt);
        if (prompt == QLatin1String("-"))
            cancelaPrompt();
        else if (!prompt.isEmpty())
            respondeSupervisor(prompt, senhaDe(prompt));
        // The refusal message is modal, so its answer is queued before the guard runs.
        if (!c.abre)
            esperaMensagem(kUsuarioNaoAutorizado, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));

        // Dialogs shown equal one for a prompt, if any, plus one for a refusal. For example,
        // "prompt bit, mestre sem o bit" expects 2.
        EXPECT_EQ(passaGuarda(c.guarda, c.bit), c.abre);
        // No supervisor's mask is left for the next guard.
        EXPECT_EQ(ChaveAutorizada, c.chaveOperador);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(respostas().exibidos().size(), (prompt.isEmpty() ? 0 : 1) + (c.abre ? 0 : 1));
    }
}

// Password "9" gets the warning and keeps the prompt open with focus back on the user field. " 2
// ", with spaces, is then accepted, and the authorized type becomes ESTOQUE's "N".
TEST_F(GuardasTest, PromptComSenhaErradaAvisaEContinuaAberto) {
    respostas().responde<TFormAcessos>([](TFormAcessos& p) {
        p.EditUsuario->setText(QStringLiteral("ESTOQUE"));
        p.EditSenha->setText(QStringLiteral("9"));
        p.BotaoConfirma->click();
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.focusWidget(), p.EditUsuario);
        p.EditSenha->setText(QStringLiteral(" 2 "));
        p.BotaoConfirma->click();
        EXPECT_FALSE(p.isVisible());
    });
    esperaMensagem(QStringLiteral("Usuário ou Senha -> Está Incorreta"), QStringLiteral("S"),
                   QStringLiteral("ATENÇÃO"));

    ChaveOperador = 0;
    EXPECT_TRUE(passaGuarda(Guarda::PromptBit, 32));
    EXPECT_EQ(TipoAutorizado, QStringLiteral("N"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// The later-created "caixa" is master with mask 16. Typing CAIXA with password 3 ends with "S" and
// 16, so the lowercase user also matches and the last match decides.
TEST_F(GuardasTest, NoPromptOUltimoUsuarioQueConfereDecide) {
    criaUsuario(QStringLiteral("caixa"), QStringLiteral("3"), QStringLiteral("S"), 16);
    TFormAcessos prompt;
    prompt.show();
    prompt.EditUsuario->setText(QStringLiteral("CAIXA"));
    prompt.EditSenha->setText(QStringLiteral("3"));
    prompt.BotaoConfirma->click();

    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(TipoAutorizado, QStringLiteral("S"));
    EXPECT_EQ(ChaveAutorizada, 16);
}

// Valid master credentials are typed, yet cancelling leaves TipoAutorizado and ChaveAutorizada as
// they were.
TEST_F(GuardasTest, PromptCanceladoNaoMudaNada) {
    TipoAutorizado = QStringLiteral("X");
    ChaveAutorizada = 5;
    TFormAcessos prompt;
    prompt.show();
    prompt.EditUsuario->setText(QStringLiteral("MESTRE"));
    prompt.EditSenha->setText(QStringLiteral("1"));
    prompt.BotaoCancela->click();
    EXPECT_EQ(TipoAutorizado, QStringLiteral("X"));
    EXPECT_EQ(ChaveAutorizada, 5);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
}

} // namespace
