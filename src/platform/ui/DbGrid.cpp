#include "platform/ui/DbGrid.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

DbGrid::DbGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    verticalHeader()->hide();
    // A dataset read a page at a time from its end (the newest rows first)
    // reads the page before its first row when the grid is scrolled to the top.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->minimum())
            readRowsBefore();
    });
}

void DbGrid::readRowsBefore() {
    Dataset* d = dataset();
    if (!d || !d->isOpen() || d->isPending() || !d->hasRowsBefore() || d->isEditing())
        return;
    try {
        // The current row keeps its selection through the insert; the grid
        // stays where the operator scrolled instead of going back to it.
        m_syncing = true;
        const int read = d->fetchBefore();
        m_syncing = false;
        // The rows on screen stay where they were.
        if (read > 0 && verticalScrollMode() == ScrollPerItem) {
            updateGeometries(); // the scroll bar's range takes the new rows now
            verticalScrollBar()->setValue(verticalScrollBar()->value() + read);
        }
    } catch (const DatabaseError& e) {
        m_syncing = false;
        showErrorBox(e.text());
    }
}

void DbGrid::setDataset(Dataset& dataset) {
    // A table opened and not read yet is read now, so the grid shows its rows
    // from the start; later reads (after a change of filter) come from the
    // event loop through the model.
    try {
        dataset.sync();
    } catch (const DatabaseError& e) {
        showErrorBox(e.text());
    }
    if (m_model)
        m_model->deleteLater();
    m_model = new DatasetModel(dataset, this);
    m_model->setReadOnly(m_readOnly);
    setModel(m_model);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { followView(current); });
    connect(&dataset, &Dataset::currentChanged, this, &DbGrid::followDataset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DbGrid::followDataset);
    followDataset();
}

void DbGrid::addColumn(const QString& fieldName, const QString& title) {
    if (m_model)
        m_model->addColumn(fieldName, title);
}

void DbGrid::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (m_model)
        m_model->setReadOnly(readOnly);
    setEditTriggers(
        readOnly ? NoEditTriggers
                 : QAbstractItemView::EditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed));
}

void DbGrid::followDataset() {
    Dataset* d = dataset();
    if (!d || m_syncing)
        return;
    m_syncing = true;
    // Rows not read yet: the model has asked for them and follows with a reset.
    const int row = d->isOpen() && !d->isPending() ? d->currentRow() : -1;
    if (row >= 0 && row < m_model->rowCount()) {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex target = m_model->index(row, column);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
        scrollTo(target);
    } else {
        selectionModel()->clearSelection();
    }
    m_syncing = false;
}

void DbGrid::followView(const QModelIndex& current) {
    Dataset* d = dataset();
    if (!d || m_syncing || !current.isValid() || !d->isOpen() || d->isPending())
        return;
    if (current.row() == d->currentRow())
        return;
    m_syncing = true;
    try {
        d->setRecNo(current.row() + 1);
    } catch (const DatabaseError& e) {
        m_syncing = false;
        followDataset(); // the pending edit that failed keeps its row
        showErrorBox(e.text());
        return;
    }
    m_syncing = false;
}

void DbGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState) {
        emit enterPressed();
        event->accept();
        return;
    }
    // Up from the first row read moves to the row before it, read now.
    Dataset* d = dataset();
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp) && d && d->isOpen() &&
        !d->isPending() && d->hasRowsBefore() && d->currentRow() == 0 && state() != EditingState) {
        try {
            d->prior();
        } catch (const DatabaseError& e) {
            showErrorBox(e.text());
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
