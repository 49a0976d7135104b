/*
 * Shows a dialog that explains where the program's databases can be placed and lists drive letters
 * for a terminal's setup. montaTela builds every widget and wires both buttons. The constructor
 * then changes the confirm button's caption. showEvent resets the drive list on each show. Only
 * the abort button changes the dialog's state, and it does so by rejecting it; confirming does
 * nothing.
 */
#include "main/UnitRede.h"
#include "main/FaixaDeTitulo.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

const QString TFormRede::EnderecoManual = QStringLiteral("https://www.velune.com.br/manual/rede");

TFormRede::TFormRede(QWidget* parent) : QDialog(parent) {
    montaTela();
    // This replaces the "C&onfirmar" caption set in montaTela, so the button shows three lines and
    // no Alt shortcut. The 64-pixel minimum height set there leaves room for the three lines.
    BotaoConfirmar->setText(QStringLiteral("Confirmar\nsomente se este\nfor o Terminal"));
}

void TFormRede::montaTela() {
    setWindowTitle(QStringLiteral("Duromek / Banco de dados"));
    setObjectName(QStringLiteral("FormRede"));
    // The stylesheet is chosen by the object name, so the name must be set first.
    setStyleSheet(estiloDeConfiguracao(objectName()));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 12);
    coluna->setSpacing(10);
    setMinimumWidth(380);

    auto* informacao = new QLabel(this);
    informacao->setText(QStringList{
        QStringLiteral("Este comando configura o "),
        QStringLiteral("Banco de Dados do programa."),
        QStringLiteral("determinando o diretorio Local ou"),
        QStringLiteral("um diretorio Remoto (Rede)"),
    }
                            .join(QLatin1Char('\n')));
    informacao->setStyleSheet(QStringLiteral("font-size: 14px;"));
    coluna->addWidget(informacao);
    auto* cuidado = new QLabel(QStringLiteral("Requer usuario experiente!"), this);
    cuidado->setStyleSheet(QStringLiteral("color: #a01818; font-weight: bold; font-size: 14px;"));
    coluna->addWidget(cuidado);

    auto* ajuda = new QGroupBox(QStringLiteral("| Ajuda |"), this);
    auto* colunaAjuda = new QVBoxLayout(ajuda);
    colunaAjuda->addWidget(new QLabel(QStringLiteral("Consulte o manual no nosso site"), ajuda));
    LinkManual = new QLabel(ajuda);
    // The address is HTML-escaped before it goes into the href, so characters such as '&' or '"'
    // cannot break the anchor markup.
    LinkManual->setText(QStringLiteral("<a href=\"%1\">\"Como colocar o programa em rede\"</a>")
                            .arg(EnderecoManual.toHtmlEscaped()));
    LinkManual->setTextFormat(Qt::RichText);
    LinkManual->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // External opening is off, and the linkActivated handler below opens the address with the
    // desktop's default handler instead. If both lines were removed, clicking the link would do
    // nothing.
    LinkManual->setOpenExternalLinks(false);
    connect(LinkManual, &QLabel::linkActivated, this,
            [](const QString& endereco) { QDesktopServices::openUrl(QUrl(endereco)); });
    colunaAjuda->addWidget(LinkManual);
    coluna->addWidget(ajuda);

    auto* terminal = new QGroupBox(QStringLiteral("| Configurar o Terminal |"), this);
    auto* colunaTerminal = new QVBoxLayout(terminal);
    colunaTerminal->addWidget(
        new QLabel(QStringLiteral("Selecione a unidade mapeada do Servidor"), terminal));
    ListaUnidades = new QComboBox(terminal);
    ListaUnidades->setToolTip(QStringLiteral("Selecione unidade de rede"));
    // The loop walks the byte array's characters without its terminating null, so it adds 21 items
    // in string order, from "C:\" to "Z:\".
    for (const char letra : QByteArrayLiteral("CDEFGHIJLMNOPQRSTUVXZ"))
        ListaUnidades->addItem(QString(QLatin1Char(letra)) + QStringLiteral(":\\"));
    colunaTerminal->addWidget(ListaUnidades);
    colunaTerminal->addWidget(
        new QLabel(QStringLiteral("Comando para configurar o Terminal"), terminal));
    auto* somente = new QLabel(QStringLiteral("Somente usar no Terminal"), terminal);
    somente->setStyleSheet(QStringLiteral("color: #a01818;"));
    colunaTerminal->addWidget(somente);
    BotaoConfirmar = new QPushButton(QStringLiteral("C&onfirmar"), terminal);
    BotaoConfirmar->setToolTip(QStringLiteral("Configurar Terminal"));
    BotaoConfirmar->setMinimumHeight(64);
    colunaTerminal->addWidget(BotaoConfirmar, 0, Qt::AlignLeft);
    coluna->addWidget(terminal);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoAbortar = new QPushButton(QStringLiteral("Abortar &Configuração"), this);
    BotaoAbortar->setToolTip(QStringLiteral("Sair / Abortar configurações"));
    rodape->addWidget(BotaoAbortar);
    coluna->addLayout(rodape);

    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormRede::BotaoConfirmarClick);
    connect(BotaoAbortar, &QPushButton::clicked, this, &TFormRede::BotaoAbortarClick);
}

void TFormRede::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The base class runs first; then every show, including a second show of the same dialog,
    // selects index 0 ("C:\") again and drops the earlier choice.
    ListaUnidades->setCurrentIndex(0);
}

void TFormRede::BotaoConfirmarClick() {
    // The terminal's setup has no effect of its own: the databases' place is
    // given by the server address (the network setup).
}

void TFormRede::BotaoAbortarClick() {
    // Aborting only closes the dialog with Rejected; nothing has been saved to undo.
    reject();
}
