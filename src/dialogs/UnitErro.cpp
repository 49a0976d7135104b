/*
 * Builds a connection-failure dialog: the failed server address under a bold heading, three lines
 * of advice, and two buttons. Abortar calls encerraPrograma and then rejects; Conectar accepts.
 * mostraErroDeConexao builds one on the stack and runs it modally.
 */
#include "dialogs/UnitErro.h"

#include "platform/system/ProgramEnd.h"
#include "platform/ui/ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormErro::TFormErro(const QString& endereco, QWidget* parent) : QDialog(parent) {
    montaTela(endereco);
}

void TFormErro::montaTela(const QString& endereco) {
    setWindowTitle(QStringLiteral(".: Problema da Conexão :."));

    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Erro ao Conectar com o servidor"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    // The heading is 1.3 times the default point size, so a 9 pt font becomes 11.7 pt.
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    titulo->setFont(negrito);
    layout->addWidget(titulo);

    LabelIP = new QLabel(QStringLiteral("IP do servidor : ") + endereco, this);
    // Plain text, so an address holding < or & shows as typed instead of being read as rich text.
    LabelIP->setTextFormat(Qt::PlainText);
    layout->addWidget(LabelIP);

    for (const QString& linha :
         {QStringLiteral("Verificar se o computador esta conectado a rede local "),
          QStringLiteral("Se esse computador for o servidor click em Conectar"),
          QStringLiteral(
              "Se for um terminal aborte e verifique as conexão /hub e tente novamente")}) {
        auto* rotulo = new QLabel(linha, this);
        rotulo->setTextFormat(Qt::PlainText);
        layout->addWidget(rotulo);
    }

    BotaoAbortar = new QPushButton(QStringLiteral("Abortar"), this);
    BotaoConectar = new QPushButton(QStringLiteral("Conectar"), this);
    BotaoConectar->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BotaoAbortar);
    botoes->addWidget(BotaoConectar);
    layout->addSpacing(12);
    layout->addLayout(botoes);

    connect(BotaoAbortar, &QPushButton::clicked, this, &TFormErro::BotaoAbortarClick);
    connect(BotaoConectar, &QPushButton::clicked, this, &TFormErro::BotaoConectarClick);
}

void TFormErro::BotaoAbortarClick() {
    encerraPrograma();
    // Reached only if encerraPrograma returns.
    reject();
}

void TFormErro::BotaoConectarClick() {
    accept();
}

void mostraErroDeConexao(const QString& endereco) {
    TFormErro erro(endereco);
    // The dialog's result is not returned: the caller goes on the same way after Conectar as after
    // the window is closed.
    exibeModal(erro);
}
