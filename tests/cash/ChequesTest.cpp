// The client cheques: the list and its filters, corrections, the purge of the
// settled ones, the printout and the receipt of the sale a cheque paid.

#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/PreviaEmLinhas.h"
#include "support/ProgramaIniciado.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "cash/UnitContChe.h"
#include "data/UnitTabela.h"
#include "main/UnitPrincipal.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test gets the company row and six cheques. Most tests build the form without showing it and
// drive its click handlers directly. The helpers read the result two ways: straight from the
// cheque database, and from the grid as the form's table presents it.
class ChequesTest : public BancoComModulos {
protected:
    // The base SetUp runs first, and a fatal failure there stops before any SQL. The company
    // UPDATE has no WHERE, so every EMPRESA row gets these values. Every cheque gets the emission
    // date 2025-03-05. A default-constructed baixa is written as NULL, and that NULL is what
    // separates the open cheques (1002, 3001, 3002) from the settled ones in the filters and in
    // the purge.
    void SetUp() override {
        BancoComModulos::SetUp();
        if (HasFatalFailure())
            return;
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA', "
                                  "ENDERECO = 'RUA DAS FLORES, 12', CIDADE = 'CAMPINAS', "
                                  "ESTADO = 'SP', CNPJ = '12.345.678/0001-90'"));
        // Three settled and three open cheques of two clients on two banks.
        const struct {
            int banco, conta, cheque, cliente;
            const char* emitente;
            QDate vencimento, baixa;
            double valor, juros;
            int caixa, terminal;
        } cheques[] = {
            {341, 12345, 1001, 12, "MARIA DA SILVA", {2025, 4, 10}, {2025, 4, 12}, 150, 0, 7, 124},
            {341, 12345, 1002, 12, "MARIA DA SILVA", {2025, 5, 10}, {}, 150, 0, 7, 124},
            {237, 555, 2001, 12, "MARIA DA SILVA", {2025, 4, 15}, {2025, 4, 16}, 80, 2, 7, 125},
            {237, 777, 3001, 13, "ANA SOUZA", {2025, 4, 20}, {}, 200, 5, 8, 130},
            {341, 888, 4001, 13, "ANA SOUZA", {2025, 4, 25}, {2025, 4, 26}, 60, 1.5, 8, 131},
            {237, 777, 3002, 13, "ANA SOUZA", {2025, 5, 20}, {}, 120, 0, 8, 130},
        };
        // Rows are inserted in table order, so the generator IDs rise in that order. The
        // unfiltered grid lists them as 1001, 1002, 2001, 3001, 4001, 3002, which is not cheque
        // order.
        for (const auto& c : cheques)
            executaSql(bancoCheques(),
                       QStringLiteral("INSERT INTO CHEQUES (ID, BANCO, CONTA, CHEQUE, CODCLI, "
                                      "NOMEEMITENTE, EMISSAO, VENCIMENTO, BAIXA, VALOR, JUROS, "
                                      "CAIXA, TERMINAL) VALUES (GEN_ID(CHEQUES, 1), ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?, ?)"),
                       {c.banco, c.conta, c.cheque, c.cliente, QString::fromLatin1(c.emitente),
                        QDate(2025, 3, 5), c.vencimento,
                        c.baixa.isValid() ? QVariant(c.baixa) : QVariant(), c.valor, c.juros,
                        c.caixa, c.terminal});
    }

    // The cheques live in their own database file, apart from bancoPrincipal, so inserts and
    // checks must target this path.
    QString bancoCheques() const { return arquivo(QStringLiteral("DUROCHEQUES22.FDB")); }

    // The cheque numbers in the database, in cheque order.
    QStringList chequesNoBanco() {
        // This reads through SQL rather than the form's table, so it shows what was really stored
        // or deleted. ORDER BY CHEQUE sorts numerically: with 1002 gone, the list is 1001, 2001,
        // 3001, 3002, 4001.
        QStringList numeros;
        for (const QVariantMap& linha : linhasSql(
                 bancoCheques(), QStringLiteral("SELECT CHEQUE FROM CHEQUES ORDER BY CHEQUE")))
            numeros << QString::number(linha.value("CHEQUE").toInt());
        return numeros;
    }

    // The "Cheque" column of the grid, top to bottom, as it is shown.
    static QStringList chequesNaGrade(TFormContChe& janela) {
        // The shared table is synced before the grid model is read.
        Tabela->TabCheques.sync();
        QAbstractItemModel* modelo = janela.Grade->model();
        QStringList numeros;
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            numeros << modelo->data(modelo->index(linha, 2)).toString();
        return numeros;
    }

    // The filter enum value doubles as the button id in GrupoFiltro. The search text only takes
    // effect when Enter is pressed in the edit, so focus is set and the text filled in first.
    static void filtra(TFormContChe& janela, TFormContChe::Filtro filtro, const QString& busca) {
        janela.GrupoFiltro->button(filtro)->setChecked(true);
        janela.EditBusca->setFocus();
        janela.EditBusca->setText(busca);
        pressionaEnter(janela.EditBusca); // Enter in the search filters
    }

    // This moves the shared TabCheques cursor, and the form's Excluir, Confirmar and Cupom act on
    // that current record. It returns false when no row has the number, which is why callers
    // assert on it.
    static bool localiza(int cheque) {
        return Tabela->TabCheques.locate(QStringLiteral("CHEQUE"), cheque);
    }

    // PreviaEmLinhas holds a report preview's text as lines once it has been answered.
    PreviaEmLinhas m_previa;
    // This reference binds to m_previa's list. It must be declared after m_previa, because members
    // are initialized in declaration order.
    const QStringList& m_linhas = m_previa.linhas();
};

