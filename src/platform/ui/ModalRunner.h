#pragma once

#include <functional>

class QDialog;

// Every modal window of the program is shown through exibeModal(). In the program
// it runs the dialog's own event loop; in tests a responder takes the dialog
// instead (fills it, presses a button) so that a test can drive any chain of
// windows and assert what each one showed.
//
// Returns the dialog's result code (QDialog::Accepted, Rejected or a value passed
// to done()).
int exibeModal(QDialog& dialog);

// For a window that cannot work and has already told the operator why (the
// database it shows could not be read when it was created): exibeModal() then
// does not show it at all and returns QDialog::Rejected, so that it never
// opens empty as if there were nothing to show.
void cancelOpening(QDialog& dialog);

// The responder: receives the dialog already shown (its show handlers have run)
// and leaves it with a result. Installing an empty function restores the real
// event loop.
using ModalResponder = std::function<void(QDialog&)>;
void defineRespondedorModal(ModalResponder responder);
bool temRespondedorModal();
