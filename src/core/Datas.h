#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates as the salon types and shows them: "dd/mm/yy".
//
// leData reads a typed date strictly: day, month and year separated by "/",
// blanks around each part allowed (the masked edits leave them), day and month
// of one or two digits, the year of two or four digits. A day that the month
// does not have (31/02/24) is no date, nor is an empty mask ("  /  /  ").
//
// A two-digit year is placed in the hundred years that run from 50 years before
// the current year to 49 years after it: in 2026, "76" to "99" are 1976 to 1999
// and "00" to "75" are 2000 to 2075. Qt's own "yy" would put every one of them
// in the 1900s.
//
// The rules live once, in platform/system's DateFormat, which the data layer
// and the date edits use too.
std::optional<QDate> leData(const QString& texto, const QDate& hoje = QDate::currentDate());

// As leData, but a text that is not a date raises ErroConversao.
QDate converteData(const QString& texto, const QDate& hoje = QDate::currentDate());

// "dd/mm/yy", as dates are shown everywhere; empty for an invalid date.
QString formataData(const QDate& data);

// What a printed column shows for a missing date: the empty date mask.
inline const QString kDataEmBranco = QStringLiteral("  /  /");
// formataData, or kDataEmBranco for a missing date.
QString formataDataOuEmBranco(const QDate& data);