TEST_F(ChequesTest, FiltrosMostramOsChequesDoCaso) {
    // Shown, the form opens unfiltered on the first inserted row, so the edits show cheque 1001's
    // bank 341 and account 12345.
    TFormContChe janela;
    mostra(janela);
    // By client at first, the filter off.
    EXPECT_EQ(chequesNaGrade(janela),
              (QStringList{"1001", "1002", "2001", "3001", "4001", "3002"}));
    EXPECT_EQ(janela.Grade->model()->data(janela.Grade->model()->index(0, 0)).toString(),
              QStringLiteral("341"));
    EXPECT_EQ(janela.EditBanco->text(), QStringLiteral("341"));
    EXPECT_EQ(janela.EditConta->text(), QStringLiteral("12345"));

    using F = TFormContChe;
    // The search is read according to the filter: PorCliente parses it as a client code, so
    // "MARIA" matches nothing. Baixadas, Abertas and SemFiltro ignore it; "12" under Abertas still
    // lists client 13's open cheques.
    const struct {
        F::Filtro filtro;
        const char* busca;
        QStringList cheques;
    } casos[] = {
        {F::PorCliente, "12", {"1001", "1002", "2001"}},
        {F::PorCliente, "13", {"3001", "4001", "3002"}},
        {F::PorCliente, "MARIA", {}}, // not a number: nothing
        {F::PorBanco, "341", {"1001", "1002", "4001"}},
        {F::PorCheque, "3001", {"3001"}},
        {F::Baixadas, "", {"1001", "2001", "4001"}},
        {F::Abertas, "12", {"1002", "3001", "3002"}},
        {F::SemFiltro, "12", {"1001", "1002", "2001", "3001", "4001", "3002"}},
    };
    for (const auto& caso : casos) {
        // Failures are labelled with the filter's numeric value and the search text.
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(caso.filtro).arg(caso.busca).toStdString());
        filtra(janela, caso.filtro, QString::fromLatin1(caso.busca));
        EXPECT_EQ(chequesNaGrade(janela), caso.cheques);
    }

    // The form is left filtered on purpose, so the checks below show that Sair clears the filter
    // and closes both the cheque and client tables.
    filtra(janela, F::Abertas, {});
    janela.BotaoSair->click();
    EXPECT_FALSE(Tabela->TabCheques.isOpen());
    EXPECT_FALSE(Tabela->TabCheques.isFiltered());
    EXPECT_FALSE(Tabela->TabCliente.isOpen());
}

TEST_F(ChequesTest, ExcluirBaixadosApagaSoOsBaixados) {
    // The form is never shown; the purge works on the table the constructor opened.
    TFormContChe janela;
    // Answering "N" must leave all six cheques in the database and in the grid.
    esperaMensagem(QStringLiteral("Deseja Excluir os cheques baixados ?"), QStringLiteral("N"));
    janela.BotaoExcluirBaixadosClick();
    EXPECT_EQ(chequesNoBanco().size(), 6);
    EXPECT_EQ(chequesNaGrade(janela).size(), 6);

    // With "S", the settled cheques 1001, 2001 and 4001 go, and the grid follows without a
    // refresh.
    esperaMensagem(QStringLiteral("Deseja Excluir os cheques baixados ?"), QStringLiteral("S"));
    janela.BotaoExcluirBaixadosClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(chequesNoBanco(), (QStringList{"1002", "3001", "3002"}));
    EXPECT_EQ(chequesNaGrade(janela), (QStringList{"1002", "3001", "3002"}));
}

