/*
 * Tests DialogoRelatorio, the base of the report dialogs, through DialogoDeDespesas. That dialog
 * chooses its rows in one of several ways: a filter on a shared table, a query with parameters, a
 * copy into another table, or the whole table. Each test seeds three expenses in DESPLOJA, fills
 * the dialog, calls imprime() and reads the result back as PDF text. ImpressaoEmPdf catches what
 * is printed, and answers queued with respostas() drive the modal preview, error boxes and
 * pickers. After every path the shared Tabela tables must be closed, unfiltered and back in their
 * order.
 */
#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "core/DialogoRelatorio.h"
#include "core/Globais.h"
#include "core/Rotinas.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/Query.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace report;

// A report of the expenses (DESPLOJA) with the one-line company header, over
// whatever rows the dialog selected.
struct RelatorioDeDespesas : JanelaRelatorio {
    Label* QRLabel52 = nullptr;
    Label* QRLabel53 = nullptr;

    // The page header carries the title and the company line. The detail band shows date, history
    // and value with masks, and the summary shows the total of VALOR over the rows selected.
    explicit RelatorioDeDespesas(std::shared_ptr<const ReportSource> linhas) {
        Band& cabecalho = QuickRep1.addBand(BandType::PageHeader, 60);
        cabecalho.addLabel({0, 0, 300, 18}, QStringLiteral("DESPESAS DE TESTE"));
        // The two labels of the company line are kept so that criaRelatorio can fill the company
        // name and period after construction.
        const LegendasEmpresa legendas = linhaEmpresa(cabecalho, 20, QStringLiteral("PERIODO"));
        QRLabel52 = legendas.QRLabel52;
        QRLabel53 = legendas.QRLabel53;
        Band& detalhe = QuickRep1.addBand(BandType::Detail, 18);
        detalhe.addField({0, 0, 80, 16}, QStringLiteral("DATA"))
            .setMask(QStringLiteral("dd/MM/yy"));
        detalhe.addField({100, 0, 300, 16}, QStringLiteral("HISTORICO"));
        detalhe.addField({450, 0, 100, 16}, QStringLiteral("VALOR"))
            .setMask(QStringLiteral("#,##0.00"))
            .setAlignment(Align::Right);
        // Accumulated over the detail rows: for the March period, 1500 + 230,40 gives the "TOTAL
        // GERAL 1.730,40" the tests expect.
        const Total& total = QuickRep1.addTotal(QStringLiteral("VALOR"));
        Band& resumo = QuickRep1.addBand(BandType::Summary, 24);
        resumo.addLabel({0, 4, 200, 16}, QStringLiteral("TOTAL GERAL"));
        resumo.addTotal({450, 4, 100, 16}, total).setAlignment(Align::Right);
        QuickRep1.setSource(std::move(linhas));
    }
};

// A picker that hands back whatever the test puts in CodigoEscolhido.
class SeletorDeTeste : public QDialog {
public:
    // The title lets the picker test confirm that the button opened this picker.
    explicit SeletorDeTeste(QWidget* pai = nullptr) : QDialog(pai) {
        setWindowTitle(QStringLiteral("Seletor de teste"));
    }
};

// FiltroQuebrado filters on a column the table lacks, so that the selection fails inside the
// database.
enum class Forma { Filtro, Consulta, Copia, Inteira, FiltroQuebrado };

// A report dialog of each of the four ways, as the areas write them.
class DialogoDeDespesas : public DialogoRelatorio {
public:
    // QRel runs on the logon connection. The Consulta form sets the dialog's own date error
    // message and leaves TabDespesas closed, while every other form opens TabDespesas on creation.
    explicit DialogoDeDespesas(Forma forma)
        : DialogoRelatorio(QStringLiteral("Relatório de Despesas")), m_forma(forma),
          QRel(LOGON->Logon, this) {
        linha(QStringLiteral("Data Inicial"), {DataInicial = campoData()});
        linha(QStringLiteral("Data Final"), {DataFinal = campoData()});
        linha(QStringLiteral("Caixa"),
              {Caixa = campoCaixa(), BotaoCaixa = botaoCaixa<SeletorDeTeste>(Caixa)});
        linha(QStringLiteral("Cliente"),
              {Cliente = campoNumero(),
               BotaoCliente = botaoCliente<SeletorDeTeste>(Cliente, [this] {
                   NomeCliente = QStringLiteral("nome de ") + Cliente->text();
               })});
        grupoOpcao();
        barraProgresso();
        botoes();
        if (forma == Forma::Consulta)
            defineErros(Erros::MensagemDeDatas);
        else
            abreTabela(Tabela->TabDespesas);
    }

