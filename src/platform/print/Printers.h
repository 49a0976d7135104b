#pragma once

#include <QString>
#include <QStringList>

// The workstation's printers, found by name. Settings files name a printer as the
// operator typed or picked it, so names are compared without regard to case, and
// a name that no installed printer has means the default printer.
namespace Printers {

// Installed printers, in the order the system gives them.
QStringList installedNames();

// The default printer's name; empty when there is none.
QString defaultName();

// The installed printer that `wanted` names (case-insensitive, not trimmed), or
// the default printer; empty when the workstation has no printer at all.
QString resolve(const QString& wanted);

// The same rule over a given list, so that it can be checked without printers.
QString resolve(const QString& wanted, const QStringList& installed, const QString& defaultName);

} // namespace Printers
