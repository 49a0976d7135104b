/*
 * Runs the dialog that opens a new cash, closes the open one or reopens a closed one, on top of
 * abreCaixa, fechaCaixa, reabreCaixa and leEstadoCaixa. The constructor builds the widgets with
 * the opening and reopening inputs disabled, then fills the state labels. Each action calls its
 * cash routine, refreshes the shared cash tables, redraws the state and then tells the operator
 * the outcome; only a successful opening closes the window. The reopening is started by the focus
 * leaving EditReabre, caught by the event filter, and m_reabrindo keeps it from starting again
 * while it is still running.
 */
#include "cash/UnitAbrFec.h"

#include "cash/Caixa.h"
#include "cash/CampoValor.h"
#include "core/Datas.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The texts shown by avisa; kOutroTerminal answers a Concorrencia result.
const QString kPreencha = QStringLiteral("|        Preencha os Campos Data e Valor       |");
const QString kJaAberto = QStringLiteral("|         Caixa ja aberto...          |");
const QString kFoiAberto = QStringLiteral("|             Foi Aberto Novo Caixa             |");
const QString kJaFechado = QStringLiteral("|         Caixa ja Fechado...          |");
const QString kFoiFechado = QStringLiteral("|             O Caixa foi Fechado             |");
const QString kOutroTerminal = QStringLiteral(
    "|   O caixa foi alterado em outro terminal neste momento: nada foi gravado   |");

// What the operator is told when a change of the cash was not made.
void avisaRecusa(ResultadoCaixa resultado) {
    // NumeroInvalido and Feito show nothing here: the reopening words an invalid number itself
    // with numeroNaoEmitido, opening and closing show their own success text, and a successful
    // reopening is told nothing.
    switch (resultado) {
    case ResultadoCaixa::JaAberto:
        avisa(kJaAberto);
        break;
    case ResultadoCaixa::JaFechado:
        avisa(kJaFechado);
        break;
    case ResultadoCaixa::Concorrencia:
        avisa(kOutroTerminal);
        break;
    case ResultadoCaixa::NumeroInvalido:
    case ResultadoCaixa::Feito:
        break;
    }
}

// A reopened cash must be one that was opened before: its number was issued.
QString numeroNaoEmitido(int numero, int numerador) {
    // numerador is the highest cash number issued; 0 or below means no cash was ever opened.
    // Example: numero 30 with numerador 25 gives "O caixa 30 não existe: informe um caixa de 1 a
    // 25".
    if (numerador <= 0)
        return QStringLiteral("|    Nenhum caixa foi aberto ainda: não há caixa para reabrir    |");
    return QStringLiteral("|    O caixa %1 não existe: informe um caixa de 1 a %2    |")
        .arg(numero)
        .arg(numerador);
}

// Windows that keep the shared cash tables open see the change at once.
void atualizaTabelasCompartilhadas() {
    // Without the shared table holder there is nothing to refresh.
    if (!Tabela)
        return;
    for (Table* tabela : {&Tabela->TabContCaixa, &Tabela->TabContData}) {
        // A table in edit is not refreshed, so its pending change is left as it is.
        if (tabela->isOpen() && !tabela->isEditing())
            tabela->refresh();
    }
}

// The thin grey rule drawn above the footer with "Retornar".
QFrame* linhaDivisoria(QWidget* pai) {
    auto* linha = new QFrame(pai);
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: #cfd6dc;"));
    return linha;
}

} // namespace

TFormAbrFec::TFormAbrFec(QWidget* parent) : QDialog(parent) {
    // The state is read only after the widgets exist, because mostraEstado writes into LabelEstado
    // and LabelNumero.
    montaTela();
    withErrorBox([this] { mostraEstado(); });
}

TFormAbrFec::~TFormAbrFec() = default;

