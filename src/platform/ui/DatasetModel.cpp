#include "platform/ui/DatasetModel.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(&dataset) {
    recountRows();
    connect(&dataset, &Dataset::reset, this, &DatasetModel::resetAll);
    // One row in or out tells the views about that row alone: a reset would
    // make them walk every row again, under a large grid at each insert.
    connect(&dataset, &Dataset::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        recountRows();
        endInsertRows();
    });
    connect(&dataset, &Dataset::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        recountRows();
        endRemoveRows();
    });
    connect(&dataset, &Dataset::rowsInserted, this, [this](int first, int last) {
        beginInsertRows({}, first, last);
        recountRows();
        endInsertRows();
    });
    connect(&dataset, &Dataset::valueChanged, this, [this](int row, int) {
        // Calculated columns depend on the others: the whole row is repainted.
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(&dataset, &Dataset::stateChanged, this, [this] {
        if (m_dataset && !m_dataset->isOpen())
            resetAll();
        // A row written into rows never read: the others are read now that
        // the row is stored, so the grid shows them all again.
        else if (m_dataset && m_dataset->isPartial() && !m_dataset->isEditing())
            requestRead();
    });
}

void DatasetModel::recountRows() {
    m_rowCount = m_dataset && m_dataset->isOpen() ? m_dataset->loadedRowCount() : 0;
}

void DatasetModel::resetAll() {
    beginResetModel();
    recountRows();
    endResetModel();
    if (m_dataset && m_dataset->isOpen() && m_dataset->isPending())
        requestRead();
}

void DatasetModel::requestRead() const {
    // Rows not read yet: read them from the event loop, not inside a paint or
    // a signal of the window's own code; the dataset's reset then refreshes
    // the views.
    if (m_readRequested)
        return;
    m_readRequested = true;
    QMetaObject::invokeMethod(
        const_cast<DatasetModel*>(this),
        [this] {
            m_readRequested = false;
            if (!m_dataset)
                return;
            try {
                m_dataset->sync();
            } catch (const DatabaseError& e) {
                showErrorBox(e.text());
            }
        },
        Qt::QueuedConnection);
}

void DatasetModel::addColumn(const QString& fieldName, const QString& title) {
    beginResetModel();
    recountRows();
    m_columns << Column{fieldName, title};
    m_fieldOfColumn.clear();
    endResetModel();
}

void DatasetModel::clearColumns() {
    beginResetModel();
    recountRows();
    m_columns.clear();
    m_fieldOfColumn.clear();
    endResetModel();
}

QString DatasetModel::columnField(int column) const {
    if (!m_columns.isEmpty())
        return m_columns.value(column).field;
    return m_dataset && column >= 0 && column < m_dataset->fieldCount()
               ? m_dataset->field(column).name()
               : QString();
}

int DatasetModel::fieldOf(int column) const {
    if (!m_dataset)
        return -1;
    // Looked up by name once per column, not once per cell and role.
    const int columns = columnCount();
    if (m_fieldsVersion != m_dataset->fieldLayoutVersion() || m_fieldOfColumn.size() != columns) {
        m_fieldOfColumn.clear();
        for (int c = 0; c < columns; ++c)
            m_fieldOfColumn << m_dataset->fieldIndex(columnField(c));
        m_fieldsVersion = m_dataset->fieldLayoutVersion();
    }
    return m_fieldOfColumn.value(column, -1);
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_dataset || !m_dataset->isOpen())
        return 0;
    if (m_dataset->isPending() || (m_dataset->isPartial() && !m_dataset->isEditing()))
        requestRead();
    return m_rowCount;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_dataset && m_dataset->isOpen() && !m_dataset->isPending() &&
           m_dataset->hasRowsAfter();
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    try {
        m_dataset->fetchMore();
    } catch (const DatabaseError& e) {
        showErrorBox(e.text());
    }
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_dataset)
        return 0;
    return m_columns.isEmpty() ? m_dataset->fieldCount() : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_dataset || !m_dataset->isOpen())
        return {};
    // A view asks every cell for a dozen roles as it lays out and paints; the
    // ones a dataset has nothing for are answered before the field is looked up.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole)
        return {};
    const int f = fieldOf(index.column());
    if (f < 0)
        return {};
    const Field& field = m_dataset->field(f);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return field.format(m_dataset->valueAt(index.row(), f));
    case Qt::TextAlignmentRole:
        if (field.type() == FieldType::Integer || field.type() == FieldType::Float)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!m_columns.isEmpty() && section < m_columns.size() && !m_columns[section].title.isEmpty())
        return m_columns[section].title;
    return columnField(section);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const int field = fieldOf(index.column());
    if (!m_readOnly && m_dataset && !m_dataset->isReadOnly() && field >= 0 &&
        !m_dataset->field(field).isCalculated())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !m_dataset)
        return false;
    const int f = fieldOf(index.column());
    if (f < 0)
        return false;
    try {
        m_dataset->setRecNo(index.row() + 1);
        m_dataset->edit();
        const QString text = value.toString();
        m_dataset->field(f).setValue(text.isEmpty() ? QVariant() : QVariant(text));
        m_dataset->post();
        return true;
    } catch (const DatabaseError& e) {
        if (m_dataset->isEditing())
            m_dataset->cancel();
        showErrorBox(e.text());
        return false;
    }
}
