/*
 * Checks the sale receipt: linhasDoRecibo lays a DadosRecibo out as text lines of fixed width.
 * configuracaoDasLinhas and destinoDe read the receipt options from the setup lines, and
 * emiteRecibo reads setup.INI from the data folder and then previews, prints or skips the receipt.
 * The layout tests compare whole lists of lines. Each emission test runs inside a PastaDeDados,
 * which points DUROMEK_DIR at a temporary folder. Output is captured as PDF files and printed
 * lines, and modal dialogs are answered ahead of time.
 */
#include "counter/ReciboVenda.h"
#include "core/uMensagem.h"
#include "counter/UnitVisao.h"
#include "platform/print/Printers.h"
#include "platform/print/TextPrinter.h"
#include "support/ImpressaoQt.h"
#include "support/LinhasImpressas.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "PastaDeDados.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The receipt is 38 columns wide: '=' rules frame the column heading, a 38-column '-' rule closes
// the items, and 31-column rules frame the footer.
const QString kIgual = QString(38, QLatin1Char('='));
const QString kTraco38 = QString(38, QLatin1Char('-'));
const QString kTraco31 = QString(31, QLatin1Char('-'));

// The fixed sale every receipt case starts from; cabecalho() is the header it yields.
DadosRecibo vendaBase() {
    DadosRecibo v;
    v.controle = 42;
    v.comanda = 7;
    v.nomeEmpresa = QStringLiteral("SALÃO BELEZA PURA");
    v.enderecoEmpresa = QStringLiteral("RUA DAS FLORES, 120");
    v.cidadeEmpresa = QStringLiteral("CAMPINAS");
    v.estadoEmpresa = QStringLiteral("SP");
    v.foneEmpresa = QStringLiteral("(19) 3232-4545");
    v.cliente = QStringLiteral("MARIA DA SILVA");
    v.momento = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    return v;
}

// Expected header for vendaBase: control 42 padded to four digits, ticket 7 shown as 0007 after
// the phone, city and state joined by "  -  ", and the moment as dd/MM/yy  -  hh:mm:ss.
QStringList cabecalho() {
    return {
        QStringLiteral("             Controle: 0042"),
        QStringLiteral("SALÃO BELEZA PURA"),
        QStringLiteral("RUA DAS FLORES, 120"),
        QStringLiteral("CAMPINAS  -  SP"),
        QStringLiteral("FONE:(19) 3232-4545 - Servico :0007"),
        QStringLiteral("Cliente.:MARIA DA SILVA"),
        QStringLiteral("05/03/24  -  14:07:09"),
        kIgual,
        QStringLiteral("Descricao           Valor Qtdes Total"),
        kIgual,
    };
}

// Receipt options with printing on; the cases vary only the two footers and the number of blank
// feed lines.
ConfiguracaoRecibo setup(const QString& rodape1, const QString& rodape2, int avanco) {
    ConfiguracaoRecibo c;
    c.imprimeRecibo = true;
    c.rodape1 = rodape1;
    c.rodape2 = rodape2;
    c.linhasAvanco = avanco;
    return c;
}

struct CasoRecibo {
    const char* descricao;
    DadosRecibo venda;
    ConfiguracaoRecibo setup;
    QStringList esperado;
};

