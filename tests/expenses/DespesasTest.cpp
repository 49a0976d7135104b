#include "support/BancoComModulos.h"
#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "cash/Caixa.h"
#include "cash/RelatorioCaixa.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "expenses/UnitDesp.h"
#include "platform/ui/DbEdit.h"

#include <QDate>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

namespace {

class DespesasTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        abreCaixa(7);
    }

    void abreCaixa(int numero) {
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = ?"), {numero});
    }

    void despesa(int caixa, const QString& historico, double valor) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO DESPLOJA (ID, DATA, HISTORICO, VALOR, CAIXA) "
                                  "VALUES (GEN_ID(DESPLOJA, 1), CURRENT_DATE, ?, ?, ?)"),
                   {historico, valor, caixa});
    }

    // "&Novo", the history and the value typed, Enter in the value: the
    // database refuses the row. Returns the error shown.
    QString lancaRecusada(TFormDesp& janela, const QString& historico, const QString& valor) {
        mostra(janela);
        janela.BotaoNovo->setFocus();
        pressionaEnter(janela.BotaoNovo);
        digita(janela.EditHistorico, historico);
        pressionaEnter(janela.EditHistorico);
        digita(janela.EditValor, valor);
        QString erro;
        guardaErro(erro);
        pressionaEnter(janela.EditValor);
        EXPECT_EQ(respostas().pendentes(), 0);
        return erro;
    }

    QList<QVariantMap> despesas() {
        return linhasSql(bancoPrincipal(),
                         QStringLiteral("SELECT DATA, HISTORICO, VALOR, CAIXA FROM DESPLOJA "
                                        "ORDER BY ID"));
    }
};

TEST_F(DespesasTest, MostraSoAsDespesasDoCaixaAberto) {
    despesa(6, QStringLiteral("CAFE DE ONTEM"), 3);
    despesa(7, QStringLiteral("LIMPEZA"), 20);
    despesa(7, QStringLiteral("MOTOBOY"), 15);
    TFormDesp janela;
    ASSERT_TRUE(janela.caixaLido());
    EXPECT_EQ(janela.caixa(), 7);
    const Table& tabela = Tabela->TabDespesas;
    EXPECT_EQ(tabela.recordCount(), 2);
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("HISTORICO")).asString(),
              QStringLiteral("LIMPEZA"));
    EXPECT_FALSE(janela.EditHistorico->isEnabled());
    EXPECT_FALSE(janela.EditValor->isEnabled());
}

TEST_F(DespesasTest, DespesaDigitadaEmMinusculasGravaMaiusculasNoCaixaAberto) {
    TFormDesp janela;
    mostra(janela);
    janela.BotaoNovo->setFocus();
    pressionaEnter(janela.BotaoNovo);
    ASSERT_TRUE(janela.EditHistorico->isEnabled());
    EXPECT_TRUE(janela.EditHistorico->hasFocus());
    digita(janela.EditHistorico, QStringLiteral("cafe e acucar"));
    pressionaEnter(janela.EditHistorico);
    EXPECT_TRUE(janela.EditValor->hasFocus());
    digita(janela.EditValor, QStringLiteral("12.5"));
    pressionaEnter(janela.EditValor);
    EXPECT_TRUE(janela.BotaoConfirme->hasFocus());
    EXPECT_FALSE(janela.EditHistorico->isEnabled());

    const auto linhas = despesas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("HISTORICO")].toString(), QStringLiteral("CAFE E ACUCAR"));
    EXPECT_DOUBLE_EQ(linhas[0][QStringLiteral("VALOR")].toDouble(), 12.5);
    EXPECT_EQ(linhas[0][QStringLiteral("CAIXA")].toInt(), 7);
    EXPECT_EQ(linhas[0][QStringLiteral("DATA")].toDate(), QDate::currentDate());
    EXPECT_EQ(janela.EditHistorico->text(), QStringLiteral("CAFE E ACUCAR"));
    // The cash report of the open cash takes it off.
    const MovimentoCaixa movimento = leMovimentoCaixa(LOGON->Logon, 7);
    ASSERT_EQ(movimento.despesas.size(), 1);
    EXPECT_EQ(movimento.despesas[0].historico, QStringLiteral("CAFE E ACUCAR"));
    EXPECT_DOUBLE_EQ(movimento.totalDespesas(), 12.5);

    pressionaEnter(janela.BotaoConfirme);
    EXPECT_TRUE(janela.BotaoNovo->hasFocus());
    pressionaEnter(janela.BotaoRetornar);
    EXPECT_EQ(despesas().size(), 1) << "uma despesa com valor fica";
    EXPECT_FALSE(Tabela->TabDespesas.isOpen());
    EXPECT_FALSE(Tabela->TabContCaixa.isOpen());
}

