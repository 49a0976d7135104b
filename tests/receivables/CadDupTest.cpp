// The client current account window: loading a client, booking debits and
// payments into the open cash, releasing held commissions, and deleting a row
// behind the supervisor.

#include "BancoContas.h"

#include "cash/Caixa.h"
#include "cash/RelatorioCaixa.h"
#include "core/Numeros.h"
#include "data/UnitLogon.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DateEdit.h"
#include "receivables/UnitCadDup.h"
#include "receivables/UnitExcLan.h"
#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The texts are kept with the window's own padding and bars, as esperaMensagem receives them.
const QString kAbraOCaixa = QStringLiteral("|    O caixa precisa ser aberto...      |");
const QString kNaoCadastrado = QStringLiteral("         Cliente não Cadastrado            ");
const QString kErroPreenchimento = QStringLiteral("|     erro no preenchimento...     |");
const QString kNaoAutorizado = QStringLiteral("     Usuario não autorizado      ");

class CadDupTest : public BancoContas {
protected:
    // The statement on screen: one text per row, "date | history | debit |
    // credit | balance".
    static QStringList extrato(const TFormCadDup& janela) {
        QStringList linhas;
        // QString::number prints doubles without fixed decimals, so 20.5 shows as "20.5" and 50 as
        // "50". The columns Valor, Custo and Juros fill debit, credit and balance.
        MemTable& t = *janela.TabBalancete;
        for (int i = 0; i < t.recordCount(); ++i)
            linhas << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                          .arg(t.valueAt(i, QStringLiteral("DATA"))
                                   .toDate()
                                   .toString(QStringLiteral("dd/MM/yy")),
                               t.valueAt(i, QStringLiteral("Historico")).toString(),
                               QString::number(t.valueAt(i, QStringLiteral("Valor")).toDouble()),
                               QString::number(t.valueAt(i, QStringLiteral("Custo")).toDouble()),
                               QString::number(t.valueAt(i, QStringLiteral("Juros")).toDouble()));
        return linhas;
    }

    // Loads a client as the operator does: the code typed and Enter.
    static void carrega(TFormCadDup& janela, const QString& codigo) {
        // Focus and select-all make the typed code replace what is there. Enter then leaves the
        // field, which is what loads the client.
        janela.EditCodigo->setFocus();
        janela.EditCodigo->selectAll();
        digita(janela.EditCodigo, codigo);
        pressionaEnter(janela.EditCodigo);
    }

    // Fills the entry line without the keyboard.
    static void preenche(TFormCadDup& janela, const QString& data, const QString& historico,
                         const QString& dc, const QString& valor, const QString& lv = "N",
                         const QString& cupom = {}) {
        // Fields are set directly, without key handling. lv defaults to "N" and cupom to empty.
        janela.EditData->setText(data);
        janela.EditCupom->setText(cupom);
        janela.EditHistorico->setText(historico);
        janela.ComboDC->setEditText(dc);
        janela.EditLV->setText(lv);
        janela.EditValor->setText(valor);
    }

    // Encodes each row of the sale as TIPO × 100 + CAIXA, in ID order: type 7 in cash 6 is 706,
    // type 1 in cash 7 is 107.
    QList<int> tiposDaVenda(int controle) const {
        QList<int> tipos;
        for (const QVariantMap& l : linhasSql(
                 bancoPrincipal(),
                 QStringLiteral("SELECT TIPO, CAIXA FROM SERVICO WHERE CONTROLE = ? ORDER BY ID"),
                 {controle}))
            tipos << l[QStringLiteral("TIPO")].toInt() * 100 + l[QStringLiteral("CAIXA")].toInt();
        return tipos;
    }
};

TEST_F(CadDupTest, CaixaFechadoNaoDeixaLancarNemCarregar) {
    // A cash number of 0 makes the window read the cash as closed.
    defineCaixa(0, 7);
    TFormCadDup janela;
    EXPECT_EQ(janela.LabelCaixa->text(), QStringLiteral("|    Caixa Fechado      |"));
    // className names the widget that is unexpectedly enabled.
    for (QWidget* w :
         {static_cast<QWidget*>(janela.BotaoConfirmar), static_cast<QWidget*>(janela.EditCodigo),
          static_cast<QWidget*>(janela.EditHistorico), static_cast<QWidget*>(janela.EditValor),
          static_cast<QWidget*>(janela.EditData)})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();

    // One expected answer is queued per warning. Atualiza and Busca each show the open-the-cash
    // message, while Confirmar shows nothing, so exactly two are seen.
    esperaMensagem(kAbraOCaixa, QStringLiteral("S"), kAtencao);
    janela.BotaoAtualizaClick();
    esperaMensagem(kAbraOCaixa, QStringLiteral("S"), kAtencao);
    janela.BotaoBuscaClick();
    janela.BotaoConfirmarClick(); // does nothing, says nothing
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(respostas().exibidos().size(), 2);
    EXPECT_EQ(janela.TabBalancete->recordCount(), 0);
}

