#pragma once

#include "platform/db/DatabaseError.h"

#include <QDialog>
#include <QString>

#include <exception>
#include <utility>

class QLabel;

// The application's error box: a database error or any other error that no step
// of a window handles ends here. It shows the error's own text and returns; the
// program keeps running.
class ErrorBox : public QDialog {
    Q_OBJECT
public:
    explicit ErrorBox(const QString& text, QWidget* parent = nullptr);

    // The error's text as given.
    QString text() const;

private:
    QString m_given;
    QLabel* m_text;
};

// Shows the error box modally (through exibeModal) with the error's text.
void showErrorBox(const QString& text);

// Runs `action`; a database error or any other error it raises goes to the
// error box and the caller goes on: what a window's handler does with an error
// no step of it expects. An error escaping a Qt slot would end the program.
template <class Action> void withErrorBox(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const DatabaseError& error) {
        showErrorBox(error.text());
    } catch (const std::exception& error) {
        // Our own errors carry their text as UTF-8 (QString::toStdString).
        showErrorBox(QString::fromUtf8(error.what()));
    }
}
