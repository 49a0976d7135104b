#include "platform/ui/DbGrid.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

DbGrid::DbGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    // Tab and Shift+Tab go on to the window's next or previous control, as
    // they do from an edit; the arrows move inside the grid. Tab kept for the
    // cells would also move the current row (and the record a window shows).
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setResizeContentsPrecision(100);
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
    // New rows may need wider columns.
    const auto refit = [this] {
        if (m_fitColumns)
            fitColumns();
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, refit);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, refit);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, refit);
    // A new row comes in empty and gets its values after: the first expense
    // of an empty list showed "13…" until the window was opened again. A
    // value that no longer fits its column lays the columns out again.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                if (!m_fitColumns || !isVisible())
                    return;
                for (int c = from.column(); c <= to.column(); ++c) {
                    if (!isColumnHidden(c) && sizeHintForColumn(c) > columnWidth(c)) {
                        fitColumns();
                        return;
                    }
                }
            });
    followDataset();
    if (m_fitColumns)
        fitColumns();
}

void DbGrid::addColumn(const QString& fieldName, const QString& title) {
    if (m_model)
        m_model->addColumn(fieldName, title);
}

void DbGrid::setFitColumns(bool fit) {
    m_fitColumns = fit;
    if (fit)
        fitColumns();
}

// How much of the spare width a column takes: a text column by the characters
// its field holds (a one-letter flag next to nothing, a name most), any other
// text by what it shows; numbers, dates and codes keep their width.
int DbGrid::spareWeight(int column, int wantedWidth) const {
    if (Dataset* d = dataset()) {
        const int f = d->fieldIndex(m_model->columnField(column));
        if (f >= 0) {
            const Field& field = d->field(f);
            if (field.type() == FieldType::Text && field.size() > 0)
                return field.size();
            if (field.type() != FieldType::Text && field.type() != FieldType::Memo)
                return 0;
        }
    }
    return wantedWidth / std::max(1, fontMetrics().averageCharWidth());
}

void DbGrid::fitColumns() {
    // A grid not on screen has no width of its own yet: its columns are fitted
    // when it is shown, not at each column added and each page read while its
    // window is being built.
    if (!model() || m_fitting || !isVisible())
        return;
    const int room = viewport()->width();
    if (room <= 0)
        return;
    m_fitting = true;
    QList<int> columns;
    QList<int> wanted;
    QList<int> weights;
    int total = 0;
    int totalWeight = 0;
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        // Qt measures the rows on screen and those next to them, up to the
        // header's resize precision (a page, set at construction): a long
        // table costs no more than a short one, and a page read as the grid
        // scrolls is not a pass over every row read before it.
        const int want = std::max(horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c));
        columns << c;
        wanted << want;
        weights << spareWeight(c, want);
        total += want;
        totalWeight += weights.last();
    }

    QList<int> widths = wanted;
    if (columns.isEmpty()) {
        // nothing to lay out
    } else if (total <= room) {
        // Room to spare: shared by the weights (by the wanted widths when every
        // column is a number); the last sharer takes what division leaves.
        const bool byWidth = totalWeight == 0;
        const int shareTotal = byWidth ? total : totalWeight;
        int spare = room - total;
        int last = -1;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const int weight = byWidth ? wanted[i] : weights[i];
            if (weight == 0)
                continue;
            const int extra = int(qint64(room - total) * weight / std::max(1, shareTotal));
            widths[i] += extra;
            spare -= extra;
            last = int(i);
        }
        if (last >= 0)
            widths[last] += spare;
    } else {
        // Too little room: the columns that need least keep their width, the
        // others share what is left equally, never below a few letters (beyond
        // that the grid scrolls sideways).
        const int fewLetters = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8;
        QList<qsizetype> order(columns.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](qsizetype a, qsizetype b) { return wanted[a] < wanted[b]; });
        int left = room;
        qsizetype remaining = order.size();
        for (qsizetype k = 0; k < order.size(); ++k, --remaining) {
            const qsizetype i = order[k];
            const int share = left / int(remaining);
            widths[i] = std::max(std::min(wanted[i], fewLetters), std::min(wanted[i], share));
            left -= widths[i];
        }
    }
    for (qsizetype i = 0; i < columns.size(); ++i)
        setColumnWidth(columns[i], widths[i]);
    m_fitting = false;
}

void DbGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (m_fitColumns)
        fitColumns();
}

bool DbGrid::viewportEvent(QEvent* event) {
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize && m_fitColumns)
        fitColumns();
    return handled;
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

void DbGrid::deleteCurrentRow() {
    Dataset* d = dataset();
    if (!d || !d->isOpen() || d->isEmpty() || !m_confirmDelete || !m_confirmDelete())
        return;
    try {
        d->remove();
    } catch (const DatabaseError& e) {
        showErrorBox(e.text());
    }
}

void DbGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier) &&
        m_confirmDelete && state() != EditingState) {
        deleteCurrentRow();
        event->accept();
        return;
    }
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
