/*
 * Builds a fixed-size, always-on-top month calendar. Its own header, arrow buttons around a bold
 * title, replaces the widget's navigation bar, and the title is rebuilt whenever the calendar's
 * page changes. Each time the calendar is shown it is centred on its screen. abreCalendario runs
 * it modally behind a global flag, so only one is open at a time.
 */
#include "dialogs/UnitCalender.h"

#include "core/Globais.h"
#include "platform/ui/ModalRunner.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

TFormCalender::TFormCalender(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    montaTela();
}

void TFormCalender::montaTela() {
    setWindowTitle(QStringLiteral("Calendario Duromek"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(10, 10, 10, 10);
    coluna->setSpacing(8);

    auto* cabecalho = new QHBoxLayout;
    BotaoMesAnterior = new QToolButton(this);
    BotaoMesAnterior->setArrowType(Qt::LeftArrow);
    BotaoMesAnterior->setAutoRaise(true);
    // The arrows take no focus, so keys keep going to the calendar grid while the month is paged.
    BotaoMesAnterior->setFocusPolicy(Qt::NoFocus);
    TituloMes = new QLabel(this);
    TituloMes->setAlignment(Qt::AlignCenter);
    QFont negrito = TituloMes->font();
    negrito.setBold(true);
    negrito.setPixelSize(15);
    TituloMes->setFont(negrito);
    BotaoProximoMes = new QToolButton(this);
    BotaoProximoMes->setArrowType(Qt::RightArrow);
    BotaoProximoMes->setAutoRaise(true);
    BotaoProximoMes->setFocusPolicy(Qt::NoFocus);
    cabecalho->addWidget(BotaoMesAnterior);
    cabecalho->addWidget(TituloMes, 1);
    cabecalho->addWidget(BotaoProximoMes);
    coluna->addLayout(cabecalho);

    Calendario = new QCalendarWidget(this);
    Calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Calendario->setFirstDayOfWeek(Qt::Sunday);
    // The month is paged through BotaoMesAnterior and BotaoProximoMes instead, and TituloMes names
    // it.
    Calendario->setNavigationBarVisible(false);
    Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendario->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendario->setGridVisible(true);
    // Selecting today also makes today's month the page shown first.
    Calendario->setSelectedDate(QDate::currentDate());
    Calendario->setStyleSheet(
        QStringLiteral("QCalendarWidget QAbstractItemView { background: #ffffe1; color: #202020;"
                       " selection-background-color: #80397b; selection-color: white; }"));
    // Weekends in the same colour as the other days; Sundays only stand first.
    QTextCharFormat dia;
    dia.setForeground(QColor(0x20, 0x20, 0x20));
    // Without these formats Qt paints Saturday and Sunday in red.
    Calendario->setWeekdayTextFormat(Qt::Saturday, dia);
    Calendario->setWeekdayTextFormat(Qt::Sunday, dia);
    Calendario->setMinimumSize(300, 200);
    coluna->addWidget(Calendario);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoOk = new QPushButton(QStringLiteral("&OK"), this);
    BotaoOk->setDefault(true);
    BotaoOk->setMinimumWidth(90);
    rodape->addWidget(BotaoOk);
    coluna->addLayout(rodape);

    connect(BotaoMesAnterior, &QToolButton::clicked, this, &TFormCalender::BotaoMesAnteriorClick);
    connect(BotaoProximoMes, &QToolButton::clicked, this, &TFormCalender::BotaoProximoMesClick);
    connect(BotaoOk, &QPushButton::clicked, this, &TFormCalender::BotaoOkClick);
    connect(Calendario, &QCalendarWidget::currentPageChanged, this,
            [this](int, int) { atualizaTitulo(); });

    // Called once directly: the page was set before the currentPageChanged connection above
    // existed, so the lambda never saw it.
    atualizaTitulo();
    adjustSize();
    // Locks the window to its laid-out size so the calendar cannot be resized.
    setFixedSize(sizeHint());
}

QString TFormCalender::tituloDoMes() const {
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    // monthShown runs from 1 to 12, the index standaloneMonthName takes.
    QString mes = local.standaloneMonthName(Calendario->monthShown(), QLocale::LongFormat);
    // Only the first letter is raised: for monthShown 1 and yearShown 2025 the title reads
    // "Janeiro, 2025".
    if (!mes.isEmpty())
        mes[0] = mes.at(0).toUpper();
    return mes + QStringLiteral(", ") + QString::number(Calendario->yearShown());
}

void TFormCalender::atualizaTitulo() {
    TituloMes->setText(tituloDoMes());
}

void TFormCalender::BotaoMesAnteriorClick() {
    Calendario->showPreviousMonth();
}

void TFormCalender::BotaoProximoMesClick() {
    Calendario->showNextMonth();
}

void TFormCalender::BotaoOkClick() {
    accept();
}

void TFormCalender::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Runs after the base showEvent so rect() has its final size. The top-left is the screen
    // centre minus the dialog's centre: a 1920x1040 area and a 320x300 dialog give (959,519) -
    // (159,149) = (800,370).
    if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void abreCalendario() {
    // CalendarioAberto is "S" from here until exibeModal returns, so an F3 pressed while the
    // calendar is up returns at once.
    if (CalendarioAberto == QLatin1String("S"))
        return;
    CalendarioAberto = QStringLiteral("S");
    TFormCalender calendario;
    exibeModal(calendario);
    CalendarioAberto.clear();
}
