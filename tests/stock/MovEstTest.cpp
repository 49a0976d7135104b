// The stock movement: entries and exits typed as the operator types them, the
// markup of the sale value, and the movement written whole or not at all.

#include "BancoEstoque.h"

#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "core/Globais.h"
#include "core/Numeros.h"
#include "platform/ui/DateEdit.h"
#include "stock/UnitMovEst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Padded with spaces on both sides; the message checks compare the whole text.
const QString kProdutoNaoLocalizado = QStringLiteral("        Produto Nao Localizado          ");

// Every test starts with LeitorSerial at "N", product 1 with stock 5, value 10 and cost 8, and
// product 2 with stock 2, value 5,5 and cost 3, as the assertions below bear out.
class MovEstTest : public BancoEstoque {
protected:
    void SetUp() override {
        BancoEstoque::SetUp();
        LeitorSerial = QStringLiteral("N");
        produto(QStringLiteral("1"), QStringLiteral("TINTURA CASTANHO"), 5, 10, 8);
        produto(QStringLiteral("2"), QStringLiteral("ESMALTE"), 2, 5.5, 3);
    }

    // What the operator types, field by field, up to the confirm button.
    struct Digitado {
        QString produto;
        // Typed into the date mask: empty leaves the date blank, and "100125" gives 10/01/2025.
        QString data;
        QString historico;
        // "1" for an entry and "0" for an exit, as LabelTipo shows; any other kind keeps the focus
        // on this field.
        QString tipo;
        QString quantidade;
        QString valor; // typed over the value the lookup put there; empty keeps it
    };

    // Typing alone does no lookup; the Enter does it and moves the focus on.
    void digitaProduto(TFormMovEst& janela, const QString& codigo) {
        janela.EditProduto->setFocus();
        digita(janela.EditProduto, codigo);
        pressionaEnter(janela.EditProduto);
    }

    // Types the movement and leaves the focus on "&Confirme".
    void digitaMovimento(TFormMovEst& janela, const Digitado& d) {
        digitaProduto(janela, d.produto);
        EXPECT_EQ(QApplication::focusWidget(), janela.EditData);
        digita(janela.EditData, d.data);
        pressionaEnter(janela.EditData);
        digita(janela.EditHistorico, d.historico);
        pressionaEnter(janela.EditHistorico);
        digita(janela.EditCodMov, d.tipo);
        pressionaEnter(janela.EditCodMov);
        // An ASSERT only leaves this helper, so the test goes on and a wrong focus also shows in
        // the checks that follow.
        ASSERT_EQ(QApplication::focusWidget(), janela.EditQuantidade);
        digita(janela.EditQuantidade, d.quantidade);
        pressionaEnter(janela.EditQuantidade);
        // An exit hides the value and the supplier, so nothing more is typed.
        if (d.tipo == QLatin1String("0"))
            return;
        // Through the cost, which the operator does not see.
        ASSERT_EQ(QApplication::focusWidget(), janela.EditCusto);
        pressionaEnter(janela.EditCusto);
        ASSERT_EQ(QApplication::focusWidget(), janela.EditValor);
        // With no value typed, the value the lookup put there stays.
        if (!d.valor.isEmpty())
            digita(janela.EditValor, d.valor);
        pressionaEnter(janela.EditValor);
        // The supplier is left empty; its Enter moves the focus to the confirm button.
        pressionaEnter(janela.EditFornecedor);
    }

    void confirma(TFormMovEst& janela) {
        ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirme);
        // Enter on the button, as the operator does, rather than a click.
        pressionaEnter(janela.BotaoConfirme);
    }
};

} // namespace

