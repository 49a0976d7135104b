// The service compositions: their cost, the new composition and its
// components, the delete with the components, the list, the printed list and
// the help.

#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include "core/Globais.h"
#include "data/UnitTabela.h"
#include "platform/db/Table.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "registers/UnitAjuCom.h"
#include "registers/UnitKit.h"
#include "registers/UnitVerKits.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Shared by the kit delete and the component delete; both ask the same question.
const QString kDesejaExcluir = QStringLiteral("Deseja Excluir Este Registro ?");

class KitTest : public BancoComModulos {
protected:
    // Every expected cost comes from these two products: product 1 costs 3.5 and product 2 costs
    // 10.
    void SetUp() override {
        BancoComModulos::SetUp();
        produto(QStringLiteral("1"), QStringLiteral("TINTURA"), 3.5);
        produto(QStringLiteral("2"), QStringLiteral("OXIDANTE"), 10);
    }

    void produto(const QString& codigo, const QString& nome, double custo) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CUSTO) "
                                  "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?)"),
                   {codigo, nome, custo});
    }
    // VALOT defaults to 0; only the report test sets a value for it.
    void kit(const QString& codigo, const QString& nome, double valor = 0) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME, VALOT) "
                                  "VALUES (GEN_ID(KITMASTER, 1), ?, ?, ?)"),
                   {codigo, nome, valor});
    }
    // A component refers to its composition and its product by code only; the product code is not
    // checked here, so a component can point at a product that does not exist.
    void componente(const QString& kit, const QString& produto, double quantidade) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO KITPROD (ID, CODIGO, CODPROD, QUANT) "
                                  "VALUES (GEN_ID(KITPROD, 1), ?, ?, ?)"),
                   {kit, produto, quantidade});
    }

    // Codes come back in code order, so the comparisons do not depend on the order of insertion.
    QStringList kits() const {
        QStringList lista;
        for (const QVariantMap& l : linhasSql(
                 bancoPrincipal(), QStringLiteral("SELECT CODIGO FROM KITMASTER ORDER BY CODIGO")))
            lista << l.value(QStringLiteral("CODIGO")).toString();
        return lista;
    }
    // The components as "kit product quantity", in ID order.
    QStringList componentes() const {
        QStringList lista;
        // QString::number prints 2.5 as "2.5" and 1 as "1", which is why the expected strings
        // carry no trailing zeros.
        for (const QVariantMap& l :
             linhasSql(bancoPrincipal(),
                       QStringLiteral("SELECT CODIGO, CODPROD, QUANT FROM KITPROD ORDER BY ID")))
            lista << QStringLiteral("%1 %2 %3")
                         .arg(l.value(QStringLiteral("CODIGO")).toString(),
                              l.value(QStringLiteral("CODPROD")).toString(),
                              QString::number(l.value(QStringLiteral("QUANT")).toDouble()));
        return lista;
    }
};

} // namespace

// Cost is the sum of quantity times product cost. A001 is 2×3.5 + 1×10 = 17.00, B002 has no
// components and costs 0.00, and C003 is 0 for missing product 99 plus 1×3.5, giving 3.50.
TEST_F(KitTest, CustoESomaDeQuantidadeVezesCustoDosComponentes) {
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    componente(QStringLiteral("A001"), QStringLiteral("1"), 2);
    componente(QStringLiteral("A001"), QStringLiteral("2"), 1);
    kit(QStringLiteral("B002"), QStringLiteral("MASSAGEM"));
    // A component whose product is gone adds nothing.
    kit(QStringLiteral("C003"), QStringLiteral("ESCOVA"));
    componente(QStringLiteral("C003"), QStringLiteral("99"), 4);
    componente(QStringLiteral("C003"), QStringLiteral("1"), 1);

    // The window opens on the first composition in code order, A001.
    TFormKit janela;
    // The component count for C003 is 2, because the row for missing product 99 still shows in the
    // grid even though it adds nothing to the cost.
    const struct {
        const char* codigo;
        int componentes;
        const char* custo;
    } esperado[] = {{"A001", 2, "17,00"}, {"B002", 0, "0,00"}, {"C003", 2, "3,50"}};
    // ProximoClick walks the compositions in code order; for each one the code, the component grid
    // and the cost label, with a decimal comma, must all agree.
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(janela.codigoDaComposicao(), QString::fromLatin1(e.codigo));
        EXPECT_EQ(janela.EditCodigo->text(), QString::fromLatin1(e.codigo));
        EXPECT_EQ(janela.GradeComponentes->model()->rowCount(), e.componentes);
        EXPECT_EQ(janela.LabelCusto->text(), QString::fromLatin1(e.custo));
        janela.ProximoClick();
    }
    // Back on A001, the product label shows TINTURA, the name of product 1, which is the first
    // component stored for A001.
    janela.PrimeiroClick();
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("17,00"));
    EXPECT_EQ(janela.LabelNomeProduto->text(), QStringLiteral("TINTURA"));
}

