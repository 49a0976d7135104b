#include "platform/db/Values.h"

#include "platform/system/NumberFormat.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace values {

namespace {

std::optional<int> yearOf(const QString& part, const QDate& today) {
    bool ok = false;
    const int y = part.toInt(&ok);
    if (!ok || y < 0)
        return std::nullopt;
    if (part.size() == 4)
        return y;
    if (part.size() != 2)
        return std::nullopt;
    // Two-digit years fall in the hundred years from 50 before today's year.
    const int first = today.year() - 50;
    int year = (first / 100) * 100 + y;
    if (year < first)
        year += 100;
    return year;
}

std::optional<QDate> dateFromParts(const QString& text, bool monthFirst, const QDate& today) {
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    QStringList p;
    for (const QString& s : parts) {
        const QString t = s.trimmed();
        if (t.isEmpty() || t.size() > 4)
            return std::nullopt;
        for (QChar c : t) {
            if (!c.isDigit())
                return std::nullopt;
        }
        p << t;
    }
    if (p[0].size() > 2 || p[1].size() > 2)
        return std::nullopt;
    const int a = p[0].toInt();
    const int b = p[1].toInt();
    const auto year = yearOf(p[2], today);
    if (!year)
        return std::nullopt;
    const QDate d = monthFirst ? QDate(*year, a, b) : QDate(*year, b, a);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool groupedDigits(const QString& s) {
    // "1.234.567": first group 1-3 digits, then groups of exactly 3.
    const QStringList g = s.split(u'.');
    if (g.size() == 1)
        return true;
    if (g[0].isEmpty() || g[0].size() > 3)
        return false;
    for (int i = 1; i < g.size(); ++i) {
        if (g[i].size() != 3)
            return false;
    }
    return true;
}

} // namespace

std::optional<QDate> parseDate(const QString& text, const QDate& today) {
    return dateFromParts(text, false, today);
}

std::optional<QDate> parseSqlDate(const QString& text, const QDate& today) {
    const QString t = text.trimmed();
    if (t.size() == 10 && t[4] == u'-' && t[7] == u'-') {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d;
        return std::nullopt;
    }
    return dateFromParts(t, true, today);
}

std::optional<double> parseNumber(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString sign;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        sign = t.left(1);
        t = t.mid(1);
    }
    const int comma = t.indexOf(u',');
    QString intPart = comma < 0 ? t : t.left(comma);
    const QString decPart = comma < 0 ? QString() : t.mid(comma + 1);
    if (comma >= 0 && decPart.contains(u','))
        return std::nullopt;
    if (intPart.isEmpty() && decPart.isEmpty())
        return std::nullopt;
    for (QChar c : intPart) {
        if (!c.isDigit() && c != u'.')
            return std::nullopt;
    }
    for (QChar c : decPart) {
        if (!c.isDigit())
            return std::nullopt;
    }
    if (!groupedDigits(intPart))
        return std::nullopt;
    intPart.remove(u'.');
    const QString plain = (sign == u"-" ? QStringLiteral("-") : QString()) +
                          (intPart.isEmpty() ? QStringLiteral("0") : intPart) +
                          (decPart.isEmpty() ? QString() : QStringLiteral(".") + decPart);
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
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
        return value.toDate().toString(QStringLiteral("dd/MM/yy"));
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
