#include "platform/ui/FieldLink.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

FieldLink::~FieldLink() {
    detach();
}

void FieldLink::detach() {
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_dataset && m_writerId)
        m_dataset->removeRecordWriter(m_writerId);
    m_writerId = 0;
}

void FieldLink::bind(Dataset* dataset, const QString& fieldName) {
    detach();
    m_dataset = dataset;
    m_fieldName = fieldName;
    m_dirty = false;
    if (dataset) {
        m_writerId = dataset->addRecordWriter([this] {
            if (m_dirty && writer)
                writer();
        });
        m_connections << connect(dataset, &Dataset::reset, this, &FieldLink::refresh);
        m_connections << connect(dataset, &Dataset::currentChanged, this, &FieldLink::refresh);
        m_connections << connect(dataset, &Dataset::valueChanged, this, [this](int row, int f) {
            if (!m_dataset || row != m_dataset->currentRow())
                return;
            const Field* mine = field();
            if (f < 0 || (mine && mine->index() == f))
                emit refresh();
        });
        m_connections << connect(dataset, &Dataset::stateChanged, this, [this] {
            // Starting an edit changes nothing on screen; leaving one may.
            if (m_dataset && !m_dataset->isEditing())
                emit refresh();
        });
    }
    emit refresh();
}

Field* FieldLink::field() const {
    if (!m_dataset || !m_dataset->isOpen())
        return nullptr;
    if (m_dataset->isPending()) {
        // Rows not read yet: read them from the event loop (the read resets
        // the dataset, which shows the field again), not from inside a signal.
        QMetaObject::invokeMethod(
            m_dataset.data(),
            [d = m_dataset] {
                if (!d)
                    return;
                try {
                    d->sync();
                } catch (const DatabaseError& e) {
                    showErrorBox(e.text());
                }
            },
            Qt::QueuedConnection);
        return nullptr;
    }
    return m_dataset->findField(m_fieldName);
}

bool FieldLink::hasRow() const {
    return field() && m_dataset->currentRow() >= 0;
}

QVariant FieldLink::value() const {
    const Field* f = field();
    return f ? f->value() : QVariant();
}

QString FieldLink::text() const {
    const Field* f = field();
    return f ? f->format(f->value()) : QString();
}

bool FieldLink::canModify() const {
    const Field* f = field();
    return f && hasRow() && !f->isCalculated() && !m_dataset->isReadOnly();
}

// A control edits the row on screen and never makes one: on a dataset without
// rows an edit would start an insert that the window did not ask for (a row
// with no key, stored by the next post), so typing there changes nothing until
// the window's own "new" gives it a row.
void FieldLink::beginEdit() {
    if (m_dataset && !m_dataset->isEditing() && hasRow())
        m_dataset->edit();
}

void FieldLink::setValue(const QVariant& value) {
    Field* f = field();
    if (!f || !hasRow())
        return;
    beginEdit();
    f->setValue(value);
}

void FieldLink::beginTyping() {
    if (m_dirty)
        return;
    if (!hasRow()) {
        emit refresh();
        return;
    }
    try {
        beginEdit();
        m_dirty = true;
    } catch (const DatabaseError& e) {
        emit refresh();
        showErrorBox(e.text());
    }
}

QString FieldLink::caption() const {
    if (!m_caption.isEmpty())
        return m_caption;
    if (m_control) {
        const auto labels = m_control->window()->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->buddy() != m_control)
                continue;
            // "&Nome" shows as "Nome"; "&&" is one "&".
            QString text = label->text().simplified();
            text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            text.remove(u'&');
            text.replace(u'\x01', u'&');
            if (!text.isEmpty())
                return text;
        }
    }
    return {};
}

QVariant FieldLink::checkedNumber(const QVariant& typed) const {
    const Field* f = field();
    if (!f || typed.typeId() != QMetaType::QString ||
        (f->type() != FieldType::Integer && f->type() != FieldType::Float))
        return typed;
    const QString text = typed.toString();
    QString shown = caption();
    if (shown.isEmpty())
        shown = m_fieldName;
    const std::optional<double> number = values::readTypedNumber(text);
    if (!number)
        throw DatabaseError(values::notANumber(shown, text));
    NumberRange range = f->range();
    if (!range.known())
        range = f->type() == FieldType::Integer ? NumberRange::integer(8)
                                                : NumberRange::floatingPoint(HUGE_VAL);
    if (range.floating)
        range = range.capped(kLargestTypedFloat);
    const NumberCheck checked = values::checkNumber(shown, *number, range);
    if (!checked.fits())
        throw DatabaseError(checked.refusal);
    // A whole number may be typed "1.234" or "12,0"; an amount goes as typed,
    // the column rounding it as it always did.
    return f->type() == FieldType::Integer ? QVariant(qint64(checked.value)) : typed;
}

void FieldLink::writeTyped(const QVariant& value) {
    if (!m_dirty)
        return;
    m_dirty = false;
    try {
        setValue(checkedNumber(value));
    } catch (...) {
        m_dirty = true;
        throw;
    }
}

void FieldLink::writeOnLeave() {
    if (!writer)
        return;
    try {
        writer();
    } catch (const DatabaseError& e) {
        showErrorBox(e.text());
    }
}