    using DialogoRelatorio::mostraProgresso;

    DateEdit* DataInicial = nullptr;
    DateEdit* DataFinal = nullptr;
    QLineEdit* Caixa = nullptr;
    QLineEdit* Cliente = nullptr;
    QPushButton* BotaoCaixa = nullptr;
    QPushButton* BotaoCliente = nullptr;
    QString NomeCliente;

protected:
    // Each form returns its own row source, which imprime later hands to criaRelatorio.
    std::shared_ptr<const ReportSource> selecionaLinhas() override {
        switch (m_forma) {
        case Forma::Filtro: {
            // A cash with letters reads as 0, as the CaixaComLetras test shows, and the field is
            // rewritten to "0".
            const qint64 caixa = inteiro(Caixa);
            // A non-zero cash filters by cash alone and ignores the dates. Cash 0 filters by the
            // period, and an invalid date such as 31/02/24 fails here with its text.
            return filtraTabela(
                Tabela->TabDespesas,
                caixa != 0 ? QStringLiteral("Caixa = ") + entreAspas(QString::number(caixa))
                           : QStringLiteral("DATA >= ") + DataSQLCurta(texto(DataInicial)) +
                                 QStringLiteral(" AND DATA <= ") + DataSQLCurta(texto(DataFinal)));
        }
        case Forma::FiltroQuebrado:
            return filtraTabela(Tabela->TabDespesas, QStringLiteral("NAO_EXISTE = '1'"));
        case Forma::Consulta:
            // Named parameters are bound from the date edits; the Consulta test with an invalid
            // date expects the "verifique as datas" message rather than the conversion error.
            return refazConsulta(QRel,
                                 {QStringLiteral("select DATA, HISTORICO, VALOR from DESPLOJA"),
                                  QStringLiteral("where DATA between :INICIO and :FIM"),
                                  QStringLiteral("order by DATA")},
                                 {{QStringLiteral("INICIO"), data(DataInicial)},
                                  {QStringLiteral("FIM"), data(DataFinal)}});
        case Forma::Copia:
            // Only expenses with a positive value are copied into TabBalancete.
            return copiaLinhas(
                Tabela->TabDespesas, Tabela->TabBalancete,
                [](const Dataset& origem, MemTable& destino) {
                    const double valor = origem.fieldByName(QStringLiteral("VALOR")).asFloat();
                    if (valor <= 0)
                        return;
                    acrescentaLinha(destino,
                                    {{QStringLiteral("DATA"),
                                      origem.fieldByName(QStringLiteral("DATA")).value()},
                                     {QStringLiteral("Historico"),
                                      origem.fieldByName(QStringLiteral("HISTORICO")).value()},
                                     {QStringLiteral("Valor"), valor}});
                });
        case Forma::Inteira:
            return tabelaInteira(Tabela->TabDespesas, QStringLiteral("DATA"));
        }
        return {};
    }

    // Fills the labels kept by the report: the company name and the period, e.g. "PERIODO 01/03/24
    // A 31/03/24".
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const ReportSource> linhas) override {
        auto janela = std::make_unique<RelatorioDeDespesas>(std::move(linhas));
        janela->QRLabel52->setText(NomeEmpresa);
        janela->QRLabel53->setText(periodo(DataInicial, DataFinal));
        return janela;
    }

private:
    Forma m_forma;
    Query QRel;
};

class DialogoRelatorioTest : public BancoComModulos {
protected:
    // CodigoEscolhido is cleared so a choice from an earlier test does not leak in. The seed has
    // two March expenses on cash 12 and 13, totalling 1.730,40, and one April expense that the
    // March period leaves out.
    void SetUp() override {
        BancoComModulos::SetUp();
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
        CodigoEscolhido.clear();
        despesa(QDate(2024, 3, 5), QStringLiteral("ALUGUEL"), 1500, 12);
        despesa(QDate(2024, 3, 20), QStringLiteral("AGUA E LUZ"), 230.4, 13);
        despesa(QDate(2024, 4, 2), QStringLiteral("MATERIAL DE LIMPEZA"), 75, 14);
    }

