/*
 * Turns the agenda's settings into the slot times of a day. The settings live in agenda.ini in the
 * salon folder as three lines: the position of the interval in the fixed list, the opening time
 * and the closing time. Reading falls back to defaults line by line, and writing replaces all
 * three lines. Slot times go through whole minutes since midnight: each time is parsed to minutes,
 * stepped by the interval, and formatted back to "hh:mm".
 */
#include "agenda/GradeAgenda.h"

#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"

#include <QRegularExpression>

namespace {

QString caminhoAgendaIni() {
    return DataFolder::inSalao(QStringLiteral("agenda.ini"));
}

} // namespace

// Positions 0 to 10 are stored in agenda.ini. Position 1, "00:15", is the default of
// ConfiguracaoAgenda and the fallback of leConfiguracaoAgenda.
QStringList intervalosDaAgenda() {
    return {QStringLiteral("00:10"), QStringLiteral("00:15"), QStringLiteral("00:20"),
            QStringLiteral("00:25"), QStringLiteral("00:30"), QStringLiteral("00:35"),
            QStringLiteral("00:40"), QStringLiteral("00:45"), QStringLiteral("00:50"),
            QStringLiteral("00:55"), QStringLiteral("01:00")};
}

ConfiguracaoAgenda leConfiguracaoAgenda() {
    ConfiguracaoAgenda configuracao;
    SettingsFile arquivo(caminhoAgendaIni());
    if (!arquivo.read())
        return configuracao;
    bool inteiro = false;
    // Examples: a first line of " 3 " reads as position 3 ("00:25"). A line of "12" (past the 11
    // entries), "-1" or "abc" falls back to 1. When the file could not be read at all, the
    // struct's defaults are returned untouched.
    const int posicao = arquivo.lineOr(0, QString()).trimmed().toInt(&inteiro);
    configuracao.intervalo =
        inteiro && posicao >= 0 && posicao < intervalosDaAgenda().size() ? posicao : 1;
    configuracao.abertura = arquivo.lineOr(1, QString());
    configuracao.fechamento = arquivo.lineOr(2, QString());
    return configuracao;
}

bool gravaConfiguracaoAgenda(const ConfiguracaoAgenda& configuracao, QString* erro) {
    SettingsFile arquivo(caminhoAgendaIni());
    arquivo.setLines(
        {QString::number(configuracao.intervalo), configuracao.abertura, configuracao.fechamento});
    if (arquivo.write())
        return true;
    if (erro)
        *erro = arquivo.errorString();
    return false;
}

int minutosDoHorario(const QString& texto) {
    // Hours take one or two digits and minutes exactly two, with blanks allowed around each part
    // and the colon. "8:05" gives 485, "08 : 05" gives 485, "24:00" gives -1 through the range
    // check, and "8:5" gives -1 through the pattern.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return -1;
    const int horas = m.captured(1).toInt();
    const int minutos = m.captured(2).toInt();
    if (horas > 23 || minutos > 59)
        return -1;
    return horas * 60 + minutos;
}

// There is no range check: 485 gives "08:05", but 1500 gives "25:00". Callers only pass values
// counted up from a parsed time, kept below the closing time.
QString horarioDosMinutos(int minutos) {
    return QStringLiteral("%1:%2")
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QStringList horariosDaAgenda(const QString& abertura, const QString& fechamento,
                             const QString& intervalo) {
    QStringList horarios;
    const int inicio = minutosDoHorario(abertura);
    const int fim = minutosDoHorario(fechamento);
    if (inicio < 0 || fim < 0)
        return horarios;
    // Example: 08:00 to 18:00 with "00:15" runs t from 480 to 1065, which is 40 slots, "08:00" to
    // "17:45". An interval of "00:00" or an unreadable one gives -1 or 0 here, so the break below
    // leaves just "08:00".
    const int passo = minutosDoHorario(intervalo);
    for (int t = inicio; t < fim; t += passo) {
        horarios << horarioDosMinutos(t);
        // An interval that does not read (or of no length) would never reach
        // the closing time.
        if (passo <= 0)
            break;
    }
    return horarios;
}
