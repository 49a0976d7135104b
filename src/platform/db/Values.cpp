/*
 * Builds the number ranges columns accept from their SQL types, checks typed numbers against them,
 * and converts values between typed text, field types and display text in the Brazilian forms. A
 * typed text goes through readTypedNumber, then checkNumber against the column's NumberRange,
 * which rounds to the column's places or returns the sentence the operator reads. fits runs the
 * same test on a value a field already holds. toFieldType and toText convert in each direction,
 * handing dates and masks to DateFormat and NumberFormat; no state is kept between calls.
 */
#include "platform/db/Values.h"

#include "platform/system/DateFormat.h"
#include "platform/system/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

// A signed integer of `bytes` bytes: for 2, half is 2^15 = 32768, giving -32768 to 32767.
NumberRange NumberRange::integer(int bytes) {
    NumberRange r;
    r.whole = true;
    const double half = std::ldexp(1.0, bytes * 8 - 1);
    r.minimum = -half;
    // 2^63 - 1 is no double: the largest one below 2^63 stands for it.
    r.maximum = bytes >= 8 ? std::nextafter(half, 0.0) : half - 1;
    return r;
}

// The range is symmetric, and `whole` stays false, so checkNumber rounds extra places to `scale`
// instead of refusing them.
NumberRange NumberRange::numeric(int precision, int scale) {
    NumberRange r;
    r.decimals = scale;
    // 10^(p-s) less one unit of the last place: NUMERIC(15,2) holds 9999999999999,99.
    r.maximum = std::pow(10.0, precision - scale) - std::pow(10.0, -scale);
    r.minimum = -r.maximum;
    return r;
}

// `floating` makes checkNumber keep the value unrounded, and the mask of its refusal shows no
// places.
NumberRange NumberRange::floatingPoint(double largest) {
    NumberRange r;
    r.floating = true;
    r.minimum = -largest;
    r.maximum = largest;
    return r;
}

// A scale of zero or more is a plain integer column. With a negative one, e.g. 4 bytes, scale -2
// and no precision: 9 digits, so numeric(9,2) with maximum 10^7 - 0.01 = 9999999,99.
NumberRange NumberRange::stored(int bytes, int scale, int precision) {
    if (scale >= 0)
        return integer(bytes);
    const int digits = precision > 0 ? precision : (bytes == 2 ? 4 : bytes == 4 ? 9 : 18);
    return numeric(digits, -scale);
}

// Keeps whole, decimals and floating; only the limits narrow, e.g. a floating range capped at
// kLargestTypedFloat becomes -1e9 to 1e9.
NumberRange NumberRange::capped(double largest) const {
    NumberRange r = *this;
    r.minimum = std::max(r.minimum, -largest);
    r.maximum = std::min(r.maximum, largest);
    return r;
}

