#include "platform/db/Values.h"

#include "platform/system/DateFormat.h"
#include "platform/system/NumberFormat.h"

#include <QLocale>

#include <cmath>

namespace values {

std::optional<QDate> parseDate(const QString& text, const QDate& today) {
    return DateFormat::parse(text, today);
}

std::optional<QDate> parseSqlDate(const QString& text, const QDate& today) {
    const QString t = text.trimmed();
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
        return QVariant(toText(value, FieldType::Unknown));
    case FieldType::Integer: {
        if (isText) {
            const auto n = parseInteger(value.toString());
            if (!n)
                return std::nullopt;
            return QVariant(*n);
        }
        if (id == QMetaType::Double || id == QMetaType::Float)
            return QVariant(qint64(std::llround(value.toDouble())));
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
        return loc.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::QDate:
        return DateFormat::format(value.toDate());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yy HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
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
