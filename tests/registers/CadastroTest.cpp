// The shape every register shares, run over each register.

#include "BancoCadastros.h"

#include "core/Globais.h"
#include "data/UnitTabela.h"
#include "platform/db/Table.h"
#include "platform/ui/DbGrid.h"
#include "registers/UnitCliente.h"
#include "registers/UnitFPaga.h"
#include "registers/UnitTipos.h"
#include "registers/UnitVendedor.h"
#include "registers/Unitforne.h"
#include "support/Mensagens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using CadastroTest = BancoCadastros;

// The delete tests compare the box text to this with EXPECT_EQ, so its spacing and the space
// before the question mark must match what every register shows.
const QString kDesejaExcluir = QStringLiteral("Deseja Excluir Este Registro ?");

// One register under test: a label for SCOPED_TRACE, the table and code column the SQL helpers of
// BancoCadastros take, the zero-padded width of its code edit, and a factory that opens a fresh
// window on each call.
struct Registro {
    const char* nome;
    const char* tabela;
    const char* colunaCodigo;
    // Width the code edit pads to with zeros: with 6, code 12 shows as 000012; with 2, code 7
    // shows as 07.
    int digitos;
    std::function<std::unique_ptr<Cadastro>()> abre;
};

// The lambda captures nothing, so one std::function per window type can sit in the static table.
// Each call builds a new window owned by the returned unique_ptr, which closes it when a test pass
// ends.
template <class Janela> std::function<std::unique_ptr<Cadastro>()> abre() {
    return [] { return std::make_unique<Janela>(); };
}

// Later code picks entries by index: kPerguntam takes 0 (clients) and 1 (suppliers), and the
// narrower tests take 1, 2 and 3. Reordering or inserting rows here silently changes which
// registers those tests cover.
const Registro kRegistros[] = {
    {"clientes", "CLIENTES", "CODIGO", 6, abre<TFormCliente>()},
    {"fornecedores", "FORNECEDOR", "CODIGO", 6, abre<TFormForne>()},
    {"grupos", "TIPOS", "CODIGO", 6, abre<TFormTipos>()},
    {"formas de pagamento", "FORMAPAGA", "CD", 2, abre<TFormFPaga>()},
    {"profissionais", "VENDEDOR", "CODIGO", 6, abre<TFormVendedor>()},
};

// Expected text of the code edit. For example, 13 with 6 digits gives 000013. rightJustified pads
// but does not cut, so a number wider than digitos comes out whole.
QString codigo(const Registro& r, int n) {
    return QString::number(n).rightJustified(r.digitos, u'0');
}

// Registro keeps Latin-1 C strings; these two turn them into the QString the SQL helpers take.
QString tabela(const Registro& r) {
    return QString::fromLatin1(r.tabela);
}
QString colunaCodigo(const Registro& r) {
    return QString::fromLatin1(r.colunaCodigo);
}

// The registers that ask before creating a missing code, with their question.
struct RegistroQuePergunta {
    // Refers into kRegistros. Both arrays have static storage in this unit, and kRegistros is
    // defined first, so it is initialised first and the reference stays valid for every test.
    const Registro& registro;
    // Exact text of the box shown when a typed code is not stored. The tests answer "S" to create
    // the row and "N" to clear the code edit.
    const char* pergunta;
    // A code edit left with letters closes the window (else it shows "0").
    bool fechaComLetras;
};

// Only clients and suppliers ask this question, so only they run the typed-code, Enter and reopen
// tests.
const RegistroQuePergunta kPerguntam[] = {
    {kRegistros[0], "Cliente Nao Cadastrado", true},
    {kRegistros[1], "Fornecedor Nao Cadastrado", false},
};

} // namespace