TEST_F(KitTest, NovoKitComSeusProdutos) {
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    TFormKit janela;
    // A new composition starts at cost 0,00 before it has a code.
    janela.NovoKitClick();
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("0,00"));
    digita(janela.EditNovoCodigo, QStringLiteral("massagem"));
    // Leaving the new-code edit already stores the composition with its code uppercased, before
    // any Confirma, and makes it the current one with no components yet.
    janela.EditNovoCodigoExit();
    EXPECT_EQ(kits(), (QStringList{QStringLiteral("A001"), QStringLiteral("MASSAGEM")}));
    EXPECT_EQ(janela.codigoDaComposicao(), QStringLiteral("MASSAGEM"));
    EXPECT_EQ(janela.GradeComponentes->model()->rowCount(), 0);

    // The name is stored uppercased; the value and the commission are typed with a "." and come
    // back as the numbers 80 and 12.5.
    digita(janela.EditNome, QStringLiteral("massagem relaxante"));
    digita(janela.EditValor, QStringLiteral("80"));
    digita(janela.EditComissao, QStringLiteral("12.5"));
    janela.ConfirmaKitClick();
    const QVariantMap gravado =
        linhasSql(bancoPrincipal(),
                  QStringLiteral("SELECT * FROM KITMASTER WHERE CODIGO = 'MASSAGEM'"))
            .constFirst();
    EXPECT_EQ(gravado.value(QStringLiteral("NOME")).toString(),
              QStringLiteral("MASSAGEM RELAXANTE"));
    EXPECT_DOUBLE_EQ(gravado.value(QStringLiteral("VALOT")).toDouble(), 80);
    EXPECT_DOUBLE_EQ(gravado.value(QStringLiteral("COMISSAO")).toDouble(), 12.5);
    // The ID came from the KITMASTER generator, not from the edit.
    EXPECT_GT(gravado.value(QStringLiteral("ID")).toInt(), 0);

    // "2,5", typed with a comma, is stored as 2.5. The cost becomes 2.5×3.5 + 1×10 = 8.75 + 10 =
    // 18,75, and the product edit is emptied after each Confirma, ready for the next component.
    for (const auto& [produto, quantidade] : {std::pair{"1", "2,5"}, std::pair{"2", "1"}}) {
        janela.NovoProdClick();
        janela.EditProduto->setText(QString::fromLatin1(produto));
        janela.EditQuantidade->setText(QString::fromLatin1(quantidade));
        janela.ConfirmaProdClick();
        EXPECT_TRUE(janela.EditProduto->text().isEmpty());
    }
    EXPECT_EQ(componentes(),
              (QStringList{QStringLiteral("MASSAGEM 1 2.5"), QStringLiteral("MASSAGEM 2 1")}));
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("18,75"));
}

// With no composition the window opens on "Novo Kit", and Enter there takes
// the code typed; with compositions it opens on the name.
TEST_F(KitTest, SemComposicoesAbreNoNovoKit) {
    {
        // The inner scope makes sure this window is destroyed before a composition exists for the
        // second window.
        TFormKit janela;
        ASSERT_TRUE(abreNoBotaoEnterEDigita(janela, janela.BotaoNovoKit, janela.EditNovoCodigo,
                                            QStringLiteral("massagem")));
        // The code typed in lowercase is shown in uppercase.
        EXPECT_EQ(janela.EditNovoCodigo->text(), QStringLiteral("MASSAGEM"));
    }
    // With one composition stored, a fresh window opens with the focus on the name edit.
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    TFormKit janela;
    mostra(janela);
    EXPECT_EQ(QApplication::focusWidget(), janela.EditNome);
}