TEST_F(CadDupTest, PagamentoPeloTecladoEntraNoCaixaAberto) {
    // An open title of 50 issued 1 March, form 4 control 125, and a title of 30 paid on 2 March,
    // form 1 control 130.
    titulo(12, QStringLiteral("MARIA DA SILVA"), 4, 125, QDate(2024, 3, 1), 50, false);
    titulo(12, QStringLiteral("MARIA DA SILVA"), 1, 130, QDate(2024, 3, 2), 30, true);
    TFormCadDup janela;
    mostra(janela);
    EXPECT_EQ(janela.LabelCaixa->text(), QStringLiteral("|     Caixa Aberto      |"));

    carrega(janela, QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), janela.EditData);
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("MARIA DA SILVA"));
    // The open title is a single debit. The paid title appears as its debit and its payment
    // credit, so the balance runs 50, 80, 50.
    EXPECT_EQ(extrato(janela), (QStringList{
                                   "01/03/24 | -000125 Debito na CC / Ti | 50 | 0 | 50",
                                   "02/03/24 | -000130 Debito na CC / Ti | 30 | 0 | 80",
                                   "02/03/24 | 01-000130 Pagamento do Ti | 0 | 30 | 50",
                               }));

    // Six digits "050324" become 5 March 2024, as EMISSAO confirms below.
    digita(janela.EditData, QStringLiteral("050324"));
    pressionaEnter(janela.EditData);
    pressionaEnter(janela.EditCupom);
    digita(janela.EditHistorico, QStringLiteral("pagamento parcial"));
    pressionaEnter(janela.EditHistorico);
    pressionaEnter(janela.ComboDC); // "C", as it opens
    pressionaEnter(janela.EditLV);
    // A typed "." is shown as ",", the decimal comma.
    digita(janela.EditValor, QStringLiteral("20.5"));
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("20,5"));
    pressionaEnter(janela.EditValor);
    ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirmar);
    pressionaEnter(janela.BotaoConfirmar);
    EXPECT_EQ(respostas().exibidos().size(), 0);

    // Entries have no DUPLICATA, which sets them apart from the titles written by titulo.
    const QList<QVariantMap> lancados = recarq(QStringLiteral("DUPLICATA IS NULL"));
    ASSERT_EQ(lancados.size(), 1);
    const QVariantMap& r = lancados.first();
    EXPECT_GT(r[QStringLiteral("ID")].toLongLong(), 0);
    EXPECT_EQ(r[QStringLiteral("CODIGO")].toInt(), 12);
    EXPECT_EQ(r[QStringLiteral("NOME")].toString(), QStringLiteral(":PAGAMENTO PARCIAL"));
    EXPECT_EQ(r[QStringLiteral("EMISSAO")].toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(r[QStringLiteral("BAIXA")].toDate(), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(r[QStringLiteral("VALOR")].toDouble(), 20.5);
    EXPECT_EQ(r[QStringLiteral("CAIXABAIXA")].toInt(), 7);
    EXPECT_DOUBLE_EQ(r[QStringLiteral("VALOR3")].toDouble(), 20.5);
    EXPECT_DOUBLE_EQ(r[QStringLiteral("VALOR1")].toDouble(), 20.5);
    for (const char* vazia : {"VENCIMENTO", "CAIXA", "NFISCAL", "VENDEDOR", "JUROS", "TIPO"})
        EXPECT_TRUE(r[QString::fromLatin1(vazia)].isNull()) << vazia;

    // The cash report counts it as a current-account payment of cash 7.
    const MovimentoCaixa movimento = leMovimentoCaixa(LOGON->Logon, 7);
    // leMovimentoCaixa reads cash 7's movement, in which the credit entry is the only receipt.
    ASSERT_EQ(movimento.recebimentos.size(), 1);
    EXPECT_DOUBLE_EQ(movimento.recebimentos.first().valor, 20.5);
    EXPECT_DOUBLE_EQ(movimento.totalRecebimentos(), 20.5);

    // After a confirmation the titles paid at once are left out.
    EXPECT_EQ(extrato(janela), (QStringList{
                                   "01/03/24 | -000125 Debito na CC / Ti | 50 | 0 | 50",
                                   "05/03/24 | :PAGAMENTO PARCIAL | 0 | 20.5 | 29.5",
                               }));
    // After confirming, the statement has been reloaded without the paid-at-once title. The entry
    // line is cleared and focus is back on the date for the next entry.
    EXPECT_TRUE(janela.EditHistorico->text().isEmpty());
    EXPECT_TRUE(janela.EditValor->text().isEmpty());
    EXPECT_TRUE(janela.EditData->isBlank());
    EXPECT_EQ(QApplication::focusWidget(), janela.EditData);

    // The next entry, a debit: "D" and "N" typed over what the line proposes.
    digita(janela.EditData, QStringLiteral("060324"));
    pressionaEnter(janela.EditData);
    pressionaEnter(janela.EditCupom);
    digita(janela.EditHistorico, QStringLiteral("escova"));
    pressionaEnter(janela.EditHistorico);
    ASSERT_EQ(QApplication::focusWidget(), janela.ComboDC);
    // "D" typed over the proposed "C" makes this entry a debit.
    digita(janela.ComboDC, QStringLiteral("D"));
    EXPECT_EQ(janela.ComboDC->currentText(), QStringLiteral("D"));
    pressionaEnter(janela.ComboDC);
    digita(janela.EditLV, QStringLiteral("N"));
    EXPECT_EQ(janela.EditLV->text(), QStringLiteral("N"));
    pressionaEnter(janela.EditLV);
    digita(janela.EditValor, QStringLiteral("35"));
    pressionaEnter(janela.EditValor);
    pressionaEnter(janela.BotaoConfirmar);
    // The balance was 50 − 20.5 = 29.5, and the 35 debit brings it to 64.5 on the third row.
    EXPECT_EQ(extrato(janela).value(2), QStringLiteral("06/03/24 | :ESCOVA | 35 | 0 | 64.5"));
}

TEST_F(CadDupTest, DebitoQuandoDCNaoEUmCMaiusculo) {
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    janela.ComboDC->setFocus();
    janela.ComboDC->lineEdit()->selectAll();
    digita(janela.ComboDC->lineEdit(), QStringLiteral("c"));
    ASSERT_EQ(janela.ComboDC->currentText(), QStringLiteral("c"));
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("ESCOVA"), QStringLiteral("c"),
             QStringLiteral("35"));
    // Only an uppercase "C" books a credit. The "c" entry is written as a debit, as checked below.
    janela.BotaoConfirmarClick();
    // The history fills NOME with ":": 49 characters at most.
    preenche(janela, QStringLiteral("06/03/24"), QString(60, u'H'), QStringLiteral("D"),
             QStringLiteral("1"));
    // The history edit cuts 60 characters to 49. The ":" prefix then makes NOME 50 characters
    // long.
    EXPECT_EQ(janela.EditHistorico->text().size(), 49);
    janela.BotaoConfirmarClick();
    ASSERT_EQ(recarq().size(), 2);
    EXPECT_EQ(recarq().last()[QStringLiteral("NOME")].toString().size(), 50);
    // Removes the long entry so the remaining checks see only the "c" entry.
    executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM RECARQ WHERE EMISSAO = ?"),
               {QDate(2024, 3, 6)});

    const QList<QVariantMap> lancados = recarq();
    ASSERT_EQ(lancados.size(), 1);
    EXPECT_TRUE(lancados[0][QStringLiteral("BAIXA")].isNull());
    EXPECT_TRUE(lancados[0][QStringLiteral("CAIXABAIXA")].isNull());
    EXPECT_TRUE(lancados[0][QStringLiteral("VALOR3")].isNull());
    EXPECT_DOUBLE_EQ(lancados[0][QStringLiteral("VALOR1")].toDouble(), 35);
    janela.BotaoAtualizaClick();
    EXPECT_EQ(extrato(janela), QStringList{"05/03/24 | :ESCOVA | 35 | 0 | 35"});
    EXPECT_TRUE(leMovimentoCaixa(LOGON->Logon, 7).recebimentos.isEmpty());
}

