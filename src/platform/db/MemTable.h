#pragma once

#include "platform/db/Dataset.h"

// Rows kept in memory only (the in-memory row sets of listings and pickers).
//
//   MemTable balancete;
//   balancete.addDataField("Valor", FieldType::Float).setDisplayFormat("0.00");
//   balancete.createDataset();                 // open, empty
//   balancete.setSortFields("Data");
//   balancete.insert(); ...; balancete.post(); // a posted row takes its place in order
//
// A text longer than its field is cut to the field's size, as a row layout
// wants it. Filters are not supported here: select the rows before copying
// them in.
class MemTable : public Dataset {
    Q_OBJECT
public:
    explicit MemTable(QObject* parent = nullptr);
    ~MemTable() override;

    // Closes and opens anew, with no rows.
    void createDataset();
    // Removes every row and stays open.
    void emptyTable();
    // Replaces the rows with the source's rows, in the source's order. A
    // MemTable without fields takes the source's data fields; one with fields
    // takes the source's values by field name (null where the source lacks one).
    // Opens the MemTable when it is closed.
    void copyFrom(const Dataset& source);
    // A row added at once, for a copy of many rows (see Dataset::addRow).
    using Dataset::addRow;

protected:
    QList<QVariantList> loadRows() override;
};