TEST_F(KitTest, NovoKitRecusaCodigoExistenteEFechaSemCodigo) {
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    {
        TFormKit janela;
        int fechou = 0;
        // Counts the dialog's finished signal, which tells the two exits of the new-code edit
        // apart.
        QObject::connect(&janela, &QDialog::finished, [&] { ++fechou; });
        janela.NovoKitClick();
        // "a001" clashes with A001, so the code check ignores case.
        digita(janela.EditNovoCodigo, QStringLiteral("a001"));
        esperaMensagem(QStringLiteral("         Codigo Ja Existe, escolha outro..       "),
                       QStringLiteral("S"), kAtencao);
        // Nothing is stored and the window stays open after the clash.
        janela.EditNovoCodigoExit();
        EXPECT_EQ(kits(), (QStringList{QStringLiteral("A001")}));
        EXPECT_EQ(fechou, 0);

        // A code of only blanks closes the window instead of storing a composition.
        janela.EditNovoCodigo->setText(QStringLiteral("   "));
        janela.EditNovoCodigoExit();
        EXPECT_EQ(fechou, 1);
    }
    EXPECT_EQ(kits(), (QStringList{QStringLiteral("A001")}));
    // The datasets live on the shared Tabela object, so after the window is gone they must be
    // closed and TabKitProd unfiltered, or the next user of those tables would inherit this
    // window's state.
    EXPECT_FALSE(Tabela->TabKitMaster.isOpen());
    EXPECT_FALSE(Tabela->TabKitProd.isOpen());
    EXPECT_FALSE(Tabela->TabKitProd.isFiltered());
    EXPECT_FALSE(Tabela->TabProd.isOpen());
}

// The component "Confirma" stores only a product code with a number; the row
// "Novo Prod" started is dropped, never stored empty, when the operator moves on.
TEST_F(KitTest, ComponenteSemProdutoOuQuantidadeNaoEGravado) {
    // Two compositions give ProximoClick somewhere to go later.
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    kit(QStringLiteral("B002"), QStringLiteral("MASSAGEM"));
    TFormKit janela;
    const struct {
        const char* produto;
        const char* quantidade;
    } casos[] = {{"", "2"}, {"  ", "2"}, {"1", "x"}, {"1", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.produto) + "/" + c.quantidade);
        janela.NovoProdClick();
        janela.EditProduto->setText(QString::fromLatin1(c.produto));
        janela.EditQuantidade->setText(QString::fromLatin1(c.quantidade));
        janela.ConfirmaProdClick();
        EXPECT_EQ(componentes(), QStringList());
        EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("0,00"));
    }
    // The last "Novo Prod" starts a row and the window moves away and back; that row is dropped,
    // so the grid for A001 stays empty.
    janela.NovoProdClick();
    janela.ProximoClick();
    janela.PrimeiroClick();
    EXPECT_EQ(componentes(), QStringList());
    EXPECT_EQ(janela.GradeComponentes->model()->rowCount(), 0);
}

TEST_F(KitTest, CodigoDoProdutoConferidoAoSair) {
    // The padding is part of the text the message box is expected to show.
    const QString naoLocalizado = QStringLiteral("         Produto não localizado          ");
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    {
        TFormKit janela;
        const struct {
            const char* digitado;
            bool avisa;
        } casos[] = {{"", false}, {"  ", false}, {"9", true}, {" 1 ", false}, {"2", false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.digitado);
            janela.EditProduto->setText(QString::fromLatin1(c.digitado));
            if (c.avisa)
                esperaMensagem(naoLocalizado, QStringLiteral("S"), kAtencao);
            janela.EditProdutoExit();
            // In every case the edit keeps the trimmed text.
            EXPECT_EQ(janela.EditProduto->text(), QString::fromLatin1(c.digitado).trimmed());
        }
    }
    // With no composition at all, a valid product code still draws the "select a composition"
    // warning.
    executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM KITMASTER"));
    TFormKit semComposicao;
    semComposicao.EditProduto->setText(QStringLiteral("1"));
    esperaMensagem(QStringLiteral("  Selecione uma composição..  "), QStringLiteral("S"), kAtencao);
    semComposicao.EditProdutoExit();
    // Nothing to add a product to.
    semComposicao.NovoProdClick();
    // "Novo Prod" without a composition leaves TabKitProd out of insert state.
    EXPECT_NE(Tabela->TabKitProd.state(), DatasetState::Insert);
}