TEST_F(CadDupTest, LiberaAsComissoesRetidasDaVendaComOPagamento) {
    // Sale 125 of ANA SOUZA, paid on account in cash 6: its product rows are
    // held (7); MARIA, a relative, pays it.
    servico(125, 2, 6, 13, 80);
    // Sale 125 has a type-2 row, two held type-7 rows and a type-6 row, all in cash 6. Sale 126
    // has one held row of its own.
    servico(125, 7, 6, 13, 50);
    servico(125, 7, 6, 13, 30);
    servico(125, 6, 6, 13, 5);
    servico(126, 7, 6, 13, 40);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    // Cupom "000125" with leading zeros still names sale 125. LV " s", with a blank and lowercase,
    // still releases.
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGA VENDA 125"),
             QStringLiteral("C"), QStringLiteral("80"), QStringLiteral(" s"),
             QStringLiteral("000125"));
    janela.BotaoConfirmarClick();

    // Only the held rows of sale 125 change, becoming type 1 in the open cash 7 (107). 206 and 606
    // stay as they were, and sale 126 is untouched.
    EXPECT_EQ(tiposDaVenda(125), (QList<int>{206, 107, 107, 606}));
    EXPECT_EQ(tiposDaVenda(126), QList<int>{706});
    EXPECT_TRUE(janela.EditCupom->text().isEmpty());
    const QList<QVariantMap> lancados = recarq();
    ASSERT_EQ(lancados.size(), 1);
    EXPECT_EQ(lancados[0][QStringLiteral("CODIGO")].toInt(), 12);
    EXPECT_EQ(lancados[0][QStringLiteral("CAIXABAIXA")].toInt(), 7);

    // Letters in "Cupom/Serv" name no sale: nothing is released, the payment is booked.
    preenche(janela, QStringLiteral("06/03/24"), QStringLiteral("OUTRO"), QStringLiteral("C"),
             QStringLiteral("10"), QStringLiteral("S"), QStringLiteral("ABC"));
    // "ABC" names no sale, so sale 126 stays held while the payment is still written, making two
    // RECARQ rows.
    janela.BotaoConfirmarClick();
    EXPECT_EQ(tiposDaVenda(126), QList<int>{706});
    EXPECT_EQ(recarq().size(), 2);
}

