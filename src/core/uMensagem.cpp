/*
 * Builds and runs the program's frameless message window. Mensagem constructs a TFormMensagem,
 * runs it modally and then reads its answer; the constructor lays out every widget at once through
 * montaTela. montaTela sizes the window from linhasDoMemo, which lays the text out with the same
 * font, width and text option as the memo, so the memo needs no scroll bar. The button slots store
 * "S" or "N" before accepting, and resultado falls back to the message text when no slot ran.
 * showEvent centres the window and gives the right-hand button the focus.
 */
#include "core/uMensagem.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/TextRoom.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Window metrics in pixels: a 5-pixel frame around a 433-pixel-wide client, a
// 41-pixel header, a 411-pixel memo of 21 pixels per line, and 146 pixels of
// frame, header, gaps and buttons around the memo.
constexpr int kLargura = 433;
constexpr int kMoldura = 5;
constexpr int kAlturaCabecalho = 41;
constexpr int kLarguraMemo = 411;
constexpr int kAlturaLinha = 21;
constexpr int kAlturaFora = 146;
// (433 - 2 × 5 - 411) / 2 = 6 pixels on each side of the memo inside the body; the buttons use the
// same margin, so changing kLargura or kLarguraMemo moves them too.
constexpr int kMargemMemo = (kLargura - 2 * kMoldura - kLarguraMemo) / 2;
// The memo starts 12 pixels below the header, at y = 53 in the body.
constexpr int kTopoMemo = kAlturaCabecalho + 12;
constexpr int kEspacoBotoes = 18;
constexpr int kLarguraBotao = 100;
constexpr int kAlturaBotao = 40;

const QColor kVerdeEscuro(0, 64, 64);
const QColor kMarrom(128, 0, 0);
const QColor kCinzaClaro(211, 211, 214);

QFont fonte(const QStringList& familias, int pixels) {
    QFont f;
    f.setFamilies(familias);
    f.setPixelSize(pixels);
    return f;
}

// The memo takes the text line by line as written, CR LF or LF, without an
// empty line for a final line break; a line too long for the memo wraps at
// blanks only.
QString linhasDoTexto(const QString& texto) {
    // Only one final line break is dropped: "A\n\n" becomes "A\n", which still splits into an
    // empty second line and takes two memo lines.
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (t.endsWith(u'\n'))
        t.chop(1);
    return breaksOnlyAtBlanks(t);
}

// Used by both the memo's document and linhasDoMemo. If the two wrapped differently, the window
// height would no longer match the drawn lines, and with the scroll bars off the text would be
// cut.
QTextOption opcaoDoMemo() {
    QTextOption opcao(Qt::AlignHCenter);
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return opcao;
}

} // namespace

QString Mensagem(const QString& titulo, const QString& texto, const QString& tipoBotao,
                 const QString& cor) {
    // Built on the stack: the answer is read after exibeModal returns, and the window is destroyed
    // with this scope.
    TFormMensagem janela(titulo, texto, tipoBotao, cor);
    exibeModal(janela);
    return janela.resultado();
}

