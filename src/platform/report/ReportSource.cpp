/*
 * Reads row values through their source and stores rows in memory. Field lookup ignores case
 * because each name is upper-cased when indexed and when looked up.
 */
#include "platform/report/ReportSource.h"

namespace report {

QVariant Row::value(const QString& field) const {
    // A row with no source, or with an index outside it, gives a null value.
    if (!isValid())
        return {};
    return m_source->value(m_index, field);
}

MemorySource::MemorySource(const QStringList& fields) : m_fields(fields) {
    // With duplicate names the later column wins, e.g. fields "a" and "A" both map to column 1.
    for (int i = 0; i < fields.size(); ++i)
        m_index.insert(fields.at(i).toUpper(), i);
}

void MemorySource::addRow(const QVariantList& values) {
    // Extra values are dropped, and missing ones are padded with nulls. With 3 fields, {1} becomes
    // {1, null, null}.
    QVariantList row = values.mid(0, m_fields.size());
    while (row.size() < m_fields.size())
        row.append(QVariant());
    m_rows.push_back(std::move(row));
}

void MemorySource::setValue(int row, const QString& field, const QVariant& value) {
    const int column = fieldIndex(field);
    // An unknown field or an out-of-range row is ignored, and nothing changes.
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    m_rows[static_cast<size_t>(row)][column] = value;
}

int MemorySource::fieldIndex(const QString& name) const {
    return m_index.value(name.toUpper(), -1);
}

QVariant MemorySource::value(int row, int field) const {
    if (row < 0 || row >= rowCount() || field < 0 || field >= m_fields.size())
        return {};
    return m_rows[static_cast<size_t>(row)].at(field);
}

} // namespace report
