#pragma once

#include "platform/ui/FieldLink.h"

#include <QPlainTextEdit>

// A multi-line text bound to a text blob (the client's notes, a professional's
// materials). Typing starts an edit; the text is written on leaving the memo
// or when the dataset posts or moves.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);
    void bind(Dataset& dataset, const QString& fieldName);
    FieldLink& link() { return m_link; }
    void write();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();

    FieldLink m_link;
    bool m_loading = false;
};