namespace values {

std::optional<double> readTypedNumber(const QString& text) {
    const QString t = text.trimmed();
    if (const std::optional<double> lido = parseNumber(t))
        return lido;
    // Digits alone that the reader gave up on are a number no double holds.
    const bool sign = !t.isEmpty() && (t.front() == u'-' || t.front() == u'+');
    // The sign counts only as the first character; a lone "+" or "-" leaves no digits and gives
    // nullopt.
    const QStringView digits = QStringView(t).mid(sign ? 1 : 0);
    if (!digits.isEmpty() &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return t.front() == u'-' ? -HUGE_VAL : HUGE_VAL;
    return std::nullopt;
}

// A range that is not known (maximum not above minimum, as a default NumberRange) takes the value
// as it is, infinity included.
NumberCheck checkNumber(const QString& caption, double value, const NumberRange& range) {
    NumberCheck n;
    if (!range.known()) {
        n.value = value;
        return n;
    }
    const auto refused = [&](NumberCheck::Result result, QString refusal) {
        n.result = result;
        n.refusal = std::move(refusal);
        return n;
    };
    const auto tooLarge = [&] {
        QString mask = QStringLiteral("#,##0");
        if (range.decimals > 0 && !range.floating)
            mask += u'.' + QString(range.decimals, u'0');
        return refused(NumberCheck::Result::TooLarge,
                       QStringLiteral("O valor de \"%1\" é grande demais: o campo aceita até %2.")
                           .arg(caption, NumberFormat::format(range.maximum, mask)));
    };
    // Every test runs on the double, before any conversion to an integer type.
    if (!std::isfinite(value) || value > range.maximum + 1 || value < range.minimum - 1)
        return tooLarge();
    // Tested on the unrounded value, so 2,5 in an INTEGER column is refused, not turned into 3.
    if (range.whole && value != std::floor(value))
        return refused(
            NumberCheck::Result::NotWhole,
            QStringLiteral("O valor de \"%1\" deve ser um número inteiro.").arg(caption));
    // The final test runs after rounding, which is why the coarse test above allows a margin of
    // one: in NUMERIC(4,2), 99,994 rounds to 99,99 and fits, while 99,996 rounds to 100,00 and is
    // refused.
    const double rounded =
        range.floating ? value : NumberFormat::roundHalfAway(value, range.decimals);
    if (rounded > range.maximum || rounded < range.minimum)
        return tooLarge();
    n.value = rounded == 0 ? 0 : rounded; // no "-0"
    return n;
}

QString notANumber(const QString& caption, const QString& text) {
    const QString t = text.trimmed();
    // Texts over 30 characters are cut to 30 and an ellipsis, so a pasted paragraph does not fill
    // the message.
    const QString shown = t.size() > 30 ? t.left(30) + QStringLiteral("…") : t;
    return QStringLiteral("O valor de \"%1\" não é um número: %2").arg(caption, shown);
}

// Bool and Char fall to the default and are not whole numbers here.
bool isWholeNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant& value) {
    return isWholeNumber(value) || value.typeId() == QMetaType::Double ||
           value.typeId() == QMetaType::Float;
}

bool fits(const QVariant& value, const NumberRange& range) {
    if (!range.known() || isNull(value) || !isNumber(value))
        return true;
    // A double goes through checkNumber, so one with more places than the column keeps still fits
    // once rounded.
    if (!isWholeNumber(value))
        return checkNumber(QString(), value.toDouble(), range).fits();
    // An unsigned value above the largest qint64 is refused before the toLongLong below.
    if (value.typeId() == QMetaType::ULongLong &&
        value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
        return false;
    // Every 64-bit number fits a BIGINT; the double of its largest would not.
    if (range.whole && range.maximum >= 9.2e18)
        return true;
    return checkNumber(QString(), double(value.toLongLong()), range).fits();
}

std::optional<QDate> parseDate(const QString& text, const QDate& today) {
    return DateFormat::parse(text, today);
}

std::optional<QDate> parseSqlDate(const QString& text, const QDate& today) {
    const QString t = text.trimmed();
    // A ten-character text with dashes at places 4 and 7 is read only as ISO: an invalid one is
    // refused, not tried again month first.
    if (t.size() == 10 && t[4] == u'-' && t[7] == u'-') {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d;
        return std::nullopt;
    }
    return DateFormat::parse(t, today, DateFormat::Order::MonthFirst);
}

std::optional<double> parseNumber(const QString& text) {
    return NumberFormat::parse(text);
}

std::optional<qint64> parseInteger(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // Base 10, so "03" is 3 and not octal; a point or comma makes the read fail.
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<QVariant> toFieldType(const QVariant& value, FieldType type) {
    if (isNull(value))
        return QVariant();
    const int id = value.typeId();
    const bool isText = id == QMetaType::QString;
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (isText)
            return value;
        if (id == QMetaType::QByteArray)
            return QVariant(QString::fromUtf8(value.toByteArray()));
        // Numbers, dates and times become text as toText writes them, e.g. a double with a decimal
        // comma.
        return QVariant(toText(value, FieldType::Unknown));
    case FieldType::Integer: {
        if (isText) {
            const auto n = parseInteger(value.toString());
            if (!n)
                return std::nullopt;
            return QVariant(*n);
        }
        if (id == QMetaType::Double || id == QMetaType::Float) {
            // Beyond 64 bits no whole number holds it (llround would not say so).
            const double d = value.toDouble();
            if (!std::isfinite(d) || std::abs(d) >= 9.2e18)
                return std::nullopt;
            // llround rounds half away from zero: 2,5 becomes 3 and -2,5 becomes -3.
            return QVariant(qint64(std::llround(d)));
        }
        // Other held types, such as a bool, convert through QVariant; one that does not gives
        // nullopt.
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(n);
    }
    case FieldType::Float: {
        if (isText) {
            const auto d = parseNumber(value.toString());
            if (!d)
                return std::nullopt;
            return QVariant(*d);
        }
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(d);
    }
    case FieldType::Date: {
        if (isText) {
            // Text is read as "dd/mm/yy" against today's date, as parseDate reads it.
            const auto d = parseDate(value.toString());
            if (!d)
                return std::nullopt;
            return QVariant(*d);
        }
        if (id == QMetaType::QDateTime)
            return QVariant(value.toDateTime().date());
        if (id == QMetaType::QDate)
            return value.toDate().isValid() ? value : std::optional<QVariant>();
        return std::nullopt;
    }
    case FieldType::DateTime:
        if (id == QMetaType::QDate)
            return QVariant(value.toDate().startOfDay());
        if (id == QMetaType::QDateTime)
            return value;
        if (isText) {
            const auto d = parseDate(value.toString());
            if (!d)
                return std::nullopt;
            return QVariant(d->startOfDay());
        }
        return std::nullopt;
    case FieldType::Time:
        if (id == QMetaType::QTime)
            return value;
        if (isText) {
            // "H:mm" is tried first, then "H:mm:ss", so "8:05" and "08:05:30" both read.
            const QTime t = QTime::fromString(value.toString().trimmed(), QStringLiteral("H:mm"));
            const QTime t2 = t.isValid() ? t
                                         : QTime::fromString(value.toString().trimmed(),
                                                             QStringLiteral("H:mm:ss"));
            if (!t2.isValid())
                return std::nullopt;
            return QVariant(t2);
        }
        return std::nullopt;
    case FieldType::Blob:
        if (id == QMetaType::QByteArray)
            return value;
        // Text is stored as its UTF-8 bytes.
        if (isText)
            return QVariant(value.toString().toUtf8());
        return std::nullopt;
    case FieldType::Unknown:
        return value;
    }
    return value;
}

QString toText(const QVariant& value, FieldType type) {
    if (isNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale loc(QLocale::Portuguese, QLocale::Brazil);
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        // 15 significant digits hide binary noise: 0.1 + 0.2 shows as "0,3".
        return loc.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::QDate:
        return DateFormat::format(value.toDate());
    case QMetaType::QDateTime:
        // Date and time are written with a two-digit year, as dates are elsewhere.
        return value.toDateTime().toString(QStringLiteral("dd/MM/yy HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        // A binary blob maps each byte to one character; a memo's bytes are read as UTF-8.
        return type == FieldType::Blob ? QString::fromLatin1(value.toByteArray())
                                       : QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

double roundTo(double value, int decimals) {
    return NumberFormat::roundHalfAway(value, decimals);
}

QString formatNumber(const QString& mask, double value) {
    return NumberFormat::format(value, mask);
}

} // namespace values
