// The product register: codes from the generator, the placeholders "Retornar"
// removes, the group box, the delete with the ledger, the picker, the keys,
// and the hidden stock view and initial-stock panel.

#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"
#include "registers/UnitProd.h"
#include "registers/UnitVerEst.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The same question is asked for every delete that gets as far as asking.
const QString kDesejaExcluir = QStringLiteral("Deseja Excluir Este Registro ?");

class ProdutoTest : public BancoComModulos {
protected:
    // CLASSE defaults to a null QVariant, so the product has no group; ESTGERAL is the stock on
    // hand.
    void produto(const QString& codigo, const QString& nome, const QVariant& classe = {},
                 double estoque = 0) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CLASSE, ESTGERAL) "
                                  "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?, ?)"),
                   {codigo, nome, classe, estoque});
    }
    // Groups live in TIPOS; a product points at one through the group's CODIGO stored in CLASSE.
    void grupo(int codigo, const QString& nome) {
        executaSql(
            bancoPrincipal(),
            QStringLiteral("INSERT INTO TIPOS (ID, CODIGO, NOME) VALUES (GEN_ID(TIPOS, 1), ?, ?)"),
            {codigo, nome});
    }
    // One ledger entry in ESTFIC, with an amount in and an amount out.
    void lancamento(const QString& codigo, double entrada, double saida) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, ENTRADA, SAIDA) "
                                  "VALUES (GEN_ID(ESTFIC, 1), ?, ?, ?)"),
                   {codigo, entrada, saida});
    }

    // GEN_ID with a step of 0 reads the generator's current value without moving it; RDB$DATABASE
    // has a single row, so exactly one value comes back.
    int gerador() const {
        return linhasSql(bancoPrincipal(),
                         QStringLiteral("SELECT GEN_ID(PRODUTOS, 0) AS G FROM RDB$DATABASE"))
            .constFirst()
            .value(QStringLiteral("G"))
            .toInt();
    }
    // The products as "code name", in ID order.
    QStringList produtos() const {
        // Trimmed, so a product without a name shows only its code and one with a blank code shows
        // only its name.
        QStringList lista;
        for (const QVariantMap& l : linhasSql(
                 bancoPrincipal(), QStringLiteral("SELECT CODIGO, NOME FROM PRODUTOS ORDER BY ID")))
            lista << (l.value(QStringLiteral("CODIGO")).toString() + u' ' +
                      l.value(QStringLiteral("NOME")).toString())
                         .trimmed();
        return lista;
    }
    QVariantMap linhaProduto(const QString& codigo) const {
        const auto linhas = linhasSql(
            bancoPrincipal(), QStringLiteral("SELECT * FROM PRODUTOS WHERE CODIGO = ?"), {codigo});
        // An empty map means no product has that code.
        return linhas.isEmpty() ? QVariantMap() : linhas.constFirst();
    }
    int lancamentos(const QString& codigo) const {
        return linhasSql(bancoPrincipal(),
                         QStringLiteral("SELECT COUNT(*) AS N FROM ESTFIC WHERE CODIGO = ?"),
                         {codigo})
            .constFirst()
            .value(QStringLiteral("N"))
            .toInt();
    }
    static QString codigoAtual(const TFormProd& janela) {
        // The code of the current record in the window's own dataset.
        return janela.TabProd->fieldByName(QStringLiteral("CODIGO")).asString();
    }
};