void TFormAbrFec::montaTela() {
    setWindowTitle(QStringLiteral("Abertura e Fechamento do Movimento do Caixa"));
    setObjectName(QStringLiteral("FormAbrFec"));
    setStyleSheet(QStringLiteral(
        "#FormAbrFec { background: #f4f6f8; }"
        "QGroupBox { font-weight: bold; color: #1f4e5f; border: 1px solid #cfd6dc;"
        " border-radius: 4px; margin-top: 10px; padding: 10px 8px 8px 8px; background: white; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QLineEdit { padding: 3px 5px; font-size: 13px; }"
        "QLineEdit:disabled { background: #eceff1; color: #8a949c; }"
        "QPushButton { min-height: 28px; padding: 0 12px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);

    auto* cabecalho = new QLabel(QStringLiteral("Controle de Caixa"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(44);
    cabecalho->setStyleSheet(QStringLiteral(
        "color: white; background: #1f6f8b; font-size: 20px; font-weight: bold; padding: 6px;"));
    coluna->addWidget(cabecalho);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 0, 16, 0);
    corpo->setSpacing(10);
    coluna->addLayout(corpo);

    // The state of the cash.
    auto* estado = new QGroupBox(this);
    auto* gradeEstado = new QGridLayout(estado);
    gradeEstado->setHorizontalSpacing(12);
    gradeEstado->addWidget(new QLabel(QStringLiteral("Estado do Caixa"), estado), 0, 0);
    gradeEstado->addWidget(new QLabel(QStringLiteral("Movimento de Caixa N."), estado), 1, 0);
    LabelEstado = new QLabel(estado);
    LabelNumero = new QLabel(estado);
    LabelNumero->setStyleSheet(QStringLiteral("font-family: monospace; font-size: 16px;"
                                              " font-weight: bold; color: #1f4e5f;"));
    gradeEstado->addWidget(LabelEstado, 0, 1);
    gradeEstado->addWidget(LabelNumero, 1, 1);
    gradeEstado->setColumnStretch(1, 1);
    corpo->addWidget(estado);

    // Opening.
    auto* abertura = new QGroupBox(QStringLiteral("Abertura"), this);
    auto* gradeAbertura = new QGridLayout(abertura);
    gradeAbertura->setHorizontalSpacing(10);
    BotaoAbrir = new QPushButton(QStringLiteral("&Abrir Novo Movimento do Caixa"), abertura);
    gradeAbertura->addWidget(BotaoAbrir, 0, 0, 1, 3);
    auto* rotuloData = new QLabel(QStringLiteral("Data"), abertura);
    EditData = new DateEdit(abertura);
    EditData->setFixedWidth(90);
    rotuloData->setBuddy(EditData);
    auto* rotuloValor = new QLabel(QStringLiteral("Valor abertura do caixa"), abertura);
    EditValor = new CampoValor(abertura);
    EditValor->setAlignment(Qt::AlignRight);
    EditValor->setFixedWidth(120);
    rotuloValor->setBuddy(EditValor);
    BotaoConfirme = new QPushButton(QStringLiteral("&Confirme"), abertura);
    gradeAbertura->addWidget(rotuloData, 1, 0);
    gradeAbertura->addWidget(EditData, 2, 0);
    gradeAbertura->addWidget(rotuloValor, 1, 1);
    gradeAbertura->addWidget(EditValor, 2, 1);
    gradeAbertura->addWidget(BotaoConfirme, 2, 2);
    gradeAbertura->setColumnStretch(2, 1);
    corpo->addWidget(abertura);

    // Closing.
    auto* fechamento = new QGroupBox(QStringLiteral("Fechamento"), this);
    auto* linhaFechamento = new QHBoxLayout(fechamento);
    BotaoFechar = new QPushButton(QStringLiteral("&Fechar Movimento Caixa"), fechamento);
    linhaFechamento->addWidget(BotaoFechar);
    linhaFechamento->addStretch();
    corpo->addWidget(fechamento);

    // Reopening a closed cash, only to book entries into it.
    auto* reabertura = new QGroupBox(QStringLiteral("Reabertura"), this);
    auto* gradeReabertura = new QGridLayout(reabertura);
    gradeReabertura->setHorizontalSpacing(10);
    BotaoReabrir = new QPushButton(QStringLiteral("Reabrir &Caixa"), reabertura);
    auto* aviso = new QLabel(QStringLiteral("somente para\nlanc. Cx ja Fechado"), reabertura);
    aviso->setStyleSheet(QStringLiteral("color: #8b1e1e;"));
    auto* rotuloReabre = new QLabel(QStringLiteral("Reabrir Caixa de numero"), reabertura);
    EditReabre = new QLineEdit(QStringLiteral("0"), reabertura);
    EditReabre->setAlignment(Qt::AlignRight);
    EditReabre->setFixedWidth(90);
    rotuloReabre->setBuddy(EditReabre);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), reabertura);
    gradeReabertura->addWidget(BotaoReabrir, 0, 0);
    gradeReabertura->addWidget(aviso, 0, 1, 1, 2);
    gradeReabertura->addWidget(rotuloReabre, 1, 0);
    gradeReabertura->addWidget(EditReabre, 1, 1);
    gradeReabertura->addWidget(BotaoConfirmar, 1, 2);
    gradeReabertura->setColumnStretch(3, 1);
    corpo->addWidget(reabertura);

    corpo->addWidget(linhaDivisoria(this));
    auto* rodape = new QHBoxLayout;
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    rodape->addStretch();
    rodape->addWidget(BotaoRetornar);
    corpo->addLayout(rodape);

    // Date, value and "Confirme" stay off until BotaoAbrir, the reopen number and "Confirmar"
    // until BotaoReabrir and the edit's focus; each group is turned off again after use.
    for (QWidget* w : {static_cast<QWidget*>(EditData), static_cast<QWidget*>(EditValor),
                       static_cast<QWidget*>(BotaoConfirme), static_cast<QWidget*>(EditReabre),
                       static_cast<QWidget*>(BotaoConfirmar)})
        w->setEnabled(false);

    m_enter = new EnterChain(this);
    // Enter walks date, value, "Confirme" in that order, and from the reopen number to
    // "Confirmar".
    m_enter->chain({EditData, EditValor, BotaoConfirme});
    m_enter->link(EditReabre, BotaoConfirmar);
    // The filter turns focus entering and leaving EditReabre into EditReabreEnter and
    // EditReabreExit.
    EditReabre->installEventFilter(this);

    connect(BotaoAbrir, &QPushButton::clicked, this, &TFormAbrFec::BotaoAbrirClick);
    connect(BotaoConfirme, &QPushButton::clicked, this, &TFormAbrFec::BotaoConfirmeClick);
    connect(BotaoFechar, &QPushButton::clicked, this, &TFormAbrFec::BotaoFecharClick);
    connect(BotaoReabrir, &QPushButton::clicked, this, &TFormAbrFec::BotaoReabrirClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormAbrFec::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormAbrFec::BotaoRetornarClick);

    setMinimumWidth(460);
}

void TFormAbrFec::mostraEstado() {
    const EstadoCaixa estado = leEstadoCaixa(LOGON->Logon);
    if (estado.aberto()) {
        LabelEstado->setText(QStringLiteral("Caixa Aberto"));
        LabelEstado->setStyleSheet(QStringLiteral("color: #1b7f3b; font-weight: bold;"));
        // Example: an open cash 42 shows as "0000042".
        LabelNumero->setText(FormataDireita(QStringLiteral("0000000"), 7, estado.caixa));
    } else {
        LabelEstado->setText(QStringLiteral("Caixa Fechado"));
        LabelEstado->setStyleSheet(QStringLiteral("color: #8b1e1e; font-weight: bold;"));
        LabelNumero->clear();
    }
}

void TFormAbrFec::BotaoAbrirClick() {
    EditData->setEnabled(true);
    EditValor->setEnabled(true);
    BotaoConfirme->setEnabled(true);
    // The date starts at today; the operator may change it before confirming.
    EditData->setDate(QDate::currentDate());
    EditData->setFocus();
}

void TFormAbrFec::BotaoConfirmeClick() {
    const std::optional<double> valor = EditValor->valor();
    const std::optional<QDate> data = leData(EditData->maskedText());
    // An empty or unreadable value or date gives the same message and sends the focus back to the
    // date.
    if (!valor || !data) {
        avisa(kPreencha);
        EditData->setFocus();
        return;
    }
    // The opening amount goes to a NUMERIC(15,2) column: a value it cannot
    // hold is refused here, naming the field, instead of by the engine.
    const NumeroDigitado abertura =
        confereValor(QStringLiteral("Valor abertura do caixa"), *valor, kColunaDinheiro);
    if (!abertura.aceito()) {
        avisa(abertura.recusa);
        EditValor->setFocus();
        EditValor->selectAll();
        return;
    }
    // The tables and labels are refreshed whatever the result, so a refusal such as JaAberto also
    // shows the cash as it now stands. Only Feito disables the inputs and closes the window with
    // accept(); after a refusal the inputs stay enabled to try again.
    withErrorBox([&] {
        // The parsed date and the checked amount go to the database, not the raw field texts.
        const AberturaCaixa aberta = abreCaixa(LOGON->Logon, *data, abertura.valor);
        atualizaTabelasCompartilhadas();
        mostraEstado();
        if (aberta.resultado != ResultadoCaixa::Feito) {
            avisaRecusa(aberta.resultado);
            return;
        }
        EditData->setEnabled(false);
        EditValor->setEnabled(false);
        BotaoConfirme->setEnabled(false);
        avisa(kFoiAberto);
        accept();
    });
}

void TFormAbrFec::BotaoFecharClick() {
    withErrorBox([&] {
        // The state is redrawn whether the close was made or refused; the window stays open either
        // way.
        const ResultadoCaixa resultado = fechaCaixa(LOGON->Logon);
        atualizaTabelasCompartilhadas();
        mostraEstado();
        if (resultado == ResultadoCaixa::Feito)
            avisa(kFoiFechado);
        else
            avisaRecusa(resultado);
    });
}

void TFormAbrFec::BotaoReabrirClick() {
    // Only the edit is enabled here; "Confirmar" turns on when the edit gets the focus, through
    // EditReabreEnter.
    EditReabre->setEnabled(true);
    EditReabre->setFocus();
}

void TFormAbrFec::EditReabreEnter() {
    BotaoConfirmar->setEnabled(true);
}

void TFormAbrFec::EditReabreExit() {
    // m_reabrindo stops a second run while this one is still in progress; a disabled edit means
    // the reopening already ran or was never asked for.
    if (m_reabrindo || !EditReabre->isEnabled())
        return;
    m_reabrindo = true;
    // A cash number is a whole number; anything else is taken as 0, which
    // leaves the cash as it is.
    const std::optional<qint64> lido = values::parseInteger(EditReabre->text());
    if (!lido)
        EditReabre->setText(QStringLiteral("0"));
    const qint64 numero = lido.value_or(0);
    // A number past the int range is clamped rather than wrapped: 3000000000 becomes 2147483647,
    // which goes to reabreCaixa as typed.
    const int pedido = int(std::clamp<qint64>(numero, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
    withErrorBox([&] {
        const ResultadoCaixa resultado = reabreCaixa(LOGON->Logon, pedido);
        atualizaTabelasCompartilhadas();
        mostraEstado();
        // For an invalid number the state is read again, to give the operator the range of numbers
        // that do exist.
        if (resultado == ResultadoCaixa::NumeroInvalido)
            avisa(numeroNaoEmitido(pedido, leEstadoCaixa(LOGON->Logon).numerador));
        else
            avisaRecusa(resultado);
    });
    // The edit is disabled after every run, done or refused, so a later focus move cannot reopen
    // again; another number needs "Reabrir Caixa" once more. The guard is cleared only after that.
    EditReabre->setEnabled(false);
    m_reabrindo = false;
}

void TFormAbrFec::BotaoConfirmarClick() {
    // The reopening itself ran when the number edit lost the focus.
    BotaoConfirmar->setEnabled(false);
    // Clicking this button takes the focus from EditReabre, so the exit and its reopening have
    // already run when this slot is reached.
    BotaoRetornar->setFocus();
}

void TFormAbrFec::BotaoRetornarClick() {
    // Leaves the window the same way a successful opening does.
    accept();
}

bool TFormAbrFec::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditReabre) {
        if (evento->type() == QEvent::FocusIn) {
            EditReabreEnter();
        } else if (evento->type() == QEvent::FocusOut) {
            // Only a move to another control of this window counts, not the
            // window losing the focus to a message or another program.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (movesBetweenControls(motivo))
                EditReabreExit();
        }
    }
    // The base result is returned, so EditReabre still receives its focus events.
    return QDialog::eventFilter(objeto, evento);
}
