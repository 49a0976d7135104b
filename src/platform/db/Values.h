#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// Field types the data layer knows. NUMERIC columns are Float (money is read
// as double and rounded where it is stored or compared); Memo is a text blob,
// Blob a binary one.
enum class FieldType { Unknown, Text, Integer, Float, Date, Time, DateTime, Memo, Blob };

// Conversions between typed text and field values, in the program's fixed
// Brazilian forms: decimal comma, dates "dd/mm/yy".
namespace values {

// A NULL from the database, an unset field or an invalid QVariant.
inline bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// "dd/mm/yy" or "dd/mm/yyyy", blanks around the parts allowed; strict (31/02 is
// no date). Two-digit years fall within 50 years of today's year. The rules are
// platform/system's DateFormat::parse.
std::optional<QDate> parseDate(const QString& text, const QDate& today = QDate::currentDate());

// The order SQL texts and filters write dates in: "mm/dd/yy" or "mm/dd/yyyy",
// read by the same rules with the month first; also ISO "yyyy-mm-dd".
std::optional<QDate> parseSqlDate(const QString& text, const QDate& today = QDate::currentDate());

// A number typed with a decimal comma ("12,5", "-3", "1.234,56"); a point is read
// only as a thousands separator grouping by three: NumberFormat::parse.
std::optional<double> parseNumber(const QString& text);

// A whole number ("03" is 3); blanks around it allowed.
std::optional<qint64> parseInteger(const QString& text);

// The value as a field of the given type would hold it, converting text on the
// way; nullopt when it does not convert. A null value converts to null.
std::optional<QVariant> toFieldType(const QVariant& value, FieldType type);

// The plain text of a value: numbers with a decimal comma and no grouping,
// dates "dd/mm/yy", text blobs as text.
QString toText(const QVariant& value, FieldType type);

// Formats a number by a display mask ("0.00", "#,##0.00", "000000"), with ","
// for decimals and "." to group: platform/system's NumberFormat::format.
QString formatNumber(const QString& mask, double value);

// Rounds half away from zero on the decimal digits (2,675 -> 2,68):
// NumberFormat::roundHalfAway.
double roundTo(double value, int decimals);

} // namespace values
