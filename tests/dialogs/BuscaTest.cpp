// The client picker.

#include "Busca.h"

#include "core/Globais.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/Query.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using BuscaTest = BancoDeBusca;

// The ways an operator closes the picker; each one hands the current row back.
const struct {
    const char* nome;
    std::function<void(TFormBusca&)> fecha;
} kFechamentos[] = {
    {"botão fechar", [](TFormBusca& j) { j.BotaoFechar->click(); }},
    {"Esc", [](TFormBusca& j) { pressionaEsc(j.Grade); }},
    {"Enter na busca", [](TFormBusca& j) { pressionaEnter(j.EditBusca); }},
    {"Enter na grade", [](TFormBusca& j) { pressionaEnter(j.Grade); }},
    {"duplo clique", [](TFormBusca& j) { emit j.Grade->doubleClicked(j.Grade->currentIndex()); }},
};

// Lets the picker's wait for a pause in the typing run out.
void esperaAPausa() {
    QEventLoop laco;
    QTimer::singleShot(TFormBusca::kPausaDaDigitacao + 50, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

TEST_F(BuscaTest, AbreNoCliente1EQualquerFechamentoDevolveALinhaAtual) {
    for (int codigo : {7, 1, 3})
        cliente(codigo, QStringLiteral("CLIENTE %1").arg(codigo));
    for (const auto& f : kFechamentos) {
        SCOPED_TRACE(f.nome);
        CodigoEscolhido = QStringLiteral("77");
        TFormBusca janela;
        EXPECT_EQ(CodigoEscolhido, QString()) << "a busca limpa a escolha ao abrir";
        mostra(janela);
        EXPECT_EQ(janela.Titulo->text(), QStringLiteral("Pesquisa de Clientes"));
        EXPECT_EQ(colunaDaGrade(janela.Grade, 0), (QStringList{"1", "3", "7"}));
        f.fecha(janela);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(CodigoEscolhido, QStringLiteral("1"));
    }
}

TEST_F(BuscaTest, SemOCliente1ComecaNoMenorCodigo) {
    for (int codigo : {9, 4, 6})
        cliente(codigo, QStringLiteral("CLIENTE %1").arg(codigo));
    TFormBusca janela;
    mostra(janela);
    janela.reject();
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("4"));
}

// Typed in small letters, shown in capitals, found anywhere in the name,
// whatever case the name was stored in; the choice follows the grid.
TEST_F(BuscaTest, BuscaPorParteDoNomeEDevolveOEscolhido) {
    cliente(1, QStringLiteral("ANA MARIA"));
    cliente(2, QStringLiteral("MARIANA SOUZA"));
    cliente(5, QStringLiteral("carlos mariano"));
    cliente(6, QStringLiteral("PEDRO"));
    TFormBusca janela;
    mostra(janela);
    EXPECT_EQ(janela.EditBusca->text(), QString()) << "o branco inicial sai ao receber o foco";

    digita(janela.EditBusca, QStringLiteral("mari"));
    EXPECT_EQ(janela.EditBusca->text(), QStringLiteral("MARI"));
    esperaAPausa();
    QStringList nomes = colunaDaGrade(janela.Grade, 1);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"ANA MARIA", "MARIANA SOUZA", "carlos mariano"}));
    EXPECT_EQ(janela.Grade->model()->columnCount(), 7);

    ASSERT_TRUE(selecionaLinha(janela.Grade, 1, QStringLiteral("carlos mariano")));
    emit janela.Grade->doubleClicked(janela.Grade->currentIndex());
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("5"));
    EXPECT_FALSE(janela.QCliente->isOpen());
}

TEST_F(BuscaTest, NomeComAspasEBuscaSemResultado) {
    cliente(1, QStringLiteral("JOÃO D'ÁVILA"));
    cliente(2, QStringLiteral("JOANA DARC"));
    TFormBusca janela;
    mostra(janela);

    digita(janela.EditBusca, QStringLiteral("d'á"));
    janela.aplicaBusca();
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), QStringList{QStringLiteral("JOÃO D'ÁVILA")});
    EXPECT_EQ(janela.QCliente->sql().contains(QStringLiteral("D'")), false)
        << "o texto digitado vai como parâmetro, nunca no SQL";

    digita(janela.EditBusca, QStringLiteral("xyz"));
    janela.aplicaBusca();
    EXPECT_EQ(janela.Grade->model()->rowCount(), 0);
    // Enter confirms no one: it says so and the picker stays; Esc leaves it.
    esperaMensagem(QStringLiteral("|   Nenhum cliente encontrado com \"D'ÁXYZ\" no nome   |"));
    pressionaEnter(janela.EditBusca);
    EXPECT_TRUE(janela.isVisible());
    pressionaEsc(janela.EditBusca);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(CodigoEscolhido, QString());
}

// A name typed in one go costs one search, run when the typing pauses; Enter
// right after the last letter picks from the list of what was typed.
TEST_F(BuscaTest, BuscaEsperaAPausaDaDigitacaoEEnterNaoPerdeOQueFoiDigitado) {
    cliente(1, QStringLiteral("ANA"));
    cliente(2, QStringLiteral("BRUNO"));
    cliente(3, QStringLiteral("BRUNA"));
    TFormBusca janela;
    mostra(janela);
    digita(janela.EditBusca, QStringLiteral("brun"));
    EXPECT_EQ(janela.Grade->model()->rowCount(), 3) << "nenhuma busca por tecla";
    pressionaEnter(janela.EditBusca);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(CodigoEscolhido == QStringLiteral("2") || CodigoEscolhido == QStringLiteral("3"))
        << CodigoEscolhido.toStdString();
}