// Codes are inserted as 12, 3, 7, so the window must order rows by code, not by insertion. It
// opens on the lowest code, 3. A Proximo at the last row keeps 12 rather than wrapping to 3.
TEST_F(CadastroTest, AbreNoMenorCodigoEAndaPelosRegistros) {
    for (const Registro& r : kRegistros) {
        SCOPED_TRACE(r.nome);
        for (const int n : {12, 3, 7})
            insere(tabela(r), colunaCodigo(r), n, QStringLiteral("NOME %1").arg(n));
        auto janela = r.abre();
        // Checks both the padded code and NOME, so a move that refreshes only one of the two edits
        // is caught.
        const auto mostra = [&](int n) {
            EXPECT_EQ(janela->EditCodigo->text(), codigo(r, n));
            EXPECT_EQ(janela->campo(QStringLiteral("NOME"))->text(),
                      QStringLiteral("NOME %1").arg(n));
        };
        mostra(3);
        janela->ProximoClick();
        mostra(7);
        janela->ProximoClick();
        mostra(12);
        janela->ProximoClick();
        mostra(12);
        janela->AnteriorClick();
        mostra(7);
        janela->PrimeiroClick();
        mostra(3);
        janela->UltimoClick();
        mostra(12);
    }
}

// The first window opens on an empty table: the code edit is blank and Novo proposes 1. That
// window is destroyed before the rows go in. With codes 3, 7 and 12, the proposal is the highest
// code plus one (13), not the row count plus one (4). codigos still lists only 3, 7 and 12, so
// Novo stored nothing.
TEST_F(CadastroTest, NovoPropoeOUltimoCodigoMaisUmSemGravar) {
    for (const Registro& r : kRegistros) {
        SCOPED_TRACE(r.nome);
        {
            auto janela = r.abre();
            EXPECT_EQ(janela->EditCodigo->text(), QString()) << "registro vazio";
            janela->NovoClick();
            EXPECT_EQ(janela->EditCodigo->text(), codigo(r, 1));
        }
        for (const int n : {12, 3, 7})
            insere(tabela(r), colunaCodigo(r), n, QStringLiteral("NOME %1").arg(n));
        auto janela = r.abre();
        janela->NovoClick();
        EXPECT_EQ(janela->EditCodigo->text(), codigo(r, 13));
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{3, 7, 12}));
    }
}

// The window opens on 3 and one Proximo brings it to 7. Answering "N" keeps all three rows and
// stays on 7. Answering "S" removes 7 and the window moves to 12, the row after it.
TEST_F(CadastroTest, ExcluirSoDepoisDaPergunta) {
    for (const Registro& r : kRegistros) {
        SCOPED_TRACE(r.nome);
        for (const int n : {3, 7, 12})
            insere(tabela(r), colunaCodigo(r), n, QStringLiteral("NOME %1").arg(n));
        auto janela = r.abre();
        janela->ProximoClick();

        // The answer is queued before the click because the box runs modally inside ExcluirClick
        // and would otherwise block the test.
        esperaMensagem(kDesejaExcluir, QStringLiteral("N"), kAtencao);
        janela->ExcluirClick();
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{3, 7, 12}));
        EXPECT_EQ(janela->EditCodigo->text(), codigo(r, 7));

        esperaMensagem(kDesejaExcluir, QStringLiteral("S"), kAtencao);
        janela->ExcluirClick();
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{3, 12}));
        EXPECT_EQ(janela->EditCodigo->text(), codigo(r, 12)) << "mostra o registro que ficou";
    }
}

TEST_F(CadastroTest, ExcluirComOutroCodigoNaTelaPerguntaPeloRegistroMostrado) {
    // "Novo" proposes a code that is not stored, or a stored code is typed,
    // while the fields still show the last row: "Excluir" asks about that row,
    // its code back in the code edit, and deletes it only on "Sim".
    for (const Registro& r : kRegistros) {
        SCOPED_TRACE(r.nome);
        for (const int n : {3, 7, 12})
            insere(tabela(r), colunaCodigo(r), n, QStringLiteral("NOME %1").arg(n));
        auto janela = r.abre();
        janela->UltimoClick();
        // Queues a handler for the next TFormMensagem. While that box is still open, the handler
        // checks that the code edit already holds the shown row's code and then clicks the chosen
        // button. esperado and resposta are copied into the handler because it runs later, inside
        // ExcluirClick.
        const auto perguntaPelo = [&](int esperado, const QString& resposta) {
            respostas().responde<TFormMensagem>([&, esperado, resposta](TFormMensagem& caixa) {
                EXPECT_EQ(caixa.texto(), kDesejaExcluir);
                EXPECT_EQ(janela->EditCodigo->text(), codigo(r, esperado));
                QPushButton* botao =
                    resposta == QLatin1String("S") ? caixa.BotaoSim : caixa.BotaoNao;
                // When the box has no such button it is rejected instead, so the modal loop still
                // ends and the expectations report the failure.
                if (botao)
                    botao->click();
                else
                    caixa.reject();
            });
        };

        // Novo proposes 13, which is not stored, while the fields still show 12. Excluir asks
        // about 12, and the "N" answer leaves every row.
        janela->NovoClick();
        perguntaPelo(12, QStringLiteral("N"));
        janela->ExcluirClick();
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{3, 7, 12}));

        // Code 3 is typed over the edit, but the row shown is still 12. The "S" answer deletes 12,
        // not 3, leaving 3 and 7.
        janela->EditCodigo->setText(QStringLiteral("3"));
        perguntaPelo(12, QStringLiteral("S"));
        janela->ExcluirClick();
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{3, 7}));
        // Both queued handlers were used, which proves each Excluir showed its box.
        EXPECT_EQ(respostas().pendentes(), 0);
    }
}

