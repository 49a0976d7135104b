// The receipt reprint and the sales of one cash, over the sales the closing
// left in the fixture cash.

#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"
#include "support/VendasCaixa.h"

#include "cash/UnitRECUPOM.h"
#include "cash/UnitReImpCupom.h"
#include "cash/UnitVenDia.h"
#include "counter/ReciboVenda.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DbGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// This fixture runs over the fixture cash sales and adds a preview captured as lines. m_linhas
// must follow m_previa for the same initialization-order reason.
class CupomVendaDiaTest : public CaixaComVendas {
protected:
    PreviaEmLinhas m_previa;
    const QStringList& m_linhas = m_previa.linhas();
};

TEST_F(CupomVendaDiaTest, ReimpressaoTrazAsLinhasDoCupomOriginal) {
    TFormReCupom janela;
    // Constructing the form opens TabFatura on the newest sale, 130. The test then moves to sale
    // 124 before previewing.
    Table& fatura = Tabela->TabFatura;
    ASSERT_TRUE(fatura.isOpen());
    EXPECT_EQ(fatura.fieldByName(QStringLiteral("NOTA")).asInteger(), 130) << "a venda mais nova";
    ASSERT_TRUE(fatura.locate(QStringLiteral("NOTA"), 124));

    m_previa.responde();
    janela.BotaoVisualizarClick();
    ASSERT_EQ(respostas().pendentes(), 0);
    // The expected total is 40,00 + 50,00 + 7,50 = 97,50.
    const QStringList esperadas = {
        QStringLiteral("Reimpressão do Cupom de Venda"),
        QStringLiteral("EMPRESA SALAO DA ANA CNPJ 12.345.678/0001-90"),
        QStringLiteral("ENDEREÇO RUA DAS FLORES, 12"),
        QStringLiteral("CIDADE CAMPINAS ESTADO SP"),
        QStringLiteral("Caixa 7 Cupom 124"),
        QStringLiteral("DATA 05/03/24 CLIENTE MARIA DA SILVA"),
        QStringLiteral("CODIGO PRODUTO QUANT VALOR TOTAL"),
        QStringLiteral("ESCOVA PROGRESSIVA 1 40,00 40,00"),
        QStringLiteral("000001 SHAMPOO NEUTRO 2 25,00 50,00"),
        QStringLiteral("000002 ESMALTE VERMELHO 1 7,50 7,50"),
        QStringLiteral("Total 97,50"),
    };
    EXPECT_EQ(m_linhas, esperadas);

    // The receipt the closing printed for this sale: each of its items, with
    // its quantity, price and total, is a line of the reprint, and so is its total.
    DadosRecibo original;
    for (const ItemFixture& item : venda124().itens)
        original.itens.append({item.nome, item.valor, item.quant, std::nullopt});
    const QStringList recibo = linhasDoRecibo(original, ConfiguracaoRecibo{});
    // An item line holds a 15-character name, the price, the quantity with ",0" and the total. The
    // capture groups are reordered into the reprint's quantity-price-total order. For the shampoo
    // the suffix is " 2 25,00 50,00", and the padded name is trimmed before matching.
    const QRegularExpression linhaDeItem(
        QStringLiteral("^(.{15}) +(\\d+,\\d\\d) +(\\d+),0 +(\\d+,\\d\\d)$"));
    int itens = 0;
    for (const QString& linha : recibo) {
        const auto m = linhaDeItem.match(linha);
        if (!m.hasMatch())
            continue;
        ++itens;
        const QString fim =
            QStringLiteral(" %1 %2 %3").arg(m.captured(3), m.captured(2), m.captured(4));
        const bool achou = std::any_of(m_linhas.begin(), m_linhas.end(), [&](const QString& l) {
            return l.contains(m.captured(1).trimmed()) && l.endsWith(fim);
        });
        EXPECT_TRUE(achou) << linha.toStdString();
    }
    EXPECT_EQ(itens, 3);
    // The receipt's total line is "Total" padded to 26 columns followed by the amount
    // right-justified in 12.
    EXPECT_TRUE(recibo.contains(QStringLiteral("Total").leftJustified(26) +
                                QStringLiteral("97,50").rightJustified(12)));

    janela.BotaoRetornar->click();
    EXPECT_FALSE(fatura.isOpen());
}