    void despesa(const QDate& data, const QString& historico, double valor, int caixa) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO DESPLOJA (ID, DATA, HISTORICO, VALOR, CAIXA) "
                                  "VALUES (GEN_ID(DESPLOJA, 1), ?, ?, ?, ?)"),
                   {data, historico, valor, caixa});
    }

    // Selects ALUGUEL and AGUA E LUZ and leaves out the April expense.
    static void periodoDeMarco(DialogoDeDespesas& d) {
        d.DataInicial->setText(QStringLiteral("01/03/24"));
        d.DataFinal->setText(QStringLiteral("31/03/24"));
    }

    // The preview's pages saved to a PDF, then the preview closed.
    void respondeVisualizacao(const QString& pdf) {
        // Queues the answer for the next ReportPreview shown modally.
        respostas().responde<ReportPreview>([pdf](ReportPreview& previa) {
            EXPECT_TRUE(previa.saveTo(pdf, ExportFormat::Pdf));
            previa.accept();
        });
    }

    // The lines of all pages, in page order.
    static QStringList linhasDoRelatorio(const QString& pdf) {
        QStringList linhas;
        for (const QString& pagina : textoDasPaginasPdf(pdf))
            linhas << linhasSimples(pagina);
        return linhas;
    }

    // How every shared table the dialogs touch must be left.
    static void tabelasComoAntes() {
        EXPECT_FALSE(Tabela->TabDespesas.isOpen());
        EXPECT_FALSE(Tabela->TabDespesas.isFiltered());
        EXPECT_TRUE(Tabela->TabDespesas.filter().isEmpty());
        // Compared in upper case, so the check does not depend on how the sort fields are spelled.
        EXPECT_EQ(Tabela->TabDespesas.sortFields().toUpper(), QStringLiteral("CAIXA"));
        EXPECT_FALSE(Tabela->TabBalancete.isOpen());
    }

    QTemporaryDir m_pasta;
};

TEST_F(DialogoRelatorioTest, OpcaoImpressoraImprimeSemVisualizarEVideoVisualiza) {
    // Option 0 prints without a preview and option 1 only previews, as the branches below check.
    for (const int opcao : {0, 1}) {
        SCOPED_TRACE(opcao);
        ImpressaoEmPdf impressao;
        DialogoDeDespesas dialogo(Forma::Consulta);
        EXPECT_EQ(dialogo.opcao(), 1); // "Video/Impressora" on creation
        periodoDeMarco(dialogo);
        dialogo.defineOpcao(opcao);
        const QString previa = m_pasta.filePath(QStringLiteral("previa%1.pdf").arg(opcao));
        // Only the preview path needs a queued answer; pendentes() at 0 shows that each queued
        // answer was used.
        if (opcao == 1)
            respondeVisualizacao(previa);

        dialogo.imprime();

        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        QString pdf;
        if (opcao == 0) {
            EXPECT_TRUE(respostas().exibidos().isEmpty()) << "Impressora não visualiza";
            ASSERT_EQ(impressao.pdfs().size(), 1);
            pdf = impressao.pdfs().first();
        } else {
            EXPECT_TRUE(impressao.pdfs().isEmpty()) << "Video/Impressora não imprime";
            pdf = previa;
        }
        const QStringList linhas = linhasDoRelatorio(pdf);
        // The company line ends with today's date, so the expected text is built at run time.
        EXPECT_TRUE(linhas.contains(QStringLiteral("EMPRESA SALAO DA ANA ") +
                                    QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))))
            << linhas.join(u'\n').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("PERIODO 01/03/24 A 31/03/24")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("05/03/24 ALUGUEL 1.500,00")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("20/03/24 AGUA E LUZ 230,40")));
        EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("LIMPEZA")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("TOTAL GERAL 1.730,40")));
        // Clears the recorded answers so the next option starts with none.
        respostas().limpa();
    }
}