TEST_F(CadastroTest, CodigoDigitadoEncontradoOuCriadoDepoisDaPergunta) {
    for (const RegistroQuePergunta& q : kPerguntam) {
        const Registro& r = q.registro;
        SCOPED_TRACE(r.nome);
        insere(tabela(r), colunaCodigo(r), 7, QStringLiteral("SETE"));
        insere(tabela(r), colunaCodigo(r), 8, QStringLiteral("OITO"));
        auto janela = r.abre();
        // The window is shown because hasFocus only reports true for a widget in a visible window.
        // The focus checks below depend on it.
        mostra(*janela);
        QLineEdit* nome = janela->campo(QStringLiteral("NOME"));

        // A stored code typed without zeros is found and padded on leaving the edit, and focus
        // moves to NOME.
        janela->EditCodigo->setText(QStringLiteral("8"));
        janela->EditCodigoExit();
        EXPECT_EQ(janela->EditCodigo->text(), QStringLiteral("000008"));
        EXPECT_EQ(nome->text(), QStringLiteral("OITO"));
        EXPECT_TRUE(nome->hasFocus());

        // An unknown code answered "N" blanks the code edit, keeps focus there and writes nothing.
        // The same code answered "S" inserts 99 with an empty name.
        janela->EditCodigo->setText(QStringLiteral("99"));
        esperaMensagem(QString::fromLatin1(q.pergunta), QStringLiteral("N"), kAtencao);
        janela->EditCodigoExit();
        EXPECT_EQ(janela->EditCodigo->text(), QString());
        EXPECT_TRUE(janela->EditCodigo->hasFocus());
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{7, 8}));

        janela->EditCodigo->setText(QStringLiteral("99"));
        esperaMensagem(QString::fromLatin1(q.pergunta), QStringLiteral("S"), kAtencao);
        janela->EditCodigoExit();
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{7, 8, 99}));
        EXPECT_EQ(janela->EditCodigo->text(), QStringLiteral("000099"));
        EXPECT_EQ(nome->text(), QString());
        EXPECT_TRUE(nome->hasFocus());

        // What is typed next lands in the new row.
        digita(nome, QStringLiteral("Nova"));
        janela->ConfirmaClick();
        // The name typed as "Nova" is stored uppercased.
        EXPECT_EQ(linha(tabela(r), colunaCodigo(r), 99).value(QStringLiteral("NOME")),
                  QStringLiteral("NOVA"));

        // Letters in the code edit behave differently per register. kPerguntam's fechaComLetras
        // flag selects which expectation applies.
        janela->EditCodigo->setText(QStringLiteral("abc"));
        janela->EditCodigoExit();
        if (q.fechaComLetras) {
            EXPECT_FALSE(janela->isVisible());
        } else {
            EXPECT_TRUE(janela->isVisible());
            EXPECT_EQ(janela->EditCodigo->text(), QStringLiteral("0"));
        }
    }
}