TEST_F(ProdutoTest, NovoTomaOValorDoGeradorComoCodigoEId) {
    produto(QStringLiteral("1"), QStringLiteral("SHAMPOO"));
    const int antes = gerador();
    TFormProd janela;
    // Each "Novo" draws the next generator value and uses it as both the ID and the code, storing
    // the row at once with a null name.
    janela.NovoClick();
    janela.NovoClick();

    const auto novos = linhasSql(
        bancoPrincipal(),
        QStringLiteral("SELECT ID, CODIGO, NOME FROM PRODUTOS WHERE ID > ? ORDER BY ID"), {antes});
    ASSERT_EQ(novos.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(novos[i].value(QStringLiteral("ID")).toInt(), antes + 1 + i);
        EXPECT_EQ(novos[i].value(QStringLiteral("CODIGO")).toString(),
                  QString::number(antes + 1 + i));
        EXPECT_TRUE(novos[i].value(QStringLiteral("NOME")).isNull());
    }
    // The second one is on screen, its code ready to be kept or typed over.
    EXPECT_EQ(janela.EditCodigo->text(), QString::number(antes + 2));
    EXPECT_EQ(janela.TabProd->fieldByName(QStringLiteral("ID")).asInteger(), antes + 2);
    // criados() holds the IDs drawn by this window, in order; it is the list "Retornar" works
    // from.
    EXPECT_EQ(janela.criados(), (QList<int>{antes + 1, antes + 2}));
}

TEST_F(ProdutoTest, RetornarApagaSoOsProdutosSemNomeCriadosNestaJanela) {
    // Another workstation's "Novo": stored, its name still being typed there.
    executaSql(bancoPrincipal(), QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO) "
                                                "VALUES (GEN_ID(PRODUTOS, 1), '777')"));
    produto(QStringLiteral("5"), QStringLiteral("ESMALTE"));
    const int antes = gerador();
    {
        TFormProd janela;
        // Rows are drawn as antes+1, +2 and +3. Only antes+1 gets a confirmed name; the
        // unconfirmed name on antes+3 is never stored, so "Retornar" removes both antes+2 and
        // antes+3.
        janela.NovoClick(); // named and confirmed: stays
        digita(janela.EditNome, QStringLiteral("tintura"));
        janela.ConfirmaClick();
        janela.NovoClick(); // left as it came
        janela.NovoClick(); // named but not confirmed
        digita(janela.EditNome, QStringLiteral("escova"));
        janela.RetornarClick();
        // "Retornar" closes the dialog as accepted.
        EXPECT_EQ(janela.result(), QDialog::Accepted);
    }
    // Row 777 also has no name, but it was not created by this window, so it stays.
    EXPECT_EQ(produtos(), (QStringList{QStringLiteral("777"), QStringLiteral("5 ESMALTE"),
                                       QString::number(antes + 1) + QStringLiteral(" TINTURA")}));
    // The numbers drawn are used up.
    EXPECT_EQ(gerador(), antes + 3);
}

TEST_F(ProdutoTest, GrupoMostraONomeEGravaOCodigo) {
    grupo(1, QStringLiteral("CABELO"));
    grupo(15, QStringLiteral("ESTETICA"));
    grupo(2, QStringLiteral("COLORACAO"));
    // Group 15 goes to product 9; product 10 has no group.
    produto(QStringLiteral("9"), QStringLiteral("ESMALTE"), 15);
    produto(QStringLiteral("10"), QStringLiteral("SHAMPOO"));
    TFormProd janela;

    QStringList itens;
    for (int i = 0; i < janela.ComboGrupo->count(); ++i)
        itens << janela.ComboGrupo->itemText(i);
    // The combo lists the group names in name order, not in code order.
    EXPECT_EQ(itens, (QStringList{QStringLiteral("CABELO"), QStringLiteral("COLORACAO"),
                                  QStringLiteral("ESTETICA")}));

    // Codes in order as text: 10 before 9.
    const QAbstractItemModel* grade = janela.Grade->model();
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->index(0, 0).data().toString(), QStringLiteral("10"));
    EXPECT_EQ(grade->headerData(2, Qt::Horizontal).toString(), QStringLiteral("GRUPO"));
    // The window opens on "10", the first in text order, and a product without a group leaves the
    // combo with no selection.
    EXPECT_EQ(codigoAtual(janela), QStringLiteral("10"));
    EXPECT_EQ(janela.ComboGrupo->currentIndex(), -1) << "produto sem grupo";

    janela.ProximoClick();
    // Product 9 shows ESTETICA, the name of its group 15.
    EXPECT_EQ(janela.ComboGrupo->currentText(), QStringLiteral("ESTETICA"));
    pressiona(janela.ComboGrupo, Qt::Key_Up);
    EXPECT_EQ(janela.ComboGrupo->currentText(), QStringLiteral("COLORACAO"));
    // Choosing COLORACAO stores its code 2 in CLASSE, and the grid shows that code, not the name.
    janela.ConfirmaClick();
    EXPECT_EQ(linhaProduto(QStringLiteral("9")).value(QStringLiteral("CLASSE")).toInt(), 2);
    EXPECT_EQ(grade->index(1, 2).data().toString(), QStringLiteral("2"));
}

