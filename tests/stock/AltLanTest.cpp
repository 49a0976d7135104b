// The correction of ledger rows: the stock on hand follows a corrected row by
// its difference, in one transaction with the row; abandoned alterations store
// nothing.

#include "BancoEstoque.h"

#include "support/EscritaPresa.h"
#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "data/UnitTabela.h"
#include "platform/db/Query.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "stock/UnitAltLan.h"
#include "stock/UnitAltLan2.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

class AltLanTest : public BancoEstoque {
protected:
    void SetUp() override {
        BancoEstoque::SetUp();
        produto(QStringLiteral("1"), QStringLiteral("TINTURA"), 20, 10);
        produto(QStringLiteral("2"), QStringLiteral("ESMALTE"), 7, 5);
        // The rows of product 1 in date order: entry 10, exit 2, entry 4, entry 5.
        ficha(QStringLiteral("1"), QDate(2025, 1, 5), 10, 0);
        ficha(QStringLiteral("2"), QDate(2025, 1, 6), 7, 0);
        ficha(QStringLiteral("1"), QDate(2025, 1, 9), 0, 2);
        ficha(QStringLiteral("1"), QDate(2025, 1, 12), 4, 0);
        ficha(QStringLiteral("1"), QDate(2025, 1, 20), 5, 0);
    }

    void ficha(const QString& codigo, const QDate& data, double entrada, double saida) {
        BancoEstoque::ficha(codigo, data, entrada ? QVariant(entrada) : QVariant(),
                            saida ? QVariant(saida) : QVariant(), QStringLiteral("MOV"));
    }

    // Product 1's rows as the fixture writes them, and its stock on hand.
    void refazLivro(double estoqueDoProduto) {
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM ESTFIC WHERE CODIGO = '1'"));
        ficha(QStringLiteral("1"), QDate(2025, 1, 5), 10, 0);
        ficha(QStringLiteral("1"), QDate(2025, 1, 9), 0, 2);
        ficha(QStringLiteral("1"), QDate(2025, 1, 12), 4, 0);
        ficha(QStringLiteral("1"), QDate(2025, 1, 20), 5, 0);
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ? WHERE CODIGO = '1'"),
                   {estoqueDoProduto});
    }

    // Entry and exit of product 1's rows, in date order, as "entry/exit".
    QStringList linhasDoProduto() const {
        QStringList lista;
        for (const QVariantMap& l :
             linhasSql(bancoPrincipal(),
                       QStringLiteral("SELECT ENTRADA, SAIDA FROM ESTFIC WHERE CODIGO = '1' "
                                      "ORDER BY DATA")))
            lista << QStringLiteral("%1/%2")
                         .arg(l.value(QStringLiteral("ENTRADA")).toDouble())
                         .arg(l.value(QStringLiteral("SAIDA")).toDouble());
        return lista;
    }

    // Opens the selection window on product 1 with keys and hands the edit
    // window to `acao`.
    void corrige(const std::function<void(TFormAltLan2&)>& acao) {
        TFormAltLan selecao;
        mostra(selecao);
        selecao.EditCodigo->setFocus();
        digita(selecao.EditCodigo, QStringLiteral("1"));
        pressionaEnter(selecao.EditCodigo);
        EXPECT_EQ(selecao.LabelNome->text(), QStringLiteral("TINTURA"));
        ASSERT_EQ(QApplication::focusWidget(), selecao.BotaoConfirma);
        respostas().responde<TFormAltLan2>([&](TFormAltLan2& edicao) {
            mostra(edicao);
            EXPECT_EQ(edicao.GradeLancamentos->model()->rowCount(), 4);
            acao(edicao);
            edicao.reject();
        });
        pressionaEnter(selecao.BotaoConfirma);
        EXPECT_EQ(respostas().pendentes(), 0);
        selecao.reject();
        EXPECT_FALSE(Tabela->TabEstFic.isOpen());
    }

    // Moves to the row, alters it and types the new entry and exit.
    static void altera(TFormAltLan2& e, int linha, const QString& entrada, const QString& saida) {
        e.PrimeiroClick();
        for (int i = 0; i < linha; ++i)
            e.ProximoClick();
        alteraAqui(e, entrada, saida);
    }

    // Alters the current row, pending alteration or not, and types the new
    // entry and exit.
    static void alteraAqui(TFormAltLan2& e, const QString& entrada, const QString& saida) {
        pressionaEnter(e.BotaoAlterar);
        ASSERT_TRUE(e.EditEntrada->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), e.EditCodigo);
        pressionaEnter(e.EditCodigo);
        pressionaEnter(e.EditData);
        pressionaEnter(e.EditHistorico);
        e.EditEntrada->selectAll();
        digita(e.EditEntrada, entrada);
        pressionaEnter(e.EditEntrada);
        e.EditSaida->selectAll();
        digita(e.EditSaida, saida);
        pressionaEnter(e.EditSaida);
        ASSERT_EQ(QApplication::focusWidget(), e.BotaoConfirma);
    }

    // The stock on hand of product 1 equals its ledger: entries less exits.
    void estoqueIgualAoLivro() const {
        const QVariantMap livro =
            linhasSql(bancoPrincipal(), QStringLiteral("SELECT SUM(COALESCE(ENTRADA, 0) - "
                                                       "COALESCE(SAIDA, 0)) AS SALDO "
                                                       "FROM ESTFIC WHERE CODIGO = '1'"))
                .value(0);
        EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")),
                         livro.value(QStringLiteral("SALDO")).toDouble());
    }

    static void clicaNaLinha(DbGrid* grade, int linha) {
        const QRect r = grade->visualRect(grade->model()->index(linha, 0));
        QMouseEvent aperta(QEvent::MouseButtonPress, r.center(),
                           grade->viewport()->mapToGlobal(r.center()), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grade->viewport(), &aperta);
        QMouseEvent solta(QEvent::MouseButtonRelease, r.center(),
                          grade->viewport()->mapToGlobal(r.center()), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(grade->viewport(), &solta);
    }
};

} // namespace