// The window read the cash when it opened; closed meanwhile at another
// workstation, the cash takes no expense: the operator is told once, at
// "Confirme", what was typed stays on screen, and "&Retornar" leaves without
// telling again.
TEST_F(DespesasTest, CaixaFechadoEmOutraEstacaoRecusaUmaVezEMantemODigitado) {
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    const QString recusa = QStringLiteral("O caixa 7 foi fechado em outra estação: a despesa não "
                                          "foi gravada. Abra o caixa e lance a despesa outra vez.");
    auto janela = std::make_unique<TFormDesp>();
    mostra(*janela);
    janela->BotaoNovo->setFocus();
    pressionaEnter(janela->BotaoNovo);
    digita(janela->EditHistorico, QStringLiteral("CAFE"));
    pressionaEnter(janela->EditHistorico);
    digita(janela->EditValor, QStringLiteral("12.5"));
    {
        Estacao outra(servidor.banco(), [](Connection& c) { fechaCaixa(c); });
    }
    janela->BotaoConfirme->setFocus();
    esperaMensagem(recusa, QStringLiteral("S"), kAtencao);
    pressionaEnter(janela->BotaoConfirme);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela->EditHistorico->text(), QStringLiteral("CAFE"));
    EXPECT_EQ(janela->EditValor->text(), QStringLiteral("12,50"));
    EXPECT_TRUE(janela->EditValor->isEnabled());
    janela->BotaoRetornar->setFocus();
    pressionaEnter(janela->BotaoRetornar); // a box shown here has no answer: it fails the test
    EXPECT_TRUE(janela->isHidden());
    janela.reset();
    EXPECT_EQ(valorSql(servidor.banco(), QStringLiteral("SELECT COUNT(*) FROM DESPLOJA")).toInt(),
              0);
}

// An expense of the cash the window opened on, deleted after another
// workstation closed that cash: the closed cash keeps it, and the operator is
// told why.
TEST_F(DespesasTest, CaixaFechadoEmOutraEstacaoMantemADespesaExcluida) {
    despesa(7, QStringLiteral("LIMPEZA"), 20);
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    TFormDesp janela;
    mostra(janela);
    {
        Estacao outra(servidor.banco(), [](Connection& c) { fechaCaixa(c); });
    }
    esperaMensagem(QStringLiteral("O caixa 7 foi fechado em outra estação: a despesa não foi "
                                  "excluída."),
                   QStringLiteral("S"), kAtencao);
    janela.BotaoExcluir->setFocus();
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_EQ(respostas().pendentes(), 0);
    const auto linhas = despesas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("HISTORICO")].toString(), QStringLiteral("LIMPEZA"));
    EXPECT_DOUBLE_EQ(leMovimentoCaixa(LOGON->Logon, 7).totalDespesas(), 20);
}

// A "&Novo" never filled in leaves nothing behind, however the window closes.
TEST_F(DespesasTest, NovoSemValorNaoFicaAoSair) {
    despesa(7, QStringLiteral("ZERADA ANTES"), 0);
    for (const bool pelaTeclaEsc : {false, true}) {
        {
            TFormDesp janela;
            mostra(janela);
            janela.BotaoNovo->setFocus();
            pressionaEnter(janela.BotaoNovo);
            if (pelaTeclaEsc) {
                digita(janela.EditHistorico, QStringLiteral("esquecida"));
                pressionaEsc(janela.EditHistorico);
            } else {
                pressionaEnter(janela.BotaoRetornar);
            }
            EXPECT_FALSE(janela.isVisible());
        }
        EXPECT_TRUE(despesas().isEmpty()) << (pelaTeclaEsc ? "Esc" : "&Retornar");
    }
}

TEST_F(DespesasTest, AlterarEExcluirNaLinhaMarcada) {
    despesa(7, QStringLiteral("LIMPEZA"), 20);
    despesa(7, QStringLiteral("MOTOBOY"), 15);
    TFormDesp janela;
    mostra(janela);
    Tabela->TabDespesas.last();
    janela.BotaoAlterar->setFocus();
    pressionaEnter(janela.BotaoAlterar);
    EXPECT_TRUE(janela.EditHistorico->hasFocus());
    janela.EditValor->selectAll();
    digita(janela.EditValor, QStringLiteral("18,75"));
    janela.BotaoConfirme->setFocus();
    pressionaEnter(janela.BotaoConfirme);
    EXPECT_DOUBLE_EQ(despesas()[1][QStringLiteral("VALOR")].toDouble(), 18.75);

    Tabela->TabDespesas.first();
    janela.BotaoExcluir->setFocus();
    pressionaEnter(janela.BotaoExcluir); // no question
    EXPECT_EQ(respostas().exibidos().size(), 0);
    const auto linhas = despesas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("HISTORICO")].toString(), QStringLiteral("MOTOBOY"));
}

