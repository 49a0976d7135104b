#pragma once

#include <QString>
#include <QStringList>

// The shape of one day of the agenda, without the window: the intervals it
// offers, what agenda.ini holds, and the slot times a day is cut into.

// "Intervalo da Agenda": "00:10" to "01:00" in steps of five minutes.
QStringList intervalosDaAgenda();

// agenda.ini: the position of the interval, the opening and the closing time.
struct ConfiguracaoAgenda {
    int intervalo = 1;
    QString abertura = QStringLiteral("08:00");
    QString fechamento = QStringLiteral("18:00");
};

// Reads agenda.ini from the salon folder. Without the file, the defaults; a
// missing line reads as empty text; an interval line that is no whole number
// of the list falls back to position 1.
ConfiguracaoAgenda leConfiguracaoAgenda();
// Writes the three lines whole; false with the reason in `erro` on failure.
bool gravaConfiguracaoAgenda(const ConfiguracaoAgenda& configuracao, QString* erro);

// A time of day as "hh:mm" in whole minutes since midnight; -1 when the text is
// no time (the edits' blanks around it are allowed).
int minutosDoHorario(const QString& texto);
// Minutes since midnight as "hh:mm".
QString horarioDosMinutos(int minutos);

// The slots of a day: from the opening time, every interval, while earlier than
// the closing time (which itself gets none). What does not read as a time stops
// the list there: an unreadable opening or closing time gives no slot, an
// unreadable interval only the first.
QStringList horariosDaAgenda(const QString& abertura, const QString& fechamento,
                             const QString& intervalo);