std::vector<CasoRecibo> casosDeRecibo() {
    std::vector<CasoRecibo> casos;

    // Long name cut, short names padded, a professional cut to 20, one not found.
    DadosRecibo tres = vendaBase();
    // Names are cut or padded so the price ends at column 22, and "Corte Feminino Completo" loses
    // its tail. Quantities show one decimal and the line total is price × quantity, e.g. 40 × 1,5
    // = 60,00. A professional adds an "Atend:" line cut to 20 characters, while std::nullopt adds
    // none.
    tres.itens = {
        {QStringLiteral("Corte Feminino Completo"), 35, 1, QStringLiteral("ANA PAULA")},
        {QStringLiteral("Esmalte"), 12.5, 2, std::nullopt},
        {QStringLiteral("Hidratação"), 40, 1.5, QStringLiteral("MARIA APARECIDA DOS SANTOS")},
    };
    // The total is 35 + 25 + 60 = 120. Footers keep their own spaces, and the two feed lines
    // become two empty lines at the end.
    casos.push_back({"três itens sem desconto", tres,
                     setup(QStringLiteral("    OBRIGADO"), QStringLiteral("  VOLTE SEMPRE.. "), 2),
                     cabecalho() + QStringList{
                                       QStringLiteral("Corte Feminino   35,00    1,0    35,00"),
                                       QStringLiteral("Atend: ANA PAULA"),
                                       QStringLiteral("Esmalte          12,50    2,0    25,00"),
                                       QStringLiteral("Hidratação       40,00    1,5    60,00"),
                                       QStringLiteral("Atend: MARIA APARECIDA DOS "),
                                       kTraco38,
                                       QStringLiteral("Total                           120,00"),
                                       QString(),
                                       kTraco31,
                                       QStringLiteral("    OBRIGADO"),
                                       QStringLiteral("  VOLTE SEMPRE.. "),
                                       kTraco31,
                                       QString(),
                                       QString(),
                                   }});

    // A price of 1000 widens its line; the discount adds three lines, the rule
    // of them two columns wider than the rest.
    DadosRecibo mil = vendaBase();
    // At 1000,00 the price and total columns each grow by one, making a 39-character line. The
    // discount adds Descontos, a 40-character rule and the net total 1000 − 150,50 = 849,50. A
    // footer of only spaces is left out, and a feed of 0 adds no blank lines.
    mil.itens = {{QStringLiteral("Progressiva"), 1000, 1, QStringLiteral("ANA")}};
    mil.desconto = 150.5;
    casos.push_back({"preço de mil com desconto", mil,
                     setup(QStringLiteral("   "), QStringLiteral("VOLTE SEMPRE"), 0),
                     cabecalho() + QStringList{
                                       QStringLiteral("Progressiva     1000,00    1,0  1000,00"),
                                       QStringLiteral("Atend: ANA"),
                                       kTraco38,
                                       QStringLiteral("Total                          1000,00"),
                                       QStringLiteral("Descontos                       150,50"),
                                       QStringLiteral("                           -------------"),
                                       QStringLiteral("Total                           849,50"),
                                       QString(),
                                       kTraco31,
                                       QStringLiteral("VOLTE SEMPRE"),
                                       kTraco31,
                                   }});

    // No items: header, rules and a zero total; blank footers leave only the rules.
    casos.push_back({"comanda sem itens", vendaBase(), setup(QString(), QStringLiteral("  "), 0),
                     cabecalho() + QStringList{
                                       kTraco38,
                                       QStringLiteral("Total                             0,00"),
                                       QString(),
                                       kTraco31,
                                       kTraco31,
                                   }});
    return casos;
}

// Each whole receipt is compared, so a change in any column, rule or blank line fails with that
// case's description.
TEST(ReciboVendaTest, LinhasDoReciboPorCaso) {
    for (const CasoRecibo& caso : casosDeRecibo())
        EXPECT_EQ(linhasDoRecibo(caso.venda, caso.setup), caso.esperado) << caso.descricao;
}

// Uses the widest values below 1000 (999,99 × 99,5) together with a discount. Every line after the
// header's free texts must stay within 38 columns; only the discount rule, spaces then dashes, may
// reach 40.
TEST(ReciboVendaTest, LarguraDeTrintaEOitoColunas) {
    DadosRecibo venda = vendaBase();
    venda.itens = {{QStringLiteral("Escova"), 999.99, 99.5, QStringLiteral("ANA")}};
    venda.desconto = 5;
    const QStringList linhas = linhasDoRecibo(venda, setup(QString(), QString(), 0));
    // Skips the first seven header lines, whose company and client texts are free length.
    for (const QString& linha : linhas.mid(7)) {
        if (linha.startsWith(QStringLiteral("    ")) && linha.endsWith(QLatin1Char('-')))
            EXPECT_EQ(linha.size(), 40) << linha.toStdString(); // the discount's rule
        else
            EXPECT_LE(linha.size(), 38) << linha.toStdString();
    }
}

// One reading of setup lines: the lines given, and the receipt flag, feed count and font size they
// must yield.
struct CasoSetup {
    const char* descricao;
    QStringList linhas;
    bool imprime;
    int avanco;
    int fonte;
};