// Enter walks from the code edit: the search runs as the focus leaves it.
TEST_F(CadastroTest, EnterNoCodigoProcuraEVaiAoPrimeiroCampo) {
    for (const RegistroQuePergunta& q : kPerguntam) {
        const Registro& r = q.registro;
        SCOPED_TRACE(r.nome);
        insere(tabela(r), colunaCodigo(r), 7, QStringLiteral("SETE"));
        insere(tabela(r), colunaCodigo(r), 9, QStringLiteral("NOVE"));
        auto janela = r.abre();
        mostra(*janela);
        // The code edit holds focus as soon as the window is shown, so the keys below go to it.
        ASSERT_TRUE(janela->EditCodigo->hasFocus());
        // The edit is cleared first so it holds only the typed 9, not 9 added to the 7 the window
        // opened on.
        janela->EditCodigo->clear();
        digita(janela->EditCodigo, QStringLiteral("9"));
        // Enter moves the focus away from the code edit. That triggers the search, which pads 9 to
        // 000009 and fills NOME.
        pressionaEnter(janela->EditCodigo);
        EXPECT_EQ(janela->EditCodigo->text(), QStringLiteral("000009"));
        EXPECT_TRUE(janela->campo(QStringLiteral("NOME"))->hasFocus());
        EXPECT_EQ(janela->campo(QStringLiteral("NOME"))->text(), QStringLiteral("NOVE"));
    }
}

// No button of a register drops what was typed: reopening the table for
// "Novo" or the first and last rows stores it first, as the moves do.
TEST_F(CadastroTest, AlteracaoDigitadaGuardadaAoReabrir) {
    // Each action runs on a fresh window after one more "X" is typed into the CIDADE of row 1.
    // Every pass opens on what the previous pass stored, so the stored city grows to X, XX, XXX
    // and then XXXX.
    const std::function<void(Cadastro&)> acoes[] = {
        [](Cadastro& j) { j.NovoClick(); },
        [](Cadastro& j) { j.PrimeiroClick(); },
        [](Cadastro& j) { j.UltimoClick(); },
        [](Cadastro& j) { j.ProximoClick(); },
    };
    for (const RegistroQuePergunta& q : kPerguntam) {
        const Registro& r = q.registro;
        SCOPED_TRACE(r.nome);
        insere(tabela(r), colunaCodigo(r), 1, QStringLiteral("UM"));
        insere(tabela(r), colunaCodigo(r), 2, QStringLiteral("DOIS"));
        int vez = 0;
        for (const auto& acao : acoes) {
            SCOPED_TRACE(vez);
            auto janela = r.abre();
            mostra(*janela);
            QLineEdit* cidade = janela->campo(QStringLiteral("CIDADE"));
            // CIDADE gets focus before typing so the keys go to it and the window sees the field
            // being edited.
            cidade->setFocus();
            digita(cidade, QStringLiteral("X"));
            acao(*janela);
            // ++vez runs before repeated, so the first pass (vez 0) expects one X and the fourth
            // expects four.
            EXPECT_EQ(linha(tabela(r), colunaCodigo(r), 1).value(QStringLiteral("CIDADE")),
                      QString(QStringLiteral("X")).repeated(++vez));
        }
    }
}

// The plain registers write the row of the typed code: changed when it
// exists, created when not.
TEST_F(CadastroTest, ConfirmeDosRegistrosSemVinculoGravaPeloCodigo) {
    // Groups and payment methods, entries 2 and 3, store under the typed code without asking
    // first.
    for (const Registro& r : {kRegistros[2], kRegistros[3]}) {
        SCOPED_TRACE(r.nome);
        insere(tabela(r), colunaCodigo(r), 7, QStringLiteral("SETE"));
        auto janela = r.abre();
        // campo may return null; BX is set to "S" only on registers whose window has that field.
        if (QLineEdit* bx = janela->campo(QStringLiteral("BX")))
            bx->setText(QStringLiteral("S"));

        // No EditCodigoExit runs here: ConfirmaClick itself looks up the typed code. It changes
        // row 7 and creates row 8, and codigos then holds exactly those two.
        janela->EditCodigo->setText(QStringLiteral("7"));
        janela->campo(QStringLiteral("NOME"))->setText(QStringLiteral("SETE NOVO"));
        janela->ConfirmaClick();
        janela->EditCodigo->setText(QStringLiteral("8"));
        janela->campo(QStringLiteral("NOME"))->setText(QStringLiteral("OITO"));
        janela->ConfirmaClick();

        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), (QList<int>{7, 8}));
        EXPECT_EQ(linha(tabela(r), colunaCodigo(r), 7).value(QStringLiteral("NOME")),
                  QStringLiteral("SETE NOVO"));
        EXPECT_EQ(linha(tabela(r), colunaCodigo(r), 8).value(QStringLiteral("NOME")),
                  QStringLiteral("OITO"));

        // A row chosen in the grid comes into the edits, the code without zeros.
        ASSERT_NE(janela->Grade, nullptr);
        // Row 0 of the grid is code 7, and it comes back into the code edit as plain "7", unlike
        // the padded text the moves show.
        janela->Grade->selectRow(0);
        janela->GradeClick();
        EXPECT_EQ(janela->EditCodigo->text(), QStringLiteral("7"));
        EXPECT_EQ(janela->campo(QStringLiteral("NOME"))->text(), QStringLiteral("SETE NOVO"));
    }
}

