#pragma once

#include <QString>

// The address library the workstations were installed with: asked by index, it
// answers a text. Index 6 is the database server's address that this
// installation proposes, taken from $VELUNE_SERVIDOR ("nil", the library's
// "nothing", when the variable is not set). Every other index answers "nil".
QString qvx(int indice);
