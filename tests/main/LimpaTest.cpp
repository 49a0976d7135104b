// Initialising files: each group empties exactly its tables, all in one
// transaction, and the cash control starts again from cash 0.

#include "support/BancoComModulos.h"

#include "core/uMensagem.h"
#include "main/UnitLimpa.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// Types over what the edit holds, as the operator does after selecting it.
void sobrescreve(QLineEdit* edit, const QString& texto) {
    // Focus comes first so the typed keys reach this edit; selecting everything makes them replace
    // the old contents instead of joining them.
    edit->setFocus();
    edit->selectAll();
    digita(edit, texto);
}

// The closing notice that every confirmed run in these tests is expected to show. It is compared
// exactly, so its spacing must match the window's.
const QString kConcluido = QStringLiteral("|       Processo Concluindo       |");
// Asked only when the Produtos group is marked. A "N" answer leaves that group untouched, as the
// test at 242 shows.
const QString kPerguntaProdutos =
    QStringLiteral("Tem Certeza que deseja Excluir cadastro de Produtos ?");

// Every table of the main database that holds rows of the salon's work; the
// window must leave those of other groups, and the registers, alone.
const QStringList kTabelas{
    "PRODUTOS", "ESTFIC",    "TIPBAIXA", "KITMASTER", "KITPROD",    "RECARQ",
    "RECFIC",   "PAGARQ",    "PAGFIC",   "DESPLOJA",  "FATURA",     "VALES",
    "CONTDATA", "CONTCAIXA", "SERVICO",  "CLIENTES",  "FORNECEDOR", "VENDEDOR",
    "TIPOS",    "FORMAPAGA", "COUVER",   "MESA",      "CABMESA",
};

// The fixture puts known rows into every listed table, so each test can compare counts before and
// after a run.
class LimpaTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        // Two rows in every table (the installed CONTCAIXA row makes three
        // there), written in one go as another workstation would have them.
        QStringList comandos;
        // Each table gets ids 901 and 902, giving 2 rows everywhere. CONTCAIXA ends with 3,
        // because it already holds the installed row.
        for (const QString& tabela : kTabelas)
            comandos << QStringLiteral("INSERT INTO %1 (ID) VALUES (901);").arg(tabela)
                     << QStringLiteral("INSERT INTO %1 (ID) VALUES (902);").arg(tabela);
        // Nonzero values make the resets visible: the Ficha group must bring ESTGERAL from 7 to 0,
        // and the Caixa group must bring CAIXA and NUMEDADOR from 12 to 0.
        comandos << QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = 7;")
                 << QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 12, NUMEDADOR = 12;");
        // All the inserts and updates go to the server as a single Firebird EXECUTE BLOCK.
        executaSql(bancoPrincipal(), QStringLiteral("EXECUTE BLOCK AS BEGIN ") +
                                         comandos.join(u' ') + QStringLiteral(" END"));
    }

    // Builds one SELECT with a scalar COUNT subquery per table, each aliased by the table's name.
    // Selecting from the single-row RDB$DATABASE returns every count in one row, so all tables are
    // read at the same moment.
    std::map<QString, int> contagem() const {
        QStringList colunas;
        for (const QString& tabela : kTabelas)
            colunas << QStringLiteral("(SELECT COUNT(*) FROM %1) AS %1").arg(tabela);
        const QVariantMap linha =
            linhasSql(bancoPrincipal(), QStringLiteral("SELECT ") +
                                            colunas.join(QStringLiteral(", ")) +
                                            QStringLiteral(" FROM RDB$DATABASE"))
                .value(0);
        // The std::map keeps the tables sorted by name, so two snapshots can be compared whole
        // with ==, as at 257.
        std::map<QString, int> linhas;
        for (const QString& tabela : kTabelas)
            linhas[tabela] = linha.value(tabela).toInt();
        return linhas;
    }
};

// One row of the parameter table: a name for the generated test, the window's edit that marks the
// group, and the tables it must empty.
struct Grupo {
    const char* nome;
    // A pointer to member, so a single table entry can reach the edit on each new TFormLimpa the
    // test creates.
    QLineEdit* TFormLimpa::*edit;
    QStringList esvaziadas;
};

const Grupo kGrupos[] = {
    {"Produtos", &TFormLimpa::EditProdutos, {"PRODUTOS", "ESTFIC", "KITMASTER", "KITPROD"}},
    {"Ficha", &TFormLimpa::EditFicha, {"ESTFIC"}},
    {"Receber", &TFormLimpa::EditReceber, {"RECARQ", "RECFIC"}},
    {"Pagar", &TFormLimpa::EditPagar, {"PAGARQ", "PAGFIC"}},
    {"Caixa", &TFormLimpa::EditCaixa, {"DESPLOJA", "FATURA", "VALES", "CONTDATA", "CONTCAIXA"}},
    {"Servicos", &TFormLimpa::EditServicos, {"SERVICO"}},
};

class LimpaGrupoTest : public LimpaTest, public ::testing::WithParamInterface<Grupo> {};

