#pragma once

#include "platform/db/Dataset.h"

#include <QAbstractTableModel>
#include <QPointer>

// A table model over any dataset: one row per row of the dataset (in its
// order), one column per field chosen with addColumn() (every field when none
// was chosen). Cells show the field's display text; numbers align right.
// Editing a cell moves the dataset to that row, sets the field and posts at once;
// a refused value shows the error box and leaves the row as it was.
// A table whose rows wait for their first use is read from the event loop.
// Rows inserted and removed are signalled one by one (no reset), and a dataset
// read a page at a time (Dataset::setPageSize) reads its next page as the
// view scrolls to its end (canFetchMore/fetchMore).
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return m_dataset; }
    void addColumn(const QString& fieldName, const QString& title = {});
    void clearColumns();
    QString columnField(int column) const;
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Column {
        QString field;
        QString title;
    };
    int fieldOf(int column) const;
    void resetAll();
    // The rows the views are told of: those the dataset has read.
    void recountRows();
    void requestRead() const;

    QPointer<Dataset> m_dataset;
    QList<Column> m_columns;
    bool m_readOnly = false;
    // The rows the views were told about; changes only inside begin/end pairs.
    int m_rowCount = 0;
    mutable bool m_readRequested = false;
    // The dataset's field of each column, as of the dataset's field layout.
    mutable QList<int> m_fieldOfColumn;
    mutable int m_fieldsVersion = -1;
};