TEST_F(DialogoRelatorioTest, DataInexistenteNaConsultaAvisaEDeixaODialogoUsavel) {
    ImpressaoEmPdf impressao;
    DialogoDeDespesas dialogo(Forma::Consulta);
    dialogo.DataInicial->setText(QStringLiteral("31/02/24"));
    dialogo.DataFinal->setText(QStringLiteral("31/03/24"));
    dialogo.defineOpcao(0);
    // Queues the dialog's own date error message for the Consulta form.
    esperaMensagem(QStringLiteral("|     Erro no relatório, verifique as datas     |"),
                   QStringLiteral("S"), QStringLiteral("ATENÇÃO"));

    dialogo.imprime();

    EXPECT_EQ(respostas().pendentes(), 0);
    // After the error, Imprimir is enabled again and the dialog stays open, so the user can
    // correct the date.
    EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(impressao.pdfs().isEmpty());

    // Put right, the same dialog prints.
    dialogo.DataInicial->setText(QStringLiteral("01/03/24"));
    // The button runs the same path as imprime().
    dialogo.BotaoImprimir->click();
    EXPECT_EQ(impressao.pdfs().size(), 1);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

TEST_F(DialogoRelatorioTest, FalhaNaExecucaoMostraOErroEReabilitaImprimir) {
    // A filtered-table dialog with a bad date, and one whose selection fails in
    // the database: the error's text, and "&Imprimir" usable again.
    const struct {
        Forma forma;
        const char* dataInicial;
        const char* trechoDoErro;
    } casos[] = {
        {Forma::Filtro, "31/02/24", "'31/02/24' não é uma data válida"},
        {Forma::FiltroQuebrado, "01/03/24", "NAO_EXISTE"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.trechoDoErro);
        {
            DialogoDeDespesas dialogo(caso.forma);
            dialogo.DataInicial->setText(QString::fromUtf8(caso.dataInicial));
            dialogo.DataFinal->setText(QStringLiteral("31/03/24"));
            // The error box must quote the conversion's text or the database's column name.
            respostas().responde<ErrorBox>([&](ErrorBox& caixa) {
                EXPECT_TRUE(caixa.text().contains(QString::fromUtf8(caso.trechoDoErro)))
                    << caixa.text().toStdString();
                caixa.accept();
            });

            dialogo.imprime();

            EXPECT_EQ(respostas().pendentes(), 0);
            EXPECT_TRUE(dialogo.BotaoImprimir->isEnabled());
            EXPECT_NE(dialogo.result(), QDialog::Accepted);
            // tabelasComoAntes runs while the dialog still exists, so closing alone must restore
            // the shared table.
            dialogo.reject();
            tabelasComoAntes();
        }
    }
}

TEST_F(DialogoRelatorioTest, FechadoDeQualquerModoNaoDeixaFiltroNemTabelaAberta) {
    // The forms that touch the shared tables, each closed both after printing and by the window's
    // close button.
    for (const Forma forma : {Forma::Filtro, Forma::Copia, Forma::Inteira}) {
        for (const bool imprime : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(forma) << " imprime " << imprime);
            ImpressaoEmPdf impressao;
            {
                DialogoDeDespesas dialogo(forma);
                periodoDeMarco(dialogo);
                // On Filtro, cash 12 selects by cash alone.
                dialogo.Caixa->setText(QStringLiteral("12"));
                dialogo.defineOpcao(0);
                EXPECT_TRUE(Tabela->TabDespesas.isOpen()) << "aberta na criação";
                if (imprime) {
                    dialogo.imprime();
                    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
                } else {
                    dialogo.show();
                    dialogo.close(); // the window's own close button
                }
                tabelasComoAntes(); // closed, not yet destroyed
            }
        }
    }

    // A table its opener had open stays open, unfiltered and in its order.
    Tabela->TabDespesas.open();
    {
        // The table was already open before this dialog was built. After the dialog is destroyed
        // it must stay open, and the filter on cash 13 must be gone.
        DialogoDeDespesas dialogo(Forma::Filtro);
        dialogo.Caixa->setText(QStringLiteral("13"));
        dialogo.defineOpcao(0);
        periodoDeMarco(dialogo);
        ImpressaoEmPdf impressao;
        dialogo.imprime();
    }
    EXPECT_TRUE(Tabela->TabDespesas.isOpen());
    EXPECT_FALSE(Tabela->TabDespesas.isFiltered());
    // All three seeded rows, not the single row of cash 13.
    EXPECT_EQ(Tabela->TabDespesas.recordCount(), 3);
}

TEST_F(DialogoRelatorioTest, CaixaComLetrasImprimeComoZero) {
    ImpressaoEmPdf impressao;
    DialogoDeDespesas dialogo(Forma::Filtro);
    periodoDeMarco(dialogo);
    dialogo.Caixa->setText(QStringLiteral("12a")); // as a picker may leave it
    dialogo.defineOpcao(0);

    dialogo.imprime();

    // The field shows the value actually used.
    EXPECT_EQ(dialogo.Caixa->text(), QStringLiteral("0"));
    ASSERT_EQ(impressao.pdfs().size(), 1);
    // Cash 0 selects by the period: both March expenses.
    const QStringList linhas = linhasDoRelatorio(impressao.pdfs().first());
    EXPECT_TRUE(linhas.contains(QStringLiteral("TOTAL GERAL 1.730,40")))
        << linhas.join(u'\n').toStdString();
}