// A store the database refuses (here: the row was deleted at another
// workstation) is shown, and nothing passes for stored.
TEST_F(CadastroTest, GravacaoRecusadaEMostradaENadaPassaPorGravado) {
    for (const Registro& r : {kRegistros[1], kRegistros[2], kRegistros[3]}) {
        SCOPED_TRACE(r.nome);
        insere(tabela(r), colunaCodigo(r), 5, QStringLiteral("CINCO"));
        auto janela = r.abre();
        // The rows are deleted after the window has loaded row 5, so the window still shows a row
        // the database no longer has.
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM %1").arg(tabela(r)));
        if (QLineEdit* bx = janela->campo(QStringLiteral("BX")))
            bx->setText(QStringLiteral("N"));
        QLineEdit* nome = janela->campo(QStringLiteral("NOME"));
        nome->setFocus();
        // Selecting all first makes the typed OUTRO replace the loaded name instead of adding to
        // it.
        nome->selectAll();
        digita(nome, QStringLiteral("OUTRO"));
        janela->EditCodigo->setText(QStringLiteral("5"));

        QString erro;
        // guardaErro directs the error raised during ConfirmaClick into erro, which must then be
        // non-empty.
        guardaErro(erro);
        janela->ConfirmaClick();
        EXPECT_FALSE(erro.isEmpty());
        // The refused store must not reinsert row 5: the table stays empty.
        EXPECT_EQ(codigos(tabela(r), colunaCodigo(r)), QList<int>());
        EXPECT_EQ(nome->text(), QStringLiteral("OUTRO")) << "o que foi digitado fica";
        // r.tabela is a const char*; comparing it with a std::string compares the text, not the
        // pointer. Only suppliers stay in editing.
        const bool ligado = r.tabela == std::string("FORNECEDOR");
        EXPECT_EQ(janela->tabela().isEditing(), ligado) << "o registro ligado segue em edição";
    }
}

// A register over a table of many rows reads a page around the row it shows,
// whatever the button, and still walks every row in code order.
TEST_F(CadastroTest, RegistroGrandeLeSoAPaginaDoRegistroMostrado) {
    // A Firebird EXECUTE BLOCK inserts 250 clients, coded 250 down to 1 and named "NOME n". Rows
    // go in highest first, so code order differs from insertion order.
    executaSql(bancoPrincipal(), QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 250; BEGIN "
                                                "WHILE (I > 0) DO BEGIN "
                                                "INSERT INTO CLIENTES (ID, CODIGO, NOME) "
                                                "VALUES (GEN_ID(CLIENTES, 1), :I, 'NOME ' || :I); "
                                                "I = I - 1; END END"));
    // The client window is built directly because the test reads the loaded-row count of
    // Tabela->TabCliente while driving it.
    TFormCliente janela;
    Table& clientes = Tabela->TabCliente;
    // A jump reads one page; a walk keeps the pages it went through.
    const auto mostra = [&](int n, int lidas = 101) {
        EXPECT_EQ(janela.EditCodigo->text(), QString::number(n).rightJustified(6, u'0'));
        EXPECT_EQ(janela.campo(QStringLiteral("NOME"))->text(), QStringLiteral("NOME %1").arg(n));
        EXPECT_LE(clientes.loadedRowCount(), lidas);
    };
    mostra(1);
    janela.UltimoClick();
    mostra(250);
    janela.AnteriorClick();
    mostra(249);
    // Novo proposes 251, the highest code in the whole table plus one, though only a page around
    // 249 is loaded.
    janela.NovoClick();
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("000251"));
    // Typing 5 jumps far outside the page loaded around 249, yet at most 101 rows stay loaded.
    janela.EditCodigo->setText(QStringLiteral("5"));
    janela.EditCodigoExit();
    mostra(5);
    janela.AnteriorClick();
    mostra(4);
    janela.PrimeiroClick();
    // 179 Proximo clicks from 1 end on 180. The pages walked through may stay loaded, so the bound
    // rises to 200.
    for (int n = 1; n < 180; ++n)
        janela.ProximoClick();
    mostra(180, 200);
    // After the window closes, the client table is no longer paged.
    janela.done(QDialog::Rejected);
    EXPECT_FALSE(clientes.isPaged());
}

