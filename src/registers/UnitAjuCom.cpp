/*
 * Shows a read-only help window with fixed text on how compositions are coded, filled with
 * products and called at the counter. linhas builds the text as a list of lines; the constructor
 * joins them into a memo in a fixed-width font without wrapping, and a "Retornar" button closes
 * the window.
 */
#include "registers/UnitAjuCom.h"

#include "platform/report/Fonts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QStringList TFormAjuCom::linhas() {
    // A ruler of 60 equal signs, placed under each of the two headings.
    const QString regua(60, u'=');
    return {
        QStringLiteral("A FORMA DE UTILIZAÇÃO DA COMPOSIÇÃO E SIMPLES."),
        regua,
        QStringLiteral("O Codigo da Composição:"),
        QStringLiteral("  - Voce pode usar numeros ou palavras "),
        QStringLiteral("  Ex:  A001      <- codigo qualquer"),
        QStringLiteral("  ou"),
        QStringLiteral("  Ex: MASSAGEM   <- Para uma composição de umA MASSAGEM"),
        QString(),
        QStringLiteral("Para cadastrar os produtos que fazem parte da composição."),
        QStringLiteral("- Click Novo Prod, informe o codigo do produto e a quantidade que será "),
        QStringLiteral("utilizada desse produto."),
        QStringLiteral(" as quantidades aqui informadas, serão baixadas no estoque na medida em "),
        QStringLiteral("que as composições serem sendo utilizada"),
        QString(),
        QStringLiteral("COMO UTILIZAR UMA COMPOSIÇÃO DO MODULO VENDA / COMANDA"),
        regua,
        QStringLiteral("Para que o programa não confuda codigo de produto com codigo de "),
        QStringLiteral("composição, é necessario que ao chamar uma composição no modulo de "),
        QStringLiteral("venda, esses codigos sejam precedido pelo sinal  *"),
        QStringLiteral("ex: *A001"),
        QStringLiteral("ex: *MASSAGEM"),
    };
}

TFormAjuCom::TFormAjuCom(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ajuda - Como utilizar a composição de Pratos / drinks"));
    auto* coluna = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    // Without wrapping, and in the fixed-width font set below, the rulers and the "Ex:" examples
    // keep their columns; long lines scroll sideways.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setFont(report::reportFont(QStringLiteral("Courier New"), 10));
    // Lines are joined with a newline, so each empty QString in the list becomes a blank line
    // between sections.
    Memo->setPlainText(linhas().join(u'\n'));
    coluna->addWidget(Memo, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    rodape->addWidget(BotaoRetornar);
    coluna->addLayout(rodape);
    // accept closes the window with the Accepted result; the window offers no other way to end
    // except the window's own close.
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 480);
}

TFormAjuCom::~TFormAjuCom() = default;
