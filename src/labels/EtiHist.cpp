#include "labels/EtiHist.h"

#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/ErrorBox.h"

namespace {

const QString kPadrao = QStringLiteral("100");
// A Letter page between its margins, in report pixels, less a little.
constexpr int kAlturaMaxima = 900;

QString arquivo() {
    return DataFolder::inSalao(QStringLiteral("EtiHist.INI"));
}

} // namespace

// A row must have a height and fit on the page: with 0 or fewer pixels every
// row would print over the one before, and a row taller than the paper runs
// off its page.
QString alturaValida(const QString& texto) {
    bool ok = false;
    const int altura = texto.trimmed().toInt(&ok);
    return ok && altura >= 1 && altura <= kAlturaMaxima ? QString::number(altura) : kPadrao;
}

QString leAlturaEtiqueta() {
    SettingsFile ini(arquivo());
    if (!ini.read())
        return kPadrao;
    return alturaValida(ini.lineOr(0, kPadrao));
}

void gravaAlturaEtiqueta(const QString& altura) {
    SettingsFile ini(arquivo());
    ini.setLines({altura});
    if (!ini.write())
        showErrorBox(
            QStringLiteral("Não foi possível gravar %1\n%2").arg(ini.path(), ini.errorString()));
}

CampoAlturaEtiqueta::CampoAlturaEtiqueta(QWidget* parent) : QLineEdit(leAlturaEtiqueta(), parent) {
    setFixedWidth(70);
}

void CampoAlturaEtiqueta::confirma() {
    setText(alturaValida(text()));
    gravaAlturaEtiqueta(text());
}

void CampoAlturaEtiqueta::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    confirma();
}
