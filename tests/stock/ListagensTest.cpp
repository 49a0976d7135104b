// The stock listings read back from their PDF text: entries, exits, product
// list, stock print, ledger card and minimum stock.

#include "BancoEstoque.h"

#include "support/Mensagens.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include "dialogs/UnitLcProd.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"
#include "stock/ProdutoDigitado.h"
#include "stock/UnitEntrada.h"
#include "stock/UnitEstMin.h"
#include "stock/UnitFicMov2.h"
#include "stock/UnitFicQui.h"
#include "stock/UnitImpRap.h"
#include "stock/UnitListGeral.h"
#include "stock/UnitRelSai.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Base fixture for the listing tests: every report is printed through imprime and checked line by
// line against the text read back, and m_pasta holds the saved files for the length of one test.
class ListagensTest : public BancoEstoque {
protected:
    void SetUp() override {
        BancoEstoque::SetUp();
        // Every EMPRESA row gets this name and state, so the page header of each report prints the
        // same company whatever the base fixture left there.
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA', ESTADO = 'SP'"));
    }

    // Runs the dialog's print; the preview is saved as PDF and read back as
    // lines with their blanks squeezed.
    QStringList imprime(DialogoRelatorio& dialogo) {
        QStringList linhas;
        // The answer to the preview is registered before imprime runs, because the preview opens
        // inside that call; linhas is filled only by that answer, so it stays empty if no preview
        // appears.
        respondePreviaEmLinhas(m_pasta, linhas);
        dialogo.imprime();
        // An answer left over means the preview never opened, for instance when the dialog refused
        // its dates.
        EXPECT_EQ(respostas().pendentes(), 0);
        return linhas;
    }

    // "DATA" beside the date and time of printing, in the page header.
    static bool temDataEHora(const QStringList& linhas) {
        // Static, so the pattern is compiled once for all calls. MultilineOption makes ^ and $
        // match at each line break, so after the join with '\n' a stamp such as "DATA 05/01/25
        // 14:03:09" counts at the start or end of any line, and the space guards stop it from
        // matching inside a longer word.
        static const QRegularExpression data(
            QStringLiteral("(^| )DATA \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d($| )"),
            QRegularExpression::MultilineOption);
        return linhas.join(u'\n').contains(data);
    }

    // Keeps, in their order, the lines that begin with inicio; an empty result is how the tests
    // assert that a row is absent.
    static QStringList comecandoCom(const QStringList& linhas, const QString& inicio) {
        QStringList achadas;
        for (const QString& l : linhas)
            if (l.startsWith(inicio))
                achadas << l;
        return achadas;
    }

    // Types the first and last day as plain text in the dd/MM/yy form the dialogs read; nothing is
    // checked here, so an invalid date is left for the dialog to catch.
    static void periodo(DateEdit* primeira, DateEdit* ultima, const QString& de,
                        const QString& ate) {
        primeira->setText(de);
        ultima->setText(ate);
    }

    // Removed with its contents when the fixture is destroyed, so the files of one test never
    // reach the next.
    QTemporaryDir m_pasta;
};

// The card's own steps, for a test that renders one report twice.
class FichaAberta : public TFormFicMov2 {
public:
    using TFormFicMov2::criaRelatorio;
    using TFormFicMov2::selecionaLinhas;
};