// The empty product code is left by Tab and Shift+Tab without a word, so the
// keyboard reaches "Novo Prod" after it; Enter there starts a component in
// the code again.
TEST_F(KitTest, CodigoDoProdutoVazioDeixadoPorTab) {
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    TFormKit janela;
    mostra(janela);
    janela.EditProduto->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), janela.EditProduto);

    // Shift+Tab leaves the empty product edit without a message.
    pressiona(janela.EditProduto, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), janela.EditProduto);
    janela.EditProduto->setFocus();
    // At most ten Tabs to reach "Novo Prod", so a broken focus order fails the assertion below
    // instead of looping.
    for (int i = 0; i < 10 && QApplication::focusWidget() != janela.BotaoNovoProd; ++i)
        pressiona(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), janela.BotaoNovoProd);
    pressionaEnter(janela.BotaoNovoProd);
    EXPECT_EQ(QApplication::focusWidget(), janela.EditProduto);
    // No message box at all was shown along the whole path.
    EXPECT_EQ(respostas().exibidos().size(), 0);
    janela.hide();
}

TEST_F(KitTest, ExcluirLevaOsComponentesDaComposicao) {
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    componente(QStringLiteral("A001"), QStringLiteral("1"), 2);
    componente(QStringLiteral("A001"), QStringLiteral("2"), 1);
    kit(QStringLiteral("B002"), QStringLiteral("MASSAGEM"));
    componente(QStringLiteral("B002"), QStringLiteral("2"), 3);
    TFormKit janela;

    // "N" keeps both compositions.
    esperaMensagem(kDesejaExcluir, QStringLiteral("N"), kAtencao);
    janela.ExcluirKitClick();
    EXPECT_EQ(kits().size(), 2);

    esperaMensagem(kDesejaExcluir, QStringLiteral("S"), kAtencao);
    // "S" removes A001 together with its two components, while B002's single component stays; the
    // window moves on to B002, whose cost is 3×10 = 30,00.
    janela.ExcluirKitClick();
    EXPECT_EQ(kits(), (QStringList{QStringLiteral("B002")}));
    EXPECT_EQ(componentes(), (QStringList{QStringLiteral("B002 2 3")}));
    EXPECT_EQ(janela.codigoDaComposicao(), QStringLiteral("B002"));
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("30,00"));

    // One component of the one on screen.
    esperaMensagem(kDesejaExcluir, QStringLiteral("S"), kAtencao);
    janela.ExcluirProdClick();
    EXPECT_EQ(componentes(), QStringList());
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("0,00"));
}

TEST_F(KitTest, ExcluirRecusadoGuardaOsComponentes) {
    // The trigger makes the database refuse every KITMASTER delete with a named exception, whose
    // text the error box must carry.
    executaSql(bancoPrincipal(), QStringLiteral("CREATE EXCEPTION KIT_EM_USO 'kit em uso'"));
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER TRAVA_KITS FOR KITMASTER "
                              "BEFORE DELETE AS BEGIN EXCEPTION KIT_EM_USO; END"));
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    componente(QStringLiteral("A001"), QStringLiteral("1"), 2);
    componente(QStringLiteral("A001"), QStringLiteral("2"), 1);
    TFormKit janela;

    esperaMensagem(kDesejaExcluir, QStringLiteral("S"), kAtencao);
    QString erro;
    // guardaErro collects the error text shown, so the check below can look for the exception's
    // message.
    guardaErro(erro);
    janela.ExcluirKitClick();
    EXPECT_TRUE(erro.contains(QStringLiteral("kit em uso"))) << erro.toStdString();
    // The kit and both of its components survive the refusal, and the window stays on A001 with
    // its cost, 17,00, unchanged.
    EXPECT_EQ(kits(), (QStringList{QStringLiteral("A001")}));
    EXPECT_EQ(componentes().size(), 2);
    EXPECT_EQ(janela.codigoDaComposicao(), QStringLiteral("A001"));
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("17,00"));
}