TEST_F(AltLanTest, CorrecaoMoveOEstoquePelaDiferenca) {
    const struct {
        int linha;
        const char* entrada;
        const char* saida;
        double estoque;
        const char* linhas;
    } casos[] = {
        {0, "7", "", 17, "7/0 0/2 4/0 5/0"},   // entry 10 corrected to 7
        {1, "", "5", 17, "10/0 0/5 4/0 5/0"},  // exit 2 corrected to 5
        {2, "0", "4", 12, "10/0 0/2 0/4 5/0"}, // entry 4 corrected to exit 4
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        refazLivro(20);
        corrige([&](TFormAltLan2& e) {
            altera(e, c.linha, QString::fromLatin1(c.entrada), QString::fromLatin1(c.saida));
            pressionaEnter(e.BotaoConfirma);
            EXPECT_FALSE(e.alterando());
            EXPECT_FALSE(e.EditEntrada->isEnabled());
            // A second confirm stores nothing more.
            e.BotaoConfirmaClick();
        });
        EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), c.estoque);
        EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QString::fromLatin1(c.linhas));
    }
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("2")), 7);
}

// Whatever the operator does between "&Alterar Lanc." and "&Confirma" (alter
// the same row again, leave it, confirm twice), the stock on hand stays equal
// to the product's ledger: entries less exits.
TEST_F(AltLanTest, EstoqueSegueOLivroEmQualquerSequencia) {
    // Steps: "A<row> <entry>/<exit>" moves to the row, alters it and types;
    // "a <entry>/<exit>" presses "&Alterar Lanc." again on the row as it stands
    // and types; "C" confirms; "N" the navigator; "G<row>" a click in the grid.
    const struct {
        const char* passos;
        const char* linhas; // product 1's rows afterwards
    } casos[] = {
        {"A0 7/ C", "7/0 0/2 4/0 5/0"},
        {"A0 7/ a 6/ C", "6/0 0/2 4/0 5/0"},
        {"A0 7/ a 7/ a 7/ C", "7/0 0/2 4/0 5/0"},
        {"A1 /5 a /1 C C", "10/0 0/1 4/0 5/0"},
        {"A0 7/ C a 3/ C", "3/0 0/2 4/0 5/0"},
        {"A0 7/ a 6/ N C", "10/0 0/2 4/0 5/0"},
        {"A0 7/ a 6/ G2 a 0/4 C", "10/0 0/2 0/4 5/0"},
        {"A2 0/4 a 9/0 C A3 1/ a 2/ C", "10/0 0/2 9/0 2/0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passos);
        refazLivro(17);
        corrige([&](TFormAltLan2& e) {
            const QStringList palavras = QString::fromLatin1(c.passos).split(QLatin1Char(' '));
            for (qsizetype i = 0; i < palavras.size(); ++i) {
                const QString& passo = palavras[i];
                const auto valores = [&] {
                    const QStringList v = palavras.value(++i).split(QLatin1Char('/'));
                    return std::pair{v.value(0), v.value(1)};
                };
                if (passo.startsWith(QLatin1Char('A'))) {
                    const auto [entrada, saida] = valores();
                    altera(e, passo.mid(1).toInt(), entrada, saida);
                } else if (passo == QLatin1String("a")) {
                    const auto [entrada, saida] = valores();
                    alteraAqui(e, entrada, saida);
                } else if (passo == QLatin1String("C")) {
                    pressionaEnter(e.BotaoConfirma);
                } else if (passo == QLatin1String("N")) {
                    e.UltimoClick();
                } else if (passo.startsWith(QLatin1Char('G'))) {
                    clicaNaLinha(e.GradeLancamentos, passo.mid(1).toInt());
                }
            }
        });
        EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QString::fromLatin1(c.linhas));
        estoqueIgualAoLivro();
    }
}

