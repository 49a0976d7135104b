/*
 * Finds printers by name: the three-argument resolve holds the matching rule, and the one-argument
 * form feeds it the system's installed and default printers.
 */
#include "platform/print/Printers.h"

#include <QPrinterInfo>

namespace Printers {

QStringList installedNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString defaultName() {
    return QPrinterInfo::defaultPrinterName();
}

QString resolve(const QString& wanted, const QStringList& installed, const QString& defaultName) {
    for (const QString& name : installed) {
        // The first case-insensitive match wins and comes back in its installed spelling, so "hp"
        // gives "HP".
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return defaultName;
}

QString resolve(const QString& wanted) {
    return resolve(wanted, installedNames(), defaultName());
}

} // namespace Printers