TEST_F(MovEstTest, EntradaSomaAoEstoqueEPrecificaOProduto) {
    TFormMovEst janela;
    mostra(janela);
    // Product 1, blank date, "compra", an entry of 10 at 12,50.
    digitaMovimento(janela, {QStringLiteral("1"), QString(), QStringLiteral("compra"),
                             QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12,50")});
    EXPECT_EQ(janela.LabelTipo->text(), QStringLiteral("Entrada"));
    confirma(janela);

    const QList<QVariantMap> linhas = fichas();
    ASSERT_EQ(linhas.size(), 1);
    const QVariantMap& f = linhas.first();
    EXPECT_EQ(f.value(QStringLiteral("CODIGO")).toString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("ENTRADA")).toDouble(), 10);
    EXPECT_TRUE(f.value(QStringLiteral("SAIDA")).isNull());
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("VALOR")).toDouble(), 12.5);
    // The history is saved in capitals.
    EXPECT_EQ(f.value(QStringLiteral("HISTORICO")).toString(), QStringLiteral("COMPRA"));
    // A date left blank gives a row without a date.
    EXPECT_TRUE(f.value(QStringLiteral("DATA")).isNull());

    const QVariantMap p = produtoNoBanco(QStringLiteral("1"));
    // 5 + 10 = 15.
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("ESTGERAL")).toDouble(), 15);
    // Value, cost and average all take the entry's 12,50.
    for (const char* coluna : {"VALOR", "CUSTO", "MEDIO"})
        EXPECT_DOUBLE_EQ(p.value(QString::fromLatin1(coluna)).toDouble(), 12.5) << coluna;

    // Ready for the next movement.
    EXPECT_EQ(janela.EditProduto->text(), QString());
    EXPECT_EQ(janela.EditQuantidade->text(), QString());
    EXPECT_TRUE(janela.EditData->isBlank());
    // The focus is back on the product, ready for the next movement.
    EXPECT_EQ(QApplication::focusWidget(), janela.EditProduto);
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(MovEstTest, SaidaPodeDeixarOEstoqueNegativoSemMexerNosPrecos) {
    TFormMovEst janela;
    mostra(janela);
    // Product 2, date "100125", history "perda", an exit of 3.
    digitaMovimento(janela, {QStringLiteral("2"), QStringLiteral("100125"), QStringLiteral("perda"),
                             QStringLiteral("0"), QStringLiteral("3"), QString()});
    EXPECT_EQ(janela.LabelTipo->text(), QStringLiteral("Saida"));
    EXPECT_TRUE(janela.EditValor->isHidden());
    EXPECT_TRUE(janela.EditFornecedor->isHidden());
    confirma(janela);

    const QList<QVariantMap> linhas = fichas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_DOUBLE_EQ(linhas.first().value(QStringLiteral("SAIDA")).toDouble(), 3);
    EXPECT_TRUE(linhas.first().value(QStringLiteral("ENTRADA")).isNull());
    EXPECT_EQ(linhas.first().value(QStringLiteral("DATA")).toDate(), QDate(2025, 1, 10));
    const QVariantMap p = produtoNoBanco(QStringLiteral("2"));
    // 2 − 3 = −1: an exit is not refused for lack of stock.
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("ESTGERAL")).toDouble(), -1);
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("VALOR")).toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("CUSTO")).toDouble(), 3);

    // An entry after the exit, in the same opening, offers the prices again.
    digitaMovimento(janela, {QStringLiteral("2"), QString(), QString(), QStringLiteral("1"),
                             QStringLiteral("4"), QStringLiteral("6")});
    EXPECT_FALSE(janela.EditValor->isHidden());
    EXPECT_FALSE(janela.EditFornecedor->isHidden());
    confirma(janela);
    // −1 + 4 = 3, with the typed value 6 saved as the sale value.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("2")), 3);
    EXPECT_DOUBLE_EQ(produtoNoBanco(QStringLiteral("2")).value(QStringLiteral("VALOR")).toDouble(),
                     6);
    EXPECT_EQ(fichas().size(), 2);
}