TEST_F(AltLanTest, CodigoDoLancamentoNaoSeAltera) {
    // The code is shown only: typed over, the row would move its stock to
    // another product.
    corrige([&](TFormAltLan2& e) {
        e.ProximoClick();
        e.PrimeiroClick();
        pressionaEnter(e.BotaoAlterar);
        ASSERT_EQ(QApplication::focusWidget(), e.EditCodigo);
        EXPECT_TRUE(e.EditCodigo->isReadOnly());
        e.EditCodigo->selectAll();
        digita(e.EditCodigo, QStringLiteral("2"));
        pressionaEnter(e.EditCodigo);
        e.EditEntrada->selectAll();
        digita(e.EditEntrada, QStringLiteral("7"));
        pressionaEnter(e.EditEntrada);
        pressionaEnter(e.EditSaida);
        pressionaEnter(e.BotaoConfirma);
        EXPECT_TRUE(e.EditCodigo->isReadOnly());
    });
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("7/0 0/2 4/0 5/0"));
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 17);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("2")), 7);
}

TEST_F(AltLanTest, SemAlterarOuAbandonadoNadaEGravado) {
    corrige([&](TFormAltLan2& e) {
        // "&Confirma" without "&Alterar Lanc.".
        e.BotaoConfirmaClick();
        // Altered, then a click on another row of the grid, then confirmed.
        altera(e, 0, QStringLiteral("1"), QString());
        clicaNaLinha(e.GradeLancamentos, 2);
        EXPECT_FALSE(e.alterando());
        EXPECT_FALSE(e.EditEntrada->isEnabled());
        EXPECT_EQ(Tabela->TabEstFic.recNo(), 3);
        e.BotaoConfirmaClick();
        // Altered, then the navigator.
        altera(e, 1, QString(), QStringLiteral("9"));
        e.UltimoClick();
        e.BotaoConfirmaClick();
    });
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 20);
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("10/0 0/2 4/0 5/0"));
}

TEST_F(AltLanTest, ExcluirPerguntaEDeixaOEstoque) {
    const auto responde = [](QMessageBox::StandardButton botao) {
        respostas().responde<QMessageBox>([botao](QMessageBox& m) {
            EXPECT_EQ(m.windowTitle(), QStringLiteral("Excluir"));
            EXPECT_EQ(m.text(), QStringLiteral("Deseja Excluir Este Registro ?"));
            EXPECT_EQ(m.defaultButton(), m.button(QMessageBox::No));
            m.done(botao);
        });
    };
    corrige([&](TFormAltLan2& e) {
        e.UltimoClick();
        responde(QMessageBox::No);
        pressionaEnter(e.BotaoExcluir);
        EXPECT_EQ(e.GradeLancamentos->model()->rowCount(), 4);
        responde(QMessageBox::Yes);
        pressionaEnter(e.BotaoExcluir);
        EXPECT_EQ(e.GradeLancamentos->model()->rowCount(), 3);
    });
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("10/0 0/2 4/0"));
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 20);
}

