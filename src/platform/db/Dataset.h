#pragma once

#include "platform/db/Field.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class DatasetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// A cursor over rows held in memory: what Query, Table and MemTable share.
//
// Rows are fetched whole when the dataset opens; moving, locating, sorting and
// reading fields never touch the database. Subclasses say where rows come
// from and where a posted or deleted row goes.
//
// Cursor rules (as windows written for data-aware components expect them):
// - first/prior/next/last move the current row; next() on the last row and
//   prior() on the first leave it and set eof()/bof(). An empty dataset is
//   eof() and bof() at once. recNo() counts from 1.
// - A pending edit or insert is posted when the cursor moves, a locate moves
//   it, or refresh() runs; when nothing was changed it is cancelled instead.
//   close() discards it.
// - post() that fails leaves the row in edit (or insert) with the typed values
//   and throws DatabaseError; cancel() then drops the changes.
// - edit() on an empty dataset starts an insert.
// - With sort fields set, rows are kept in ascending order of them (nulls
//   first, text by character code), a posted row moving to its place after
//   the rows of equal value; rows of equal value keep the order they came in.
//
// Errors: DatabaseError (see DatabaseError.h) from open, refresh, post,
// remove, field writes and a filter the dataset cannot apply.
class Dataset : public QObject {
    Q_OBJECT
public:
    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    // --- life
    void open();
    void close();
    bool isOpen() const { return m_state != DatasetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    // Reads the rows again, keeping the current row where it can be found.
    void refresh();
    DatasetState state() const { return m_state; }
    bool isEditing() const {
        return m_state == DatasetState::Edit || m_state == DatasetState::Insert;
    }

    // --- cursor
    void first();
    void prior();
    void next();
    void last();
    int moveBy(int distance);
    bool eof() const {
        sync();
        return m_eof;
    }
    bool bof() const {
        sync();
        return m_bof;
    }
    bool isEmpty() const {
        sync();
        return m_rows.isEmpty();
    }
    int recordCount() const {
        sync();
        return int(m_rows.size());
    }
    int recNo() const {
        sync();
        return m_current + 1;
    }
    void setRecNo(int recNo);
    int currentRow() const {
        sync();
        return m_current;
    }
    // Rows not read yet (a Table reads them at first use after open() or a
    // change of filter); sync() reads them now. Views use loadedRowCount() and
    // schedule the read instead of reading inside a paint.
    bool isPending() const { return m_pending; }
    // Only the rows written since open() are in memory (an insert into rows
    // never read); sync() reads the rest once no row is being written.
    bool isPartial() const { return m_partial; }
    void sync() const {
        if (m_pending || m_partial)
            const_cast<Dataset*>(this)->loadPending();
    }
    int loadedRowCount() const { return int(m_rows.size()); }

    // --- fetch on demand
    // With a page size, an open dataset that can select by key (a Table with
    // an ID, in the order of one sort field or of its key) holds a window of
    // its rows and reads them a page at a time: the first page at the first
    // use, the next as a grid scrolls to its end (fetchMore) or the cursor
    // moves past the last row read, the previous as it moves before the
    // first; first() and last() read the first or last page alone, and a
    // locate that the rows read cannot answer asks the database for the row.
    // recNo(), recordCount() and lookup() count among the rows read.
    // A Query with a page size and no sort fields reads the rows of its
    // statement as they come, a page at a time, the statement kept open
    // until close(); last() and a locate not found read on.
    void setPageSize(int rows);
    int pageSize() const { return m_pageSize; }
    bool isPaged() const;
    bool hasRowsBefore() const { return m_rowsBefore; }
    bool hasRowsAfter() const { return m_rowsAfter; }
    // Reads the page after (before) the rows read; the cursor stays on its
    // row. Returns the rows read.
    int fetchMore();
    int fetchBefore();

    // --- search and order
    // Moves to the first row, in the current order, whose fields (one name or
    // "A;B") equal the values (one value or a QVariantList). Values are converted
    // to each field's type first: "03" finds the integer 3. PartialKey compares
    // the start of text; CaseInsensitive ignores case. Not found: the cursor
    // stays and false comes back.
    bool locate(const QString& fields, const QVariant& values, LocateOptions options = {});
    // The row locate() would move to, without moving; -1 when none.
    int findRow(const QString& fields, const QVariant& values, LocateOptions options = {}) const;
    // resultField of the row whose keyField equals key, without moving; null
    // when the dataset is closed or has no such row.
    QVariant lookup(const QString& keyField, const QVariant& key, const QString& resultField) const;

    // "CODIGO" or "CAIXA;DATA": the order rows are delivered in; empty for the
    // order they were read in.
    void setSortFields(const QString& fields);
    const QString& sortFields() const { return m_sortText; }

    // Filter text in the simple language windows use:
    //   CAIXA = '12'    NOME = 'O''HARA'    DATA >= '12/01/26' AND DATA <= '12/31/26'
    //   Caixa >= '1' and (tipo = '1' or tipo = '7')    nome is null
    // The filter applies while isFiltered(); how is the subclass's business
    // (Table: a WHERE clause with bound values, run by the database).
    void setFilter(const QString& text);
    const QString& filter() const { return m_filterText; }
    void setFiltered(bool filtered);
    bool isFiltered() const { return m_filtered; }

    // --- editing
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    bool isModified() const;
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // --- fields
    int fieldCount() const { return int(m_fields.size()); }
    Field& field(int index) const { return *m_fields[size_t(index)]; }
    Field& fieldByName(const QString& name) const; // throws DatabaseError when missing
    Field* findField(const QString& name) const;
    int fieldIndex(const QString& name) const;
    QStringList fieldNames() const;
    // Changes whenever fields are added, removed or reordered: a view that
    // keeps field positions looks them up again when it differs.
    int fieldLayoutVersion() const { return m_fieldLayoutVersion; }

    // Field definitions. Data fields are columns of the rows; a data field named
    // before open() keeps its display format and type across openings.
    Field& addDataField(const QString& name, FieldType type = FieldType::Unknown, int size = 0);
    Field& addCalculatedField(const QString& name, FieldType type, int size,
                              std::function<QVariant(const Dataset&, int row)> calculate);
    Field& addLookupField(const QString& name, FieldType type, int size, const QString& keyField,
                          Dataset& lookupDataset, const QString& lookupKey,
                          const QString& lookupResult);

    // Any row's values, without moving the cursor (grids, calculated fields).
    // Reads the rows as loaded: a pending read is not started from here.
    QVariant valueAt(int row, int field) const;
    QVariant valueAt(int row, const QString& fieldName) const;
    // A row's stored values, one per data field, as loaded (a copy that
    // shares them until either side changes); empty beyond the rows.
    QVariantList rowValues(int row) const;

    // Controls holding typed text register a writer; post() and the moves that
    // post call every writer first, so the text lands in its field. A writer
    // that throws (a text that is no date) stops the post, the row staying in
    // edit. Returns an id for removeRecordWriter().
    int addRecordWriter(std::function<void()> writer);
    void removeRecordWriter(int id);

    // While controls are disabled no signal tells views about moves and changes;
    // enableControls() resets them once. Calls nest.
    void disableControls() { ++m_controlsDisabled; }
    void enableControls();
    bool controlsDisabled() const { return m_controlsDisabled > 0; }

    // --- events, in the order a window sees them; a handler may throw, which
    // stops the operation where it stands (a failed ID draw in afterInsert
    // leaves the new row in insert without an ID).
    std::function<void(Dataset&)> afterOpen;
    std::function<void(Dataset&)> beforeClose;
    std::function<void(Dataset&)> afterInsert;
    std::function<void(Dataset&)> beforePost;
    std::function<void(Dataset&)> afterPost;
    std::function<void(Dataset&)> afterCancel;
    std::function<void(Dataset&)> beforeDelete;
    std::function<void(Dataset&)> afterDelete;
    std::function<void(Dataset&)> afterScroll;
    std::function<void(Dataset&)> afterRefresh;

signals:
    // The rows were replaced as a whole: open, close, refresh, sort, filter.
    void reset();
    void currentChanged(int row);
    void stateChanged();
    // A field of a row was set, or a row was posted (field -1).
    void valueChanged(int row, int field);
    void rowInserted(int row);
    void rowRemoved(int row);
    // Rows first..last were read and placed there (a page read on demand).
    void rowsInserted(int first, int last);

protected:
    struct ColumnSpec {
        QString name;
        FieldType type = FieldType::Unknown;
        int size = 0;
        bool required = false;
        NumberRange range;
    };

    // The rows for open() and refresh(), one value per data field. May call
    // setDataFields() first. Throws DatabaseError.
    virtual QList<QVariantList> loadRows() = 0;
    // Stores a posted row; `changed` lists the data fields set since edit() or
    // insert(). Throws DatabaseError to refuse the post.
    virtual void writeRow(const QVariantList& row, const QVariantList& original,
                          const QList<int>& changed, bool inserting);
    virtual void deleteRow(const QVariantList& row);
    // Filtering changed while open; the default refuses any filter (Table
    // re-selects on the database).
    virtual void applyFilter();
    // Whether open() and a change of filter leave the read of the rows to their
    // first use (Table), so that "open, filter off, set filter, filter on"
    // costs one select. prepareOpen() runs at open() either way.
    virtual bool defersLoading() const { return false; }
    virtual void prepareOpen() {}
    // Drops the rows and reads them again at first use.
    void markPending();

    // Fetch on demand (see setPageSize). canPage(): whether the rows can be
    // read by pages in the current order, which is that of pageField() (a
    // sort field, or the key), rows of equal value in key order.
    virtual bool canPage() const { return false; }
    virtual int pageField() const { return -1; }
    virtual int keyFieldIndex() const { return -1; }
    // Up to `count` rows whose page field is after (forward) or before
    // `boundary`, nearest first; no boundary: from the first (last) row.
    virtual QList<QVariantList> loadPage(const std::optional<QVariant>& boundary, bool forward,
                                         int count) const;
    // Every row whose page field equals `value` (null: is null), in any
    // order (the dataset puts them in key order).
    virtual QList<QVariantList> loadGroup(const QVariant& value) const;
    // The first row in the order whose fields equal the values (exact
    // comparison); nullopt when none.
    virtual std::optional<QVariantList> loadMatching(const QList<int>& fields,
                                                     const QVariantList& values) const;
    // Fetch on demand of a statement's rows in the order they come (a Query
    // with a page size and no sort fields): loadRows() gives the first page
    // and keeps the statement open, loadMore() the next rows, hasMoreToLoad()
    // whether any are left; releaseRows() ends the statement (close()).
    virtual bool streamsRows() const { return false; }
    virtual QList<QVariantList> loadMore(int count);
    virtual bool hasMoreToLoad() const { return false; }
    virtual void releaseRows() {}
    bool streams() const;
    // Whether an insert into rows not read yet can leave them unread (the row
    // is written by itself; a Table with a key).
    virtual bool insertsWithoutReading() const { return false; }
    // Identifies a row across refresh() (Table: its key); null: by position.
    virtual QVariant rowKey(const QVariantList& row) const;
    // Reads a value that loadRows() left deferred (see deferred()).
    virtual QVariant loadDeferred(int row, int field) const;
    // Text of the dataset for messages: its object name or class.
    QString label() const;

    // Makes the data fields match these columns: existing fields keep their
    // object (and display format); missing ones are added, others removed.
    void setDataFields(const QList<ColumnSpec>& columns);
    int dataFieldCount() const { return m_dataCount; }
    // A stored value that is read only when asked for (large blobs).
    static QVariant deferred();
    static bool isDeferred(const QVariant& v);
    // Text longer than its field's size is cut instead of refused at post
    // (in-memory row sets, whose text fields are a layout, not a column).
    void setTruncateText(bool truncate) { m_truncateText = truncate; }
    // Replaces the rows of an open dataset (MemTable).
    void replaceRows(QList<QVariantList> rows);
    // Adds a row of an open dataset at once, without insert() and post():
    // `values` go into the data fields at the indexes `fields` (the others
    // null), each converted to its field's type and checked as post() checks
    // it; the row goes after the last one, or with sort fields in its place
    // after the rows of equal value, and becomes current. Runs no event and
    // writes nothing (in-memory row sets). Throws DatabaseError.
    void addRow(const QList<int>& fields, const QVariantList& values);
    // Reads the rows again (a pending edit is posted first); keepPosition finds
    // the current row again by rowKey(), else the cursor goes to the first row.
    void reloadRows(bool keepPosition);

private:
    friend class Field;

    void checkActive() const;
    void checkWritable() const;
    std::unique_ptr<Field> newField(const QString& name, FieldType type, int size, FieldKind kind);
    void reindexFields();
    // Stores rows just read: short rows padded to the data fields, then sorted.
    void takeRows(QList<QVariantList> rows);
    // The cursor on the first row (none when empty), the controls shown the rows.
    void toFirstRow();
    void loadPending();
    // Fetch on demand: one page next to the boundary, whole groups of equal
    // values, in the order; *more says whether rows lie beyond it.
    QList<QVariantList> readPage(const std::optional<QVariant>& boundary, bool forward,
                                 bool* more) const;
    void orderGroups(QList<QVariantList>& rows, bool forward) const;
    QList<QVariantList> readGroup(const QVariant& value) const;
    QVariant pageValue(const QVariantList& row) const;
    // The window holds exactly these rows, the cursor on `current`.
    void takeWindow(QList<QVariantList> rows, bool before, bool after, int current);
    void readFirstPage();
    void readLastPage();
    // A page after (before) the window, or after (before) `from`.
    int appendPage(const QVariantList* from = nullptr);
    int prependPage(const QVariantList* from = nullptr);
    int extendWindow(bool forward, const QVariantList* from);
    // The rows around a row found on the database (its group), the cursor on it.
    void windowAt(const QVariantList& row);
    void reloadWindow(bool keepPosition);
    // A locate the rows read cannot answer, asked of the database; nullopt:
    // the rows in memory answer.
    std::optional<bool> locateOnDatabase(const QString& fields, const QVariant& wanted,
                                         LocateOptions options);
    QVariantList locateValues(const QList<int>& fields, const QVariant& wanted) const;
    bool locateKeys(const QList<int>& fields, const QVariantList& raw, LocateOptions options,
                    QVariantList* keys) const;
    bool postedBeyondWindow() const;
    void prepareInsert();
    bool windowIncomplete() const { return m_rowsBefore || m_rowsAfter; }
    void checkBrowseMode();
    // A value as field `f` stores it: converted to its type, a text cut to the
    // column where the dataset truncates; throws when it does not convert.
    QVariant fieldValue(const Field& f, const QVariant& value) const;
    // What post() asks of a row before it is written: required fields filled,
    // texts and numbers within their columns; throws DatabaseError.
    void checkRow(const QVariantList& row) const;
    void updateRecord();
    void setCurrent(int row, bool scrolled = true);
    void startInsert(int position);
    void sortRows();
    int sortedPosition(int row) const;
    int compareRows(const QVariantList& a, const QVariantList& b) const;
    void rowsChanged();
    void emitReset();
    QVariant currentValue(int field) const;
    void setCurrentValue(int field, const QVariant& value);
    QList<int> fieldList(const QString& names) const;

    struct KeyIndex;
    const KeyIndex& keyIndex(int field, bool caseInsensitive) const;

    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_fieldIndex;
    int m_fieldLayoutVersion = 0;
    int m_dataCount = 0;

    mutable QList<QVariantList> m_rows;
    bool m_pending = false;
    int m_pageSize = 0;
    // Rows written since open() into rows never read: they are all in memory
    // and the rest is read at the next use that needs it.
    bool m_partial = false;
    bool m_rowsBefore = false;
    bool m_rowsAfter = false;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    DatasetState m_state = DatasetState::Inactive;
    QVariantList m_original;
    QList<bool> m_changed;
    bool m_readOnly = false;
    bool m_truncateText = false;

    QString m_sortText;
    QList<int> m_sortFields;
    QString m_filterText;
    bool m_filtered = false;
    int m_controlsDisabled = 0;
    QMap<int, std::function<void()>> m_writers;
    int m_nextWriter = 1;

    mutable QHash<int, std::shared_ptr<KeyIndex>> m_indexes;
};