TEST_F(ChequesTest, ExcluirBaixadosRecusadoNaoApagaNenhum) {
    // A Firebird exception raised by a BEFORE DELETE trigger refuses only cheque 2001.
    executaSql(bancoCheques(), QStringLiteral("CREATE EXCEPTION CHEQUE_PRESO 'cheque em disputa'"));
    executaSql(bancoCheques(),
               QStringLiteral("CREATE TRIGGER CHEQUE_NAO_SAI FOR CHEQUES BEFORE DELETE AS BEGIN "
                              "IF (OLD.CHEQUE = 2001) THEN EXCEPTION CHEQUE_PRESO; END"));
    TFormContChe janela;
    esperaMensagem(QStringLiteral("Deseja Excluir os cheques baixados ?"), QStringLiteral("S"));
    QString erro;
    guardaErro(erro);
    // The purge is all or nothing. Although 1001 and 4001 could be deleted, none are. The error
    // starts with the form's own sentence and carries the database's exception text.
    janela.BotaoExcluirBaixadosClick();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Nenhum cheque foi excluído.")))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("cheque em disputa"))) << erro.toStdString();
    EXPECT_EQ(chequesNoBanco().size(), 6);
    EXPECT_EQ(chequesNaGrade(janela).size(), 6);

    // One cheque at a time: the refused one stays, with the reason.
    ASSERT_TRUE(localiza(2001));
    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"));
    erro.clear();
    guardaErro(erro);
    janela.BotaoExcluirClick();
    EXPECT_TRUE(erro.contains(QStringLiteral("cheque em disputa"))) << erro.toStdString();
    EXPECT_EQ(chequesNoBanco().size(), 6);
    EXPECT_EQ(chequesNaGrade(janela).size(), 6);
    ASSERT_TRUE(localiza(1002));
    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"));
    janela.BotaoExcluirClick();
    EXPECT_EQ(chequesNoBanco(), (QStringList{"1001", "2001", "3001", "3002", "4001"}));
}

TEST_F(ChequesTest, CorrecaoGravadaOuRecusada) {
    TFormContChe janela;
    mostra(janela);
    // Each refused case locates 1002, replaces the field's text and confirms. The ErrorBox is
    // accepted, the record stays in edit with the typed text, and cancel discards it before the
    // next case.
    const auto naoGrava = [&](QLineEdit* campo, const QString& texto, const QString& mostrado) {
        ASSERT_TRUE(localiza(1002));
        campo->setFocus();
        campo->selectAll();
        digita(campo, texto);
        bool mostrou = false;
        respostas().responde<ErrorBox>([&mostrou](ErrorBox& caixa) {
            mostrou = true;
            caixa.accept();
        });
        janela.BotaoConfirmarClick();
        EXPECT_TRUE(mostrou);
        // What was typed stays to be mended; nothing is stored.
        EXPECT_TRUE(Tabela->TabCheques.isEditing());
        EXPECT_EQ(campo->text(), mostrado);
        Tabela->TabCheques.cancel();
    };
    naoGrava(janela.EditValor, QStringLiteral("ABC"), QStringLiteral("ABC"));
    // The date edit shows the six digits as 31/02/25, which is not a real date, so the post is
    // refused.
    naoGrava(janela.EditVencimento, QStringLiteral("310225"), QStringLiteral("31/02/25"));
    // Both refusals leave the stored value (150) and due date (2025-05-10) unchanged.
    const QVariantMap antes =
        linhasSql(bancoCheques(), QStringLiteral("SELECT VALOR, VENCIMENTO FROM CHEQUES "
                                                 "WHERE CHEQUE = 1002"))
            .first();
    EXPECT_DOUBLE_EQ(antes.value("VALOR").toDouble(), 150);
    EXPECT_EQ(antes.value("VENCIMENTO").toDate(), QDate(2025, 5, 10));

    // A correction typed with the keys, Enter from field to field.
    ASSERT_TRUE(localiza(1002));
    // Enter moves focus Emitente → Vencimento → Baixa → Valor → Juros → Confirmar. Enter on
    // Confirmar posts the record.
    janela.EditEmitente->setFocus();
    janela.EditEmitente->selectAll();
    digita(janela.EditEmitente, QStringLiteral("maria s. silva"));
    pressionaEnter(janela.EditEmitente);
    ASSERT_TRUE(janela.EditVencimento->hasFocus());
    pressionaEnter(janela.EditVencimento);
    pressionaEnter(janela.EditBaixa);
    janela.EditValor->selectAll();
    digita(janela.EditValor, QStringLiteral("175.5"));
    pressionaEnter(janela.EditValor);
    pressionaEnter(janela.EditJuros);
    ASSERT_TRUE(janela.BotaoConfirmar->hasFocus());
    pressionaEnter(janela.BotaoConfirmar);
    EXPECT_FALSE(Tabela->TabCheques.isEditing());
    const QVariantMap depois =
        linhasSql(bancoCheques(), QStringLiteral("SELECT NOMEEMITENTE, VALOR FROM CHEQUES "
                                                 "WHERE CHEQUE = 1002"))
            .first();
    // The lowercase name typed is stored in uppercase.
    EXPECT_EQ(depois.value("NOMEEMITENTE").toString(), QStringLiteral("MARIA S. SILVA"));
    EXPECT_DOUBLE_EQ(depois.value("VALOR").toDouble(), 175.5);
}