TEST_F(AltLanTest, EstoqueRecusadoNaoGravaALinha) {
    recusaAlteracaoDoProduto(QStringLiteral("1"));
    corrige([&](TFormAltLan2& e) {
        altera(e, 0, QStringLiteral("7"), QString());
        esperaMensagemComecando(QStringLiteral("A correção não foi gravada: "));
        pressionaEnter(e.BotaoConfirma);
        EXPECT_EQ(Tabela->TabEstFic.fieldByName(QStringLiteral("ENTRADA")).asFloat(), 10);
    });
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 20);
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("10/0 0/2 4/0 5/0"));
}

TEST_F(AltLanTest, LancamentoExcluidoEmOutroTerminalNaoMoveOEstoque) {
    corrige([&](TFormAltLan2& e) {
        altera(e, 0, QStringLiteral("7"), QString());
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM ESTFIC WHERE ENTRADA = 10"));
        esperaMensagem(QStringLiteral(
            "A correção não foi gravada: o lançamento foi excluído em outro terminal."));
        pressionaEnter(e.BotaoConfirma);
        EXPECT_FALSE(e.alterando());
        EXPECT_EQ(e.GradeLancamentos->model()->rowCount(), 3);
    });
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 20);
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("0/2 4/0 5/0"));
}

TEST_F(AltLanTest, CodigoInexistenteAvisa) {
    TFormAltLan selecao;
    mostra(selecao);
    selecao.EditCodigo->setFocus();
    digita(selecao.EditCodigo, QStringLiteral("77"));
    esperaMensagem(QStringLiteral("        Produto Nao Localizado          "));
    pressionaEnter(selecao.EditCodigo);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(QApplication::focusWidget(), selecao.EditCodigo);
}

// Entry and exit are NUMERIC(15,3) columns: a number they cannot hold or a
// text that is no number is refused naming the field as the window shows it,
// never the table nor in the engine's English; nothing is stored.
TEST_F(AltLanTest, ValorQueOCampoNaoComportaRecusadoPeloNome) {
    const QString teto =
        QStringLiteral(" é grande demais: o campo aceita até 999.999.999.999,999.");
    const struct {
        bool entrada;
        QString digitado;
        QString recusa;
    } casos[] = {
        {true, QStringLiteral("100000000000000000"),
         QStringLiteral("O valor de \"Entrada\"") + teto},
        {false, QString(50, u'9'), QStringLiteral("O valor de \"Saida\"") + teto},
        {true, QStringLiteral("nan"),
         QStringLiteral("O valor de \"Entrada\" não é um número: nan")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        corrige([&](TFormAltLan2& e) {
            e.PrimeiroClick();
            pressionaEnter(e.BotaoAlterar);
            QLineEdit* campo = c.entrada ? e.EditEntrada : e.EditSaida;
            const QString mostrado = campo->text();
            campo->setFocus();
            campo->selectAll();
            digita(campo, c.digitado);
            // Leaving the edit shows the refusal, once: confirming does not repeat it.
            QString aoSair;
            guardaErro(aoSair);
            pressionaEnter(e.BotaoConfirma);
            EXPECT_EQ(aoSair, c.recusa);
            EXPECT_EQ(respostas().pendentes(), 0);
            campo->setText(mostrado);
        });
        EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 20);
        EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("10/0 0/2 4/0 5/0"));
    }
}

