#pragma once

#include "platform/db/Values.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class Dataset;

// What a field is: a column of the rows (Data), a value computed from the row
// (Calculated) or a value read from another open dataset by a key (Lookup).
enum class FieldKind { Data, Calculated, Lookup };

// One field of a dataset, read and written on the dataset's current row.
//
//   tabela->fieldByName("NOME").asString()
//   tabela->fieldByName("VALOR").setFloat(12.5);   // dataset in edit or insert
//
// Reading a field of an empty dataset gives null (empty text, 0, invalid date);
// reading one of a closed dataset throws DatabaseError. Writing converts the
// value to the field's type ("03" into an integer field is 3) and throws
// DatabaseError when it does not convert or the dataset is not being edited.
class Field {
public:
    const QString& name() const { return m_name; }
    FieldType type() const { return m_type; }
    FieldKind kind() const { return m_kind; }
    bool isCalculated() const { return m_kind != FieldKind::Data; }
    // Characters of a text column (0: not checked).
    int size() const { return m_size; }
    // What a number column holds (not known for a field of no table column).
    const NumberRange& range() const { return m_range; }
    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    int index() const { return m_index; }
    Dataset& dataset() const { return *m_dataset; }

    // "0.00", "#,##0.00", "000000": how displayText() shows a number.
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }

    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    QDate asDate() const;
    QByteArray asBlob() const;
    // The value as a grid shows it: numbers by the display format, dates dd/mm/yy.
    QString displayText() const;
    // How a value of this field is shown, for any row (grids, reports).
    QString format(const QVariant& value) const;

    void setValue(const QVariant& value);
    void setString(const QString& text) { setValue(QVariant(text)); }
    void setInteger(qint64 value) { setValue(QVariant(value)); }
    void setFloat(double value) { setValue(QVariant(value)); }
    void setDate(const QDate& value) { setValue(value.isValid() ? QVariant(value) : QVariant()); }
    void setBlob(const QByteArray& value) { setValue(QVariant(value)); }
    void clear() { setValue(QVariant()); }

private:
    friend class Dataset;
    Field() = default;

    Dataset* m_dataset = nullptr;
    int m_index = -1;
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    FieldKind m_kind = FieldKind::Data;
    int m_size = 0;
    NumberRange m_range;
    bool m_required = false;
    QString m_displayFormat;
    // Calculated: the value for one row of the dataset.
    std::function<QVariant(const Dataset&, int row)> m_calculate;
    // Lookup: the value of m_lookupResult in the row of m_lookupDataset whose
    // m_lookupKey equals this row's m_keyField.
    Dataset* m_lookupDataset = nullptr;
    QString m_lookupKey;
    QString m_lookupResult;
    QString m_keyField;
};
