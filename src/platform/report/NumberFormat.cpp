/*
 * Converts field values into the text a report prints and into the amounts its totals add.
 * formatValue picks a route by the value's type: dates and times by Qt formats, numbers through
 * formatNumber, anything else by its own text. toAmount reads numbers, booleans and text into a
 * double.
 */
#include "platform/report/NumberFormat.h"

#include "platform/system/NumberFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace report {

QString formatNumber(double value, const QString& mask) {
    return NumberFormat::format(value, mask);
}

bool isNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

QString formatValue(const QVariant& value, const QString& mask) {
    // A null or invalid value prints as nothing, whatever the mask.
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(mask.isEmpty() ? QStringLiteral("dd/MM/yyyy") : mask);
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (!mask.isEmpty())
            return moment.toString(mask);
        // As a date field shows it: the time only when there is one.
        if (moment.time() == QTime(0, 0))
            return moment.date().toString(QStringLiteral("dd/MM/yyyy"));
        return moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(mask.isEmpty() ? QStringLiteral("hh:mm:ss") : mask);
    default:
        break;
    }
    if (isNumber(value)) {
        // Whole-number types with no mask keep their plain text, so 20 prints as "20"; doubles and
        // floats go through formatNumber even without a mask.
        if (mask.isEmpty() && value.metaType().id() != QMetaType::Double &&
            value.metaType().id() != QMetaType::Float)
            return value.toString();
        return formatNumber(value.toDouble(), mask);
    }
    return value.toString();
}

double toAmount(const QVariant& value) {
    if (isNumber(value))
        return value.toDouble();
    // A boolean counts as 1 or 0, since isNumber does not list it.
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0.0;
    // Text is tried first in the salon notation, then with the C locale's decimal point; each
    // failure falls through, and text that neither reads gives 0.
    if (const std::optional<double> amount = NumberFormat::parse(text))
        return *amount;
    bool ok = false;
    const double amount = QLocale::c().toDouble(text, &ok);
    return ok ? amount : 0.0;
}

} // namespace report
