/*
 * Formats doubles through masks of up to three semicolon-separated sections (positive, negative,
 * zero) and reads numbers written with dot grouping and comma decimals. Each section is split into
 * prefix, digit counts and suffix. The value is rounded on its decimal digit string, not in
 * binary, and applySection then lays the digits out. format() notes its text with FormatRecord
 * only when it uses comma decimals and dot grouping. roundHalfAway() works on the same digit
 * strings, and parse() reads the comma-decimal form back.
 */
#include "platform/system/NumberFormat.h"

#include "platform/system/FormatRecord.h"

#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace NumberFormat {

namespace {

// One section of a mask, taken apart.
struct Section {
    QString prefix;
    QString suffix;
    int integerZeros = 0; // digits always shown before the decimal separator
    int minDecimals = 0;  // "0" after the point
    int maxDecimals = 0;  // "0" or "#" after the point
    // A comma anywhere before the point turns on thousands grouping.
    bool thousands = false;
    bool hasDigits = false;
};

// The sections of a mask, split at the semicolons that are not quoted.
QStringList splitSections(const QString& mask) {
    // Semicolons inside quotes stay in the section, and the quote marks are kept, so that
    // parseSection can tell quoted text apart; an empty mask gives one empty section.
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

bool isPlaceholder(QChar c) {
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

Section parseSection(const QString& text) {
    Section s;
    bool afterPoint = false;
    bool inDigits = false;
    bool digitsDone = false;
    QChar quote;
    QString pendingLiteral; // literal text met after the digits started
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (inDigits || digitsDone ? pendingLiteral : s.prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        // After the digits have ended, a later 0 or # is plain literal text.
        if (isPlaceholder(c) && !digitsDone) {
            // Literal text between placeholders is dropped: no mask of the
            // program puts any there.
            pendingLiteral.clear();
            inDigits = true;
            if (c == u'.') {
                afterPoint = true;
            } else if (c == u',') {
                // A comma after the point is ignored.
                if (!afterPoint)
                    s.thousands = true;
            } else {
                s.hasDigits = true;
                if (afterPoint) {
                    ++s.maxDecimals;
                    if (c == u'0')
                        s.minDecimals = s.maxDecimals;
                } else if (c == u'0') {
                    ++s.integerZeros;
                }
            }
            continue;
        }
        if (inDigits) {
            inDigits = false;
            digitsDone = true;
        }
        (digitsDone ? pendingLiteral : s.prefix) += c;
    }
    // Only the literal text after the digits becomes the suffix; a section with no placeholders
    // puts all its text in the prefix.
    s.suffix = pendingLiteral;
    return s;
}

// |value| rounded half away from zero to `decimals` places, as its integer
// digits (without leading zeros, empty for zero) and exactly `decimals`
// fraction digits. The value is first taken to 15 significant digits.
struct Digits {
    QString integer;
    QString fraction;
    bool isZero() const {
        for (const QChar c : integer + fraction)
            if (c != u'0')
                return false;
        return true;
    }
};

Digits roundedDigits(double value, int decimals) {
    Digits d;
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        d.fraction = QString(decimals, u'0');
        return d;
    }
    char buffer[40];
    // 15 significant digits first: 9.995, stored just below that value, prints as
    // "9.99500000000000e+00" and so rounds to 10.00 rather than 9.99.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // "d.dddddddddddddde+XX": 15 significant digits and the exponent.
    QString digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += QLatin1Char(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    int integerLength = exponent + 1;

    // keep is the number of digits up to the rounding place: 1234.5 to 0 places has exponent 3 and
    // keep 4; digit 4 is '5', so the result is 1235.
    const int keep = integerLength + decimals;
    // A negative keep means the value is far below the last place: 0.0004 to 2 places gives keep
    // -1 and rounds to zero.
    if (keep < 0) {
        digits.clear();
    } else if (keep < digits.size()) {
        const bool up = digits.at(keep) >= u'5';
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits.at(i) == u'9') {
                    digits[i] = u'0';
                } else {
                    digits[i] = QChar(digits.at(i).unicode() + 1);
                    break;
                }
            }
            // A carry past the first digit adds a leading 1: "999" becomes "1000". With 0.005 to 2
            // places, keep is 0, so the digits become "1" and integerLength -1, and the fraction
            // built below is "01".
            if (i < 0) {
                digits.prepend(u'1');
                ++integerLength;
            }
        }
    }
    // Lay the kept digits out around the decimal separator.
    while (digits.size() < integerLength + decimals)
        digits += u'0';
    if (integerLength > 0) {
        d.integer = digits.left(integerLength);
        d.fraction = digits.mid(integerLength, decimals);
    } else {
        // For a value below one, zeros are added in front, one for each place between the point
        // and the first kept digit.
        d.fraction = QString(-integerLength, u'0') + digits;
        d.fraction.truncate(decimals);
    }
    while (d.fraction.size() < decimals)
        d.fraction += u'0';
    qsizetype firstSignificant = 0;
    while (firstSignificant < d.integer.size() && d.integer.at(firstSignificant) == u'0')
        ++firstSignificant;
    // Leading zeros are removed, so the integer part is empty below one, and applySection pads it
    // back to integerZeros.
    d.integer.remove(0, firstSignificant);
    return d;
}