// Index 6 turns the receipt on only when it is exactly "S": lowercase or surrounding spaces leave
// it off. Index 9 gives the feed lines and index 19 the font size; each falls back to 7 when the
// file is too short or the text is not a number, and 0 is kept. Six lines are too short to turn
// printing on, while seven reach index 6, which the defaults set on.
TEST(ConfiguracaoReciboTest, LeituraDasLinhasDoSetup) {
    QStringList completo = padroesSetup();
    completo[9] = QStringLiteral("3");
    completo[19] = QStringLiteral("10");
    QStringList avancoLetra = completo;
    avancoLetra[9] = QStringLiteral("x");
    avancoLetra[19] = QStringLiteral("grande");
    QStringList avancoZero = completo;
    avancoZero[9] = QStringLiteral("0");
    QStringList sMinusculo = completo;
    sMinusculo[6] = QStringLiteral("s");
    QStringList sComBrancos = completo;
    sComBrancos[6] = QStringLiteral(" S");
    const CasoSetup casos[] = {
        {"arquivo ausente", {}, false, 7, 7},
        {"arquivo com seis linhas", completo.mid(0, 6), false, 7, 7},
        {"arquivo com sete linhas", completo.mid(0, 7), true, 7, 7},
        {"arquivo completo", completo, true, 3, 10},
        {"avanço e fonte que não são números", avancoLetra, true, 7, 7},
        {"avanço zero", avancoZero, true, 0, 10},
        {"s minúsculo", sMinusculo, false, 3, 10},
        {"S com brancos", sComBrancos, false, 3, 10},
    };
    for (const auto& caso : casos) {
        const ConfiguracaoRecibo c = configuracaoDasLinhas(caso.linhas);
        EXPECT_EQ(c.imprimeRecibo, caso.imprime) << caso.descricao;
        EXPECT_EQ(c.linhasAvanco, caso.avanco) << caso.descricao;
        EXPECT_EQ(c.tamanhoFonte, caso.fonte) << caso.descricao;
    }
}

// The destination on index 15 is trimmed but compared case-sensitively. "Visualizar" and "VI -
// Video (Visualiza)" preview, and "Nao Imprimir" skips. Anything else, even lowercase "visualizar"
// or an empty line, goes to the printer.
TEST(ConfiguracaoReciboTest, DestinoDaLinhaQuinze) {
    EXPECT_EQ(destinoDe(QStringLiteral("Visualizar")), Destino::Visualizar);
    EXPECT_EQ(destinoDe(QStringLiteral("  Visualizar ")), Destino::Visualizar);
    EXPECT_EQ(destinoDe(QStringLiteral("Nao Imprimir")), Destino::NaoImprimir);
    EXPECT_EQ(destinoDe(QStringLiteral("visualizar")), Destino::Impressora);
    EXPECT_EQ(destinoDe(QStringLiteral("VI - Video (Visualiza)")), Destino::Visualizar);
    EXPECT_EQ(destinoDe(QString()), Destino::Impressora);
}

// setup.INI with the receipt on ("S") and the given destination.
QStringList setupCom(const QString& destino) {
    QStringList linhas = padroesSetup();
    linhas[6] = QStringLiteral("S");
    // One feed line, so the printed and previewed receipts both end in a single blank line.
    linhas[9] = QStringLiteral("1");
    linhas[15] = destino;
    return linhas;
}

// A one-item sale with a professional, issued by every emission test.
DadosRecibo vendaDeUmItem() {
    DadosRecibo venda = vendaBase();
    venda.itens = {{QStringLiteral("Escova Progressiva"), 35, 1, QStringLiteral("ANA")}};
    return venda;
}

// No setup.INI, a six-line one, a lowercase "s" and "Nao Imprimir" all give
// ResultadoSaida::Nenhuma; none of them may open a dialog or write a PDF.
TEST(EmiteReciboTest, SemSetupOuSemSNadaSai) {
    // Points DUROMEK_DIR at a fresh temporary folder and restores the previous value when it goes
    // out of scope.
    PastaDeDados pasta;
    ImpressaoEmPdf pdf;
    EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::Nenhuma) << "sem setup.INI";

    pasta.grava(QStringLiteral("setup.INI"), padroesSetup().mid(0, 6));
    EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::Nenhuma) << "setup.INI curto";

    QStringList naoImprime = setupCom(QStringLiteral("Laser"));
    naoImprime[6] = QStringLiteral("s");
    pasta.grava(QStringLiteral("setup.INI"), naoImprime);
    EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::Nenhuma) << "s minúsculo";

    pasta.grava(QStringLiteral("setup.INI"), setupCom(QStringLiteral("Nao Imprimir")));
    EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::Nenhuma) << "Nao Imprimir";

    EXPECT_TRUE(respostas().exibidos().isEmpty());
    EXPECT_TRUE(pdf.pdfs().isEmpty());
}