TEST_F(CadDupTest, ValorOuDataRuinsNaoGravamNemLiberam) {
    servico(125, 7, 6, 12, 50);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    // The message names no field: the focus goes to the one at fault, the date
    // first, the value selected to be typed over.
    const struct {
        const char* data;
        const char* valor;
        bool culpaDaData;
    } casos[] = {{"05/03/24", "ABC", false},
                 {"05/03/24", "", false},
                 {"31/02/24", "10", true},
                 {"", "10", true},
                 {"31/02/24", "ABC", true}};
    // Each case is a value or date that does not convert. When both are bad, the date is the one
    // blamed.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " / " + c.valor);
        preenche(janela, QString::fromLatin1(c.data), QStringLiteral("X"), QStringLiteral("C"),
                 QString::fromLatin1(c.valor), QStringLiteral("S"), QStringLiteral("125"));
        // Focus is parked on the history so any later focus move can only come from the
        // validation.
        janela.EditHistorico->setFocus();
        esperaMensagem(kErroPreenchimento, QStringLiteral("S"), kAtencao);
        // F7 is sent to the window as a key, not by calling the button's handler.
        pressionaNaJanela(janela, Qt::Key_F7);
        EXPECT_EQ(respostas().pendentes(), 0);
        // A refused confirmation keeps what was typed.
        EXPECT_EQ(janela.EditValor->text(), QString::fromLatin1(c.valor)) << "nada se perde";
        QWidget* culpado = c.culpaDaData ? static_cast<QWidget*>(janela.EditData)
                                         : static_cast<QWidget*>(janela.EditValor);
        EXPECT_EQ(QApplication::focusWidget(), culpado);
        if (!c.culpaDaData) {
            EXPECT_EQ(janela.EditValor->selectedText(), QString::fromLatin1(c.valor));
        }
    }
    // None of the five cases wrote an entry or released the held row.
    EXPECT_EQ(recarq().size(), 0);
    EXPECT_EQ(tiposDaVenda(125), QList<int>{706});
}

// F7 and F8 work as the buttons that name them, from the field the operator is in.
TEST_F(CadDupTest, F7ConfirmaEF8Retorna) {
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGAMENTO"), QStringLiteral("C"),
             QStringLiteral("20"));
    janela.EditValor->setFocus();
    // F7 from inside the value edit confirms, then returns focus to the date.
    pressionaNaJanela(janela, Qt::Key_F7);
    EXPECT_EQ(respostas().exibidos().size(), 0);
    const QList<QVariantMap> lancados = recarq();
    ASSERT_EQ(lancados.size(), 1);
    EXPECT_EQ(lancados[0][QStringLiteral("NOME")].toString(), QStringLiteral(":PAGAMENTO"));
    EXPECT_EQ(lancados[0][QStringLiteral("VALOR")].toDouble(), 20.0);
    EXPECT_EQ(QApplication::focusWidget(), janela.EditData);

    // F8 closes the window with Rejected.
    pressionaNaJanela(janela, Qt::Key_F8);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), int(QDialog::Rejected));
}

