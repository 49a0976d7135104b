#include "platform/system/AddressLibrary.h"

QString qvx(int indice) {
    const QString nada = QStringLiteral("nil");
    if (indice == 6 && qEnvironmentVariableIsSet("VELUNE_SERVIDOR"))
        return qEnvironmentVariable("VELUNE_SERVIDOR");
    return nada;
}
