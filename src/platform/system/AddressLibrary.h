#pragma once

#include <QString>

// The address library the workstations were installed with: asked by index, it
// answers a text. Index 6 is the database server's address that this
// installation proposes: $VELUNE_SERVIDOR when it is set, otherwise the
// address the network setup saved (the first line of <root>/salao/SetupRede.Ini,
// trimmed). "nil", the library's "nothing", when neither gives one: no
// variable and no file, an empty or blank first line, a file that cannot be
// read. Every other index answers "nil".
QString qvx(int indice);
