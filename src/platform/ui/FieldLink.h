#pragma once

#include "platform/db/Dataset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// Ties a control to one field of a dataset: tells the control when to show the
// field again (a move, a post or cancel, a reopen) and lets it write what was
// typed. The control marks itself dirty while it holds typed text; the dataset
// asks it to write that text before it posts or moves (see
// Dataset::addRecordWriter), so nothing typed is lost by a move.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);
    ~FieldLink() override;

    void bind(Dataset* dataset, const QString& fieldName);
    Dataset* dataset() const { return m_dataset; }
    const QString& fieldName() const { return m_fieldName; }
    // The field while the dataset is open and has it; nullptr otherwise.
    Field* field() const;
    bool hasRow() const;
    QVariant value() const;
    // The value as the field shows it (display format).
    QString text() const;
    // Whether typing may change the field: the dataset is open, writable, has
    // a current row (an empty one has none until the window inserts one), and
    // the field is a stored one.
    bool canModify() const;

    // Typing starts an edit of the current row; without a row it does nothing
    // (a control never inserts a row by itself).
    void beginEdit();
    void setValue(const QVariant& value);

    // The first key typed into a clean control: starts the edit and marks the
    // control dirty; without a row the control shows the field again. A row that cannot be edited
    // (a read-only dataset, a failed ID draw) has the control show the field again and the error
    // box say why.
    void beginTyping();
    // Writes what the dirty control holds into the field. The control stays
    // dirty when the field refuses the value, so the post stops until it is
    // mended. Throws DatabaseError.
    void writeTyped(const QVariant& value);
    // On leaving the control: writes it, a refusal going to the error box.
    void writeOnLeave();

    // The field as the window shows it, for the refusals that name it: the
    // caption set here, else the text of the label whose buddy the control is
    // (empty when there is none: the refusals then name the field itself).
    void setControl(QWidget* control) { m_control = control; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString caption() const;

    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    // What the control runs to write its text; may throw DatabaseError.
    std::function<void()> writer;

signals:
    // Show the field's value again (and forget any typed text).
    void refresh();

private:
    void detach();
    // What a typed text becomes in the field: a number field takes only a
    // number its column holds (a floating-point one no more than
    // kLargestTypedFloat either way); anything else throws DatabaseError
    // naming the caption, before the row is touched.
    QVariant checkedNumber(const QVariant& typed) const;

    QPointer<Dataset> m_dataset;
    QString m_fieldName;
    QString m_caption;
    QPointer<QWidget> m_control;
    bool m_dirty = false;
    int m_writerId = 0;
    QList<QMetaObject::Connection> m_connections;
};
