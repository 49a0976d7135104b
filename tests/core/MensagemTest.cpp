/*
 * Tests for Mensagem, the modal message box, and its form TFormMensagem. In most tests a handler
 * queued with respostas().responde runs when the form is shown. It inspects the buttons, clicks
 * one, and Mensagem's returned string ("S", "N" or other) is checked. esperaMensagem queues an
 * expected text, answer and title in one call, and respostas().exibidos() records each form that
 * was shown. The last tests build the form directly to check its header colours, fixed sizes and
 * how text wraps into lines.
 */
#include "core/uMensagem.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Wraps pressiona with an ASSERT so that a null focus widget fails the test instead of crashing
// it. Because the helper returns void, the fatal assertion leaves only the helper and the caller
// goes on.
void tecla(QWidget* alvo, int codigo) {
    ASSERT_NE(alvo, nullptr);
    pressiona(alvo, codigo);
}

// Type "1" is the one-button form. Only BotaoOk exists, and exactly one QPushButton child is
// found. The memo keeps the text with its leading and trailing blanks. Ok answers "S", and
// pendentes() == 0 shows the queued handler was used.
TEST(MensagemTest, TipoUmMostraSoOkEOkRespondeS) {
    respostas().responde<TFormMensagem>([](TFormMensagem& m) {
        ASSERT_NE(m.BotaoOk, nullptr);
        EXPECT_EQ(m.BotaoOk->text(), QStringLiteral("Ok"));
        EXPECT_EQ(m.BotaoSim, nullptr);
        EXPECT_EQ(m.BotaoNao, nullptr);
        EXPECT_EQ(m.findChildren<QPushButton*>().size(), 1);
        EXPECT_EQ(m.Memo->toPlainText(), QStringLiteral("     Usuario não autorizado      "));
        m.BotaoOk->click();
    });
    EXPECT_EQ(Mensagem(kAtencao, QStringLiteral("     Usuario não autorizado      "),
                       QStringLiteral("1")),
              QStringLiteral("S"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST(MensagemTest, OutrosTiposMostramSimANaDireitaENaoAEsquerda) {
    // Each of these types, including an empty one, gets the yes/no pair instead of Ok. Não is
    // clicked, so every case must return "N".
    for (const char* tipo : {"2", "", "0"}) {
        respostas().responde<TFormMensagem>([](TFormMensagem& m) {
            ASSERT_NE(m.BotaoSim, nullptr);
            ASSERT_NE(m.BotaoNao, nullptr);
            EXPECT_EQ(m.BotaoOk, nullptr);
            EXPECT_EQ(m.BotaoSim->text(), QStringLiteral("Sim"));
            EXPECT_EQ(m.BotaoNao->text(), QStringLiteral("Não"));
            // Sim sits to the right, so its x is greater than Não's.
            EXPECT_GT(m.BotaoSim->x(), m.BotaoNao->x());
            m.BotaoNao->click();
        });
        EXPECT_EQ(Mensagem(kAtencao, QStringLiteral("Deseja Excluir Este Registro ?"),
                           QString::fromUtf8(tipo), QStringLiteral("1")),
                  QStringLiteral("N"))
            << "tipo " << tipo;
    }
}

TEST(MensagemTest, RespostasPeloAjudanteDosTestes) {
    // Answers queued with esperaMensagem are used in call order: the first question gets "S" and
    // the second "N". The third call gives no answer, and its one-button message still returns
    // "S".
    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"), kAtencao);
    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("N"));
    esperaMensagem(QStringLiteral(" Final do relatório....  "));
    const QString pergunta = QStringLiteral("Deseja Excluir Este Registro ?");
    EXPECT_EQ(Mensagem(kAtencao, pergunta, QStringLiteral("2"), QStringLiteral("1")),
              QStringLiteral("S"));
    EXPECT_EQ(Mensagem(kAtencao, pergunta, QStringLiteral("2"), QStringLiteral("1")),
              QStringLiteral("N"));
    EXPECT_EQ(Mensagem(kAtencao, QStringLiteral(" Final do relatório....  "), QStringLiteral("1")),
              QStringLiteral("S"));
    // exibidos() holds one record per form shown, with its class name and the title it got.
    ASSERT_EQ(respostas().exibidos().size(), 3);
    EXPECT_EQ(respostas().exibidos().first().classe, QStringLiteral("TFormMensagem"));
    EXPECT_EQ(respostas().exibidos().first().titulo, kAtencao);
}

TEST(MensagemTest, AjudanteFalhaComTextoOuTituloDiferente) {
    // EXPECT_NONFATAL_FAILURE passes only if the block itself raises a nonfatal failure containing
    // the given text. Here the expected text lacks the real message's padding blanks, which shows
    // texts are compared exactly.
    EXPECT_NONFATAL_FAILURE(
        {
            esperaMensagem(QStringLiteral("Produto Nao Localizado"));
            Mensagem(kAtencao, QStringLiteral("        Produto Nao Localizado          "),
                     QStringLiteral("1"));
        },
        "mensagem inesperada");
    // A title other than the one Mensagem was given must be reported even when the text matches.
    EXPECT_NONFATAL_FAILURE(
        {
            esperaMensagem(QStringLiteral("x"), QStringLiteral("S"), QStringLiteral("AVISO"));
            Mensagem(kAtencao, QStringLiteral("x"), QStringLiteral("1"));
        },
        "título da mensagem");
    // Asking for "N" from a type "1" form, which has no Não button, is reported. The inner check
    // also requires that Mensagem does not return "S" in that case.
    EXPECT_NONFATAL_FAILURE(
        {
            esperaMensagem(QStringLiteral("x"), QStringLiteral("N"));
            EXPECT_NE(Mensagem(kAtencao, QStringLiteral("x"), QStringLiteral("1")),
                      QStringLiteral("S"));
        },
        "não tem o botão Não");
}

TEST(MensagemTest, FecharSemBotaoNuncaEhSim) {
    // As any caller reads it: not "S" is no.
    esperaMensagem(QStringLiteral("Deseja Imprimir recibo?"), QString());
    // With an empty answer the form closes with no button, and the call returns the message text
    // itself.
    EXPECT_EQ(Mensagem(kAtencao, QStringLiteral("Deseja Imprimir recibo?"), QStringLiteral("2")),
              QStringLiteral("Deseja Imprimir recibo?"));
    // A message that happens to read "S" must not come back as a yes.
    esperaMensagem(QStringLiteral("S"), QString());
    // When the text itself would read "S", "N" comes back instead, so a caller testing for "S"
    // never sees a yes.
    EXPECT_EQ(Mensagem(kAtencao, QStringLiteral("S"), QStringLiteral("2")), QStringLiteral("N"));
}

// Enter is sent to the focused button, which must be the right-hand one. Both Key_Return and
// Key_Enter answer "S". Escape closes without a yes for either type.
TEST(MensagemTest, EnterRespondeOBotaoDaDireitaEscFechaSemSim) {
    struct Caso {
        const char* tipo;
        int tecla;
        bool sim;
    };
    const Caso casos[] = {
        {"1", Qt::Key_Return, true},  {"2", Qt::Key_Return, true},  {"2", Qt::Key_Enter, true},
        {"1", Qt::Key_Escape, false}, {"2", Qt::Key_Escape, false},
    };
    for (const auto& caso : casos) {
        respostas().responde<TFormMensagem>([&](TFormMensagem& m) {
            // Ok when the form has it, otherwise Sim: the right-hand button in both layouts.
            QPushButton* direita = m.BotaoOk ? m.BotaoOk : m.BotaoSim;
            EXPECT_EQ(m.focusWidget(), direita);
            tecla(m.focusWidget(), caso.tecla);
        });
        const QString resposta =
            Mensagem(kAtencao, QStringLiteral("Confirma ?"), QString::fromUtf8(caso.tipo));
        EXPECT_EQ(resposta == QStringLiteral("S"), caso.sim)
            << "tipo " << caso.tipo << " tecla " << caso.tecla << ": " << resposta.toStdString();
    }
}

// "1" or "alerta" in any letter case gives the brown header. Anything else, including empty, "2"
// or other words, gives the green one. Every other property is the same in all eight cases.
TEST(MensagemTest, CabecalhoComTituloEmMaiusculasECorDoAlerta) {
    struct Caso {
        const char* cor;
        QColor esperada;
    };
    const QColor marrom(128, 0, 0);
    const QColor verde(0, 64, 64);
    const Caso casos[] = {
        {"1", marrom}, {"ALERTA", marrom}, {"alerta", marrom}, {"Alerta", marrom},
        {"", verde},   {"NORMAL", verde},  {"2", verde},       {"vermelho", verde},
    };
    for (const auto& caso : casos) {
        TFormMensagem m(QStringLiteral("  atenção "), QStringLiteral("texto"), QStringLiteral("1"),
                        QString::fromUtf8(caso.cor));
        EXPECT_EQ(m.Cabecalho->palette().color(QPalette::Window), caso.esperada) << caso.cor;
        EXPECT_EQ(m.Cabecalho->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The padded lower-case title is shown as kAtencao.
        EXPECT_EQ(m.Cabecalho->text(), kAtencao);
        // Header height and form width are fixed, whatever the text and colour.
        EXPECT_EQ(m.Cabecalho->height(), 41);
        EXPECT_EQ(m.palette().color(QPalette::Window), verde); // the frame
        EXPECT_EQ(m.Corpo->palette().color(QPalette::Window), QColor(211, 211, 214));
        EXPECT_TRUE(m.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(m.width(), 433);
    }
}

// Height is 21 pixels per line plus a fixed 146. For example, 2 lines give 21*2+146 = 188 and a
// memo 42 high. "\r\n" and "\n" both break lines, a final break adds none, and empty text still
// counts as one line.
TEST(MensagemTest, AlturaDeVinteEUmPixelsPorLinha) {
    struct Caso {
        QString texto;
        int linhas;
    };
    const Caso casos[] = {
        {QStringLiteral("uma linha"), 1},
        {QStringLiteral("|  Serviço Fechado  |\r\n|   Reabrir para novos lançamentos    |"), 2},
        {QStringLiteral(" Ultimo codigo não é numerico,\r\nimpossivel gerar codigo automatico "
                        "\r\nuse a Opção \"ADCIONAR\" um codigo manual "),
         3},
        {QStringLiteral("a\nb\nc\r\n"), 3}, // a final line break adds no line
        {QString(), 1},
    };
    for (const auto& caso : casos) {
        TFormMensagem m(kAtencao, caso.texto, QStringLiteral("1"), QString());
        EXPECT_EQ(m.height(), 21 * caso.linhas + 146) << caso.texto.toStdString();
        EXPECT_EQ(m.Memo->height(), 21 * caso.linhas);
    }
    // A line wider than the memo wraps and makes the window taller.
    TFormMensagem longa(kAtencao, QStringLiteral("palavra ").repeated(30), QStringLiteral("1"),
                        QString());
    // Thirty repeats of "palavra " wrap to at least two lines (188 pixels). The remainder check
    // shows the wrapped height is still a whole number of lines.
    EXPECT_GE(longa.height(), 2 * 21 + 146);
    EXPECT_EQ((longa.height() - 146) % 21, 0);
}

// A long line wraps at blanks only: "(dd/mm/aa)" is never cut after a "/".
// The message is moved along a blank at a time so that the wrap meets the
// date at every letter.
TEST(MensagemTest, LinhaLongaQuebraSoNosBrancos) {
    const QString mensagem =
        QStringLiteral("Informe em \"Retornar em\" uma data valida (dd/mm/aa)....   ");
    // Offsets 0 to 23 shift the text one blank at a time.
    for (int deslocamento = 0; deslocamento < 24; ++deslocamento) {
        const QString texto = QString(deslocamento, u' ') + mensagem;
        TFormMensagem m(kAtencao, texto, QStringLiteral("1"), QString());
        // The form is shown before the layouts are read, so the wrap reflects the memo as
        // displayed.
        m.show();
        QTextDocument* doc = m.Memo->document();
        int linhas = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QString linha = b.text();
            QTextLayout* layout = b.layout();
            linhas += layout->lineCount();
            // Every line except the last of a block is checked. Either its last character or the
            // first character of the next line must be whitespace. i + 1 < lineCount keeps
            // fimDaLinha inside the block's text.
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                const QTextLine l = layout->lineAt(i);
                const int fimDaLinha = l.textStart() + l.textLength();
                EXPECT_TRUE(linha.at(fimDaLinha - 1).isSpace() || linha.at(fimDaLinha).isSpace())
                    << deslocamento << ": " << linha.left(fimDaLinha).toStdString();
            }
        }
        EXPECT_GE(linhas, 2) << "a mensagem quebra em linhas";
        // texto() returns the text as given, leading blanks included, however it wrapped.
        EXPECT_EQ(m.texto(), texto);
    }
}

} // namespace
