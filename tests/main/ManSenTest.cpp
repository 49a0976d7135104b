// The users and rights editor: the rights mask behind the six boxes, the user
// the boxes are written to, and the master who must remain.

#include "support/BancoComModulos.h"

#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "main/UnitManSen.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Types over what the edit holds, as the operator does after selecting it.
void sobrescreve(QLineEdit* edit, const QString& texto) {
    edit->setFocus();
    edit->selectAll();
    digita(edit, texto);
}

const QString kMasterNaoGravado =
    QStringLiteral("|   É obrigatório manter ao menos um usuário do tipo S (MASTER):   |\r\n"
                   "|   a alteração não foi gravada   |");
const QString kMasterNaoExcluido =
    QStringLiteral("|   É obrigatório manter ao menos um usuário do tipo S (MASTER):   |\r\n"
                   "|   este usuário não pode ser excluído   |");

class ManSenTest : public BancoComModulos {
protected:
    QVariantMap usuario(const QString& nome) const {
        return linhasSql(bancoPrincipal(), QStringLiteral("SELECT * FROM DUROMEK WHERE NOME = ?"),
                         {nome})
            .value(0);
    }
    int usuarios() const {
        return linhasSql(bancoPrincipal(), QStringLiteral("SELECT COUNT(*) AS N FROM DUROMEK"))
            .value(0)
            .value("N")
            .toInt();
    }
    static void vaiPara(const QString& nome) {
        ASSERT_TRUE(Tabela->TabSenha.locate(QStringLiteral("NOME"), nome)) << nome.toStdString();
    }
    static QList<bool> caixas(const TFormManSen& janela) {
        QList<bool> marcadas;
        for (QCheckBox* c : janela.Acessos)
            marcadas << c->isChecked();
        return marcadas;
    }
};

// The six boxes are the bits 1, 2, 4, 8, 16 and 32 of CHAVE, both ways.
TEST_F(ManSenTest, MascaraDeDireitosNosDoisSentidos) {
    const struct {
        int chave;
        QList<bool> caixas; // caixa, imprimir, produtos, receber, pagar, estoque
    } casos[] = {
        {0, {false, false, false, false, false, false}},
        {9, {true, false, false, true, false, false}},
        {34, {false, true, false, false, false, true}},
        {63, {true, true, true, true, true, true}},
    };
    for (const auto& c : casos)
        criaUsuario(QStringLiteral("USUARIO%1").arg(c.chave), QStringLiteral("1"),
                    QStringLiteral("N"), c.chave);

    TFormManSen janela;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        const QString nome = QStringLiteral("USUARIO%1").arg(c.chave);
        // From the database to the boxes.
        vaiPara(nome);
        EXPECT_EQ(caixas(janela), c.caixas);

        // From the boxes to the database: the user's mask is first cleared
        // through the window, then the boxes are checked again and confirmed.
        for (QCheckBox* caixa : janela.Acessos)
            caixa->setChecked(false);
        janela.BotaoConfirmar->click();
        EXPECT_EQ(usuario(nome).value("CHAVE").toInt(), 0);
        for (int i = 0; i < 6; ++i)
            janela.Acessos[size_t(i)]->setChecked(c.caixas[i]);
        janela.BotaoConfirmar->click();
        EXPECT_EQ(usuario(nome).value("CHAVE").toInt(), c.chave);
    }
    EXPECT_EQ(respostas().exibidos().size(), 0);
}

// After "&Confirmar" the table is read again; the user on screen stays the one
// the next "&Confirmar" writes to, never the first row of the table.
TEST_F(ManSenTest, SegundoConfirmarGravaNoMesmoUsuario) {
    criaUsuario(QStringLiteral("BETA"), QStringLiteral("2"), QStringLiteral("N"), 0);
    TFormManSen janela;
    vaiPara(QStringLiteral("BETA"));

    janela.Acessos[1]->setChecked(true); // "Imprimir Caixa"
    janela.BotaoConfirmar->click();
    janela.Acessos[5]->setChecked(true); // "Movimentar Estoque (entrada/Saida)"
    janela.BotaoConfirmar->click();

    EXPECT_EQ(usuario(QStringLiteral("BETA")).value("CHAVE").toInt(), 34);
    EXPECT_EQ(usuario(QStringLiteral("DUROMEK")).value("CHAVE").toInt(), 63);
    EXPECT_EQ(janela.EditNome->text(), QStringLiteral("BETA"));
    EXPECT_EQ(janela.mascaraDasCaixas(), 34);
}

TEST_F(ManSenTest, NovoUsuarioSemCaixasGravaChaveZero) {
    const int antes = usuarios();
    TFormManSen janela;
    janela.show();
    janela.Acessos[0]->setChecked(true); // the boxes of the user shown before
    janela.BotaoNovoClick();
    EXPECT_EQ(caixas(janela), QList<bool>(6, false));

    sobrescreve(janela.EditNome, QStringLiteral("carla"));
    sobrescreve(janela.EditSenha, QStringLiteral("x1"));
    sobrescreve(janela.EditMaster, QStringLiteral("n"));
    janela.BotaoConfirmar->click();

    EXPECT_EQ(usuarios(), antes + 1);
    const QVariantMap carla = usuario(QStringLiteral("CARLA"));
    EXPECT_EQ(carla.value("SENHA"), QStringLiteral("X1"));
    EXPECT_EQ(carla.value("MASTER"), QStringLiteral("N"));
    EXPECT_EQ(carla.value("CHAVE").toInt(), 0);
    EXPECT_EQ(janela.EditNome->text(), QStringLiteral("CARLA"));
}

