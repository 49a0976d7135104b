// A stand-in for a running copy of the program: takes the single-copy lock in
// the data root given as its argument, says "travado" and holds it until its
// standard input closes (or it is killed).

#include "platform/system/SingleInstance.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    SingleInstance instancia(QStringLiteral("InstanciaIniciadaVelune25"),
                             QString::fromLocal8Bit(argv[1]));
    if (!instancia.tryLock() || !instancia.isHeld())
        return 1;
    std::puts("travado");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