// Each register from the keyboard only: the code shown at the opening typed
// over, Enter to the name, the name typed over, Enter through every field to
// the confirming button and Enter there stores the change.
TEST_F(CadastroTest, RegistroPeloTecladoDoCodigoAoConfirma) {
    for (const Registro& r : kRegistros) {
        SCOPED_TRACE(r.nome);
        insere(tabela(r), colunaCodigo(r), 7, QStringLiteral("SETE"));
        insere(tabela(r), colunaCodigo(r), 9, QStringLiteral("NOVE"));
        // For payment methods, every row is set to BX 'N' before the window opens.
        const bool forma = tabela(r) == QLatin1String("FORMAPAGA");
        if (forma)
            executaSql(bancoPrincipal(), QStringLiteral("UPDATE FORMAPAGA SET BX = 'N'"));
        // The professional's last field confirms as the button does.
        const bool ultimoConfirma = tabela(r) == QLatin1String("VENDEDOR");
        auto janela = r.abre();
        mostra(*janela);
        ASSERT_TRUE(janela->EditCodigo->hasFocus());
        // The edit ends with "9" alone, so the typed digit replaced the code the window opened on.
        digita(janela->EditCodigo, QStringLiteral("9"));
        EXPECT_EQ(janela->EditCodigo->text(), QStringLiteral("9"));
        pressionaEnter(janela->EditCodigo);
        QLineEdit* nome = janela->campo(QStringLiteral("NOME"));
        ASSERT_TRUE(nome->hasFocus());
        digita(nome, QStringLiteral("NONA"));
        EXPECT_EQ(nome->text(), QStringLiteral("NONA"));
        // The professional's last field saves on Enter and shows this message. It is queued before
        // the walk so the modal box is answered.
        if (ultimoConfirma)
            esperaMensagem(QStringLiteral("   Arquivo Atualizado...     "));
        // The walk stops on the confirming button, or back on the code edit if a last field's
        // Enter confirmed and moved focus there.
        const auto chegou = [&] {
            return janela->BotaoConfirma->hasFocus() || janela->EditCodigo->hasFocus();
        };
        // There are at most 40 Enters. Each one must move the focus, otherwise the ASSERT names
        // the field where Enter stopped.
        for (int passo = 0; passo < 40 && !chegou(); ++passo) {
            QWidget* antes = QApplication::focusWidget();
            pressionaEnter(antes);
            ASSERT_NE(QApplication::focusWidget(), antes)
                << "Enter parou em " << antes->objectName().toStdString();
        }
        // No handler is left over: the professional's message was shown, and the other registers
        // raised no box during the walk.
        EXPECT_EQ(respostas().pendentes(), 0);
        if (!ultimoConfirma) {
            ASSERT_TRUE(janela->BotaoConfirma->hasFocus());
            pressionaEnter(janela->BotaoConfirma);
        }
        // Only row 9 changes. Row 7, shown at the opening, keeps its name, so the typed code
        // switched rows before the edit.
        EXPECT_EQ(linha(tabela(r), colunaCodigo(r), 9).value(QStringLiteral("NOME")),
                  QStringLiteral("NONA"));
        EXPECT_EQ(linha(tabela(r), colunaCodigo(r), 7).value(QStringLiteral("NOME")),
                  QStringLiteral("SETE"));
        // The window is hidden before the next pass of the loop shows another register's window.
        janela->hide();
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM %1").arg(tabela(r)));
    }
}