// Hostile text in every number and date field of an entry. A number no money
// or INTEGER column holds is refused naming the field; anything else is what
// the window's own rules make of it: a value or date that does not convert has
// its "erro no preenchimento" and writes nothing, a value below zero is booked
// as typed, and a "Cupom/Serv" that is no control number releases nothing while
// the entry is still written. A year typed in four digits is never cut.
TEST_F(CadDupTest, CamposDoLancamentoHostis) {
    // A held row whose release would show up if any hostile Cupom were taken as sale 125.
    servico(125, 7, 6, 12, 50);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    enum Campo { Valor, Data, Cupom };
    const struct {
        Campo campo;
        const char* nome;
    } campos[] = {{Valor, "Valor"}, {Data, "Data"}, {Cupom, "Cupom/Serv"}};
    int gravados = 0;
    for (const auto& campo : campos) {
        for (const char* entrada : kEntradasHostis) {
            const QString texto = QString::fromLatin1(entrada);
            SCOPED_TRACE(std::string(campo.nome) + " " + entrada);
            const std::optional<double> numero = leNumero(texto);
            // Above 1e12 is taken as beyond any money or INTEGER column. For Valor and Cupom a
            // refusal naming the field is expected, while Data still expects the fill-in error.
            const bool grandeDemais = numero && std::abs(*numero) > 1e12;
            // Each case starts from a valid line, with value 10 and cupom "0", so only the field
            // under test is off.
            preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("X"), QStringLiteral("C"),
                     QStringLiteral("10"), QStringLiteral("S"), QStringLiteral("0"));
            QString esperada; // empty: written
            if (campo.campo == Valor) {
                janela.EditValor->setText(texto);
                // A value that parses and is not too large, such as "-5", is written as typed.
                if (!grandeDemais && !numero)
                    esperada = kErroPreenchimento;
            } else if (campo.campo == Data) {
                // The date is cleared and typed key by key from the start, so the edit's own
                // typing rules apply to the input.
                janela.EditData->clear();
                janela.EditData->setFocus();
                janela.EditData->setCursorPosition(0);
                digita(janela.EditData, texto);
                esperada = kErroPreenchimento; // none of them is a date
            } else {
                janela.EditCupom->setText(texto);
            }
            // The row count before the confirm lets each case check for exactly zero or one new
            // row.
            const int antes = recarq().size();
            QString mensagem;
            if (grandeDemais && campo.campo != Data)
                guardaMensagem(mensagem);
            else if (!esperada.isEmpty())
                esperaMensagem(esperada, QStringLiteral("S"), kAtencao);
            janela.BotaoConfirmarClick();
            EXPECT_EQ(respostas().pendentes(), 0);
            if (grandeDemais && campo.campo != Data) {
                esperaRecusaDoCampo(mensagem, QString::fromLatin1(campo.nome), texto);
                EXPECT_EQ(recarq().size(), antes) << "nada gravado";
            } else if (!esperada.isEmpty()) {
                EXPECT_EQ(recarq().size(), antes) << "nada gravado";
            } else {
                ASSERT_EQ(recarq().size(), antes + 1);
                ++gravados;
                // When Data or Cupom is under test and the entry is written, VALOR keeps the 10
                // from preenche.
                const double valor = campo.campo == Valor ? *numero : 10;
                EXPECT_DOUBLE_EQ(
                    recarq(QStringLiteral(
                        "ID = (SELECT MAX(ID) FROM RECARQ)"))[0][QStringLiteral("VALOR")]
                        .toDouble(),
                    valor);
            }
        }
    }
    EXPECT_EQ(gravados, 1 + 6) << "\"-5\" como valor e os cupons que não são venda";
    EXPECT_EQ(tiposDaVenda(125), QList<int>{706}) << "nenhuma comissão liberada";
}

// The window loaded with the cash open, so its button is still enabled. Confirm must reread the
// cash, warn, write nothing and then disable the line.
TEST_F(CadDupTest, CaixaFechadoPorOutraEstacaoAntesDoF7NaoGravaNada) {
    servico(125, 7, 6, 12, 50);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    ASSERT_TRUE(janela.BotaoConfirmar->isEnabled());
    defineCaixa(0, 7); // closed at another workstation
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGAMENTO"), QStringLiteral("C"),
             QStringLiteral("20"), QStringLiteral("S"), QStringLiteral("125"));
    esperaMensagem(kAbraOCaixa, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmarClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(recarq().size(), 0);
    EXPECT_EQ(tiposDaVenda(125), QList<int>{706});
    EXPECT_EQ(janela.LabelCaixa->text(), QStringLiteral("|    Caixa Fechado      |"));
    EXPECT_FALSE(janela.BotaoConfirmar->isEnabled());
    EXPECT_FALSE(janela.EditValor->isEnabled());
}

