#pragma once

#include <QString>

// The program's data folders. The installations this program replaces kept their
// files under fixed Windows folders ("c:\Duromek\" and "c:\Duromek\salao\"); here
// they live under one root folder, $DUROMEK_DIR, by default ~/Duromek (C:\Duromek
// on Windows). File names keep the spelling older installations used, and names
// are matched without regard to case, since those installations were not
// consistent about it ("Salao", "setup.INI", "PORTA.INI").
namespace DataFolder {

// <root>: $DUROMEK_DIR, or the platform default.
QString root();

// <root>/salao (an existing folder of any case is used as it is spelt on disk).
QString salao();

// The path of a file in <root> or <root>/salao. When a file of that name exists
// in another case, its real path is returned; otherwise the name as given.
QString inRoot(const QString& fileName);
QString inSalao(const QString& fileName);

// A file name looked up case-insensitively inside a folder.
QString resolve(const QString& folder, const QString& fileName);

} // namespace DataFolder