TEST_F(MovEstTest, ProdutoMostradoNaBuscaEMarkupDoCusto) {
    // A markup of 50 on the company.
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET VENDA = 50"));
    produto(QStringLiteral("3"), QStringLiteral("CERA"), 1234.5, 20, 10);
    TFormMovEst janela;
    mostra(janela);
    // Typed with a leading space, which the lookup trims.
    digitaProduto(janela, QStringLiteral(" 3"));
    EXPECT_EQ(janela.EditProduto->text(), QStringLiteral("3"));
    EXPECT_EQ(janela.LabelNome->text(), QStringLiteral("CERA"));
    // Thousands separator, three decimals and left padding.
    EXPECT_EQ(janela.LabelEstoque->text(), QStringLiteral("   1.234,500"));
    // The product's own sale value, filled in by the lookup.
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("20,00"));

    pressionaEnter(janela.EditData);
    pressionaEnter(janela.EditHistorico);
    digita(janela.EditCodMov, QStringLiteral("1"));
    pressionaEnter(janela.EditCodMov);
    digita(janela.EditQuantidade, QStringLiteral("1"));
    pressionaEnter(janela.EditQuantidade);
    EXPECT_EQ(janela.EditCusto->text(), QStringLiteral("10,00"));
    // The cost lies outside what the window shows.
    EXPECT_FALSE(janela.rect().intersects(janela.EditCusto->geometry()));
    pressionaEnter(janela.EditCusto);
    // Cost 10 with markup 50: 10 + 50% = 15, which replaces the 20,00 the lookup filled in.
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("15"));

    // A kind other than 0 or 1 keeps the focus in the kind.
    janela.EditCodMov->setFocus();
    janela.EditCodMov->setText(QStringLiteral("7"));
    // Leaving the kind with "7" is refused and the focus returns.
    janela.EditQuantidade->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela.EditCodMov);
}

TEST_F(MovEstTest, ProdutoInexistenteNaoEConfirmado) {
    TFormMovEst janela;
    mostra(janela);
    esperaMensagem(kProdutoNaoLocalizado);
    // Registered before typing, since the Enter triggers the warning.
    digitaProduto(janela, QStringLiteral("99"));
    EXPECT_EQ(QApplication::focusWidget(), janela.EditProduto);
    EXPECT_EQ(janela.LabelEstoque->text(), QStringLiteral("0.0"));

    // The confirm acts only on the product the field names, found by its lookup.
    esperaMensagem(kProdutoNaoLocalizado);
    janela.BotaoConfirmeClick();

    digitaProduto(janela, QStringLiteral("1"));
    // The field now names product 2, which exists, but the lookup was made for 1, so the confirm
    // below is refused.
    janela.EditProduto->setText(QStringLiteral("2"));
    janela.EditQuantidade->setText(QStringLiteral("1"));
    esperaMensagem(kProdutoNaoLocalizado);
    janela.BotaoConfirmeClick();

    // Neither refused confirm wrote a row or changed a stock.
    EXPECT_TRUE(fichas().isEmpty());
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 5);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("2")), 2);
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(MovEstTest, VendaEmOutroTerminalEntreBuscaEConfirmaNaoSePerde) {
    TFormMovEst janela;
    mostra(janela);
    digitaMovimento(janela, {QStringLiteral("1"), QString(), QString(), QStringLiteral("1"),
                             QStringLiteral("10"), QString()});
    // The window read a stock of 5 at the lookup.
    EXPECT_EQ(janela.LabelEstoque->text().trimmed(), QStringLiteral("5,000"));
    // A sale from another terminal, 5 → 3, after the lookup.
    executaSql(bancoPrincipal(),
               QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL - 2 WHERE CODIGO = '1'"));
    confirma(janela);
    // The entry adds to what the database holds at confirm: 3 + 10 = 13, not the 15 the window
    // implied.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 13);

    // The next lookup shows what the database holds.
    digitaProduto(janela, QStringLiteral("1"));
    EXPECT_EQ(janela.LabelEstoque->text().trimmed(), QStringLiteral("13,000"));
}

// Hostile text in the quantity, the sale value and the date of an entry. A
// number the ledger's columns cannot hold, or below zero, is refused naming the
// field, and nothing is written; anything else that is no number or no date is
// left out of the rows, as the movement has it (a year typed in four digits is
// never cut to another date).
TEST_F(MovEstTest, CamposHostisRecusadosOuDeixadosDeFora) {
    enum Campo { Quantidade, Valor, Data };
    const struct {
        Campo campo;
        const char* nome;
        const char* coluna;
    } campos[] = {{Quantidade, "Quantidade", "ENTRADA"},
                  {Valor, "Valor do Serviço", "VALOR"},
                  {Data, "Data", "DATA"}};
    for (const auto& campo : campos) {
        for (const char* entrada : kEntradasHostis) {
            const QString texto = QString::fromLatin1(entrada);
            const QString nome = QString::fromUtf8(campo.nome);
            SCOPED_TRACE(nome.toStdString() + " " + entrada);
            const std::optional<double> numero = leNumero(texto);
            // Refused only for text that leNumero reads as a number in the quantity or value; text
            // in the date is never refused, only left out.
            const bool recusado = campo.campo != Data && numero;
            TFormMovEst janela;
            mostra(janela);
            digitaMovimento(janela, {QStringLiteral("1"), QString(), QStringLiteral("compra"),
                                     QStringLiteral("1"), QStringLiteral("10"), QString()});
            if (campo.campo == Quantidade)
                janela.EditQuantidade->setText(texto);
            else if (campo.campo == Valor)
                janela.EditValor->setText(texto);
            else {
                // Cleared, with the cursor at the start, so the text is typed into the mask from
                // its first position.
                janela.EditData->clear();
                janela.EditData->setCursorPosition(0);
                digita(janela.EditData, texto);
            }
            // Read just before the confirm, so the check compares against this case's own starting
            // stock.
            const double estoqueAntes = estoque(QStringLiteral("1"));
            QString mensagem;
            if (recusado)
                guardaMensagem(mensagem);
            confirma(janela);
            EXPECT_EQ(respostas().pendentes(), 0);
            const QList<QVariantMap> linhas = fichas();
            if (recusado) {
                esperaRecusaDoCampo(mensagem, nome, texto);
                EXPECT_TRUE(linhas.isEmpty()) << "nada gravado";
                EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), estoqueAntes);
            } else {
                ASSERT_EQ(linhas.size(), 1);
                EXPECT_TRUE(linhas[0].value(QString::fromLatin1(campo.coluna)).isNull())
                    << "deixado de fora";
                // A quantity left out books nothing; a value or date left out still books the 10
                // units.
                EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")),
                                 estoqueAntes + (campo.campo == Quantidade ? 0 : 10));
            }
            // Rejects the window and empties ESTFIC, so fichas() in the next case sees only that
            // case's row.
            janela.reject();
            executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM ESTFIC"));
        }
    }
}