// Ledger fixture whose codes overlap as text ("000045", "45", "450", "A-1"), so the listings must
// tell them apart. In ficha the third and fourth arguments are entry and exit, {} leaving one of
// them null, and the last is the value printed after "VLR:".
class MovimentoTest : public ListagensTest {
protected:
    void SetUp() override {
        ListagensTest::SetUp();
        produto(QStringLiteral("000045"), QStringLiteral("TINTURA"), 0, 10);
        produto(QStringLiteral("45"), QStringLiteral("ESMALTE"), 0, 5);
        produto(QStringLiteral("450"), QStringLiteral("LIXA"), 0, 1);
        produto(QStringLiteral("A-1"), QStringLiteral("ALICATE"), 0, 30);
        ficha(QStringLiteral("000045"), QDate(2025, 1, 5), 10, {}, QStringLiteral("COMPRA"));
        ficha(QStringLiteral("45"), QDate(2025, 1, 6), {}, 2, QStringLiteral("VENDA A"), 12.5);
        ficha(QStringLiteral("000045"), QDate(2025, 1, 7), {}, 1, QStringLiteral("VENDA B"), 3);
        ficha(QStringLiteral("450"), QDate(2025, 1, 8), {}, 4, QStringLiteral("VENDA C"), 1);
        ficha(QStringLiteral("A-1"), QDate(2025, 1, 9), {}, 5, QStringLiteral("VENDA D"), 30);
        // Zero in and zero out: neither listing may show it.
        ficha(QStringLiteral("45"), QDate(2025, 1, 10), 0, 0, QStringLiteral("ZERADA"));
        ficha(QStringLiteral("45"), QDate(2025, 1, 11), 7, {}, QStringLiteral("COMPRA DOIS"));
        // February, outside every January period used below.
        ficha(QStringLiteral("45"), QDate(2025, 2, 20), 3, 3, QStringLiteral("FORA"));
    }
};

} // namespace

TEST_F(MovimentoTest, EntradasDoPeriodoSemAsNulasOuZero) {
    TFormEntrada dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("01/01/25"),
            QStringLiteral("31/01/25"));
    // The only January entries are COMPRA (10 of 000045) and COMPRA DOIS (7 of 45); rows with only
    // an exit, ZERADA and FORA are all left out.
    const QStringList linhas = imprime(dialogo);
    // The title may be a line of its own or the start of a longer one.
    EXPECT_TRUE(linhas.contains(QStringLiteral("Controle de Estoque - Relatorio de Entradas")) ||
                !comecandoCom(linhas, QStringLiteral("Controle de Estoque - Relatorio de Entradas"))
                     .isEmpty());
    EXPECT_TRUE(linhas.contains(QStringLiteral("PERIODO DE 01/01/25 a 31/01/25")));
    EXPECT_EQ(comecandoCom(linhas, QStringLiteral("000045")),
              QStringList{QStringLiteral("000045 05/01/25 TINTURA COMPRA 10,0")});
    // The trailing space keeps the "450" rows out, so only product 45's own entry is matched;
    // "7,0" shows the quantity with one decimal and a comma.
    EXPECT_EQ(comecandoCom(linhas, QStringLiteral("45 ")),
              QStringList{QStringLiteral("45 11/01/25 ESMALTE COMPRA DOIS 7,0")});
    // A successful print closes the dialog as accepted.
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// A typed code lists one product's exits: a whole number those of its
// six-digit code, the code as typed only when no product has that one; never
// "000045", "045" and "45" together.
TEST_F(MovimentoTest, SaidasDeUmSoProdutoPorCodigo) {
    // A real product "045", so that three codes reading as 45 coexist.
    produto(QStringLiteral("045"), QStringLiteral("PENTE"), 0, 8);
    ficha(QStringLiteral("045"), QDate(2025, 1, 12), {}, 1, QStringLiteral("VENDA E"), 8);
    const struct {
        const char* codigo;
        QStringList historicos;
    } casos[] = {
        {"45", {"VLR: R$3,00 VENDA B"}},
        {"045", {"VLR: R$3,00 VENDA B"}},
        {" 000045 ", {"VLR: R$3,00 VENDA B"}},
        {"450", {"VLR: R$1,00 VENDA C"}}, // no product "000450": the code as typed
        {"A-1", {"VLR: R$30,00 VENDA D"}},
        {"",
         {"VLR: R$12,50 VENDA A", "VLR: R$3,00 VENDA B", "VLR: R$1,00 VENDA C",
          "VLR: R$30,00 VENDA D", "VLR: R$8,00 VENDA E"}},
    };
    // Traced: "45", "045" and " 000045 " (trimmed) all name 000045 and list only VENDA B, not the
    // 12,50 exit of product "45" nor the 8,00 of "045"; "A-1" is no number and is taken as typed;
    // the empty code lists every January exit in date order, leaving out ZERADA's zero exit and
    // FORA.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // A fresh dialog for each case, so no code or period carries over from the last.
        TFormRelSai dialogo;
        dialogo.EditProduto->setText(QString::fromLatin1(c.codigo));
        periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("01/01/25"),
                QStringLiteral("31/01/25"));
        QStringList achados;
        for (const QString& l : imprime(dialogo)) {
            // Each exit row is cut from "VLR: " to its fourth space-separated field, e.g. "VLR:",
            // "R$3,00", "VENDA", "B", which drops any columns after the two-word history.
            const int vlr = l.indexOf(QStringLiteral("VLR: "));
            if (vlr >= 0)
                achados << l.mid(vlr).section(QLatin1Char(' '), 0, 3);
        }
        EXPECT_EQ(achados, c.historicos);
    }
}