TEST_F(DialogoRelatorioTest, BotoesDosSeletoresPreenchemOsCampos) {
    DialogoDeDespesas dialogo(Forma::Filtro);
    const struct {
        QPushButton* botao;
        QLineEdit* campo;
        const char* escolhido;
        const char* esperado;
    } casos[] = {
        {dialogo.BotaoCaixa, dialogo.Caixa, "17", "17"},
        {dialogo.BotaoCaixa, dialogo.Caixa, "", "0"}, // closed without a choice
        {dialogo.BotaoCliente, dialogo.Cliente, "245", "245"},
    };
    for (const auto& caso : casos) {
        // Untyped, so it answers whichever QDialog comes next, here the picker.
        respostas().responde([&](QDialog& seletor) {
            EXPECT_EQ(seletor.windowTitle(), QStringLiteral("Seletor de teste"));
            CodigoEscolhido = QString::fromUtf8(caso.escolhido);
            seletor.accept();
        });
        caso.botao->click();
        EXPECT_EQ(caso.campo->text(), QString::fromUtf8(caso.esperado));
    }
    // The picker's callback ran with the chosen code already in the field.
    EXPECT_EQ(dialogo.NomeCliente, QStringLiteral("nome de 245"));
}

// The bar stays at 0 with one or two rows and reaches 100 with three.
TEST_F(DialogoRelatorioTest, BarraDeProgressoSoAndaComMaisDeDuasLinhas) {
    const struct {
        int linhas;
        int esperado;
    } casos[] = {{1, 0}, {2, 0}, {3, 100}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linhas);
        // Removes the seeded rows so each case has exactly its own row count.
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM DESPLOJA"));
        for (int i = 0; i < caso.linhas; ++i)
            despesa(QDate(2024, 3, 1 + i), QStringLiteral("DESPESA %1").arg(i), 10, 12);
        ImpressaoEmPdf impressao;
        DialogoDeDespesas dialogo(Forma::Copia);
        periodoDeMarco(dialogo);
        dialogo.defineOpcao(0);
        dialogo.imprime();
        EXPECT_EQ(dialogo.Progresso->value(), caso.esperado);
        EXPECT_EQ(impressao.pdfs().size(), 1);
    }
    // A position past the end of the formula stays inside the bar.
    DialogoDeDespesas dialogo(Forma::Copia);
    // mostraProgresso is made public here through the using declaration in DialogoDeDespesas.
    dialogo.mostraProgresso(50, 10);
    EXPECT_EQ(dialogo.Progresso->value(), 100);
}

TEST_F(DialogoRelatorioTest, ImprimirDaVisualizacaoMostraAsMesmasLinhas) {
    // Rows written after the selection, while the preview is open, are not in
    // its printout: the report prints the rows the dialog selected.
    ImpressaoEmPdf impressao;
    DialogoDeDespesas dialogo(Forma::Filtro);
    periodoDeMarco(dialogo);
    const QString previa = m_pasta.filePath(QStringLiteral("previa.pdf"));
    respostas().responde<ReportPreview>([&](ReportPreview& janela) {
        // The new row falls inside the March period, so a fresh selection would include it.
        despesa(QDate(2024, 3, 25), QStringLiteral("DESPESA NOVA"), 99, 12);
        Tabela->TabDespesas.refresh();
        EXPECT_TRUE(janela.saveTo(previa, ExportFormat::Pdf));
        // Printing from the preview goes to ImpressaoEmPdf, which yields the one PDF checked
        // below.
        janela.printReport();
        janela.accept();
    });

    dialogo.imprime();

    ASSERT_EQ(impressao.pdfs().size(), 1);
    const QStringList impressas = linhasDoRelatorio(impressao.pdfs().first());
    // The printed lines match the preview's line for line.
    EXPECT_EQ(impressas, linhasDoRelatorio(previa));
    EXPECT_FALSE(impressas.join(u'\n').contains(QStringLiteral("DESPESA NOVA")));
}

} // namespace