TFormMensagem::TFormMensagem(const QString& titulo, const QString& texto, const QString& tipoBotao,
                             const QString& cor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_titulo(titulo), m_texto(texto),
      m_tipoBotao(tipoBotao), m_cor(cor) {
    montaTela();
}

void TFormMensagem::montaTela() {
    setWindowTitle(m_titulo);
    setAutoFillBackground(true);
    // The window background shows only in the 5-pixel strip left around Corpo, which forms the
    // dark teal frame.
    QPalette moldura = palette();
    moldura.setColor(QPalette::Window, kVerdeEscuro);
    setPalette(moldura);

    // Example: three memo lines give a 63-pixel memo and a 209-pixel window, and the body is then
    // 423 × 199.
    const int alturaMemo = kAlturaLinha * linhasDoMemo();
    const int altura = alturaMemo + kAlturaFora;
    setFixedSize(kLargura, altura);

    Corpo = new QWidget(this);
    Corpo->setGeometry(kMoldura, kMoldura, kLargura - 2 * kMoldura, altura - 2 * kMoldura);
    Corpo->setAutoFillBackground(true);
    QPalette corpo = Corpo->palette();
    corpo.setColor(QPalette::Window, kCinzaClaro);
    corpo.setColor(QPalette::Base, kCinzaClaro);
    Corpo->setPalette(corpo);

    const QString cor = m_cor.toUpper();
    // Compared after toUpper, so "alerta" also gives the maroon header; an empty cor gives dark
    // teal.
    const bool alerta = cor == QStringLiteral("ALERTA") || cor == QStringLiteral("1");
    Cabecalho = new QLabel(m_titulo.trimmed().toUpper(), Corpo);
    Cabecalho->setGeometry(0, 0, Corpo->width(), kAlturaCabecalho);
    Cabecalho->setAlignment(Qt::AlignCenter);
    Cabecalho->setFont(fonte({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 20));
    Cabecalho->setAutoFillBackground(true);
    QPalette cabecalho = Cabecalho->palette();
    cabecalho.setColor(QPalette::Window, alerta ? kMarrom : kVerdeEscuro);
    cabecalho.setColor(QPalette::WindowText, Qt::white);
    Cabecalho->setPalette(cabecalho);

    Memo = new QTextEdit(Corpo);
    Memo->setGeometry(kMargemMemo, kTopoMemo, kLarguraMemo, alturaMemo);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setReadOnly(true);
    // With no focus and no scroll bars the memo only displays text, so its height from
    // linhasDoMemo must hold every line.
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This font must match the one in linhasDoMemo, or the counted lines differ from the drawn
    // ones.
    Memo->setFont(fonte({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 16));
    Memo->document()->setDocumentMargin(0);
    Memo->document()->setDefaultTextOption(opcaoDoMemo());
    Memo->setPlainText(linhasDoTexto(m_texto));

    const int topoBotoes = kTopoMemo + alturaMemo + kEspacoBotoes;
    // The right-hand button starts at 423 − 6 − 100 = 317 in the body; with three memo lines the
    // buttons start at y = 53 + 63 + 18 = 134.
    const QRect direita(Corpo->width() - kMargemMemo - kLarguraBotao, topoBotoes, kLarguraBotao,
                        kAlturaBotao);
    const QRect esquerda(kMargemMemo, topoBotoes, kLarguraBotao, kAlturaBotao);
    // Only the exact text "1" gives the single Ok; "", "2" or anything else gives Sim and Não.
    // Either BotaoOk or the pair is created, never both.
    if (m_tipoBotao == QStringLiteral("1")) {
        BotaoOk = new QPushButton(QStringLiteral("Ok"), Corpo);
        BotaoOk->setGeometry(direita);
        BotaoOk->setDefault(true);
        connect(BotaoOk, &QPushButton::clicked, this, &TFormMensagem::BotaoOkClick);
    } else {
        BotaoNao = new QPushButton(QStringLiteral("Não"), Corpo);
        BotaoNao->setGeometry(esquerda);
        connect(BotaoNao, &QPushButton::clicked, this, &TFormMensagem::BotaoNaoClick);
        BotaoSim = new QPushButton(QStringLiteral("Sim"), Corpo);
        BotaoSim->setGeometry(direita);
        BotaoSim->setDefault(true);
        connect(BotaoSim, &QPushButton::clicked, this, &TFormMensagem::BotaoSimClick);
    }
}

// Counts the lines the memo will show. Each paragraph of linhasDoTexto is laid out at 411 pixels
// and its lines are summed; an empty paragraph counts as one, so blank lines keep their height.
int TFormMensagem::linhasDoMemo() const {
    const QFont f = fonte({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 16);
    int linhas = 0;
    for (const QString& linha : linhasDoTexto(m_texto).split(u'\n')) {
        QTextLayout layout(linha, f);
        layout.setTextOption(opcaoDoMemo());
        layout.beginLayout();
        int nesta = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(kLarguraMemo);
            ++nesta;
        }
        layout.endLayout();
        linhas += std::max(nesta, 1);
    }
    return linhas;
}

QString TFormMensagem::resultado() const {
    // m_resposta stays empty until a button slot sets it.
    if (!m_resposta.isEmpty())
        return m_resposta;
    // Closed without a button: the message text stands as the answer, but a text
    // that reads "S" must not pass for a yes.
    return m_texto == QStringLiteral("S") ? QStringLiteral("N") : m_texto;
}

void TFormMensagem::showEvent(QShowEvent* evento) {
    // The base showEvent runs first; centring uses rect(), which the fixed size already
    // determines.
    QDialog::showEvent(evento);
    centraNaJanelaPrincipal();
    // Enter answers the right-hand button: "Ok" or "Sim".
    (BotaoOk ? BotaoOk : BotaoSim)->setFocus();
}

void TFormMensagem::centraNaJanelaPrincipal() {
    QWidget* principal = nullptr;
    // If several main windows are visible, the last one listed wins; the dialog itself is skipped.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && qobject_cast<QMainWindow*>(w))
            principal = w;
    // Without a visible main window the screen's available area is used. With neither, the area is
    // invalid and the window is not moved.
    const QRect area = principal ? principal->frameGeometry()
                                 : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid())
        move(area.center() - rect().center());
}

void TFormMensagem::BotaoOkClick() {
    // The answer is stored before accept ends the modal run, so resultado finds it.
    m_resposta = QStringLiteral("S");
    accept();
}

void TFormMensagem::BotaoSimClick() {
    m_resposta = QStringLiteral("S");
    accept();
}

void TFormMensagem::BotaoNaoClick() {
    m_resposta = QStringLiteral("N");
    accept();
}

bool recusaGrandeDemais(const NumeroDigitado& lido, QWidget* campo) {
    // Only a value too large for its column is handled here; any other refusal returns false with
    // nothing shown, leaving it to the caller.
    if (lido.situacao != SituacaoNumero::GrandeDemais)
        return false;
    avisa(lido.recusa);
    // The field takes the focus back so the operator can correct the value.
    campo->setFocus();
    return true;
}