TEST_F(ProdutoTest, ExcluirLevaORazaoDoProdutoSoComSim) {
    produto(QStringLiteral("1"), QStringLiteral("SHAMPOO"));
    produto(QStringLiteral("2"), QStringLiteral("TINTURA"));
    // Ten entries for product 1 and two for product 2, so the delete can be seen to take only its
    // own product's ledger.
    for (int i = 0; i < 10; ++i)
        lancamento(QStringLiteral("1"), i, 0);
    lancamento(QStringLiteral("2"), 4, 0);
    lancamento(QStringLiteral("2"), 0, 1);
    TFormProd janela;
    ASSERT_EQ(codigoAtual(janela), QStringLiteral("1"));

    // "Não", and the box closed without an answer, delete nothing.
    for (const QString& resposta : {QStringLiteral("N"), QStringLiteral("x")}) {
        esperaMensagem(kDesejaExcluir, resposta, kAtencao);
        janela.ExcluirClick();
        EXPECT_EQ(lancamentos(QStringLiteral("1")), 10);
        EXPECT_FALSE(linhaProduto(QStringLiteral("1")).isEmpty());
    }

    // "S" removes the product and its ten entries, leaves product 2's two entries, and moves the
    // window on to product 2.
    esperaMensagem(kDesejaExcluir, QStringLiteral("S"), kAtencao);
    janela.ExcluirClick();
    EXPECT_TRUE(linhaProduto(QStringLiteral("1")).isEmpty());
    EXPECT_EQ(lancamentos(QStringLiteral("1")), 0);
    EXPECT_EQ(lancamentos(QStringLiteral("2")), 2);
    EXPECT_EQ(codigoAtual(janela), QStringLiteral("2"));
}

TEST_F(ProdutoTest, ExcluirProdutoSemCodigoNaoPerguntaNada) {
    // A product with a blank code, along with an entry under that same blank code.
    produto(QStringLiteral("  "), QStringLiteral("SEM CODIGO"));
    lancamento(QStringLiteral("  "), 1, 0);
    TFormProd janela;
    // A blank code ends the delete before the question, so nothing is asked and nothing is
    // removed.
    janela.ExcluirClick();
    EXPECT_EQ(respostas().exibidos().size(), 0);
    EXPECT_EQ(produtos(), (QStringList{QStringLiteral("SEM CODIGO")}));
}

// A product the database refuses to delete keeps its ledger: the two deletes
// are one transaction, and the refusal is shown.
TEST_F(ProdutoTest, ExcluirRecusadoNaoApagaORazao) {
    // The trigger refuses every product delete, so only the ledger delete could happen; if it did,
    // that would show as missing entries.
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE EXCEPTION PRODUTO_EM_USO 'produto em uso'"));
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER TRAVA_PRODUTOS FOR PRODUTOS "
                              "BEFORE DELETE AS BEGIN EXCEPTION PRODUTO_EM_USO; END"));
    produto(QStringLiteral("1"), QStringLiteral("SHAMPOO"));
    for (int i = 0; i < 3; ++i)
        lancamento(QStringLiteral("1"), 1, 0);
    TFormProd janela;

    esperaMensagem(kDesejaExcluir, QStringLiteral("S"), kAtencao);
    QString erro;
    guardaErro(erro);
    janela.ExcluirClick();
    EXPECT_TRUE(erro.contains(QStringLiteral("produto em uso"))) << erro.toStdString();
    EXPECT_EQ(lancamentos(QStringLiteral("1")), 3);
    EXPECT_FALSE(linhaProduto(QStringLiteral("1")).isEmpty());
    // The dataset still holds the product and stays on it after the refusal.
    EXPECT_EQ(janela.TabProd->recordCount(), 1);
    EXPECT_EQ(codigoAtual(janela), QStringLiteral("1"));
}

