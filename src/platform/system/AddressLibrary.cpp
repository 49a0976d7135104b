#include "platform/system/AddressLibrary.h"

#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"

namespace {

// What the network setup saved last; empty when it saved none or an empty one.
QString savedAddress() {
    SettingsFile network(DataFolder::inSalao(QStringLiteral("SetupRede.Ini")));
    if (!network.read())
        return {};
    return network.lineOr(0, QString()).trimmed();
}

} // namespace

QString qvx(int indice) {
    const QString nothing = QStringLiteral("nil");
    if (indice != 6)
        return nothing;
    if (qEnvironmentVariableIsSet("VELUNE_SERVIDOR"))
        return qEnvironmentVariable("VELUNE_SERVIDOR");
    const QString saved = savedAddress();
    return saved.isEmpty() ? nothing : saved;
}