TEST_F(MovimentoTest, DataErradaAvisaENaoImprime) {
    // The same rule is checked on both period dialogs, entries first and then exits.
    for (const bool entradas : {true, false}) {
        std::unique_ptr<DialogoRelatorio> dialogo;
        DateEdit* primeira = nullptr;
        DateEdit* ultima = nullptr;
        if (entradas) {
            auto* e = new TFormEntrada;
            primeira = e->MaskEdit1;
            ultima = e->MaskEdit2;
            // The unique_ptr owns the dialog from here; the raw pointers to its date edits stay
            // valid only while it lives.
            dialogo.reset(e);
        } else {
            auto* s = new TFormRelSai;
            primeira = s->MaskEdit1;
            ultima = s->MaskEdit2;
            dialogo.reset(s);
        }
        // Shown, so that focus moves are real and the check on the focused widget below means
        // something.
        mostra(*dialogo);
        // 31/02/25 has the right form, but February has no 31st.
        periodo(primeira, ultima, QStringLiteral("01/01/25"), QStringLiteral("31/02/25"));
        // The focus starts on the last date, so finding it on the first date afterwards shows the
        // dialog moved it there after the warning.
        ultima->setFocus();
        // Registered before imprime, which shows the warning modally.
        esperaMensagem(QStringLiteral("Erro em uma das datas'31/02/25' não é uma data válida"),
                       QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
        dialogo->imprime();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(QApplication::focusWidget(), primeira);
        // The button is left enabled and the dialog not accepted, so the operator can correct the
        // date and print again.
        EXPECT_TRUE(dialogo->BotaoImprimir->isEnabled());
        EXPECT_NE(dialogo->result(), QDialog::Accepted);
    }
}

TEST_F(ListagensTest, ListagemGeralPorGrupoECodigo) {
    // The last argument is the cost centre; products go in out of code order and with their groups
    // mixed.
    produto(QStringLiteral("2"), QStringLiteral("ESMALTE"), 0, 5, 0, 2);
    produto(QStringLiteral("1"), QStringLiteral("TINTURA"), 0, 5, 0, 1);
    produto(QStringLiteral("3"), QStringLiteral("LIXA"), 0, 5, 0, 2);
    TFormListGeral dialogo;
    QStringList detalhes;
    const QStringList linhas = imprime(dialogo);
    EXPECT_TRUE(temDataEHora(linhas)) << linhas.join(u'\n').toStdString();
    // Keeps the centre headers and the product rows, the only lines starting with a digit; the
    // expected list shows grouping by centre and code order within each.
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("CENTRO DE CUSTO")) || l.front().isDigit())
            detalhes << l;
    EXPECT_EQ(detalhes,
              (QStringList{QStringLiteral("CENTRO DE CUSTO : 1"), QStringLiteral("1 TINTURA"),
                           QStringLiteral("CENTRO DE CUSTO : 2"), QStringLiteral("2 ESMALTE"),
                           QStringLiteral("3 LIXA")}));
}