TEST_F(ChequesTest, RelatorioDasAbertas) {
    TFormContChe janela;
    // Abertas ignores the search text, so an empty one lists the three open cheques of both
    // clients.
    filtra(janela, TFormContChe::Abertas, {});
    m_previa.responde();
    janela.BotaoImprimirClick();
    ASSERT_EQ(respostas().pendentes(), 0);
    // The rows are the lines after the column header. Values use a decimal comma. The total is 150
    // + 200 + 120 = 470,00, and interest is 0 + 5 + 0 = 5,00.
    const int inicio = int(m_linhas.indexOf(
        QStringLiteral("Banco Conta Cheque Cod Cli Emitente Valor Juros Vencimento")));
    ASSERT_GE(inicio, 0) << m_linhas.join(u'\n').toStdString();
    EXPECT_EQ(m_linhas.first().left(30), QStringLiteral("CONTROLE DE CHEQUES / CLIENTES"));
    EXPECT_EQ(m_linhas.mid(inicio + 1),
              (QStringList{QStringLiteral("341 12345 1002 12 MARIA DA SILVA 150,00 0,00 10/05/25"),
                           QStringLiteral("237 777 3001 13 ANA SOUZA 200,00 5,00 20/04/25"),
                           QStringLiteral("237 777 3002 13 ANA SOUZA 120,00 0,00 20/05/25"),
                           QStringLiteral("Total 470,00 5,00")}));
}

TEST_F(ChequesTest, VerCupomDaVendaQueOChequePagou) {
    // The ledger row is the sale of cash 7 numbered 124, which is cheque 1001's caixa and
    // terminal. It sells 2 × 25,00, shown as 50,00 on the receipt.
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME) "
                              "VALUES (GEN_ID(PRODUTOS, 1), '000001', 'SHAMPOO NEUTRO')"));
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, SAIDA, NFISCAL, "
                              "VALOR, CLIENTE, CAIXA) VALUES (GEN_ID(ESTFIC, 1), '000001', ?, "
                              "'Cli: 12   Valor: 25', 2, 124, 25, 12, 7)"),
               {QDate(2025, 3, 5)});
    TFormContChe janela;
    ASSERT_TRUE(localiza(1001));
    m_previa.responde();
    janela.BotaoCupomClick();
    ASSERT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Caixa 7 Cupom 124")))
        << m_linhas.join(u'\n').toStdString();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("000001 SHAMPOO NEUTRO 2 25,00 50,00")));

    // No cheque on screen: nothing to show.
    filtra(janela, TFormContChe::PorCliente, QStringLiteral("99"));
    janela.BotaoCupomClick();
    EXPECT_TRUE(respostas().exibidos().size() == 1);
}

// The picture of the window in docs/screens, when VELUNE_TELA_CHEQUES names the
// PNG (under Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").
TEST_F(ChequesTest, Tela) {
    // Without the variable the test is skipped.
    const QString destino = qEnvironmentVariable("VELUNE_TELA_CHEQUES");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_CHEQUES não definido";
    TFormContChe janela;
    mostra(janela);
    // Pending events are processed so the window is laid out and painted before grab. save returns
    // false if the PNG cannot be written.
    QApplication::processEvents();
    EXPECT_TRUE(janela.grab().save(destino));
}

using ChequesNoProgramaTest = BancoComPrograma;

TEST_F(ChequesNoProgramaTest, AbertoPeloManipuladorSemGuarda) {
    entraComoDuromek();
    auto* principal = qobject_cast<TFormPrincipal*>(iniciaPrograma());
    ASSERT_NE(principal, nullptr);
    // The form is opened modally from the main window. Clicking Sair inside it ends the modal run.
    // Unlike the ribbon buttons of the other tests, no passaNoPrompt is queued before the click.
    respostas().responde<TFormContChe>([](TFormContChe& janela) { janela.BotaoSair->click(); });
    principal->ContCheClick();
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