// A payment under way at one workstation while another closes the cash: the
// closing waits for it, so the payment and its release are in the cash closed.
TEST_F(CadDupTest, PagamentoEmCursoEntraNoCaixaQueOutraEstacaoFecha) {
    servico(125, 7, 6, 12, 50);
    // Separate workstations are connections to the same database through the server. problema() is
    // empty when it started.
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();

    // The payment stops at the release, with the cash already read: another
    // writer holds the sale's commission row.
    LinhaPresa comissao(servidor.banco(),
                        QStringLiteral("UPDATE SERVICO SET TIPO = TIPO WHERE CONTROLE = 125"));
    LancamentoGravado gravado;
    // The payment runs in its own workstation and blocks on the held commission row after reading
    // the cash.
    Estacao pagamento(servidor.banco(), [&](Connection& c) {
        gravado =
            gravaLancamento(c, {12, QStringLiteral("PAGAMENTO"), QDate(2024, 3, 5), 20, true, 125});
    });
    // Waits until one connection is waiting on a lock, that is, the payment.
    ASSERT_TRUE(servidor.esperaEmEspera(1));
    ResultadoCaixa fechamento = ResultadoCaixa::Concorrencia;
    // What the closing workstation finds of the payment right after its close
    // committed: the payment, when the close waited for it.
    int pagamentosNoCaixaFechado = -1;
    // The close runs in a second workstation and counts the payment right after closing, from
    // another connection.
    Estacao fecha(servidor.banco(), [&](Connection& c) {
        fechamento = fechaCaixa(c);
        pagamentosNoCaixaFechado =
            valorSql(servidor.banco(),
                     QStringLiteral("SELECT COUNT(*) FROM RECARQ WHERE CAIXABAIXA = 7 "
                                    "AND NOME = ':PAGAMENTO'"))
                .toInt();
    });
    // Two connections waiting means the close is blocked behind the payment. Releasing the row
    // lets the payment commit first, then the close proceeds, and both threads are joined.
    EXPECT_TRUE(servidor.esperaEmEspera(2)) << "o fechamento não esperou pelo pagamento";
    comissao.solta();
    pagamento.termina();
    fecha.termina();

    EXPECT_EQ(pagamento.erro(), QString());
    EXPECT_EQ(fecha.erro(), QString());
    EXPECT_EQ(fechamento, ResultadoCaixa::Feito);
    // The payment kept the cash it read, 7, and released one commission row.
    EXPECT_EQ(gravado.caixa, 7);
    EXPECT_EQ(gravado.liberadas, 1);
    EXPECT_EQ(pagamentosNoCaixaFechado, 1) << "o pagamento entrou no caixa já fechado";
    EXPECT_EQ(valorSql(servidor.banco(),
                       QStringLiteral("SELECT CAIXABAIXA FROM RECARQ WHERE ID = ?"), {gravado.id})
                  .toInt(),
              7);
}

TEST_F(CadDupTest, OutroCaixaAbertoDesdeEntaoRecebeOPagamentoEALiberacao) {
    servico(125, 7, 6, 12, 50);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    // Cash 8 is opened after the client was loaded, so confirm uses the cash read at confirm time:
    // the entry and the release both go to cash 8.
    defineCaixa(8, 8); // cash 7 closed and cash 8 opened meanwhile
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGAMENTO"), QStringLiteral("C"),
             QStringLiteral("20"), QStringLiteral("S"), QStringLiteral("125"));
    janela.BotaoConfirmarClick();
    const QList<QVariantMap> lancados = recarq();
    ASSERT_EQ(lancados.size(), 1);
    EXPECT_EQ(lancados[0][QStringLiteral("CAIXABAIXA")].toInt(), 8);
    EXPECT_EQ(tiposDaVenda(125), QList<int>{108});
    EXPECT_TRUE(leMovimentoCaixa(LOGON->Logon, 7).recebimentos.isEmpty());
    EXPECT_EQ(leMovimentoCaixa(LOGON->Logon, 8).recebimentos.size(), 1);
}