TEST_F(ListagensTest, EstoqueValorizadoComTotaisEImpressora) {
    gruposCabeloEUnhas();
    // After the name, as the printed rows show: stock, sale value, cost, group.
    produto(QStringLiteral("1"), QStringLiteral("TINTURA"), 3, 10.456, 4, 1);
    produto(QStringLiteral("2"), QStringLiteral("ESMALTE"), 2, 5, 2.5, 2);
    produto(QStringLiteral("3"), QStringLiteral("LIXA"), 0, 1, 1, 2);

    {
        TFormImpRap dialogo;
        const QStringList linhas = imprime(dialogo);
        EXPECT_TRUE(temDataEHora(linhas)) << linhas.join(u'\n').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("GRUPO/FAMILIA: 1 CABELO")));
        // The row uses the value rounded first: 3 × 10,46 = 31,38, where 3 × 10.456 would give
        // 31,37.
        EXPECT_TRUE(linhas.contains(QStringLiteral("1 TINTURA 3,0 10,46 31,38")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("2 ESMALTE 2,0 5,00 10,00")));
        // LIXA has no stock, so it gets no row.
        EXPECT_TRUE(comecandoCom(linhas, QStringLiteral("3 ")).isEmpty()); // stock 0
        // One total per group, 31,38 for group 1 and 10,00 for group 2, then 31,38 + 10,00 =
        // 41,38.
        EXPECT_EQ(comecandoCom(linhas, QStringLiteral("TOTAL ")),
                  (QStringList{QStringLiteral("TOTAL 31,38"), QStringLiteral("TOTAL 10,00"),
                               QStringLiteral("TOTAL GERAL 41,38")}));
    }
    {
        // At cost, on the printer: no preview, the PDF the printer wrote.
        ImpressaoEmPdf impressao;
        TFormImpRap dialogo;
        // At cost the cost column is used: TINTURA 3 × 4,00 = 12,00, ESMALTE 2 × 2,50 = 5,00,
        // total 17,00.
        dialogo.OpcaoCusto->setChecked(true);
        dialogo.OpcaoImpressora->setChecked(true);
        dialogo.imprime();
        EXPECT_EQ(respostas().pendentes(), 0);
        // ASSERT, because first() below needs a PDF to exist.
        ASSERT_EQ(impressao.pdfs().size(), 1);
        QStringList linhas;
        for (const QString& pagina : textoDasPaginasPdf(impressao.pdfs().first()))
            linhas << linhasSimples(pagina);
        EXPECT_TRUE(linhas.contains(QStringLiteral("1 TINTURA 3,0 4,00 12,00")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("TOTAL GERAL 17,00")));
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    {
        // A failed run is shown and the dialog stays for another try.
        executaSql(bancoPrincipal(), QStringLiteral("ALTER TABLE PRODUTOS DROP IMPFISCAL"));
        TFormImpRap dialogo;
        // The error box is accepted; if it never appeared, this answer would be left pending.
        respostas().responde<ErrorBox>([](ErrorBox& caixa) { caixa.accept(); });
        dialogo.imprime();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_NE(dialogo.result(), QDialog::Accepted);
        EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
    }
}

TEST_F(ListagensTest, FichaComSaldoAnteriorEEstoqueLinhaALinha) {
    produto(QStringLiteral("7"), QStringLiteral("SHAMPOO"), 0, 10);
    // Inserted out of date order.
    ficha(QStringLiteral("7"), QDate(2025, 1, 20), 5, {}, QStringLiteral("COMPRA TRES"));
    ficha(QStringLiteral("7"), QDate(2025, 1, 10), 4, 1, QStringLiteral("COMPRA DOIS"));
    ficha(QStringLiteral("7"), QDate(2025, 1, 5), 10, {}, QStringLiteral("COMPRA UM"));
    // {} as the date gives a row with no date, which counts before any period.
    ficha(QStringLiteral("7"), {}, 1, {}, QStringLiteral("SEM DATA"));
    ficha(QStringLiteral("7"), QDate(2025, 1, 12), {}, 3,
          QStringLiteral("VENDA COM UM HISTORICO DE QUARENTA LETRAS"));
    // Another product's row, which the card must leave out.
    ficha(QStringLiteral("8"), QDate(2025, 1, 10), 99, {}, QStringLiteral("OUTRO PRODUTO"));

    FichaAberta dialogo;
    mostra(dialogo);
    dialogo.EditCodigo->setFocus();
    digita(dialogo.EditCodigo, QStringLiteral("7"));
    // Enter on the code looks the product up, shows its name and moves the focus on to the first
    // date.
    pressionaEnter(dialogo.EditCodigo);
    EXPECT_EQ(dialogo.LabelNome->text(), QStringLiteral("SHAMPOO"));
    ASSERT_EQ(QApplication::focusWidget(), dialogo.MaskEdit1);

    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("10/01/25"),
            QStringLiteral("15/01/25"));
    QStringList linhas = imprime(dialogo);
    EXPECT_TRUE(temDataEHora(linhas)) << linhas.join(u'\n').toStdString();
    // Before the period: 05/01 and the row without a date.
    EXPECT_DOUBLE_EQ(dialogo.saldoAnterior(), 11);
    EXPECT_TRUE(
        linhas.contains(QStringLiteral("PRODUTO : SHAMPOO Periodo de 10/01/25 - 15/01/25")));
    // 11 + 4 − 1 = 14 on 10/01; the 12/01 row then gives 14 − 3 = 11.
    EXPECT_EQ(comecandoCom(linhas, QStringLiteral("10/01/25")),
              QStringList{QStringLiteral("10/01/25 NF:0 COMPRA DOIS 4,0 1,0 14,0")});
    // The history is cut to 30 characters.
    EXPECT_EQ(
        comecandoCom(linhas, QStringLiteral("12/01/25")),
        QStringList{QStringLiteral("12/01/25 NF:0 VENDA COM UM HISTORICO DE QUAR 0,0 3,0 11,0")});
    // 20/01 lies after the period's end.
    EXPECT_TRUE(comecandoCom(linhas, QStringLiteral("20/01/25")).isEmpty());
    // The dialog stays open, and a second print gives the same figures.
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(semMomentoDaImpressao(imprime(dialogo)), semMomentoDaImpressao(linhas));

    // The whole month: date order, and the last balance is the ledger's sum.
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2, QStringLiteral("01/01/25"),
            QStringLiteral("31/01/25"));
    linhas = imprime(dialogo);
    QStringList datas;
    // A movement row starts with a dd/MM/yy date and holds "NF:", which keeps the header and title
    // lines out.
    for (const QString& l : linhas)
        if (l.size() > 8 && l.at(2) == QLatin1Char('/') && l.at(5) == QLatin1Char('/') &&
            l.contains(QStringLiteral("NF:")))
            datas << l.left(8);
    // The undated row is absent; it only feeds the opening balance.
    EXPECT_EQ(datas, (QStringList{QStringLiteral("05/01/25"), QStringLiteral("10/01/25"),
                                  QStringLiteral("12/01/25"), QStringLiteral("20/01/25")}));
    // Running balance: 1 (undated) + 10 = 11, + 4 − 1 = 14, − 3 = 11, + 5 = 16, the sum of all
    // product 7 rows; product 8's 99 stays out.
    EXPECT_TRUE(comecandoCom(linhas, QStringLiteral("20/01/25"))
                    .value(0)
                    .endsWith(QStringLiteral(" 16,0")));

    // One card rendered twice (the preview's printout, an export) runs the
    // balance from the same start.
    const auto relatorio = dialogo.criaRelatorio(dialogo.selecionaLinhas());
    const QString primeira = relatorio->QuickRep1.render().text();
    EXPECT_TRUE(primeira.contains(QStringLiteral("16,0"))) << primeira.toStdString();
    // A second render must repeat the first, so the balance does not carry over from one render to
    // the next.
    EXPECT_EQ(relatorio->QuickRep1.render().text(), primeira);
}

TEST_F(ListagensTest, FichaDeCodigoInexistenteAvisa) {
    produto(QStringLiteral("7"), QStringLiteral("SHAMPOO"), 0, 10);
    // A composition named ESCOVA, for the picker to offer below.
    executaSql(bancoPrincipal(), QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME) VALUES "
                                                "(GEN_ID(KITMASTER, 1), 'K1', 'ESCOVA')"));
    TFormFicMov2 dialogo;
    mostra(dialogo);
    dialogo.EditCodigo->setFocus();
    digita(dialogo.EditCodigo, QStringLiteral("99"));
    // Registered before the Enter that triggers the lookup and the warning.
    esperaMensagem(QStringLiteral("        Produto Nao Localizado          "));
    pressionaEnter(dialogo.EditCodigo);
    EXPECT_EQ(respostas().pendentes(), 0);
    // The focus stays on the code so it can be typed again.
    EXPECT_EQ(QApplication::focusWidget(), dialogo.EditCodigo);

    // Picked: a product shows its name; a composition, which is no product,
    // the message and no name.
    respostas().responde<TFormLcPro>([](TFormLcPro& picker) { picker.accept(); });
    dialogo.BotaoLocalizar->click();
    EXPECT_EQ(dialogo.EditCodigo->text(), QStringLiteral("7"));
    EXPECT_EQ(dialogo.LabelNome->text(), QStringLiteral("SHAMPOO"));
    respostas().responde<TFormLcPro>([](TFormLcPro& picker) {
        picker.OpcaoComposicoes->setChecked(true);
        picker.EditBusca->setText(QStringLiteral("ESC"));
        // Reloads the picker's list for compositions and the search text, so the accept picks
        // ESCOVA.
        picker.GrupoCadastroClick();
        picker.accept();
    });
    esperaMensagem(QStringLiteral("        Produto Nao Localizado          "));
    dialogo.BotaoLocalizar->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(dialogo.LabelNome->text(), QString());
}

TEST_F(ListagensTest, EstoqueMinimoPorGrupo) {
    // Sets one product's minimum by code, with bound parameters.
    const auto minimo = [this](const QString& codigo, double valor) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE PRODUTOS SET MINIMO = ? WHERE CODIGO = ?"),
                   {valor, codigo});
    };
    produto(QStringLiteral("1"), QStringLiteral("TINTURA"), 2, 10, 4, 2);
    produto(QStringLiteral("2"), QStringLiteral("ESMALTE"), 5, 5, 2.5, 1);
    produto(QStringLiteral("3"), QStringLiteral("LIXA"), 9, 1, 1, 1);
    // TINTURA (stock 2, minimum 2) and ESMALTE (5 under 6) are listed, LIXA (9 over 3) is not, so
    // a stock equal to its minimum counts.
    minimo(QStringLiteral("1"), 2);
    minimo(QStringLiteral("2"), 6);
    minimo(QStringLiteral("3"), 3);
    TFormEstMin dialogo;
    QStringList detalhes;
    for (const QString& l : imprime(dialogo))
        if (l.startsWith(QStringLiteral("CENTRO DE CUSTO")) || l.front().isDigit())
            detalhes << l;
    // Each row gives stock, minimum and cost; ESMALTE is in group 1 and TINTURA in group 2, hence
    // this order.
    EXPECT_EQ(detalhes, (QStringList{QStringLiteral("CENTRO DE CUSTO : 1"),
                                     QStringLiteral("2 ESMALTE 5,0 6,0 2,50"),
                                     QStringLiteral("CENTRO DE CUSTO : 2"),
                                     QStringLiteral("1 TINTURA 2,0 2,0 4,00")}));
}