// "Visualizar", and the setup's own proposal "VI - Video (Visualiza)", show
// the receipt on screen; nothing goes to a printer.
TEST(EmiteReciboTest, VisualizarAbreOVisualizadorComORecibo) {
    for (const QString& destino :
         {QStringLiteral("  Visualizar "), QStringLiteral("VI - Video (Visualiza)")}) {
        SCOPED_TRACE(destino.toStdString());
        // A new data folder for each destination, so each pass reads only its own setup.INI.
        PastaDeDados pasta;
        ImpressaoEmPdf pdf;
        pasta.grava(QStringLiteral("setup.INI"), setupCom(destino));
        // The destination does not change the lines, so the expected lines come from the same
        // setup with an empty destination.
        const QStringList esperado =
            linhasDoRecibo(vendaDeUmItem(), configuracaoDasLinhas(setupCom(QString())));
        QStringList mostrado;
        // The queued answer for the viewer form records the lines it shows and closes it; zero
        // pending answers afterwards proves the viewer was opened.
        respostas().responde<TFormVisao>([&](TFormVisao& visao) {
            mostrado = visao.linhas();
            visao.BotaoFecharClick();
        });
        EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::Visualizada);
        EXPECT_EQ(mostrado, esperado);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_TRUE(pdf.pdfs().isEmpty());
    }
}

TEST(EmiteReciboTest, ImpressoraGeraPdfComOTextoDoRecibo) {
    PastaDeDados pasta;
    ImpressaoEmPdf pdf;
    // No installed printer has this name: the job goes to the default printer,
    // here the PDF folder.
    pasta.grava(QStringLiteral("setup.INI"), setupCom(QStringLiteral("Laser da Recepção")));
    LinhasImpressas impressas;
    // The PDF folder must receive exactly one file, named with the control number padded to six
    // digits followed by the client.
    EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::Impressa);
    ASSERT_EQ(pdf.pdfs().size(), 1);
    EXPECT_TRUE(QFileInfo(pdf.pdfs().constFirst())
                    .fileName()
                    .startsWith(QStringLiteral("Cupom 000042 - MARIA DA SILVA-")))
        << pdf.pdfs().constFirst().toStdString();

    // The receipt's lines as sent to the printer, feed lines included.
    ASSERT_EQ(impressas.trabalhos().size(), 1);
    EXPECT_EQ(impressas.trabalhos().first().pointSize, 8);
    // The printed lines equal linhasDoRecibo for the same setup, including the final feed line.
    EXPECT_EQ(impressas.linhas(),
              linhasDoRecibo(vendaDeUmItem(), configuracaoDasLinhas(setupCom(QString()))));
}

// Runs only on a station with no printer installed. There printing fails, the user is warned that
// the sale was saved without a receipt, and the result is NaoImpressa rather than Impressa.
TEST(EmiteReciboTest, ImpressoraQueFalhaAvisaENaoContaComoImpresso) {
    if (!Printers::installedNames().isEmpty())
        GTEST_SKIP() << "esta estação tem impressoras";
    PastaDeDados pasta;
    ImpressaoEmPdf semPdf{QString()};
    pasta.grava(QStringLiteral("setup.INI"), setupCom(QStringLiteral("Laser da Recepção")));
    // The warning must appear with this text and title and is answered "S"; zero pending answers
    // afterwards confirms it was shown.
    esperaMensagem(QStringLiteral("A venda foi gravada, mas o cupom não foi impresso.\n"
                                  "Nenhuma impressora instalada nesta estação."),
                   QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(emiteRecibo(vendaDeUmItem()), ResultadoSaida::NaoImpressa);
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace
