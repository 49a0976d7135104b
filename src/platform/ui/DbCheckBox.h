#pragma once

#include "platform/ui/FieldLink.h"

#include <QCheckBox>

// A check box bound to a text field that holds a yes/no letter ("S"/"N" by
// default). A click writes the field at once (starting an edit); the caller posts.
class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DbCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    void bind(Dataset& dataset, const QString& fieldName);
    FieldLink& link() { return m_link; }
    void setValues(const QString& checked, const QString& unchecked);

private:
    void showField();

    FieldLink m_link;
    QString m_checked = QStringLiteral("S");
    QString m_unchecked = QStringLiteral("N");
};