TEST_P(LimpaGrupoTest, EsvaziaSoAsSuasTabelas) {
    const Grupo& g = GetParam();
    const std::map<QString, int> cheias = contagem();
    TFormLimpa janela;
    (janela.*g.edit)->setText(QStringLiteral("S"));
    // The answers are queued in the order the window asks. The products question comes before the
    // closing notice.
    if (g.edit == &TFormLimpa::EditProdutos)
        esperaMensagem(kPerguntaProdutos, QStringLiteral("S"), kAtencao);
    esperaMensagem(kConcluido, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmar->click();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // No pending answers means every queued message was actually shown.
    EXPECT_EQ(respostas().pendentes(), 0);

    for (const auto& [tabela, linhas] : contagem()) {
        SCOPED_TRACE(tabela.toStdString());
        // Emptying the Caixa group leaves exactly one CONTCAIXA row rather than none. Its contents
        // are checked at 227.
        if (tabela == QLatin1String("CONTCAIXA") && g.esvaziadas.contains(tabela))
            EXPECT_EQ(linhas, 1);
        else if (g.esvaziadas.contains(tabela))
            EXPECT_EQ(linhas, 0);
        else
            EXPECT_EQ(linhas, cheias.at(tabela));
    }
    // Ficha keeps the products but clears their general stock.
    if (g.edit == &TFormLimpa::EditFicha) {
        for (const QVariantMap& produto :
             linhasSql(bancoPrincipal(), QStringLiteral("SELECT ESTGERAL FROM PRODUTOS")))
            EXPECT_EQ(produto.value("ESTGERAL").toDouble(), 0.0);
    }
    if (g.edit == &TFormLimpa::EditCaixa) {
        // The next cash opened is number 1.
        const auto caixa =
            linhasSql(bancoPrincipal(), QStringLiteral("SELECT CAIXA, NUMEDADOR FROM CONTCAIXA"));
        ASSERT_EQ(caixa.size(), 1);
        EXPECT_EQ(caixa[0].value("CAIXA").toInt(), 0);
        EXPECT_EQ(caixa[0].value("NUMEDADOR").toInt(), 0);
    }
}

// Each instance takes its suffix from Grupo::nome, so those names must stay valid test-name
// identifiers.
INSTANTIATE_TEST_SUITE_P(Grupos, LimpaGrupoTest, ::testing::ValuesIn(kGrupos),
                         [](const ::testing::TestParamInfo<Grupo>& info) {
                             return std::string(info.param.nome);
                         });

// Two runs share the same starting snapshot. With nothing marked, or with the products question
// answered "N", the window still ends with the closing notice and deletes nothing.
TEST_F(LimpaTest, NadaMarcadoOuProdutosRespondidoNaoNaoApagaNada) {
    const std::map<QString, int> cheias = contagem();
    {
        TFormLimpa janela;
        esperaMensagem(kConcluido, QStringLiteral("S"), kAtencao);
        janela.BotaoConfirmar->click();
        EXPECT_EQ(janela.result(), QDialog::Accepted);
    }
    {
        TFormLimpa janela;
        janela.EditProdutos->setText(QStringLiteral("S"));
        esperaMensagem(kPerguntaProdutos, QStringLiteral("N"), kAtencao);
        esperaMensagem(kConcluido, QStringLiteral("S"), kAtencao);
        janela.BotaoConfirmar->click();
    }
    EXPECT_EQ(contagem(), cheias);
    EXPECT_EQ(respostas().pendentes(), 0);
}

// A table the database will not empty undoes the groups emptied before it.
TEST_F(LimpaTest, FalhaNoMeioNaoApagaNadaEDizPorque) {
    // The trigger makes every delete on RECFIC fail with a division by zero. With all groups
    // marked, equal counts at 280 show that the groups handled before the failure were rolled back
    // too.
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER RECUSA_RECFIC FOR RECFIC BEFORE DELETE "
                              "AS DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    const std::map<QString, int> cheias = contagem();
    TFormLimpa janela;
    janela.show();
    for (QLineEdit* grupo : {janela.EditProdutos, janela.EditFicha, janela.EditReceber,
                             janela.EditPagar, janela.EditCaixa, janela.EditServicos})
        grupo->setText(QStringLiteral("S"));
    // No closing notice is queued here. guardaMensagem captures the text of the error notice shown
    // in its place.
    esperaMensagem(kPerguntaProdutos, QStringLiteral("S"), kAtencao);
    QString aviso;
    guardaMensagem(aviso);
    janela.BotaoConfirmar->click();

    EXPECT_TRUE(aviso.startsWith(
        QStringLiteral("|   Os arquivos não foram inicializados: nada foi apagado   |")))
        << aviso.toStdString();
    EXPECT_EQ(contagem(), cheias);
    // The window stays open with Confirmar enabled, so the operator can try again.
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.BotaoConfirmar->isEnabled());
}

// On Enter, any answer other than s/S becomes "N", and a lowercase "s" is raised to "S". Only
// Pagar ends up marked, so only its tables empty while RECARQ keeps its rows.
TEST_F(LimpaTest, GrupoSoAceitaSOuN) {
    TFormLimpa janela;
    mostra(janela);
    sobrescreve(janela.EditReceber, QStringLiteral("x"));
    pressionaEnter(janela.EditReceber);
    EXPECT_EQ(janela.EditReceber->text(), QStringLiteral("N"));
    sobrescreve(janela.EditPagar, QStringLiteral("s"));
    pressionaEnter(janela.EditPagar);
    EXPECT_EQ(janela.EditPagar->text(), QStringLiteral("S"));

    const int pagar = contagem().at(QStringLiteral("PAGARQ"));
    // This guards against a vacuous pass: the later check for 0 rows means nothing unless SetUp
    // actually filled PAGARQ.
    ASSERT_GT(pagar, 0);
    esperaMensagem(kConcluido, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirmar->click();
    EXPECT_EQ(contagem().at(QStringLiteral("PAGARQ")), 0);
    EXPECT_GT(contagem().at(QStringLiteral("RECARQ")), 0);
}

} // namespace