// A typed value the row cannot take is refused once, as its box is left; the
// confirmation does not repeat it, and the alteration waits, on that box, for
// a value that fits.
TEST_F(AltLanTest, RecusaDoValorDigitadoApareceUmaVez) {
    corrige([&](TFormAltLan2& e) {
        QString erro;
        guardaErro(erro);
        altera(e, 0, QStringLiteral("abc"), QString());
        EXPECT_FALSE(erro.isEmpty());
        pressionaEnter(e.BotaoConfirma);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_TRUE(e.alterando());
        ASSERT_EQ(QApplication::focusWidget(), e.EditEntrada);
        digita(e.EditEntrada, QStringLiteral("7"));
        pressionaEnter(e.EditEntrada);
        pressionaEnter(e.EditSaida);
        pressionaEnter(e.BotaoConfirma);
        EXPECT_FALSE(e.alterando());
    });
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("7/0 0/2 4/0 5/0"));
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("1")), 17);
}

// A correction confirmed here over another workstation's correction of the
// same row (entry 10 to 7, stock down by 3), committed before "&Confirma" or
// still held when it comes: the stock moves by what this confirmation wrote,
// and stays equal to the ledger.
TEST_F(AltLanTest, CorrecaoSobreADeOutraEstacaoDeixaOEstoqueIgualAoLivro) {
    const struct {
        const char* caso;
        const char* entrada; // typed here; empty: as shown
        const char* historico;
        bool presaDuranteOConfirma;
        const char* linhas;
    } casos[] = {
        {"nada digitado", "", "", false, "7/0 0/2 4/0 5/0"},
        {"so o historico", "", "CORRIGIDO", false, "7/0 0/2 4/0 5/0"},
        {"a entrada aqui tambem", "8", "", false, "8/0 0/2 4/0 5/0"},
        {"so o historico, a linha presa durante o Confirma", "", "CORRIGIDO", true,
         "7/0 0/2 4/0 5/0"},
    };
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    const auto correcaoLa = [](Connection& c) {
        Query::run(c, QStringLiteral("UPDATE ESTFIC SET ENTRADA = 7 WHERE CODIGO = '1' AND "
                                     "ENTRADA = 10"));
        Query::run(c, QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL - 3 WHERE "
                                     "CODIGO = '1'"));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        refazLivro(17);
        corrige([&](TFormAltLan2& e) {
            altera(e, 0, QString::fromLatin1(c.entrada), QString());
            if (*c.historico) {
                e.EditHistorico->setFocus();
                e.EditHistorico->selectAll();
                digita(e.EditHistorico, QString::fromLatin1(c.historico));
            }
            std::unique_ptr<Estacao> outra;
            if (c.presaDuranteOConfirma)
                outra = escritaPresaAteAEspera(servidor, correcaoLa);
            else
                Estacao(servidor.banco(), correcaoLa).termina();
            pressionaEnter(e.BotaoConfirma);
            if (outra) {
                outra->termina();
                EXPECT_EQ(outra->erro(), QString());
            }
            EXPECT_FALSE(e.alterando());
            EXPECT_EQ(e.EditEntrada->text().toDouble(), c.entrada[0] ? 8 : 7)
                << "the row as stored";
        });
        EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QString::fromLatin1(c.linhas));
        estoqueIgualAoLivro();
    }
}

// Another workstation's stock entry of the same product holds the product's
// row while "&Confirma" runs: the confirmation waits for it and runs again
// from the start, and the correction typed here is still what it writes.
TEST_F(AltLanTest, CorrecaoRefeitaAposEsperarOEstoqueDeOutraEstacao) {
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    refazLivro(17);
    corrige([&](TFormAltLan2& e) {
        altera(e, 0, QStringLiteral("7"), QString());
        const auto outra = escritaPresaAteAEspera(servidor, [](Connection& c) {
            Query::run(c, QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, ENTRADA) VALUES "
                                         "(GEN_ID(ESTFIC, 1), '1', '2025-01-25', 1)"));
            Query::run(c, QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL + 1 WHERE "
                                         "CODIGO = '1'"));
        });
        pressionaEnter(e.BotaoConfirma);
        outra->termina();
        EXPECT_EQ(outra->erro(), QString());
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_FALSE(e.alterando());
    });
    EXPECT_EQ(linhasDoProduto().join(QLatin1Char(' ')), QStringLiteral("7/0 0/2 4/0 5/0 1/0"));
    estoqueIgualAoLivro();
}