// The entry refused by the database: the release of the sale's commissions
// goes with it, and what was typed stays for another try.
TEST_F(CadDupTest, LancamentoRecusadoDesfazALiberacao) {
    servico(125, 7, 6, 12, 50);
    // An exception and a trigger make every RECARQ insert fail, with "conta presa" in the error
    // text.
    executaSql(bancoPrincipal(), QStringLiteral("CREATE EXCEPTION RECARQ_PRESO 'conta presa'"));
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER RECARQ_NAO_GRAVA FOR RECARQ BEFORE INSERT AS "
                              "BEGIN EXCEPTION RECARQ_PRESO; END"));
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGAMENTO"), QStringLiteral("C"),
             QStringLiteral("20"), QStringLiteral("S"), QStringLiteral("125"));
    QString erro;
    guardaErro(erro);
    janela.BotaoConfirmarClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("conta presa"))) << erro.toStdString();
    EXPECT_EQ(recarq().size(), 0);
    // The release was undone with the entry, so the row is still 706 and the value is kept for
    // another try.
    EXPECT_EQ(tiposDaVenda(125), QList<int>{706});
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("20"));
}

TEST_F(CadDupTest, CodigoDigitadoPorCimaNaoRecebeLancamento) {
    titulo(12, QStringLiteral("MARIA DA SILVA"), 4, 125, QDate(2024, 3, 1), 50, false);
    servico(125, 7, 6, 12, 50);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    ASSERT_EQ(janela.TabBalancete->recordCount(), 1);

    // The code edit changed without being left: nothing is booked.
    janela.EditCodigo->setText(QStringLiteral("99"));
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGAMENTO"), QStringLiteral("C"),
             QStringLiteral("20"), QStringLiteral("S"), QStringLiteral("125"));
    // The code shown no longer matches the loaded client, and confirm reports an unregistered
    // client instead of booking to either.
    esperaMensagem(kNaoCadastrado, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmarClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    // Typed over and left: the message, and no client on screen any more.
    esperaMensagem(kNaoCadastrado, QStringLiteral("S"), kAtencao);
    // Loading 99 resets the label to "Cliente", empties the statement and leaves no client loaded.
    carrega(janela, QStringLiteral("99"));
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(janela.TabBalancete->recordCount(), 0);
    EXPECT_FALSE(janela.clienteCarregado().has_value());
    preenche(janela, QStringLiteral("05/03/24"), QStringLiteral("PAGAMENTO"), QStringLiteral("C"),
             QStringLiteral("20"), QStringLiteral("S"), QStringLiteral("125"));
    esperaMensagem(kNaoCadastrado, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmarClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    // Neither confirm wrote an entry or released the held row.
    EXPECT_EQ(recarq(QStringLiteral("DUPLICATA IS NULL")).size(), 0);
    EXPECT_EQ(tiposDaVenda(125), QList<int>{706});
}

TEST_F(CadDupTest, ExclusaoSoEntreAsLinhasDoClienteNaTela) {
    const qint64 daMaria = lancamento(12, QStringLiteral("ESCOVA"), QDate(2024, 3, 4), 35, false);
    const qint64 daAna = lancamento(13, QStringLiteral("CORTE"), QDate(2024, 3, 4), 40, false);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    ASSERT_EQ(janela.TabBalancete->recordCount(), 1);

    // Queues an answer for the deletion dialog: it checks that the field opens at "0", types the
    // ID and confirms.
    auto exclui = [](qint64 id) {
        respostas().responde<TFormExcLan>([id](TFormExcLan& d) {
            EXPECT_EQ(d.EditLancamento->text(), QStringLiteral("0"));
            d.EditLancamento->setText(QString::number(id));
            d.BotaoConfirmar->click();
        });
    };

    // A user of type "N" is refused before the dialog.
    respondeSupervisor(QStringLiteral("VENDAS"), QStringLiteral("3"));
    // A type-"N" supervisor gets the not-authorized message and no dialog opens.
    esperaMensagem(kNaoAutorizado, QStringLiteral("S"), kAtencao);
    janela.BotaoExcluirClick();
    EXPECT_EQ(respostas().pendentes(), 0);

    // Another client's row is not deleted from here.
    respondeSupervisor(QStringLiteral("MESTRE"), QStringLiteral("1"));
    // Ana's ID typed while Maria is loaded deletes nothing, so both rows remain.
    exclui(daAna);
    janela.BotaoExcluirClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(recarq().size(), 2);

    // A cashier supervisor ("C") deletes the client's own row.
    respondeSupervisor(QStringLiteral("CAIXA"), QStringLiteral("2"));
    // Deleting Maria's own row also reloads the statement, now empty.
    exclui(daMaria);
    janela.BotaoExcluirClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    const QList<QVariantMap> restam = recarq();
    ASSERT_EQ(restam.size(), 1);
    EXPECT_EQ(restam[0][QStringLiteral("ID")].toLongLong(), daAna);
    EXPECT_EQ(janela.TabBalancete->recordCount(), 0);

    // With no client on screen nothing is deleted.
    TFormCadDup outra;
    // A fresh window has no client loaded, so even a valid ID is not deleted.
    respondeSupervisor(QStringLiteral("MESTRE"), QStringLiteral("1"));
    exclui(daAna);
    outra.BotaoExcluirClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(recarq().size(), 1);
}

TEST_F(CadDupTest, AtualizarDeixaDeForaAsVendasPagasNaHora) {
    // Both rows of the paid-at-once title show on load. Atualiza drops them, keeping the client on
    // screen.
    titulo(12, QStringLiteral("MARIA DA SILVA"), 1, 130, QDate(2024, 3, 2), 30, true);
    TFormCadDup janela;
    mostra(janela);
    carrega(janela, QStringLiteral("12"));
    EXPECT_EQ(janela.TabBalancete->recordCount(), 2);
    janela.BotaoAtualizaClick();
    EXPECT_EQ(janela.TabBalancete->recordCount(), 0);
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("MARIA DA SILVA"));
}

} // namespace

