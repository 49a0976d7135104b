#include "counter/UnitVisao.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "counter/ConfiguracaoRecibo.h"
#include "platform/print/Printers.h"
#include "platform/print/RtfWriter.h"
#include "platform/print/TextPrinter.h"
#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/StandardDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// fonte.INI: line 0 is the viewer's font size; the program never writes it.
int tamanhoDaFonte() {
    SettingsFile arquivo(DataFolder::inSalao(QStringLiteral("fonte.INI")));
    arquivo.read();
    const int tamanho = inteiroDoSetup(arquivo.lineOr(0, QString())).value_or(7);
    return tamanho > 0 ? tamanho : 7;
}

QToolButton* botaoDeIcone(QWidget* pai, Pictogram figura, const QString& dica) {
    auto* botao = new QToolButton(pai);
    botao->setIcon(pictogram(figura));
    botao->setIconSize(QSize(32, 32));
    botao->setAutoRaise(true);
    botao->setToolTip(dica);
    return botao;
}

// What a line shows on the screen. The 40-column reports put the printer's
// pitch control in front of a title (DC2, or the PCL escape "ESC (s10h"): a
// printer acts on it, a screen draws it as a box glyph. The viewer shows the
// text only, and prints and saves what it shows.
QString textoDaTela(QString linha) {
    for (const QString& controle : {ControleNormal, ControleCondensado})
        if (!controle.isEmpty())
            linha.remove(controle);
    linha.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; });
    return linha;
}

} // namespace

TFormVisao::TFormVisao(QWidget* parent) : QDialog(parent) {
    montaTela();
    ComboImpressora->addItems(Printers::installedNames());
    ComboImpressora->setCurrentIndex(ComboImpressora->count() > 0 ? 0 : -1);
    impTexto->setFont(fixedPitchFont(tamanhoDaFonte()));
}

void TFormVisao::montaTela() {
    setObjectName(QStringLiteral("FormVisao"));
    setWindowTitle(QStringLiteral("Visualizador Duromek"));
    resize(900, 640); // the size it returns to from maximized
    setWindowState(Qt::WindowMaximized);

    auto* painelTitulo = new QFrame(this);
    painelTitulo->setObjectName(QStringLiteral("PainelTitulo"));
    painelTitulo->setAutoFillBackground(true);
    painelTitulo->setStyleSheet(
        QStringLiteral("#PainelTitulo { background-color: rgb(0, 64, 64); }"
                       "#PainelTitulo QLabel { color: white; font-size: 16pt; font-weight: bold; }"
                       "#PainelTitulo QToolButton:hover { background-color: rgb(0, 96, 96); }"));
    auto* faixa = new QHBoxLayout(painelTitulo);
    faixa->setContentsMargins(8, 4, 12, 4);

    BotaoFechar = botaoDeIcone(painelTitulo, Pictogram::Exit, QStringLiteral("Fechar"));
    BotaoImprimir = botaoDeIcone(painelTitulo, Pictogram::Printer, QStringLiteral("Imprimir"));
    BotaoSalvar = botaoDeIcone(painelTitulo, Pictogram::Document, QStringLiteral("Salvar"));
    ComboImpressora = new QComboBox(painelTitulo);
    ComboImpressora->setMinimumWidth(260);
    auto* titulo = new QLabel(QStringLiteral("Visualizador Relatório "), painelTitulo);

    faixa->addWidget(BotaoFechar);
    faixa->addWidget(BotaoImprimir);
    faixa->addWidget(BotaoSalvar);
    faixa->addSpacing(8);
    faixa->addWidget(ComboImpressora);
    faixa->addStretch(1);
    faixa->addWidget(titulo);

    impTexto = new QTextEdit(this);
    impTexto->setObjectName(QStringLiteral("impTexto"));
    impTexto->setReadOnly(true);
    impTexto->setAcceptRichText(false);
    impTexto->setLineWrapMode(QTextEdit::NoWrap);
    impTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(0, 0, 0, 0);
    tela->setSpacing(0);
    tela->addWidget(painelTitulo);
    tela->addWidget(impTexto, 1);

    connect(BotaoFechar, &QToolButton::clicked, this, &TFormVisao::BotaoFecharClick);
    connect(BotaoImprimir, &QToolButton::clicked, this, &TFormVisao::BotaoImprimirClick);
    connect(BotaoSalvar, &QToolButton::clicked, this, &TFormVisao::BotaoSalvarClick);
}

QStringList TFormVisao::linhas() const {
    return impTexto->toPlainText().split(QLatin1Char('\n'));
}

void TFormVisao::defineLinhas(const QStringList& linhas) {
    QStringList tela;
    tela.reserve(linhas.size());
    for (const QString& linha : linhas)
        tela << textoDaTela(linha);
    impTexto->setPlainText(tela.join(QLatin1Char('\n')));
}

void TFormVisao::BotaoFecharClick() {
    close();
}

void TFormVisao::BotaoImprimirClick() {
    // No printer selected: the default printer.
    const QString impressora =
        ComboImpressora->currentIndex() >= 0 ? ComboImpressora->currentText() : QString();
    const PrintOutcome impressao = printTextLines(
        {linhas(), impTexto->font().pointSize(), impressora, QStringLiteral("Visualizador")});
    if (!impressao.ok)
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("O texto não foi impresso.\n") + impressao.error,
                 QStringLiteral("1"), QStringLiteral("ALERTA"));
}

void TFormVisao::BotaoSalvarClick() {
    QFileDialog dialogo(this, QStringLiteral("Salvar como"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(QStringLiteral("Arquivo Word (*.Doc *.doc *.DOC)"));
    // Shown through the modal runner like every window; the ".doc" appended below
    // is not the name the dialog would ask about, so it asks nothing.
    dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialogo.setDirectory(saveDialogFolder());
    if (exibeModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    // The chosen name always gets ".doc", even one that already ends so.
    const QString arquivo = dialogo.selectedFiles().constFirst() + QStringLiteral(".doc");
    RtfWriter documento(impTexto->font().family(), impTexto->font().pointSize());
    documento.addLines(linhas());
    QString erro;
    if (documento.save(arquivo, &erro))
        rememberSaveFolder(arquivo);
    else
        Mensagem(QStringLiteral("ATENÇÃO"), erro, QStringLiteral("1"), QStringLiteral("ALERTA"));
}

void visualizaTexto(const QStringList& linhas, QWidget* parent) {
    TFormVisao visao(parent);
    visao.defineLinhas(linhas);
    exibeModal(visao);
}