TEST_F(KitTest, ListaDeKitsEscolheAComposicao) {
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"));
    kit(QStringLiteral("B002"), QStringLiteral("MASSAGEM"));
    componente(QStringLiteral("B002"), QStringLiteral("2"), 3);
    TFormKit janela;
    // The callback runs while the list dialog is open: it checks both compositions are listed,
    // makes the second row current and presses M there.
    respostas().responde<TFormVerKits>([](TFormVerKits& lista) {
        EXPECT_EQ(lista.Grade->model()->rowCount(), 2);
        lista.Grade->setCurrentIndex(lista.Grade->model()->index(1, 0));
        pressiona(lista.Grade, Qt::Key_M, QStringLiteral("m"));
    });
    janela.VisualizarArquivosClick();
    // Back in the window, B002 is the current composition and its cost, 3×10 = 30,00, is shown.
    EXPECT_EQ(janela.codigoDaComposicao(), QStringLiteral("B002"));
    EXPECT_EQ(janela.LabelCusto->text(), QStringLiteral("30,00"));
}

TEST_F(KitTest, RelatorioDosKitsPeloTextoDoPdf) {
    // Fills the company row so the report's header lines have known text.
    executaSql(bancoPrincipal(),
               QStringLiteral("UPDATE EMPRESA SET EMPRESA = ?, ENDERECO = ?, CIDADE = ?, "
                              "ESTADO = ?, CNPJ = ?"),
               {QStringLiteral("SALAO DA ANA"), QStringLiteral("RUA DAS FLORES, 12"),
                QStringLiteral("CAMPINAS"), QStringLiteral("SP"),
                QStringLiteral("12.345.678/0001-90")});
    // Stored B002 first, yet the report lists A001 first, because it is sorted by code.
    kit(QStringLiteral("B002"), QStringLiteral("MASSAGEM"), 80);
    kit(QStringLiteral("A001"), QStringLiteral("COLORACAO"), 120.5);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("kits.pdf"));

    TFormKit janela;
    // The window is moved to B002 so the test can check it returns there after the report.
    janela.ProximoClick();
    // The preview is saved to PDF and then accepted; the check reads the text back out of that
    // file.
    respostas().responde<report::ReportPreview>([&](report::ReportPreview& previa) {
        EXPECT_TRUE(previa.saveTo(pdf, report::ExportFormat::Pdf));
        previa.accept();
    });
    janela.RelatoriosDosKitsClick();

    QStringList linhas;
    for (const QString& pagina : textoDasPaginasPdf(pdf))
        linhas << linhasSimples(pagina);
    EXPECT_EQ(linhas, (QStringList{
                          QStringLiteral("RELATÓRIO DE KITS - LISTAGEM GERAL DOS KITS"),
                          QStringLiteral("EMPRESA SALAO DA ANA CNPJ 12.345.678/0001-90"),
                          QStringLiteral("ENDEREÇO RUA DAS FLORES, 12"),
                          QStringLiteral("CIDADE CAMPINAS SP"),
                          QStringLiteral("CODIGO DESCRIÇÃO VALOR"),
                          QStringLiteral("A001 COLORACAO 120,50"),
                          QStringLiteral("B002 MASSAGEM 80,00"),
                      }));
    // The company table used by the report header is closed again afterwards.
    EXPECT_FALSE(Tabela->TabEmpresa.isOpen());
    // Back on the composition it was on.
    EXPECT_EQ(janela.codigoDaComposicao(), QStringLiteral("B002"));
}

TEST_F(KitTest, AjudaDosKitsEMenuSemAcao) {
    TFormKit janela;
    respostas().responde<TFormAjuCom>([](TFormAjuCom& ajuda) {
        // The help text has 21 lines, its first and last lines are fixed, and it is read-only.
        const QStringList linhas = ajuda.Memo->toPlainText().split(u'\n');
        EXPECT_EQ(linhas.size(), 21);
        EXPECT_EQ(linhas.first(), QStringLiteral("A FORMA DE UTILIZAÇÃO DA COMPOSIÇÃO E SIMPLES."));
        EXPECT_EQ(linhas.last(), QStringLiteral("ex: *MASSAGEM"));
        EXPECT_TRUE(ajuda.Memo->isReadOnly());
        ajuda.BotaoRetornar->click();
    });
    janela.ComoUtilizarOsKits->trigger();
    // "&B-Imprimir Composição" shows nothing.
    janela.ImprimirComposicao->trigger();
    // Only the help was shown, so the print-composition action opened nothing.
    EXPECT_EQ(respostas().exibidos().size(), 1);
}
