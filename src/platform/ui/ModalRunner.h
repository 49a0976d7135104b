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

// The responder: receives the dialog already shown (its show handlers have run)
// and leaves it with a result. Installing an empty function restores the real
// event loop.
using ModalResponder = std::function<void(QDialog&)>;
void defineRespondedorModal(ModalResponder responder);
bool temRespondedorModal();