// The database refusing the row: its error is shown and what was typed stays
// in the edits for a correction.
TEST_F(DespesasTest, RecusaDoBancoMostraOErroEMantemODigitado) {
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE EXCEPTION DESPESA_ALTA 'despesa alta demais'"));
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER TRAVA_DESPESA FOR DESPLOJA BEFORE INSERT AS "
                              "BEGIN IF (NEW.VALOR > 100) THEN EXCEPTION DESPESA_ALTA; END"));
    TFormDesp janela;
    const QString erro = lancaRecusada(janela, QStringLiteral("aluguel"), QStringLiteral("900"));
    EXPECT_TRUE(erro.contains(QStringLiteral("despesa alta demais"))) << erro.toStdString();
    EXPECT_TRUE(janela.EditValor->isEnabled());
    EXPECT_EQ(janela.EditHistorico->text(), QStringLiteral("ALUGUEL"));
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("900,00"));
    EXPECT_TRUE(despesas().isEmpty());

    // Corrected, it goes in.
    janela.EditValor->selectAll();
    digita(janela.EditValor, QStringLiteral("90"));
    pressionaEnter(janela.EditValor);
    EXPECT_EQ(respostas().exibidos().size(), 1);
    ASSERT_EQ(despesas().size(), 1);
    EXPECT_DOUBLE_EQ(despesas()[0][QStringLiteral("VALOR")].toDouble(), 90);
}

// Hostile text in the value: a number the NUMERIC(15,2) column cannot hold, or
// text that is no number, is refused naming the field before the row is posted
// (never the engine's English, never some other amount that the cash report
// would take off), and leaving without a correction drops the row. A value
// below zero is booked as typed; an empty one is dropped on leaving.
TEST_F(DespesasTest, ValorHostilRecusadoAntesDeGravar) {
    for (const char* entrada : kEntradasHostis) {
        const QString texto = QString::fromLatin1(entrada);
        SCOPED_TRACE(entrada);
        const bool aceito = texto == QLatin1String("-5") || texto.isEmpty();
        {
            TFormDesp janela;
            mostra(janela);
            janela.BotaoNovo->setFocus();
            pressionaEnter(janela.BotaoNovo);
            digita(janela.EditHistorico, QStringLiteral("cafe"));
            pressionaEnter(janela.EditHistorico);
            digita(janela.EditValor, texto);
            QString mensagem;
            if (!aceito)
                guardaMensagem(mensagem);
            pressionaEnter(janela.EditValor);
            EXPECT_EQ(respostas().pendentes(), 0);
            if (aceito) {
                EXPECT_EQ(despesas().size(), 1);
            } else {
                esperaRecusaDoCampo(mensagem, QStringLiteral("Valor"), texto);
                EXPECT_TRUE(janela.EditValor->isEnabled());
                EXPECT_TRUE(janela.EditValor->hasFocus());
                EXPECT_TRUE(despesas().isEmpty()) << "nada gravado";
                // Leaving without a correction shows the refusal again and drops the row.
                guardaMensagem(mensagem);
            }
            pressionaEnter(janela.BotaoRetornar);
            EXPECT_EQ(respostas().pendentes(), 0);
        }
        const auto linhas = despesas();
        if (texto == QLatin1String("-5")) {
            ASSERT_EQ(linhas.size(), 1);
            EXPECT_DOUBLE_EQ(linhas[0][QStringLiteral("VALOR")].toDouble(), -5);
        } else {
            EXPECT_TRUE(linhas.isEmpty());
        }
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM DESPLOJA"));
    }
}

// Without the open cash's number nothing can be booked: the error is shown and
// the opener does not show the window.
TEST_F(DespesasTest, CaixaQueNaoSeLeNaoLancaNoCaixaZero) {
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = NULL"));
    QString erro;
    guardaErro(erro);
    TFormDesp janela;
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_FALSE(janela.caixaLido());
    EXPECT_TRUE(erro.contains(QStringLiteral("CONTCAIXA"))) << erro.toStdString();
    EXPECT_FALSE(Tabela->TabDespesas.isOpen());
    EXPECT_FALSE(Tabela->TabContCaixa.isOpen());

    // A closed cash (0) is told as such.
    abreCaixa(0);
    esperaMensagem(QStringLiteral("|         Caixa Fechado, Abrir primeiro o caixa      |"));
    TFormDesp fechado;
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_FALSE(fechado.caixaLido());
}

} // namespace
