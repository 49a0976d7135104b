#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// Field types the data layer knows. NUMERIC columns are Float (money is read
// as double and rounded where it is stored or compared); Memo is a text blob,
// Blob a binary one.
enum class FieldType { Unknown, Text, Integer, Float, Date, Time, DateTime, Memo, Blob };

// What a number column holds, from its declared SQL type: SMALLINT, INTEGER
// and BIGINT whole numbers of 16, 32 and 64 bits; NUMERIC(p,s) and DECIMAL p
// digits, s of them after the comma (the engine would store more in its 64
// bits, and then wrap); FLOAT and DOUBLE PRECISION any finite value. A field
// that is no column of a table (an in-memory row set) has no known range.
struct NumberRange {
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;      // places kept; more are rounded half away from zero
    bool whole = false;    // a value with decimals is refused, not rounded
    bool floating = false; // any places, nothing rounded

    bool known() const { return maximum > minimum; }
    static NumberRange integer(int bytes);
    static NumberRange numeric(int precision, int scale);
    static NumberRange floatingPoint(double largest);
    // A column held in an integer of `bytes`: whole numbers, or with a
    // negative `scale` that many places (NUMERIC(p,s) keeps p digits; without
    // a declared precision, the digits the integer always holds).
    static NumberRange stored(int bytes, int scale, int precision = 0);
    // The same range, no value beyond `largest` either way.
    NumberRange capped(double largest) const;
};

// The cap of a typed amount in a floating-point column (FLOAT, DOUBLE
// PRECISION): such a column would take 1e300, which no salon means and no
// report can print.
inline constexpr double kLargestTypedFloat = 1000000000.0;

// A number checked against a range: the value as the column keeps it, or the
// refusal the operator reads, naming the field.
struct NumberCheck {
    enum class Result { Fits, NotWhole, TooLarge };
    Result result = Result::Fits;
    double value = 0;
    QString refusal;
    bool fits() const { return result == Result::Fits; }
};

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

// A number typed into a field, read as parseNumber reads it; digits alone that
// no double holds are read as infinity (too large, not "no number"), so that
// any text gets an answer. nullopt: no number at all ("inf", "12,3,4").
std::optional<double> readTypedNumber(const QString& text);

// `value` tested against `range` before it is converted to anything narrower:
// too large (or not finite), not whole where the column wants whole numbers,
// or the value rounded to the column's places. `caption` is the field as the
// window shows it ("O valor de "Quant." é grande demais: o campo aceita até
// 999.999.999.999,999.").
NumberCheck checkNumber(const QString& caption, double value, const NumberRange& range);

// The refusal of a text that is no number, naming the field.
QString notANumber(const QString& caption, const QString& text);

// A value held as a whole number of any width, and as any number (whole or
// floating point); a text of digits is neither.
bool isWholeNumber(const QVariant& value);
bool isNumber(const QVariant& value);

// Whether a value a field holds (a whole number or a double) fits the range;
// anything fits a range that is not known, and null fits every range.
bool fits(const QVariant& value, const NumberRange& range);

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