// Years of sales: the window reads the newest page, not the archive, and the
// grid reads older pages as the operator goes up.
TEST_F(CupomVendaDiaTest, ReimpressaoLeSoAsVendasMaisNovas) {
    // This adds 251 old sales of cash 7, numbered 1000 to 1250.
    executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN "
                           "WHILE (I <= 1250) DO BEGIN "
                           "INSERT INTO FATURA (ID, NOTA, CAIXA, CLIENTE) "
                           "VALUES (GEN_ID(FATURA, 1), :I, 7, 'ANTIGA'); "
                           "I = I + 1; END END"));
    TFormReCupom janela;
    mostra(janela);
    Table& fatura = Tabela->TabFatura;
    // The window starts on 1250 but loads at most 101 rows, so the archive stays unread.
    EXPECT_EQ(fatura.fieldByName(QStringLiteral("NOTA")).asInteger(), 1250);
    EXPECT_LE(fatura.loadedRowCount(), 101);
    // Scrolled to its top, the grid reads the page before and stays on the
    // rows it showed.
    QScrollBar& rolagem = *janela.Grade->verticalScrollBar();
    const int antes = fatura.loadedRowCount();
    const QString noTopo = janela.Grade->model()->index(0, 2).data().toString();
    rolagem.setValue(rolagem.minimum());
    EXPECT_GT(fatura.loadedRowCount(), antes);
    // After the earlier page loads, the row at the scrollbar's new position must still be the one
    // that was on top.
    EXPECT_EQ(janela.Grade->model()->index(rolagem.value(), 2).data().toString(), noTopo);

    const int lidas = fatura.loadedRowCount();
    fatura.setRecNo(1);
    const qint64 primeira = fatura.fieldByName(QStringLiteral("NOTA")).asInteger();
    // Pressing Up from the first loaded row reaches the sale numbered one less, read from the page
    // before. The grid's current row must keep matching the table's.
    pressiona(janela.Grade, Qt::Key_Up);
    EXPECT_EQ(fatura.fieldByName(QStringLiteral("NOTA")).asInteger(), primeira - 1);
    EXPECT_GT(fatura.loadedRowCount(), lidas);
    EXPECT_EQ(janela.Grade->currentIndex().row(), fatura.currentRow());

    janela.BotaoRetornar->click();
    // Closing the window turns paging off on the shared TabFatura.
    EXPECT_FALSE(fatura.isPaged());
}

TEST_F(CupomVendaDiaTest, ReimpressaoLeAVendaAntesDeDesenhar) {
    // Sale 126 is read once, before the form exists, and the form draws from that copy.
    TFormReImpCupom janela(leCupom(LOGON->Logon, QStringLiteral("7"), QStringLiteral("126")), {});
    const QString antes = janela.QuickRep1.render().text();
    EXPECT_TRUE(antes.contains(QStringLiteral("Nao Encontrado..."))) << antes.toStdString();

    // Whatever happens to the ledger meanwhile, every rendering (preview,
    // printout, export) shows the sale that was read.
    executa(QStringLiteral("DELETE FROM ESTFIC WHERE NFISCAL = 126"));
    EXPECT_EQ(janela.QuickRep1.render().text(), antes);

    // A non-numeric number like "12A" gives no lines. The client name passed in is kept as it is.
    const CupomVenda nenhum = leCupom(LOGON->Logon, QStringLiteral("7"), QStringLiteral("12A"),
                                      QStringLiteral("01/01/24"), QStringLiteral("FULANO"));
    EXPECT_TRUE(nenhum.linhas.isEmpty());
    EXPECT_EQ(nenhum.cliente, QStringLiteral("FULANO"));
}

TEST_F(CupomVendaDiaTest, VendaDoDiaListaCadaVendaDoCaixaUmaVez) {
    TFormVenDia dialogo;
    // The edit starts at cash 0.
    EXPECT_EQ(dialogo.EditCaixa->text(), QStringLiteral("0"));
    dialogo.EditCaixa->setText(QStringLiteral("7"));
    m_previa.responde();
    dialogo.imprime();
    ASSERT_EQ(respostas().pendentes(), 0);

    const int inicio = int(m_linhas.indexOf(QStringLiteral("NOTA DATA CLIENTE VALOR")));
    ASSERT_GE(inicio, 0) << m_linhas.join(u'\n').toStdString();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Caixa de Numero.:7")));
    // The state beside the city, without a caption of its own.
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("CIDADE CAMPINAS SP")))
        << m_linhas.join(u'\n').toStdString();
    // Each sale of cash 7 is listed once, and the total is 90 + 15 + 25 = 130,00.
    EXPECT_EQ(m_linhas.mid(inicio + 1),
              (QStringList{QStringLiteral("124 05/03/24 MARIA DA SILVA 90,00"),
                           QStringLiteral("125 05/03/24 ANA SOUZA 15,00"),
                           QStringLiteral("126 05/03/24 CONSUMIDOR 25,00"),
                           QStringLiteral("Total 130,00")}));

    // An emptied edit is cash 0: headers and a zero total.
    dialogo.EditCaixa->clear();
    m_previa.responde();
    dialogo.imprime();
    // Printing rewrites an emptied edit as "0", and the report ends in a zero total.
    EXPECT_EQ(dialogo.EditCaixa->text(), QStringLiteral("0"));
    EXPECT_EQ(m_linhas.last(), QStringLiteral("Total 0,00"));

    dialogo.BotaoRetornar->click();
    // Retornar must leave TabFatura closed and unfiltered.
    EXPECT_FALSE(Tabela->TabFatura.isOpen());
    EXPECT_FALSE(Tabela->TabFatura.isFiltered());
}

} // namespace