// Esc and Enter in the grid right after the last letter act on the list of
// what was typed, not on the one shown before the typing paused.
TEST_F(BuscaTest, FecharLogoAposDigitarDevolveALinhaDaBuscaDigitada) {
    cliente(1, QStringLiteral("ANA"));
    cliente(2, QStringLiteral("BRUNO"));
    const struct {
        const char* nome;
        std::function<void(TFormBusca&)> fecha;
    } casos[] = {
        {"Esc", [](TFormBusca& j) { pressionaEsc(j.EditBusca); }},
        {"Enter na grade", [](TFormBusca& j) { pressionaEnter(j.Grade); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormBusca janela;
        mostra(janela);
        digita(janela.EditBusca, QStringLiteral("brun"));
        c.fecha(janela);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(CodigoEscolhido, QStringLiteral("2"));
    }
}

// A second Enter or Esc pressed while the search of what was typed still runs
// (an impatient operator, a slow server) closes the picker once, on the row of
// that search: no "nobody found" after it closed, no empty choice that the
// counter would take for client 1.
TEST_F(BuscaTest, SegundaTeclaDuranteABuscaFechaUmaVezNaLinhaDaBusca) {
    cliente(1, QStringLiteral("ANA"));
    cliente(2, QStringLiteral("BRUNO"));
    const auto aperta = [](TFormBusca& janela, int tecla) {
        if (tecla == Qt::Key_Escape)
            pressionaEsc(janela.EditBusca);
        else
            pressionaEnter(janela.EditBusca);
    };
    for (const auto& [primeira, segunda] :
         {std::pair{Qt::Key_Return, Qt::Key_Return}, std::pair{Qt::Key_Escape, Qt::Key_Escape},
          std::pair{Qt::Key_Return, Qt::Key_Escape}, std::pair{Qt::Key_Escape, Qt::Key_Return}}) {
        SCOPED_TRACE(testing::Message() << std::hex << primeira << " " << segunda);
        CodigoEscolhido.clear();
        const qsizetype mensagens = respostas().exibidos().size();
        TFormBusca janela;
        mostra(janela);
        digita(janela.EditBusca, QStringLiteral("brun"));
        // The second key arrives while the window waits for the search.
        QTimer::singleShot(0, &janela, [&janela, &aperta, segunda] {
            if (janela.isVisible()) // a quicker search: no key reaches a closed picker
                aperta(janela, segunda);
        });
        aperta(janela, primeira);
        esperaEventos(50);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(CodigoEscolhido, QStringLiteral("2"));
        EXPECT_EQ(respostas().exibidos().size(), mensagens) << "mensagem depois de fechar";
    }
}

// A letter every name holds brings one page; the grid reads the rest as it
// scrolls to its end, and the choice is the row the operator reached.
TEST_F(BuscaTest, BuscaTrazUmaPaginaEORestoAoRolar) {
    executaSql(bancoPrincipal(),
               QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                              "WHILE (I <= 130) DO BEGIN "
                              "INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                              "VALUES (GEN_ID(CLIENTES, 1), :I, 'CLIENTE ' || :I); "
                              "I = I + 1; END END"));
    TFormBusca janela;
    janela.resize(960, 300);
    mostra(janela);
    digita(janela.EditBusca, QStringLiteral("c"));
    esperaAPausa();
    Query& clientes = *janela.QCliente;
    EXPECT_EQ(clientes.loadedRowCount(), 50);
    EXPECT_TRUE(clientes.hasRowsAfter());

    QAbstractItemModel& modelo = *janela.Grade->model();
    janela.Grade->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_GT(modelo.rowCount(), 50) << "a grade rolada até o fim lê a página seguinte";
    clientes.last();
    EXPECT_EQ(modelo.rowCount(), 130);
    EXPECT_FALSE(clientes.hasRowsAfter());
    EXPECT_EQ(janela.Grade->currentIndex().row(), 129);
    const QString ultimo = clientes.fieldByName(QStringLiteral("CODIGO")).asString();
    pressionaEnter(janela.Grade);
    EXPECT_EQ(CodigoEscolhido, ultimo);
}

// A search typed while an earlier one scans the register supersedes it: the
// window takes keys meanwhile, the earlier search is stopped on the server,
// its empty list is never shown and no error comes of the stop.
TEST_F(BuscaTest, BuscaDigitadaDuranteOutraASubstitui) {
    executaSql(bancoPrincipal(),
               QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                              "WHILE (I <= 100000) DO BEGIN "
                              "INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                              "VALUES (GEN_ID(CLIENTES, 1), :I, 'CLIENTE ' || :I); "
                              "I = I + 1; END END"));
    cliente(100001, QStringLiteral("ZULMIRA"));
    TFormBusca janela;
    mostra(janela);
    QList<int> listas; // the rows of every list the grid showed
    QObject::connect(janela.Grade->model(), &QAbstractItemModel::modelReset, &janela,
                     [&] { listas << janela.Grade->model()->rowCount(); });

    digita(janela.EditBusca, QStringLiteral("xyz")); // no name holds it: every client read
    int linhasNaTecla = -1;
    QTimer::singleShot(10, &janela, [&] {
        linhasNaTecla = janela.Grade->model()->rowCount();
        janela.EditBusca->clear();
        digita(janela.EditBusca, QStringLiteral("zulm"));
        janela.aplicaBusca();
    });
    janela.aplicaBusca();

    EXPECT_EQ(linhasNaTecla, 50) << "a tecla chega enquanto a primeira busca lê os clientes";
    EXPECT_EQ(colunaDaGrade(janela.Grade, 1), QStringList{QStringLiteral("ZULMIRA")});
    EXPECT_FALSE(listas.contains(0)) << "a lista vazia da busca substituída não aparece";
    EXPECT_EQ(respostas().pendentes(), 0);
    pressionaEnter(janela.Grade);
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("100001"));
}