TEST_F(ProdutoTest, LocalizarSoAchaOCodigoExato) {
    produto(QStringLiteral("1"), QStringLiteral("SHAMPOO"));
    produto(QStringLiteral("2"), QStringLiteral("TINTURA"));
    executaSql(bancoPrincipal(),
               QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME) "
                              "VALUES (GEN_ID(KITMASTER, 1), '1', 'KIT ESCOVA')"));
    TFormProd janela;

    // The picker is answered by placing it on code 2 and accepting.
    respostas().responde<TFormLcPro>([](TFormLcPro& picker) {
        picker.QProd->locate(QStringLiteral("CODIGO"), QStringLiteral("2"));
        picker.accept();
    });
    janela.LocalizarClick();
    EXPECT_EQ(codigoAtual(janela), QStringLiteral("2"));

    // A composition comes back as "0" and its code: no product, the row stays.
    respostas().responde<TFormLcPro>([](TFormLcPro& picker) {
        picker.OpcaoComposicoes->setChecked(true);
        picker.EditBusca->setText(QStringLiteral("KIT"));
        picker.accept();
    });
    janela.LocalizarClick();
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("01"));
    EXPECT_EQ(codigoAtual(janela), QStringLiteral("2"));
}

TEST_F(ProdutoTest, EnterPercorreOsCamposAteConfirmar) {
    TFormProd janela;
    mostra(janela);
    // "Novo" puts the focus in the code edit with the drawn code already shown.
    janela.NovoClick();
    const QString codigo = janela.EditCodigo->text();
    ASSERT_EQ(QApplication::focusWidget(), janela.EditCodigo);

    pressionaEnter(janela.EditCodigo);
    EXPECT_EQ(QApplication::focusWidget(), janela.ComboGrupo);
    pressionaEnter(janela.ComboGrupo);
    // Each step types into one edit, presses Enter and expects the next control; the last step
    // reaches Confirma.
    const struct {
        DbEdit* campo;
        const char* digitado;
        QWidget* proximo;
    } passos[] = {
        {janela.EditNome, "condicionador", janela.EditUnidade},
        {janela.EditUnidade, "un", janela.EditCusto},
        {janela.EditCusto, "3.5", janela.EditValor},
        {janela.EditValor, "12.5", janela.EditComissao},
        {janela.EditComissao, "10", janela.BotaoConfirma},
    };
    for (const auto& p : passos) {
        ASSERT_EQ(QApplication::focusWidget(), p.campo) << p.digitado;
        digita(p.campo, QString::fromLatin1(p.digitado));
        pressionaEnter(p.campo);
        EXPECT_EQ(QApplication::focusWidget(), p.proximo) << p.digitado;
    }
    // The "." typed became the decimal comma; the value shows in its format.
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("12,50"));
    // Name and unit are stored uppercased, and the commission typed in EditComissao lands in the
    // PESO column.
    pressionaEnter(janela.BotaoConfirma);

    const QVariantMap gravado = linhaProduto(codigo);
    EXPECT_EQ(gravado.value(QStringLiteral("NOME")).toString(), QStringLiteral("CONDICIONADOR"));
    EXPECT_EQ(gravado.value(QStringLiteral("UNIDADE")).toString(), QStringLiteral("UN"));
    EXPECT_DOUBLE_EQ(gravado.value(QStringLiteral("CUSTO")).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(gravado.value(QStringLiteral("VALOR")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(gravado.value(QStringLiteral("PESO")).toDouble(), 10);
    // The product was named and confirmed, so "Retornar" keeps it.
    janela.RetornarClick();
    EXPECT_FALSE(linhaProduto(codigo).isEmpty());
}

// On the first day the register is empty: the window opens on "Novo", and
// the keys alone make the first product. With products it opens on the code.
TEST_F(ProdutoTest, CadastroVazioAbreNoNovoEOPrimeiroProdutoSaiPorTeclas) {
    {
        TFormProd janela;
        // The empty register opens on "Novo"; the code typed there, "10", replaces the drawn one,
        // as the stored "10 SHAMPOO" shows.
        ASSERT_TRUE(abreNoBotaoEnterEDigita(janela, janela.BotaoNovo, janela.EditCodigo,
                                            QStringLiteral("10")));
        pressionaEnter(janela.EditCodigo);
        pressionaEnter(janela.ComboGrupo);
        ASSERT_EQ(QApplication::focusWidget(), janela.EditNome);
        digita(janela.EditNome, QStringLiteral("shampoo"));
        const QList<QWidget*> campos{janela.EditNome, janela.EditUnidade, janela.EditCusto,
                                     janela.EditValor, janela.EditComissao};
        for (QWidget* campo : campos)
            pressionaEnter(campo);
        ASSERT_EQ(QApplication::focusWidget(), janela.BotaoConfirma);
        pressionaEnter(janela.BotaoConfirma);
        janela.RetornarClick();
    }
    EXPECT_EQ(produtos(), QStringList{QStringLiteral("10 SHAMPOO")});

    TFormProd janela;
    mostra(janela);
    // Once a product exists, the window opens with the focus in the code edit.
    EXPECT_EQ(QApplication::focusWidget(), janela.EditCodigo);
}

// Esc leaves as "Retornar" does: no nameless product stays behind. With a
// name typed it asks first; "Não" (or Esc on the question) goes back to the
// name, "Sim" discards the product and closes.
TEST_F(ProdutoTest, EscNoProdutoNovoNaoDeixaProdutoSemNome) {
    {
        // With nothing typed, Esc closes the window and the drawn row is gone.
        TFormProd janela;
        ASSERT_TRUE(abreNoBotaoEnterEDigita(janela, janela.BotaoNovo, janela.EditCodigo, {}));
        pressionaEsc(janela.EditCodigo);
        EXPECT_FALSE(janela.isVisible());
    }
    EXPECT_EQ(produtos(), QStringList());

    TFormProd janela;
    ASSERT_TRUE(abreNoBotaoEnterEDigita(janela, janela.BotaoNovo, janela.EditCodigo, {}));
    pressionaEnter(janela.EditCodigo);
    pressionaEnter(janela.ComboGrupo);
    digita(janela.EditNome, QStringLiteral("shampoo"));
    const QString pergunta = QStringLiteral("Descartar o produto em digitação?");
    // "N" and a dialog closed by reject both keep the window open, with the focus back on the name
    // and the name shown in uppercase.
    for (const char* resposta : {"N", ""}) {
        if (*resposta)
            esperaMensagem(pergunta, QString::fromLatin1(resposta));
        else
            respostas().responde<TFormMensagem>([](TFormMensagem& m) { m.reject(); });
        pressionaEsc(janela.EditNome);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), janela.EditNome);
        EXPECT_EQ(janela.EditNome->text(), QStringLiteral("SHAMPOO"));
    }
    // "S" discards the product and closes the window.
    esperaMensagem(pergunta, QStringLiteral("S"));
    pressionaEsc(janela.EditNome);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(produtos(), QStringList());
    // Every queued answer was used, so each Esc asked exactly once.
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(ProdutoTest, FecharDeixaORazaoAbertoEFechaAsTabelasCompartilhadas) {
    // Both tables are opened before the window exists, so the check below shows that closing the
    // window closes them even so.
    Tabela->TabProd.open();
    Tabela->TabTipos.open();
    {
        TFormProd janela;
        janela.RetornarClick();
    }
    // The ledger dataset is left open on the shared Tabela.
    EXPECT_TRUE(Tabela->TabEstFic.isOpen());
    EXPECT_FALSE(Tabela->TabProd.isOpen());
    EXPECT_FALSE(Tabela->TabTipos.isOpen());
}

// The initial-stock panel replaces the stock on hand of the product last
// picked and writes the entry to its ledger; anything else writes nothing.
TEST_F(ProdutoTest, EstoqueInicialDoProdutoLocalizado) {
    produto(QStringLiteral("5"), QStringLiteral("ESMALTE"), {}, 3);
    produto(QStringLiteral("6"), QStringLiteral("SHAMPOO"), {}, 7);
    const struct {
        const char* escolhido;
        const char* digitado;
    } recusados[] = {{"5", "abc"}, {"5", ""}, {"404", "2"}};
    TFormProd janela;
    for (const auto& r : recusados) {
        SCOPED_TRACE(std::string(r.escolhido) + " " + r.digitado);
        ProdutoEscolhido = QString::fromLatin1(r.escolhido);
        janela.EditEstoque->setText(QString::fromLatin1(r.digitado));
        esperaMensagem(QStringLiteral("   Valor do estoque invalido..     "), QStringLiteral("S"),
                       kAtencao);
        janela.BotaoConfirmeEstoqueClick();
    }
    // None of the refused attempts wrote a ledger row or changed either stock.
    EXPECT_EQ(linhasSql(bancoPrincipal(), QStringLiteral("SELECT * FROM ESTFIC")).size(), 0);
    EXPECT_DOUBLE_EQ(linhaProduto(QStringLiteral("5")).value(QStringLiteral("ESTGERAL")).toDouble(),
                     3);
    EXPECT_DOUBLE_EQ(linhaProduto(QStringLiteral("6")).value(QStringLiteral("ESTGERAL")).toDouble(),
                     7);

    ProdutoEscolhido = QStringLiteral("5");
    // ProdutoEscolhido stands for the product last picked; the panel reads it, not the window's
    // current row.
    janela.PainelEstoque->show();
    janela.EditEstoque->clear();
    digita(janela.EditEstoque, QStringLiteral("12.5"));
    // The "." typed is shown as the decimal comma.
    EXPECT_EQ(janela.EditEstoque->text(), QStringLiteral("12,5"));
    janela.BotaoConfirmeEstoqueClick();
    EXPECT_TRUE(janela.PainelEstoque->isHidden());
    // The stock is replaced by 12.5, not added to the 3 already there.
    EXPECT_DOUBLE_EQ(linhaProduto(QStringLiteral("5")).value(QStringLiteral("ESTGERAL")).toDouble(),
                     12.5);
    // A single entry is written, with its history text, the amount as an entry and today's date.
    const auto razao = linhasSql(bancoPrincipal(), QStringLiteral("SELECT * FROM ESTFIC"));
    ASSERT_EQ(razao.size(), 1);
    EXPECT_EQ(razao[0].value(QStringLiteral("CODIGO")).toString(), QStringLiteral("5"));
    EXPECT_EQ(razao[0].value(QStringLiteral("HISTORICO")).toString(),
              QStringLiteral("Estoque Inicial"));
    EXPECT_DOUBLE_EQ(razao[0].value(QStringLiteral("ENTRADA")).toDouble(), 12.5);
    EXPECT_EQ(razao[0].value(QStringLiteral("DATA")).toDate(), QDate::currentDate());
}

TEST_F(ProdutoTest, VisualizaEstoqueSomaEntradasMenosSaidas) {
    produto(QStringLiteral("1"), QStringLiteral("SHAMPOO"));
    produto(QStringLiteral("2"), QStringLiteral("TINTURA"));
    lancamento(QStringLiteral("2"), 10, 0);
    lancamento(QStringLiteral("2"), 0, 3);
    lancamento(QStringLiteral("2"), 2.5, 0);
    lancamento(QStringLiteral("1"), 100, 0);
    // Sorting by code and moving to the last row makes product 2 current before the stock view
    // opens.
    Tabela->TabProd.setSortFields(QStringLiteral("CODIGO"));
    Tabela->TabProd.open();
    Tabela->TabProd.last();
    {
        TFormVerEst janela;
        janela.FormShow();
        EXPECT_EQ(janela.LabelCodigo->text(), QStringLiteral("2"));
        EXPECT_EQ(janela.LabelProduto->text(), QStringLiteral("TINTURA"));
        // 10 − 3 + 2.5 = 9.5 for product 2, shown right-aligned and padded; product 1's entry of
        // 100 is left out.
        EXPECT_EQ(janela.LabelEstoque->text(), QStringLiteral("         9,5"));
        janela.BotaoFechar->click();
    }
    // The stock view removes its filter on the shared ledger when it closes.
    EXPECT_FALSE(Tabela->TabEstFic.isFiltered());
    // TabProd is shared, so its sort is reset for the tests that follow.
    Tabela->TabProd.setSortFields({});
}

// Many products: the grid and the moves read a page at a time, in code order
// as text, and still meet every product once.
TEST_F(ProdutoTest, MuitosProdutosLidosPorPaginas) {
    // Inserts 250 products in one server-side block, with codes 1 to 250 and matching names.
    executaSql(bancoPrincipal(),
               QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                              "WHILE (I <= 250) DO BEGIN "
                              "INSERT INTO PRODUTOS (ID, CODIGO, NOME) "
                              "VALUES (GEN_ID(PRODUTOS, 1), :I, 'PRODUTO ' || :I); "
                              "I = I + 1; END END"));
    TFormProd janela;
    QStringList esperados;
    for (int i = 1; i <= 250; ++i)
        esperados << QString::number(i);
    // Codes are sorted as text, giving "1", "10", "100", "101", …, so "99" is last.
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(codigoAtual(janela), esperados.first());
    // The grid holds at most one page of rows, not all 250.
    EXPECT_LE(janela.Grade->model()->rowCount(), 101);
    // "Último" still reaches "99", the last code in text order.
    janela.UltimoClick();
    EXPECT_EQ(codigoAtual(janela), esperados.last());
    janela.PrimeiroClick();
    QStringList vistos{codigoAtual(janela)};
    // 249 moves visit every code exactly once and in text order, crossing page boundaries on the
    // way.
    for (int i = 1; i < 250; ++i) {
        janela.ProximoClick();
        vistos << codigoAtual(janela);
    }
    EXPECT_EQ(vistos, esperados);
}