TEST_F(MovEstTest, FalhaNaoGravaNadaEMantemOsCampos) {
    for (const bool excluido : {true, false}) {
        SCOPED_TRACE(excluido ? "produto excluído" : "alteração recusada");
        // The second pass recreates product 1, which the first pass deleted, and makes any change
        // to it refused.
        if (!excluido) {
            produto(QStringLiteral("1"), QStringLiteral("TINTURA CASTANHO"), 5, 10, 8);
            recusaAlteracaoDoProduto(QStringLiteral("1"));
        }
        TFormMovEst janela;
        mostra(janela);
        digitaMovimento(janela, {QStringLiteral("1"), QString(), QStringLiteral("compra"),
                                 QStringLiteral("1"), QStringLiteral("10"), QString()});
        if (excluido) {
            // Deleted after the lookup and before the confirm.
            executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM PRODUTOS WHERE CODIGO = '1'"));
            esperaMensagem(QStringLiteral("A movimentação do produto 1 não foi gravada: o produto "
                                          "foi excluído em outro terminal."));
        } else {
            esperaMensagemComecando(
                QStringLiteral("A movimentação do produto 1 não foi gravada: "));
        }
        confirma(janela);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_TRUE(fichas().isEmpty());
        // The typed fields are kept, so the operator can confirm again.
        EXPECT_EQ(janela.EditProduto->text(), QStringLiteral("1"));
        EXPECT_EQ(janela.EditQuantidade->text(), QStringLiteral("10"));
        EXPECT_EQ(janela.EditHistorico->text(), QStringLiteral("COMPRA"));
        janela.reject();
    }
    // Stock 5: neither failed pass changed it.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 5);
}
