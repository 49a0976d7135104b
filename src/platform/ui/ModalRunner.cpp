#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <QPointer>

namespace {
ModalResponder g_responder;
const char* const kOpeningCancelled = "modalRunnerOpeningCancelled";
} // namespace

void cancelOpening(QDialog& dialog) {
    dialog.setProperty(kOpeningCancelled, true);
}

int exibeModal(QDialog& dialog) {
    if (dialog.property(kOpeningCancelled).toBool()) {
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    if (!g_responder)
        return dialog.exec();

    // As exec() would: start from no result, show the window (its show handlers
    // may already close it), then let the responder act on it.
    QPointer<QDialog> guard(&dialog);
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    dialog.show();
    if (guard && dialog.isVisible())
        g_responder(dialog);
    if (!guard)
        return QDialog::Rejected;
    if (dialog.isVisible())
        dialog.hide();
    return dialog.result();
}

void defineRespondedorModal(ModalResponder responder) {
    g_responder = std::move(responder);
}

bool temRespondedorModal() {
    return static_cast<bool>(g_responder);
}