// Cost, value and commission are NUMERIC columns: a number they cannot hold
// and a text that is no number are refused naming the field as the window
// shows it, never the column, and nothing is stored.
TEST_F(ProdutoTest, ValorQueOCampoNaoComportaRecusadoPeloNome) {
    produto(QStringLiteral("7"), QStringLiteral("ESCOVA"));
    TFormProd janela;
    mostra(janela);
    // Every too-large refusal ends with the same ceiling text, which follows the field's name as
    // the window shows it.
    const QString teto =
        QStringLiteral(" é grande demais: o campo aceita até 9.999.999.999.999,99.");
    const struct {
        DbEdit* campo;
        const char* coluna;
        QString digitado;
        QString recusa;
    } casos[] = {
        {janela.EditCusto, "CUSTO", QStringLiteral("100000000000000000"),
         QStringLiteral("O valor de \"Custo do Produto\"") + teto},
        {janela.EditValor, "VALOR", QString(50, u'9'),
         QStringLiteral("O valor de \"Valor do Prod/Serv\"") + teto},
        {janela.EditComissao, "PESO", QStringLiteral("abc"),
         QStringLiteral("O valor de \"Comissao do serviço (func)\" não é um número: abc")},
        {janela.EditComissao, "PESO", QStringLiteral("inf"),
         QStringLiteral("O valor de \"Comissao do serviço (func)\" não é um número: inf")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        c.campo->setFocus();
        digita(c.campo, c.digitado);
        QString recusa;
        // Captures the error box's text and closes it, so the exact wording can be compared.
        respostas().responde<ErrorBox>([&recusa](ErrorBox& erro) {
            recusa = erro.text();
            erro.accept();
        });
        janela.ConfirmaClick();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(recusa, c.recusa);
        // The column stays null, so nothing was stored.
        EXPECT_TRUE(
            linhaProduto(QStringLiteral("7")).value(QString::fromLatin1(c.coluna)).isNull());
        // Cancelling drops the refused edit, so each case starts from the stored row.
        janela.TabProd->cancel();
    }
}

} // namespace