// The installed DUROMEK is the only master: it can be neither demoted (by
// "&Confirmar" or by moving to another user in the grid) nor deleted. With a
// second master it can.
TEST_F(ManSenTest, UltimoMasterNaoPodeSerRebaixadoNemExcluido) {
    criaUsuario(QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("N"), 0);
    TFormManSen janela;
    janela.show();
    vaiPara(QStringLiteral("DUROMEK"));

    sobrescreve(janela.EditMaster, QStringLiteral("N"));
    esperaMensagem(kMasterNaoGravado, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmar->click();
    EXPECT_EQ(usuario(QStringLiteral("DUROMEK")).value("MASTER"), QStringLiteral("S"));

    // Moving to another user would store the pending change: refused as well.
    respostas().responde<ErrorBox>([](ErrorBox& caixa) {
        EXPECT_EQ(caixa.text(), kMasterNaoGravado);
        caixa.accept();
    });
    janela.Grade->selectRow(
        Tabela->TabSenha.findRow(QStringLiteral("NOME"), QStringLiteral("ANA")));
    EXPECT_EQ(usuario(QStringLiteral("DUROMEK")).value("MASTER"), QStringLiteral("S"));
    EXPECT_EQ(janela.EditNome->text(), QStringLiteral("DUROMEK"));

    esperaMensagem(QStringLiteral("Excluir Usuario?"), QStringLiteral("S"), kAtencao);
    esperaMensagem(kMasterNaoExcluido, QStringLiteral("S"), kAtencao);
    janela.BotaoExcluir->click();
    EXPECT_FALSE(usuario(QStringLiteral("DUROMEK")).isEmpty());

    // ANA becomes a master; now DUROMEK may go.
    vaiPara(QStringLiteral("ANA"));
    sobrescreve(janela.EditMaster, QStringLiteral("S"));
    janela.BotaoConfirmar->click();
    vaiPara(QStringLiteral("DUROMEK"));
    sobrescreve(janela.EditMaster, QStringLiteral("N"));
    janela.BotaoConfirmar->click();
    EXPECT_EQ(usuario(QStringLiteral("DUROMEK")).value("MASTER"), QStringLiteral("N"));
    esperaMensagem(QStringLiteral("Excluir Usuario?"), QStringLiteral("S"), kAtencao);
    janela.BotaoExcluir->click();
    EXPECT_TRUE(usuario(QStringLiteral("DUROMEK")).isEmpty());
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(ManSenTest, ExcluirRespondidoNaoNaoApagaEAtualizaAsCaixas) {
    criaUsuario(QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("N"), 9);
    TFormManSen janela;
    vaiPara(QStringLiteral("ANA"));
    for (QCheckBox* caixa : janela.Acessos)
        caixa->setChecked(true);

    esperaMensagem(QStringLiteral("Excluir Usuario?"), QStringLiteral("N"), kAtencao);
    janela.BotaoExcluir->click();
    EXPECT_FALSE(usuario(QStringLiteral("ANA")).isEmpty());
    EXPECT_EQ(janela.mascaraDasCaixas(), 9);

    esperaMensagem(QStringLiteral("Excluir Usuario?"), QStringLiteral("S"), kAtencao);
    janela.BotaoExcluir->click();
    EXPECT_TRUE(usuario(QStringLiteral("ANA")).isEmpty());
}

} // namespace

namespace {

// The window opens with nothing to type over: the first key leaves the
// master's name alone. Enter walks name, password and type on to the rights
// boxes; the user is stored only once Enter has passed every box.
TEST_F(ManSenTest, TecladoNaoRenomeiaOMasterEEnterPassaPelosDireitos) {
    const int antes = usuarios();
    TFormManSen janela;
    mostra(janela);
    pressionaNaJanela(janela, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(janela.EditNome->text(), QStringLiteral("DUROMEK"));
    EXPECT_FALSE(janela.EditNome->hasSelectedText());

    janela.BotaoNovoClick();
    digita(janela.EditNome, QStringLiteral("carla"));
    pressionaEnter(janela.EditNome);
    digita(janela.EditSenha, QStringLiteral("x1"));
    pressionaEnter(janela.EditSenha);
    digita(janela.EditMaster, QStringLiteral("n"));
    pressionaEnter(janela.EditMaster);
    ASSERT_TRUE(janela.Acessos[0]->hasFocus());

    pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(janela.Acessos[1]->hasFocus());
    EXPECT_EQ(usuarios(), antes);
    pressionaNaJanela(janela, Qt::Key_Space, QStringLiteral(" ")); // "Imprimir Caixa"
    for (int i = 1; i < 6; ++i)
        pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(janela.BotaoConfirmar->hasFocus());
    EXPECT_EQ(usuarios(), antes);
    pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(usuario(QStringLiteral("CARLA")).value("CHAVE").toInt(), 2);
    EXPECT_EQ(usuario(QStringLiteral("DUROMEK")).value("NOME"), QStringLiteral("DUROMEK"));
}

// The window opens on the list of users, where Enter presses nothing: no button
// looks like the one Enter presses ("&Novo" did, as the dialog's default). Tab
// leaves the list for "&Novo", which Enter then presses.
TEST_F(ManSenTest, NenhumBotaoPareceApertadoPeloEnterDaLista) {
    const int antes = usuarios();
    TFormManSen janela;
    mostra(janela);
    ASSERT_TRUE(janela.Grade->hasFocus());
    for (const QPushButton* b : janela.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
    pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(usuarios(), antes);
    EXPECT_EQ(Tabela->TabSenha.state(), DatasetState::Browse);

    pressionaNaJanela(janela, Qt::Key_Tab);
    ASSERT_TRUE(janela.BotaoNovo->hasFocus());
    pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(janela.EditNome->hasFocus());
    EXPECT_EQ(Tabela->TabSenha.state(), DatasetState::Insert);
}

} // namespace
