#pragma once

#include <QLineEdit>

#include <optional>

// The number edit of the cash windows: what is typed must stay a number.
// A typed "." becomes "," (the decimal comma); a key that would make the text
// something other than a number shows "|    erro no preencimento    -> " with
// the text and is taken back; an emptied edit shows "0", selected, so that the
// next key replaces it. Enter is left to the window's Enter chain.
class CampoValor : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoValor(QWidget* parent = nullptr);

    // The typed value; nullopt when the text is not a number.
    std::optional<double> valor() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void confere();

    QString m_aceito = QStringLiteral("0");
    int m_cursorAceito = 1;
};
