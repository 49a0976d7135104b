/*
 * Reads "day/month/year" texts into QDate in either day-first or month-first order, and writes
 * dates as "dd/MM/yy", noting each written text with FormatRecord as the date it shows.
 */
#include "platform/system/DateFormat.h"

#include "platform/system/FormatRecord.h"

#include <QStringList>

namespace DateFormat {

namespace {

// Trims, then requires the length to be in range and every character to be an ASCII digit: " 07 "
// gives 7, while "+7" and "" give nothing.
std::optional<int> digits(const QString& text, int minDigits, int maxDigits) {
    const QString t = text.trimmed();
    if (t.size() < minDigits || t.size() > maxDigits)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return t.toInt();
}

int yearInWindow(int twoDigits, int currentYear) {
    const int first = currentYear - 50;
    // In 2026, first is 1976 and its century 1900: "76" stays 1976, "75" gives 1975, below 1976,
    // so it becomes 2075, and "00" becomes 2000.
    int year = first - first % 100 + twoDigits;
    if (year < first)
        year += 100;
    return year;
}

} // namespace

std::optional<QDate> parse(const QString& text, const QDate& today, Order order) {
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    const auto first = digits(parts[0], 1, 2);
    const auto second = digits(parts[1], 1, 2);
    const QString yearText = parts[2].trimmed();
    const auto year = digits(yearText, 2, 4);
    // digits() accepts 2 to 4 characters, so a three-digit year is turned away here.
    if (!first || !second || !year || yearText.size() == 3)
        return std::nullopt;
    const int fullYear = yearText.size() == 2 ? yearInWindow(*year, today.year()) : *year;
    const QDate date = order == Order::DayFirst ? QDate(fullYear, *second, *first)
                                                : QDate(fullYear, *first, *second);
    // QDate rejects a day the month lacks, such as 31/02, and years below 1 are refused as well.
    if (!date.isValid() || fullYear < 1)
        return std::nullopt;
    return date;
}

QString format(const QDate& date) {
    if (!date.isValid())
        return QString();
    const QString text = date.toString(QStringLiteral("dd/MM/yy"));
    FormatRecord::noteDate(text, date);
    return text;
}

} // namespace DateFormat