QString applySection(const Section& s, const Digits& rounded, bool minus, QChar decimalSeparator,
                     QChar groupSeparator) {
    QString out = minus ? QStringLiteral("-") : QString();
    out += s.prefix;
    if (!s.hasDigits)
        return out + s.suffix;
    QString integer = rounded.integer;
    while (integer.size() < s.integerZeros)
        integer.prepend(u'0');
    QString fraction = rounded.fraction;
    // Trailing zeros are dropped down to minDecimals: "0.0#" shows 2.50 as "2,5" with comma
    // decimals.
    while (fraction.size() > s.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (s.thousands) {
        // Separators go in every three digits from the right: "1234567" becomes "1.234.567".
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, groupSeparator);
    }
    out += integer;
    // With no fraction left, no decimal separator is written: "0.##" shows 3 as "3".
    if (!fraction.isEmpty())
        out += decimalSeparator + fraction;
    return out + s.suffix;
}

bool onlyDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// "1234", "1.234", "12.345.678" (groups of three after each dot) without the
// dots; empty is allowed.
std::optional<QString> integerDigits(QStringView text) {
    // "12.345" gives "12345"; "1234.5" and "1.23" give nothing, because the first group has one to
    // three digits and every later group exactly three.
    if (!text.contains(u'.'))
        return onlyDigits(text) ? std::optional<QString>(text.toString()) : std::nullopt;
    const auto groups = text.split(u'.');
    if (groups.first().isEmpty() || groups.first().size() > 3 || !onlyDigits(groups.first()))
        return std::nullopt;
    QString digits = groups.first().toString();
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() != 3 || !onlyDigits(groups[i]))
            return std::nullopt;
        digits += groups[i];
    }
    return digits;
}

QString plainNumber(double value, QChar decimalSeparator) {
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

QString formatted(double value, const QString& mask, QChar decimalSeparator, QChar groupSeparator) {
    if (!std::isfinite(value))
        return QString();
    const QStringList sections = splitSections(mask);
    const Section positive = parseSection(sections.at(0));
    // A single section without placeholders falls back to up to 15 significant digits with the
    // given decimal separator.
    if (!positive.hasDigits && sections.size() == 1)
        return plainNumber(value, decimalSeparator);

    Section chosen = positive;
    bool minus = value < 0;
    // The negative section is used only when it is present and not empty; the value is then
    // rounded to that section's decimals.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        chosen = parseSection(sections.at(1));
        minus = false; // the negative section writes its own sign
    }
    const Digits rounded = roundedDigits(value, chosen.maxDecimals);
    // A value that rounds to zero is written with the zero section, or else the positive one and
    // no sign, so -0.004 with "0.00" gives "0,00" and not "-0,00".
    if (rounded.isZero()) {
        if (sections.size() >= 3 && !sections.at(2).isEmpty()) {
            const Section zero = parseSection(sections.at(2));
            return applySection(zero, roundedDigits(0.0, zero.maxDecimals), false, decimalSeparator,
                                groupSeparator);
        }
        return applySection(positive, roundedDigits(0.0, positive.maxDecimals), false,
                            decimalSeparator, groupSeparator);
    }
    return applySection(chosen, rounded, minus, decimalSeparator, groupSeparator);
}

} // namespace

QString format(double value, const QString& mask, QChar decimalSeparator, QChar groupSeparator) {
    const QString text = formatted(value, mask, decimalSeparator, groupSeparator);
    // Only texts with comma decimals and dot grouping are noted, since FormatRecord treats those
    // as the ones that stand for values.
    if (decimalSeparator == u',' && groupSeparator == u'.')
        FormatRecord::noteNumber(text, value, mask);
    return text;
}

std::optional<int> decimalPlaces(const QString& mask) {
    // Only the first section counts; a mask without placeholders gives nothing.
    const Section first = parseSection(splitSections(mask).at(0));
    if (!first.hasDigits)
        return std::nullopt;
    return first.maxDecimals;
}

double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0)
        return value;
    const Digits d = roundedDigits(value, decimals);
    // The trailing "0" keeps the text a full decimal even when there are no decimals: 5 to 0
    // places becomes "5.0".
    const double magnitude =
        ((d.integer.isEmpty() ? QStringLiteral("0") : d.integer) + u'.' + d.fraction + u'0')
            .toDouble();
    // The sign is put back only on a non-zero result, so -0.004 to 2 places gives 0 and not -0.
    return (value < 0 && !d.isZero()) ? -magnitude : magnitude;
}

std::optional<double> parse(const QString& text) {
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    // At most one leading sign is taken; a second one fails the digit checks below.
    if (!rest.isEmpty() && (rest.front() == u'-' || rest.front() == u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    const qsizetype comma = rest.indexOf(u',');
    const QStringView integerPart = comma < 0 ? rest : rest.left(comma);
    const QStringView decimalPart = comma < 0 ? QStringView() : rest.mid(comma + 1);
    const auto integer = integerDigits(integerPart);
    // "," alone and "" are refused, while ",5" and "5," are accepted.
    if (!integer || !onlyDigits(decimalPart) || (integer->isEmpty() && decimalPart.isEmpty()))
        return std::nullopt;

    bool ok = false;
    const double value =
        (*integer + u'.' + decimalPart.toString() + u'0').toDouble(&ok); // C format
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace NumberFormat
