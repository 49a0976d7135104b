#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates as the salon types and shows them: "dd/mm/yy". One reader and one
// writer: the text routines, the data layer and the date edits all call them.
namespace DateFormat {

// Which of the first two parts holds the day: typed dates put the day first,
// the dates of SQL texts and filters the month.
enum class Order { DayFirst, MonthFirst };

// Reads a date strictly: day, month and year separated by "/", blanks around
// each part allowed (the masked edits leave them), day and month of one or two
// digits, the year of two or four digits (ASCII digits only). A day that the
// month does not have (31/02/24) is no date, nor is an empty mask ("  /  /  ").
//
// A two-digit year is placed in the hundred years that run from 50 years before
// the current year to 49 years after it: in 2026, "76" to "99" are 1976 to 1999
// and "00" to "75" are 2000 to 2075. Qt's own "yy" would put every one of them
// in the 1900s.
std::optional<QDate> parse(const QString& text, const QDate& today = QDate::currentDate(),
                           Order order = Order::DayFirst);

// "dd/mm/yy", as dates are shown everywhere; empty for an invalid date.
QString format(const QDate& date);

} // namespace DateFormat
