/*
 * Tests the calendar dialog. It opens on today's date with Sunday first. Its title label shows the
 * page's month name in Portuguese, a comma and the year. The month buttons move that page.
 * abreCalendario keeps CalendarioAberto at "S" while the dialog is open, which makes a second call
 * show nothing, and clears it once the dialog closes.
 */
#include "core/Globais.h"
#include "dialogs/UnitCalender.h"
#include "support/RespostasModais.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(CalendarioTest, AbreNoMesDeHojeETrocaOTituloComOMes) {
    TFormCalender calendario;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(calendario.windowTitle(), QStringLiteral("Calendario Duromek"));
    EXPECT_EQ(calendario.Calendario->selectedDate(), hoje);
    EXPECT_EQ(calendario.Calendario->firstDayOfWeek(), Qt::Sunday);
    EXPECT_TRUE(calendario.BotaoOk->isDefault());
    EXPECT_TRUE(
        calendario.TituloMes->text().endsWith(QStringLiteral(", ") + QString::number(hoje.year())));

    // From March 2024, one step back gives February; two steps forward give April, one month per
    // click.
    calendario.Calendario->setCurrentPage(2024, 3);
    EXPECT_EQ(calendario.TituloMes->text(), QStringLiteral("Março, 2024"));
    calendario.BotaoMesAnteriorClick();
    EXPECT_EQ(calendario.TituloMes->text(), QStringLiteral("Fevereiro, 2024"));
    calendario.BotaoProximoMesClick();
    calendario.BotaoProximoMesClick();
    EXPECT_EQ(calendario.TituloMes->text(), QStringLiteral("Abril, 2024"));
}

// The handler runs while the dialog is shown modally. Only one entry in exibidos proves the nested
// call opened no second calendar.
TEST(CalendarioTest, UmCalendarioDeCadaVez) {
    CalendarioAberto.clear();
    respostas().responde<TFormCalender>([](TFormCalender& c) {
        EXPECT_EQ(CalendarioAberto, QStringLiteral("S"));
        abreCalendario(); // a second F3 while it is open: nothing
        c.BotaoOk->click();
    });
    abreCalendario();
    EXPECT_EQ(respostas().exibidos().size(), 1);
    EXPECT_EQ(CalendarioAberto, QString());
}

} // namespace
