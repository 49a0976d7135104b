#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The application's error box: a database error or any other error that no step
// of a window handles ends here. It shows the error's own text and returns; the
// program keeps running.
class ErrorBox : public QDialog {
    Q_OBJECT
public:
    explicit ErrorBox(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_text;
};

// Shows the error box modally (through exibeModal) with the error's text.
void showErrorBox(const QString& text);
