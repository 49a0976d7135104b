#pragma once

#include <QString>
#include <QVariant>

namespace report {

// Formats a number by a display mask, with Brazilian separators ("#,##0.00"
// gives "1.234,56"); an empty mask gives the number's plain text ("19,99",
// "20"). The notation and the rounding are platform/system's NumberFormat.
QString formatNumber(double value, const QString& mask = QString());

// The text of a field's value as a report shows it: numbers by formatNumber,
// dates by a Qt date format (mask, or "dd/MM/yyyy" when the mask is empty),
// text as it is, null as an empty text.
QString formatValue(const QVariant& value, const QString& mask = QString());

// Whether a value holds a number (not a text that looks like one).
bool isNumber(const QVariant& value);

// An amount read from a field: a number as it is; a text read as the salon
// types numbers (NumberFormat::parse: "1.234,56", "19,99") or, failing that,
// with a decimal point ("19.99"); a
// null or a text that is not a number counts 0, so one bad row never stops a
// report.
double toAmount(const QVariant& value);

} // namespace report