namespace {

TEST_F(CadDupTest, BuscaTrazOCodigoEONomeEVoltaAoCodigo) {
    TFormCadDup janela;
    mostra(janela);
    // The search dialog accepted as it opens fills the code with 12 and the history with the name.
    // Focus goes back to the code without loading the client.
    respostas().responde<TFormBusca>([](TFormBusca& busca) { busca.accept(); });
    janela.BotaoBuscaClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("12"));
    EXPECT_EQ(janela.EditHistorico->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(QApplication::focusWidget(), janela.EditCodigo);
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("Cliente"));
    // Enter leaves the code and loads the client.
    pressionaEnter(janela.EditCodigo);
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("MARIA DA SILVA"));
    ASSERT_TRUE(janela.clienteCarregado().has_value());
    EXPECT_EQ(janela.clienteCarregado()->codigo, 12);
}

// A number no ID holds names no entry: cut to 32 bits 4294967297 would delete
// entry 1 and -4294967293 entry 3. It deletes nothing; one too large for any
// INTEGER is refused naming the field, the dialog staying for another try.
TEST_F(CadDupTest, ExclusaoDeNumeroAlemDoInteiroNaoApagaOutraLinha) {
    // Two entries, IDs 1 and 3, for client 12.
    for (int id : {1, 3})
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO RECARQ (ID, CODIGO, NOME, VALOR) "
                                  "VALUES (?, 12, 'ENTRADA', 10)"),
                   {id});
    // The number typed over the field's text and left by Enter.
    const auto digitaLancamento = [](TFormExcLan& dialogo, const QString& numero) {
        mostra(dialogo);
        dialogo.EditLancamento->setFocus();
        dialogo.EditLancamento->selectAll();
        digita(dialogo.EditLancamento, numero);
        pressionaEnter(dialogo.EditLancamento);
    };
    const QString recusa = QStringLiteral(
        "O valor de \"Lançamento\" é grande demais: o campo aceita até 2.147.483.647.");
    // 2147483648 is one past INTEGER's maximum and the others are further out. Each is refused
    // with the dialog left open (result 0), focus back on the field and both rows kept.
    for (const QString& numero :
         {QStringLiteral("4294967297"), QStringLiteral("-4294967293"), QStringLiteral("2147483648"),
          QStringLiteral("99999999999999999"), QString(50, u'9')}) {
        SCOPED_TRACE(numero.toStdString());
        TFormExcLan dialogo(12);
        digitaLancamento(dialogo, numero);
        esperaMensagem(recusa, QStringLiteral("S"), kAtencao);
        pressionaEnter(dialogo.BotaoConfirmar);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(QApplication::focusWidget(), dialogo.EditLancamento);
        EXPECT_EQ(dialogo.result(), 0);
        EXPECT_EQ(recarq().size(), 2);
    }
    // A number the column holds deletes its entry, as before.
    TFormExcLan dialogo(12);
    // "3" fits the column and deletes entry 3, leaving entry 1.
    digitaLancamento(dialogo, QStringLiteral("3"));
    pressionaEnter(dialogo.BotaoConfirmar);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(recarq().size(), 1);
    EXPECT_EQ(recarq()[0][QStringLiteral("ID")].toLongLong(), 1);
}

} // namespace
