// The picture of the agenda in docs/screens: four professionals, a day cut
// every half hour, a few bookings and one slot chosen. Runs only when
// VELUNE_TELA_AGENDA names the PNG to write (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").

#include "support/BancoComModulos.h"
#include "support/Teclado.h"

#include "agenda/UnitAgendaN.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

using TelaAgenda = BancoComModulos;

// Writes a screenshot of the agenda window to the PNG file that VELUNE_TELA_AGENDA names. It fills
// the professionals and the bookings first, then shows the window and types a booking into a free
// slot.
TEST_F(TelaAgenda, Grava) {
    const QString destino = qEnvironmentVariable("VELUNE_TELA_AGENDA");
    if (destino.isEmpty())
        GTEST_SKIP() << "VELUNE_TELA_AGENDA não definido";

    int codigo = 0;
    // codigo goes up once per name, so the four professionals get codes 1 to 4. The atendente
    // numbers in the bookings below refer to these codes.
    for (const char* nome : {"ANA PAULA", "BEATRIZ", "CARLA MENDES", "DANIELA"})
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                                  "VALUES (GEN_ID(VENDEDOR, 1), ?, ?)"),
                   {++codigo, QString::fromUtf8(nome)});
    // The bookings carry today's date, in the dd/MM/yy form that the insert passes.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    const struct {
        int atendente;
        const char* hora;
        const char* cliente;
        const char* servico;
    } agendados[] = {
        {1, "08:00", "MARIA SOUZA", "ESCOVA"},
        {1, "09:30", "JULIA LIMA", "CORTE"},
        {2, "08:30", "FERNANDA ALVES", "MANICURE"},
        {2, "10:00", "CAMILA ROCHA", "PEDICURE"},
        {3, "09:00", "PATRICIA GOMES", "COLORACAO"},
        {3, "13:30", "LUCIANA PRADO", "MECHAS"},
        {4, "11:00", "RENATA DIAS", "DEPILACAO"},
        {4, "15:00", "SILVIA COSTA", "LIMPEZA DE PELE"},
    };
    // The bookings go to Agenda22.FDB, not to the main database that holds the professionals.
    for (const auto& a : agendados)
        executaSql(
            arquivo(QStringLiteral("Agenda22.FDB")),
            QStringLiteral("INSERT INTO AGENDA (ID, DATA, ATENTENDE, HORA, NOMECLI, "
                           "SERVICO, NOMEATEN) VALUES (GEN_ID(AGENDA, 1), ?, ?, ?, ?, ?, 'X')"),
            {hoje, a.atendente, QString::fromUtf8(a.hora), QString::fromUtf8(a.cliente),
             QString::fromUtf8(a.servico)});

    TFormAgendaN janela;
    janela.Intervalo->setCurrentIndex(4); // "00:30"
    janela.setGeometry(0, 0, 1366, 768);
    janela.show();
    QApplication::setActiveWindow(&janela);
    // Lets the show and activation events run before the grid is built.
    esperaEventos(300);
    janela.montaGrade();
    janela.StringGrid1->setCurrentCell(5, 3); // 10:00, CARLA MENDES: a free slot
    janela.Edit4->setText(QStringLiteral("TATIANA REIS"));
    janela.Edit5->setText(QStringLiteral("(19) 99876-5432"));
    janela.Edit6->setText(QStringLiteral("HIDRATACAO"));
    janela.Edit1->setText(QStringLiteral("PRIMEIRA VEZ NO SALAO"));
    // Calls the timer's handler once by hand instead of waiting for the timer. The second wait
    // lets its effects reach the screen before the grab.
    janela.Timer1Timer();
    esperaEventos(300);

    // QPixmap::save picks the image format from the file's suffix. On failure, the message names
    // the path.
    ASSERT_TRUE(janela.grab().save(destino)) << destino.toStdString();
    janela.hide();
}
