#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace report {

// The rows a report prints. A report reads its rows only through this interface
// and never asks the source to select again: the dialog selects the rows before
// the report renders, so the preview, the printout and every export show the
// same rows. Field names are matched without regard to case, as the datasets of
// the system name them in either case ("Classe", "CLASSE").
class ReportSource {
public:
    virtual ~ReportSource() = default;

    virtual int rowCount() const = 0;
    // The index of a field, or -1 when the source has no such field.
    virtual int fieldIndex(const QString& name) const = 0;
    // The value of a field of a row; an unknown field (index -1) gives a null value.
    virtual QVariant value(int row, int field) const = 0;

    QVariant value(int row, const QString& name) const { return value(row, fieldIndex(name)); }
};

// One row of a source, as the before-print hooks and the group keys see it.
class Row {
public:
    Row() = default;
    Row(const ReportSource* source, int index) : m_source(source), m_index(index) {}

    // Null when there is no current row (a band printed outside the rows, an
    // empty source).
    QVariant value(const QString& field) const;
    int index() const { return m_index; }
    bool isValid() const { return m_source && m_index >= 0 && m_index < m_source->rowCount(); }
    const ReportSource* source() const { return m_source; }

private:
    const ReportSource* m_source = nullptr;
    int m_index = -1;
};

// Rows held in memory: the snapshot a dialog fills before the report renders,
// and the in-memory row sets of the reports that copy their rows.
class MemorySource : public ReportSource {
public:
    explicit MemorySource(const QStringList& fields);

    // Values in the order of the fields; missing values are null.
    void addRow(const QVariantList& values);
    void reserve(int rows) { m_rows.reserve(rows); }
    void clear() { m_rows.clear(); }
    void setValue(int row, const QString& field, const QVariant& value);

    const QStringList& fields() const { return m_fields; }

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    int fieldIndex(const QString& name) const override;
    QVariant value(int row, int field) const override;
    using ReportSource::value;

private:
    QStringList m_fields;
    QHash<QString, int> m_index; // upper-case name -> column
    std::vector<QVariantList> m_rows;
};

} // namespace report
