/*
 * Implements the in-memory dataset. loadRows supplies no rows, so every open starts empty. Rows
 * then enter through insert and post, through addRow, or through copyFrom, which builds the whole
 * row list and hands it to replaceRows.
 */
#include "platform/db/MemTable.h"

MemTable::MemTable(QObject* parent) : Dataset(parent) {
    setTruncateText(true);
}

MemTable::~MemTable() = default;

QList<QVariantList> MemTable::loadRows() {
    return {};
}

void MemTable::createDataset() {
    close();
    open();
}

void MemTable::emptyTable() {
    // A closed table just opens, which already leaves it empty.
    if (!isOpen()) {
        open();
        return;
    }
    // A pending edit or insert is cancelled before the rows are replaced.
    cancel();
    replaceRows({});
}

void MemTable::copyFrom(const Dataset& source) {
    // Only a table without data fields takes the source's layout: its Data-kind fields with name,
    // type, size, required flag and display format. Calculated and lookup fields are not copied.
    if (dataFieldCount() == 0) {
        close();
        QList<ColumnSpec> columns;
        for (int i = 0; i < source.fieldCount(); ++i) {
            const Field& f = source.field(i);
            if (f.kind() != FieldKind::Data)
                continue;
            ColumnSpec c;
            c.name = f.name();
            c.type = f.type();
            c.size = f.size();
            c.required = f.isRequired();
            columns << c;
        }
        setDataFields(columns);
        for (const ColumnSpec& c : std::as_const(columns)) {
            if (Field* mine = findField(c.name))
                mine->setDisplayFormat(source.fieldByName(c.name).displayFormat());
        }
    }
    if (!isOpen())
        open();
    cancel();
    QList<int> from;
    for (int i = 0; i < dataFieldCount(); ++i)
        from << source.fieldIndex(field(i).name());
    QList<QVariantList> rows;
    rows.reserve(source.recordCount());
    for (int r = 0; r < source.recordCount(); ++r) {
        QVariantList row;
        row.resize(dataFieldCount());
        for (int i = 0; i < from.size(); ++i) {
            if (from[i] >= 0) {
                // Each value is converted to this table's field type; a value that does not
                // convert is stored as null.
                const auto v = values::toFieldType(source.valueAt(r, from[i]), field(i).type());
                row[i] = v ? *v : QVariant();
            }
        }
        rows.append(std::move(row));
    }
    replaceRows(std::move(rows));
}
