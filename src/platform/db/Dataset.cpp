/*
 * Keeps a set of rows in memory, with a cursor, editing states, sorting, search and paging, and
 * leaves the database work to subclasses through virtual hooks (loadRows, loadPage, loadGroup,
 * loadMatching, loadMore, writeRow, deleteRow, rowKey, loadDeferred), whose defaults here read and
 * write nothing. Fields are data fields first (their index is a slot of every row), then
 * calculated and lookup fields, which valueAt computes on each read. Rows come in through takeRows
 * (a whole read, padded and sorted) or takeWindow (a paged window whose m_rowsBefore and
 * m_rowsAfter flags tell that rows lie beyond it, read by extendWindow at the edges), or later,
 * when open() only marks them pending. Edits run edit()/insert(), then setCurrentValue(), then
 * post(), which calls writeRow and moves the row to its sorted place. Every change to the rows
 * clears the key indexes that findRow builds, and signals are held back while controls are
 * disabled.
 */
#include "platform/db/Dataset.h"

#include "platform/db/DatabaseError.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Marks a stored value that is read only when asked for.
struct DeferredValue {};

} // namespace

// Registers the marker type so that it can sit in a QVariant slot of a row; valueAt swaps it for
// the value loadDeferred returns.
Q_DECLARE_METATYPE(DeferredValue)

namespace {

// Text and Memo are the types that locate compares as text, with the case option applied.
bool isTextType(FieldType t) {
    return t == FieldType::Text || t == FieldType::Memo;
}

// A float is compared as a whole number of millionths: 1.2345674 and 1.2345671 both become
// 1234567, so they count as equal in the sort, in compareValues and in the key index.
qint64 floatKey(double v) {
    return std::llround(v * 1e6);
}

// Uses only operator< and gives -1, 0 or 1, so it also works on QDate, QDateTime and QTime.
template <typename T> int threeWay(const T& x, const T& y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Integer, float and date fields order by a whole number (numberKey); text
// by the text itself (textKey). The sort of a whole row set takes these keys
// out of each row once: both orders are the same by construction.
bool ordersByNumber(FieldType type) {
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Date;
}

// Callers pass only types for which ordersByNumber holds, so the default branch handles Date and
// gives its Julian day number.
qint64 numberKey(const QVariant& v, FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return v.toLongLong();
    case FieldType::Float:
        return floatKey(v.toDouble());
    default:
        return v.toDate().toJulianDay();
    }
}

// A stored string is taken as it is; any other variant is first formatted as its field's type
// formats it.
QString textKey(const QVariant& v, FieldType type) {
    return v.typeId() == QMetaType::QString ? v.toString() : values::toText(v, type);
}

// Orders two stored values of one field: nulls first, then by value.
int compareValues(const QVariant& a, const QVariant& b, FieldType type) {
    const bool na = values::isNull(a);
    const bool nb = values::isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    // Integer, Float and Date compare by their whole-number keys, so 3.0000001 and 3.0 are equal
    // on a Float field.
    if (ordersByNumber(type))
        return threeWay(numberKey(a, type), numberKey(b, type));
    switch (type) {
    case FieldType::DateTime:
        return threeWay(a.toDateTime(), b.toDateTime());
    case FieldType::Time:
        return threeWay(a.toTime(), b.toTime());
    default:
        break;
    }
    // QString::compare with no case argument is case sensitive and orders by UTF-16 code units;
    // the result is brought down to -1, 0 or 1.
    return threeWay(QString::compare(textKey(a, type), textKey(b, type)), 0);
}

// The value in `type`, as a field's reader wants it; a value that does not
// convert raises the error that names the field.
QVariant converted(const Field& field, const QVariant& value, FieldType type, const QString& what) {
    // values::toFieldType returns no value when the conversion fails; `what` names the expected
    // kind of value in the message.
    const auto v = values::toFieldType(value, type);
    if (!v)
        throw DatabaseError(QStringLiteral("'%1' não é %2 (campo %3)")
                                .arg(values::toText(value, field.type()), what, field.name()));
    return *v;
}

// Two nulls match and a null never matches a value. With PartialKey, both sides are compared in
// text form as a prefix, so a stored 1234 on an integer field matches a wanted "12"; otherwise
// text types compare whole texts with the case option and other types go through compareValues.
bool sameValue(const QVariant& stored, const QVariant& wanted, FieldType type,
               LocateOptions options) {
    const bool ns = values::isNull(stored);
    const bool nw = values::isNull(wanted);
    if (ns || nw)
        return ns && nw;
    const Qt::CaseSensitivity cs =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.testFlag(LocateOption::PartialKey)) {
        const QString s = isTextType(type) ? stored.toString() : values::toText(stored, type);
        const QString w = isTextType(type) ? wanted.toString() : values::toText(wanted, type);
        return s.startsWith(w, cs);
    }
    if (isTextType(type))
        return QString::compare(stored.toString(), wanted.toString(), cs) == 0;
    return compareValues(stored, wanted, type) == 0;
}

} // namespace

// For one field, maps each non-null value (a number key or a text) to the first row in order that
// holds it; built by keyIndex and kept until rowsChanged clears it.
struct Dataset::KeyIndex {
    QHash<qint64, int> numbers;
    QHash<QString, int> texts;
};

Dataset::Dataset(QObject* parent) : QObject(parent) {}

Dataset::~Dataset() = default;

// The marker a subclass stores in a row slot when it wants the value read later, on first access
// through valueAt.
QVariant Dataset::deferred() {
    return QVariant::fromValue(DeferredValue{});
}

bool Dataset::isDeferred(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<DeferredValue>();
}

// The name used at the head of every error message: the object name when set, else the class name.
QString Dataset::label() const {
    return objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
}

// ---------------------------------------------------------------- fields

Field* Dataset::findField(const QString& name) const {
    // The index holds upper-case names, so an exact name is tried first and then the trimmed
    // upper-case form: " nome " finds the field NOME.
    auto it = m_fieldIndex.constFind(name);
    if (it == m_fieldIndex.constEnd())
        it = m_fieldIndex.constFind(name.trimmed().toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields[size_t(*it)].get();
}

int Dataset::fieldIndex(const QString& name) const {
    const Field* f = findField(name);
    return f ? f->index() : -1;
}

Field& Dataset::fieldByName(const QString& name) const {
    Field* f = findField(name);
    if (!f)
        throw DatabaseError(QStringLiteral("%1: campo '%2' não encontrado").arg(label(), name));
    return *f;
}

QStringList Dataset::fieldNames() const {
    QStringList names;
    for (const auto& f : m_fields)
        names << f->name();
    return names;
}

// Allowed only while closed, because open rows have one slot per data field. A name that is
// already defined gets its type and size changed instead of a second field.
Field& Dataset::addDataField(const QString& name, FieldType type, int size) {
    if (isOpen())
        throw DatabaseError(
            QStringLiteral("%1: campos só podem ser definidos com a tabela fechada").arg(label()));
    if (Field* existing = findField(name)) {
        existing->m_type = type;
        existing->m_size = size;
        return *existing;
    }
    // Data fields come before calculated ones, so a row's values line up with
    // the first m_dataCount fields.
    m_fields.insert(m_fields.begin() + m_dataCount, newField(name, type, size, FieldKind::Data));
    ++m_dataCount;
    // The insertion shifts every calculated field by one place, so all indexes are rebuilt.
    reindexFields();
    return *m_fields[size_t(m_dataCount - 1)];
}

// Appended after every other field without renumbering, because no row slot belongs to it. It is
// accepted while open, and the layout version goes up so that holders of field positions can tell
// the layout changed.
Field& Dataset::addCalculatedField(const QString& name, FieldType type, int size,
                                   std::function<QVariant(const Dataset&, int)> calculate) {
    auto f = newField(name, type, size, FieldKind::Calculated);
    f->m_calculate = std::move(calculate);
    f->m_index = int(m_fields.size());
    m_fieldIndex.insert(name.toUpper(), f->m_index);
    m_fields.push_back(std::move(f));
    ++m_fieldLayoutVersion;
    return *m_fields.back();
}

// A lookup field is a calculated field without a function; valueAt resolves it by searching
// `lookupDataset` for the row whose lookupKey equals this row's keyField and reading lookupResult.
Field& Dataset::addLookupField(const QString& name, FieldType type, int size,
                               const QString& keyField, Dataset& lookupDataset,
                               const QString& lookupKey, const QString& lookupResult) {
    Field& f = addCalculatedField(name, type, size, {});
    f.m_kind = FieldKind::Lookup;
    f.m_keyField = keyField;
    f.m_lookupDataset = &lookupDataset;
    f.m_lookupKey = lookupKey;
    f.m_lookupResult = lookupResult;
    return f;
}

// Rebuilds the data fields in the order of `columns`, reusing the Field object of the same name
// (compared without case), so references to it and its other settings survive. Required stays set
// once either side requires it; data fields absent from `columns` are dropped.
void Dataset::setDataFields(const QList<ColumnSpec>& columns) {
    std::vector<std::unique_ptr<Field>> data;
    for (const ColumnSpec& c : columns) {
        std::unique_ptr<Field> f;
        for (int i = 0; i < m_dataCount; ++i) {
            // A slot whose field was already moved out by an earlier column is null and is
            // skipped.
            if (m_fields[size_t(i)] &&
                m_fields[size_t(i)]->m_name.compare(c.name, Qt::CaseInsensitive) == 0) {
                f = std::move(m_fields[size_t(i)]);
                break;
            }
        }
        if (!f)
            f = newField(c.name, c.type, c.size, FieldKind::Data);
        f->m_type = c.type;
        f->m_size = c.size;
        f->m_range = c.range;
        f->m_required = f->m_required || c.required;
        data.push_back(std::move(f));
    }
    std::vector<std::unique_ptr<Field>> all = std::move(data);
    // Calculated and lookup fields keep their order after the new data fields.
    for (size_t i = size_t(m_dataCount); i < m_fields.size(); ++i)
        all.push_back(std::move(m_fields[i]));
    m_dataCount = int(columns.size());
    m_fields = std::move(all);
    reindexFields();
}

std::unique_ptr<Field> Dataset::newField(const QString& name, FieldType type, int size,
                                         FieldKind kind) {
    auto f = std::unique_ptr<Field>(new Field);
    f->m_dataset = this;
    f->m_name = name;
    f->m_type = type;
    f->m_size = size;
    f->m_kind = kind;
    return f;
}

void Dataset::reindexFields() {
    ++m_fieldLayoutVersion;
    m_fieldIndex.clear();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->m_index = int(i);
        m_fieldIndex.insert(m_fields[i]->m_name.toUpper(), int(i));
    }
}

// Parses a list of names separated by semicolons: "NOME; DATA" gives two indexes, blanks are
// skipped, an empty string gives an empty list, and an unknown name throws from fieldByName.
QList<int> Dataset::fieldList(const QString& names) const {
    QList<int> list;
    const QStringList parts = names.split(u';', Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        const QString n = p.trimmed();
        if (n.isEmpty())
            continue;
        list << fieldByName(n).index();
    }
    return list;
}

// ---------------------------------------------------------------- values

QVariant Dataset::valueAt(int row, int field) const {
    // A row or field out of range, including the -1 from an unknown name, reads as an invalid
    // QVariant.
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= fieldCount())
        return {};
    const Field& f = *m_fields[size_t(field)];
    if (f.m_kind == FieldKind::Data) {
        const QVariant& v = m_rows[row][field];
        if (!isDeferred(v))
            return v;
        // A deferred value is read once and written back into the row, so later reads skip
        // loadDeferred.
        QVariant loaded = loadDeferred(row, field);
        m_rows[row][field] = loaded;
        return loaded;
    }
    // A calculated or lookup value that fails to compute reads as null: grids
    // and reports paint whatever they can.
    QVariant v;
    try {
        if (f.m_kind == FieldKind::Calculated)
            v = f.m_calculate ? f.m_calculate(*this, row) : QVariant();
        else if (f.m_lookupDataset)
            v = f.m_lookupDataset->lookup(f.m_lookupKey, valueAt(row, f.m_keyField),
                                          f.m_lookupResult);
    } catch (const std::exception&) {
        return {};
    }
    // A computed text keeps the width of its field, as a stored one would.
    if (f.m_type == FieldType::Text && f.m_size > 0 && v.typeId() == QMetaType::QString &&
        v.toString().size() > f.m_size)
        v = v.toString().left(f.m_size);
    return v;
}

QVariant Dataset::valueAt(int row, const QString& fieldName) const {
    return valueAt(row, fieldIndex(fieldName));
}

// The raw stored slots of data fields only: deferred markers stay as markers and no calculated
// value is included.
QVariantList Dataset::rowValues(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row] : QVariantList();
}

QVariant Dataset::currentValue(int field) const {
    checkActive();
    // Rows written into rows never read: the current one is in memory.
    if (!m_partial)
        sync();
    return valueAt(m_current, field);
}

// Converts to the field's type or throws. With m_truncateText set, a text too long is cut to the
// field size here, before checkRow can refuse it.
QVariant Dataset::fieldValue(const Field& f, const QVariant& value) const {
    const auto converted = values::toFieldType(value, f.m_type);
    if (!converted)
        throw DatabaseError(QStringLiteral("'%1' não é um valor válido para o campo %2")
                                .arg(values::toText(value, FieldType::Unknown), f.m_name));
    if (m_truncateText && f.m_type == FieldType::Text && f.m_size > 0 &&
        converted->toString().size() > f.m_size)
        return converted->toString().left(f.m_size);
    return *converted;
}

// Accepts only data fields and only while editing. The field is marked changed so that post()
// passes only changed fields to writeRow; m_changed is first grown if data fields were added after
// editing began.
void Dataset::setCurrentValue(int field, const QVariant& value) {
    checkActive();
    Field& f = *m_fields[size_t(field)];
    if (f.m_kind != FieldKind::Data)
        throw DatabaseError(
            QStringLiteral("%1: o campo %2 é calculado e não recebe valor").arg(label(), f.m_name));
    if (!isEditing())
        throw DatabaseError(
            QStringLiteral("%1: a tabela não está em edição (campo %2)").arg(label(), f.m_name));
    // rowsChanged() clears the key indexes, which would otherwise still point at the old value.
    m_rows[m_current][field] = fieldValue(f, value);
    if (m_changed.size() < m_dataCount)
        m_changed.resize(m_dataCount, false);
    m_changed[field] = true;
    rowsChanged();
    if (!controlsDisabled())
        emit valueChanged(m_current, field);
}

// ---------------------------------------------------------------- life

void Dataset::checkActive() const {
    if (!isOpen())
        throw DatabaseError(QStringLiteral("%1: a tabela está fechada").arg(label()));
}

// Does nothing when already open. A subclass that defers loading gets an open, empty, pending set
// whose rows come through loadPending on first need; otherwise every row is read now and the
// cursor goes to the first one. afterOpen runs before setCurrent, so afterScroll follows it.
void Dataset::open() {
    if (isOpen())
        return;
    // Window flags from an earlier open must not survive into this one.
    m_partial = m_rowsBefore = m_rowsAfter = false;
    if (defersLoading()) {
        prepareOpen();
        m_rows.clear();
        m_indexes.clear();
        m_state = DatasetState::Browse;
        m_changed.fill(false, m_dataCount);
        m_original.clear();
        m_current = -1;
        m_bof = m_eof = true;
        m_pending = true;
        emitReset();
        if (!controlsDisabled())
            emit stateChanged();
        if (afterOpen)
            afterOpen(*this);
        return;
    }
    QList<QVariantList> rows = loadRows();
    takeRows(std::move(rows));
    m_state = DatasetState::Browse;
    m_changed.fill(false, m_dataCount);
    m_original.clear();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    m_current = m_rows.isEmpty() ? -1 : 0;
    emitReset();
    if (!controlsDisabled())
        emit stateChanged();
    if (afterOpen)
        afterOpen(*this);
    setCurrent(m_current);
}

// beforeClose runs while the rows are still there; releaseRows gives the subclass its turn to let
// go of what it holds for them.
void Dataset::close() {
    if (!isOpen())
        return;
    if (beforeClose)
        beforeClose(*this);
    m_pending = false;
    m_partial = m_rowsBefore = m_rowsAfter = false;
    releaseRows();
    m_rows.clear();
    m_indexes.clear();
    m_original.clear();
    m_changed.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_state = DatasetState::Inactive;
    emitReset();
    if (!controlsDisabled())
        emit stateChanged();
}

void Dataset::refresh() {
    reloadRows(true);
}

// Finishes any edit first (posting or cancelling it), then drops the rows so that the next need
// reads them again through loadPending.
void Dataset::markPending() {
    checkActive();
    checkBrowseMode();
    m_rows.clear();
    m_indexes.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_pending = true;
    m_partial = m_rowsBefore = m_rowsAfter = false;
    emitReset();
}

// Brings in the rows that open() or markPending() left out. While a row written without reading is
// still being edited, nothing is read.
void Dataset::loadPending() {
    if (m_partial && isEditing())
        return; // the row being written is all the window needs
    // Rows written into rows never read: the cursor stays on its row, and a
    // row written that the read does not bring (a filter it does not meet)
    // stays among the rows, as it would had the rows been read first.
    const QVariant written = m_partial && m_current >= 0 ? rowKey(m_rows[m_current]) : QVariant();
    const QList<QVariantList> writtenRows = m_partial ? m_rows : QList<QVariantList>();
    m_pending = m_partial = false;
    QList<QVariantList> rows;
    try {
        // A paged set reads only its first page; the rows written without reading are not merged
        // into it.
        if (isPaged()) {
            readFirstPage();
            setCurrent(m_current);
            return;
        }
        rows = loadRows();
    } catch (...) {
        // The failure is reported once; the dataset stays open and empty.
        m_rows.clear();
        m_current = -1;
        m_bof = m_eof = true;
        emitReset();
        throw;
    }
    // Each written row is looked up by rowKey among the rows read, and appended when the read did
    // not bring it.
    for (const QVariantList& w : writtenRows) {
        const QVariant key = rowKey(w);
        const bool read = std::any_of(rows.cbegin(), rows.cend(),
                                      [&](const QVariantList& r) { return rowKey(r) == key; });
        if (!read)
            rows.append(w);
    }
    takeRows(std::move(rows));
    // The cursor goes back to the written row it was on; otherwise, or with a null key, it goes to
    // the first row.
    if (!values::isNull(written)) {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (rowKey(m_rows[i]) == written) {
                m_bof = m_eof = false;
                m_current = i;
                emitReset();
                setCurrent(i, false);
                return;
            }
        }
    }
    toFirstRow();
}

// Pending rows take the loadPending path and paged sets reread their window. Otherwise every row
// is read again and, with keepPosition, the cursor goes back to the row with the same key, or else
// to the same index clamped: from index 7 with 5 rows left, it goes to 4.
void Dataset::reloadRows(bool keepPosition) {
    checkActive();
    checkBrowseMode();
    if (m_pending || m_partial) {
        loadPending();
        return;
    }
    if (isPaged()) {
        reloadWindow(keepPosition);
        return;
    }
    const int old = m_current;
    const QVariant key = old >= 0 ? rowKey(m_rows[old]) : QVariant();
    QList<QVariantList> rows = loadRows();
    takeRows(std::move(rows));
    int row = m_rows.isEmpty() ? -1 : 0;
    if (keepPosition) {
        int found = -1;
        if (!values::isNull(key)) {
            for (int i = 0; i < m_rows.size(); ++i) {
                if (rowKey(m_rows[i]) == key) {
                    found = i;
                    break;
                }
            }
        }
        if (found < 0 && !m_rows.isEmpty())
            found = std::clamp(old, 0, int(m_rows.size()) - 1);
        row = found;
        // With rows both flags are false, without rows both are true.
        m_bof = m_eof = m_rows.isEmpty();
    } else {
        m_bof = true;
        m_eof = m_rows.isEmpty();
    }
    m_current = row;
    emitReset();
    if (keepPosition && afterRefresh)
        afterRefresh(*this);
    setCurrent(row);
}

// Takes rows given by the caller, cut or padded to the data field count, and forces Browse without
// posting or cancelling an edit in progress.
void Dataset::replaceRows(QList<QVariantList> rows) {
    checkActive();
    for (QVariantList& r : rows)
        r.resize(m_dataCount);
    m_state = DatasetState::Browse;
    takeRows(std::move(rows));
    toFirstRow();
}

// Builds a row from field/value pairs: pairs beyond the shorter list are ignored, indexes outside
// the data fields are skipped, and unlisted fields stay null. The row is converted and validated
// like a posted one and put in its sorted place, but writeRow is not called, so it lives only in
// memory.
void Dataset::addRow(const QList<int>& fields, const QVariantList& values) {
    checkActive();
    checkBrowseMode();
    QVariantList row(m_dataCount);
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i) {
        const int f = fields[i];
        if (f >= 0 && f < m_dataCount)
            row[f] = fieldValue(*m_fields[size_t(f)], values[i]);
    }
    checkRow(row);
    m_rows.append(std::move(row));
    int at = int(m_rows.size()) - 1;
    if (!m_sortFields.isEmpty()) {
        const int to = sortedPosition(at);
        if (to != at) {
            m_rows.move(at, to);
            at = to;
        }
    }
    rowsChanged();
    m_bof = m_eof = false;
    if (!controlsDisabled())
        emit rowInserted(at);
    setCurrent(at, false);
}

void Dataset::toFirstRow() {
    m_bof = true;
    m_eof = m_rows.isEmpty();
    m_current = m_rows.isEmpty() ? -1 : 0;
    emitReset();
    setCurrent(m_current);
}

// Short rows are padded with nulls; longer ones are kept as they are. m_rowsAfter is set only when
// rows stream from a statement that has more.
void Dataset::takeRows(QList<QVariantList> rows) {
    for (QVariantList& r : rows) {
        if (r.size() < m_dataCount)
            r.resize(m_dataCount);
    }
    m_rows = std::move(rows);
    m_indexes.clear();
    m_rowsBefore = false;
    m_rowsAfter = streams() && hasMoreToLoad();
    sortRows();
}

// Calls nest, and only the call that brings the count back to zero signals. It sends one full
// reset, the state and the cursor, so views catch up on everything that happened meanwhile.
void Dataset::enableControls() {
    if (m_controlsDisabled > 0 && --m_controlsDisabled == 0) {
        emit reset();
        emit stateChanged();
        emit currentChanged(m_current);
    }
}

void Dataset::emitReset() {
    if (!controlsDisabled())
        emit reset();
}

// Any change to row contents or positions invalidates every cached key index.
void Dataset::rowsChanged() {
    if (!m_indexes.isEmpty())
        m_indexes.clear();
}

// ---------------------------------------------------------------- fetch on demand

void Dataset::setPageSize(int rows) {
    // A negative size is taken as 0, which turns paging and streaming off.
    m_pageSize = std::max(0, rows);
}

bool Dataset::isPaged() const {
    return m_pageSize > 0 && canPage();
}

// Streaming reads further rows of the same statement, so it is used only with no sort order set in
// memory.
bool Dataset::streams() const {
    return m_pageSize > 0 && m_sortText.trimmed().isEmpty() && streamsRows();
}

// The defaults return no rows; subclasses that page, stream or locate on the database override
// these.
QList<QVariantList> Dataset::loadMore(int) {
    return {};
}

QList<QVariantList> Dataset::loadPage(const std::optional<QVariant>&, bool, int) const {
    return {};
}

QList<QVariantList> Dataset::loadGroup(const QVariant&) const {
    return {};
}

std::optional<QVariantList> Dataset::loadMatching(const QList<int>&, const QVariantList&) const {
    return std::nullopt;
}

// All rows with one page field value, padded to the data fields and ordered by key within the
// value.
QList<QVariantList> Dataset::readGroup(const QVariant& value) const {
    QList<QVariantList> group = loadGroup(value);
    for (QVariantList& r : group)
        r.resize(m_dataCount);
    orderGroups(group, true);
    return group;
}

QVariant Dataset::pageValue(const QVariantList& row) const {
    const int f = pageField();
    return f >= 0 ? row.value(f) : QVariant();
}

// Rows of equal value keep the order of their keys (the order they were
// written in), as the rows of a whole read do.
void Dataset::orderGroups(QList<QVariantList>& rows, bool forward) const {
    const int pf = pageField();
    const int kf = keyFieldIndex();
    if (pf < 0 || kf < 0 || pf == kf)
        return;
    const FieldType pt = m_fields[size_t(pf)]->m_type;
    const FieldType kt = m_fields[size_t(kf)]->m_type;
    for (int start = 0; start < rows.size();) {
        int end = start + 1;
        while (end < rows.size() && compareValues(rows[end][pf], rows[start][pf], pt) == 0)
            ++end;
        if (end - start > 1)
            std::sort(rows.begin() + start, rows.begin() + end,
                      [&](const QVariantList& a, const QVariantList& b) {
                          const int c = compareValues(a[kf], b[kf], kt);
                          return forward ? c < 0 : c > 0;
                      });
        start = end;
    }
}

// Asks for one row more than a page to learn whether more exist. With a page of 50, when 51 rows
// come and rows 50 and 51 share the value V, every row with V is taken off the tail and V's whole
// group is read instead; otherwise the extra row is dropped. A backward read is reversed at the
// end, so the page is always returned in ascending order.
QList<QVariantList> Dataset::readPage(const std::optional<QVariant>& boundary, bool forward,
                                      bool* more) const {
    const int n = std::max(1, m_pageSize);
    QList<QVariantList> rows = loadPage(boundary, forward, n + 1);
    for (QVariantList& r : rows)
        r.resize(m_dataCount);
    *more = rows.size() > n;
    if (*more) {
        // A page ends after a whole group of equal values, so that the next one
        // starts after its value; a group cut by the page is read whole.
        const int pf = pageField();
        const FieldType pt = m_fields[size_t(pf)]->m_type;
        const QVariant cut = rows[n - 1][pf];
        if (compareValues(rows[n][pf], cut, pt) == 0) {
            while (!rows.isEmpty() && compareValues(rows.last()[pf], cut, pt) == 0)
                rows.removeLast();
            QList<QVariantList> group = readGroup(cut);
            // The group comes ascending, and is turned to match the descending order of a backward
            // read before the final reverse.
            if (!forward)
                std::reverse(group.begin(), group.end());
            rows += group;
        } else {
            rows.removeLast();
        }
    }
    orderGroups(rows, forward);
    if (!forward)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

// Replaces the rows with a window. The before and after flags hold only when rows came, and the
// cursor is clamped into them. Both bof and eof follow emptiness alone; callers set them as their
// read requires.
void Dataset::takeWindow(QList<QVariantList> rows, bool before, bool after, int current) {
    m_pending = m_partial = false;
    m_rows = std::move(rows);
    m_indexes.clear();
    m_sortFields = fieldList(m_sortText);
    m_rowsBefore = before && !m_rows.isEmpty();
    m_rowsAfter = after && !m_rows.isEmpty();
    m_current = m_rows.isEmpty() ? -1 : std::clamp(current, 0, int(m_rows.size()) - 1);
    m_bof = m_eof = m_rows.isEmpty();
    emitReset();
}

void Dataset::readFirstPage() {
    bool more = false;
    QList<QVariantList> rows = readPage(std::nullopt, true, &more);
    takeWindow(std::move(rows), false, more, 0);
    m_bof = true;
}

// Reads backwards from the end; after the reversal the cursor sits on the last row, and `more`
// here means rows before.
void Dataset::readLastPage() {
    bool more = false;
    QList<QVariantList> rows = readPage(std::nullopt, false, &more);
    const int last = int(rows.size()) - 1;
    takeWindow(std::move(rows), more, false, last);
    m_eof = true;
}

int Dataset::appendPage(const QVariantList* from) {
    return extendWindow(true, from);
}

int Dataset::prependPage(const QVariantList* from) {
    return extendWindow(false, from);
}

// Adds rows at one edge of the window and returns how many. A streaming set takes the next rows of
// its statement; a paged set reads a page from the page value of `from` (a row just deleted) or of
// the edge row. The edge flag is cleared once nothing more comes.
int Dataset::extendWindow(bool forward, const QVariantList* from) {
    bool& beyond = forward ? m_rowsAfter : m_rowsBefore;
    if (!beyond)
        return 0;
    bool more = false;
    QList<QVariantList> rows;
    if (streams()) {
        rows = loadMore(m_pageSize);
        for (QVariantList& r : rows)
            r.resize(m_dataCount);
        more = hasMoreToLoad();
    } else {
        const QVariantList* boundary =
            from ? from
                 : (m_rows.isEmpty() ? nullptr : (forward ? &m_rows.last() : &m_rows.first()));
        rows = readPage(boundary ? std::optional<QVariant>(pageValue(*boundary)) : std::nullopt,
                        forward, &more);
    }
    beyond = more && !rows.isEmpty();
    if (rows.isEmpty())
        return 0;
    const int count = int(rows.size());
    const int first = forward ? int(m_rows.size()) : 0;
    if (forward) {
        m_rows += rows;
    } else {
        rows += m_rows;
        m_rows = std::move(rows);
        // Prepending shifts every index, so the cursor moves by the same count to stay on its row.
        if (m_current >= 0)
            m_current += count;
    }
    m_indexes.clear();
    if (!controlsDisabled())
        emit rowsInserted(first, first + count - 1);
    return count;
}

// Returns 0 while closed, pending or editing, so scrolling never reads over a row being written.
int Dataset::fetchMore() {
    if (!isOpen() || m_pending || isEditing())
        return 0;
    return appendPage();
}

// The cursor index shifted by the rows added before it, so views are told the new index.
int Dataset::fetchBefore() {
    if (!isOpen() || m_pending || isEditing())
        return 0;
    const int count = prependPage();
    if (count > 0 && !controlsDisabled())
        emit currentChanged(m_current);
    return count;
}

// Returns no value when the search should go on in memory, and true or false when the database
// settled it.
std::optional<bool> Dataset::locateOnDatabase(const QString& fields, const QVariant& wanted,
                                              LocateOptions options) {
    const QList<int> idx = fieldList(fields);
    if (idx.isEmpty())
        return false;
    // The rows read answer when nothing before them could match first.
    if (!m_pending && !m_partial && !m_rowsBefore && findRow(fields, wanted, options) >= 0)
        return std::nullopt;
    // Reading every row replaces the window with a whole set, after which locate searches it in
    // memory.
    if (options != LocateOptions()) {
        // A partial or caseless search reads every row, as without pages.
        QList<QVariantList> rows = loadRows();
        takeRows(std::move(rows));
        m_pending = m_partial = false;
        m_current = m_rows.isEmpty() ? -1 : 0;
        m_bof = true;
        m_eof = m_rows.isEmpty();
        emitReset();
        return std::nullopt;
    }
    // A wanted value that cannot convert to its field's type matches no row.
    QVariantList keys;
    if (!locateKeys(idx, locateValues(idx, wanted), options, &keys))
        return false;
    const bool byPageField = idx.size() == 1 && idx[0] == pageField();
    if (byPageField) {
        QList<QVariantList> group = readGroup(keys[0]);
        if (group.isEmpty())
            return false;
        // The group just read is the window around its first row: one
        // select, not a second one of the same group.
        takeWindow(std::move(group), true, true, 0);
    } else {
        // Any other field finds one row on the database, and windowAt opens the window on that
        // row's page group.
        std::optional<QVariantList> row = loadMatching(idx, keys);
        if (!row)
            return false;
        row->resize(m_dataCount);
        windowAt(*row);
    }
    m_bof = m_eof = false;
    setCurrent(m_current);
    return true;
}

// When the row is missing from its group (its value changed between the two reads), the window
// holds the row alone, open on both sides.
void Dataset::windowAt(const QVariantList& row) {
    QList<QVariantList> group = readGroup(pageValue(row));
    const QVariant key = rowKey(row);
    int at = -1;
    for (int i = 0; i < group.size() && at < 0; ++i)
        if (rowKey(group[i]) == key)
            at = i;
    if (at < 0) {
        group = {row};
        at = 0;
    }
    takeWindow(std::move(group), true, true, at);
}

// Without a current row or keepPosition, the first page is read. Otherwise the page before the
// current value, its group and the page after are joined, and the cursor goes to the current key
// in the group, or to the start of the group when the key is gone.
void Dataset::reloadWindow(bool keepPosition) {
    const QVariantList current = m_current >= 0 ? m_rows[m_current] : QVariantList();
    if (current.isEmpty() || !keepPosition) {
        readFirstPage();
        setCurrent(m_current);
        return;
    }
    // The rows before the current one's value, its group and the rows after.
    const QVariant value = pageValue(current);
    bool before = false;
    bool after = false;
    QList<QVariantList> rows = readPage(value, false, &before);
    const int start = int(rows.size());
    QList<QVariantList> group = readGroup(value);
    int at = start;
    const QVariant key = rowKey(current);
    for (int i = 0; i < group.size(); ++i)
        if (rowKey(group[i]) == key)
            at = start + i;
    rows += group;
    rows += readPage(value, true, &after);
    takeWindow(std::move(rows), before, after, at);
    if (afterRefresh)
        afterRefresh(*this);
    setCurrent(m_current);
}

// The caller passes at least two rows, so the neighbour at index last-1 or 1 exists. A posted row
// that differs from its neighbour at an open edge may belong among rows not read.
bool Dataset::postedBeyondWindow() const {
    // The current row, just posted, sits at an edge of the window next to
    // rows not read, with a value of its own: rows not read may come first.
    const int last = int(m_rows.size()) - 1;
    if (m_sortFields.isEmpty())
        return false;
    if (m_current == last && m_rowsAfter)
        return compareRows(m_rows[last], m_rows[last - 1]) != 0;
    if (m_current == 0 && m_rowsBefore)
        return compareRows(m_rows[0], m_rows[1]) != 0;
    return false;
}

// ---------------------------------------------------------------- cursor

void Dataset::setCurrent(int row, bool scrolled) {
    // `scrolled` is false for moves that are not navigation (insert, addRow, resorting), which
    // skip afterScroll.
    m_current = row;
    if (!controlsDisabled())
        emit currentChanged(row);
    if (scrolled && afterScroll)
        afterScroll(*this);
}

// Record writers run first so that editors hand in what they hold; a modified row is posted and an
// untouched one cancelled. A failing post throws and leaves the edit in place.
void Dataset::checkBrowseMode() {
    if (!isEditing())
        return;
    updateRecord();
    if (isModified())
        post();
    else
        cancel();
}

// Ids only grow, so an id never names two writers.
int Dataset::addRecordWriter(std::function<void()> writer) {
    const int id = m_nextWriter++;
    m_writers.insert(id, std::move(writer));
    return id;
}

void Dataset::removeRecordWriter(int id) {
    m_writers.remove(id);
}

void Dataset::updateRecord() {
    const auto writers = m_writers; // a writer may unregister itself
    for (const auto& w : writers)
        w();
}

// A paged set whose first rows are not in memory reads its first page; otherwise the cursor moves
// within the rows held.
void Dataset::first() {
    checkActive();
    if (isPaged() && (m_pending || m_rowsBefore || m_partial)) {
        checkBrowseMode();
        readFirstPage();
        setCurrent(m_current);
        return;
    }
    sync();
    checkBrowseMode();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
}

// A set that is not paged but still streaming reads every remaining page before going to the last
// row.
void Dataset::last() {
    checkActive();
    if (isPaged() && (m_pending || m_rowsAfter || m_partial)) {
        checkBrowseMode();
        readLastPage();
        setCurrent(m_current);
        return;
    }
    sync();
    checkBrowseMode();
    while (m_rowsAfter && appendPage() > 0) {
    }
    m_eof = true;
    m_bof = m_rows.isEmpty();
    setCurrent(int(m_rows.size()) - 1);
}

// At the last row held, one more page is read first; at the true end the cursor stays and only eof
// is set.
void Dataset::next() {
    checkActive();
    sync();
    checkBrowseMode();
    if (m_current + 1 >= m_rows.size() && m_rowsAfter)
        appendPage();
    if (m_current + 1 < m_rows.size()) {
        m_bof = m_eof = false;
        setCurrent(m_current + 1);
    } else {
        m_eof = true;
        m_bof = m_rows.isEmpty();
    }
}

void Dataset::prior() {
    checkActive();
    sync();
    checkBrowseMode();
    if (m_current <= 0 && m_rowsBefore)
        prependPage();
    if (m_current > 0) {
        m_bof = m_eof = false;
        setCurrent(m_current - 1);
    } else {
        m_bof = true;
        m_eof = m_rows.isEmpty();
    }
}

// Reads pages in the direction of the move, then clamps. With 10 rows, cursor at 3, no more rows
// and a distance of 20, the target is 9, 6 is returned and eof is set. Returns 0 on empty rows or
// a zero distance.
int Dataset::moveBy(int distance) {
    checkActive();
    sync();
    checkBrowseMode();
    if (m_rows.isEmpty() || distance == 0)
        return 0;
    while (m_current + distance >= m_rows.size() && m_rowsAfter && appendPage() > 0) {
    }
    while (m_current + distance < 0 && m_rowsBefore && prependPage() > 0) {
    }
    const int target = std::clamp(m_current + distance, 0, int(m_rows.size()) - 1);
    const int moved = target - m_current;
    m_bof = distance < 0 && moved != distance;
    m_eof = distance > 0 && moved != distance;
    if (moved != 0)
        setCurrent(target);
    return moved;
}

// Record numbers count from 1 and are clamped: 0 goes to the first row and a number past the end
// to the last. No page is read.
void Dataset::setRecNo(int recNo) {
    checkActive();
    sync();
    checkBrowseMode();
    if (m_rows.isEmpty())
        return;
    const int row = std::clamp(recNo - 1, 0, int(m_rows.size()) - 1);
    if (row == m_current)
        return;
    m_bof = m_eof = false;
    setCurrent(row);
}

// ---------------------------------------------------------------- search

const Dataset::KeyIndex& Dataset::keyIndex(int field, bool caseInsensitive) const {
    const int slot = caseInsensitive ? -1 - field : field;
    auto it = m_indexes.constFind(slot);
    if (it != m_indexes.constEnd())
        return **it;
    auto index = std::make_shared<KeyIndex>();
    const FieldType type = m_fields[size_t(field)]->m_type;
    // Walked from the end so that, key by key, the first row in order wins.
    for (int r = int(m_rows.size()) - 1; r >= 0; --r) {
        // Inserting from the last row up lets the earliest row overwrite later ones with the same
        // key.
        const QVariant& v = m_rows[r][field];
        if (values::isNull(v))
            continue;
        switch (type) {
        case FieldType::Integer:
            index->numbers.insert(v.toLongLong(), r);
            break;
        case FieldType::Float:
            index->numbers.insert(floatKey(v.toDouble()), r);
            break;
        case FieldType::Date:
            index->numbers.insert(v.toDate().toJulianDay(), r);
            break;
        default: {
            const QString s =
                v.typeId() == QMetaType::QString ? v.toString() : values::toText(v, type);
            index->texts.insert(caseInsensitive ? s.toCaseFolded() : s, r);
            break;
        }
        }
    }
    m_indexes.insert(slot, index);
    return *index;
}

// A single field takes a value or a one-element list; several fields need a list of the same
// length, so "NOME;CIDADE" with ["Ana"] throws.
QVariantList Dataset::locateValues(const QList<int>& idx, const QVariant& wanted) const {
    QVariantList raw;
    if (idx.size() == 1)
        raw << (wanted.typeId() == QMetaType::QVariantList && wanted.toList().size() == 1
                    ? wanted.toList().first()
                    : wanted);
    else
        raw = wanted.toList();
    if (raw.size() != idx.size())
        throw DatabaseError(QStringLiteral("%1: locate com %2 campos e %3 valores")
                                .arg(label())
                                .arg(idx.size())
                                .arg(raw.size()));
    return raw;
}

// With PartialKey a non-text field keeps the wanted value as text, for the prefix test on its
// formatted value.
bool Dataset::locateKeys(const QList<int>& idx, const QVariantList& raw, LocateOptions options,
                         QVariantList* keys) const {
    // Each wanted value in its field's type, once: "03" on an integer is 3.
    const bool partial = options.testFlag(LocateOption::PartialKey);
    for (int i = 0; i < idx.size(); ++i) {
        const Field& f = *m_fields[size_t(idx[i])];
        if (partial && !isTextType(f.m_type)) {
            *keys << QVariant(values::toText(raw[i], FieldType::Unknown));
            continue;
        }
        const auto k = values::toFieldType(raw[i], f.m_type);
        if (!k)
            return false;
        *keys << *k;
    }
    return true;
}

int Dataset::findRow(const QString& fields, const QVariant& wanted, LocateOptions options) const {
    checkActive();
    sync();
    const QList<int> idx = fieldList(fields);
    if (idx.isEmpty())
        return -1;
    const QVariantList raw = locateValues(idx, wanted);

    QVariantList keys;
    if (!locateKeys(idx, raw, options, &keys))
        return -1; // a value the field cannot hold matches no row
    const bool partial = options.testFlag(LocateOption::PartialKey);

    const Field& f0 = *m_fields[size_t(idx[0])];
    const bool ci = options.testFlag(LocateOption::CaseInsensitive);
    // The index serves only an exact search on one data field of Integer, Float, Date or Text with
    // a non-null key. Other types reach the default branch and fall back to the linear scan.
    if (idx.size() == 1 && !partial && f0.m_kind == FieldKind::Data &&
        f0.m_type != FieldType::Blob && f0.m_type != FieldType::Memo &&
        f0.m_type != FieldType::Unknown && !values::isNull(keys[0])) {
        // Case folding applies only to text fields; for numbers and dates the case option is
        // ignored.
        const KeyIndex& index = keyIndex(idx[0], ci && isTextType(f0.m_type));
        switch (f0.m_type) {
        case FieldType::Integer:
            return index.numbers.value(keys[0].toLongLong(), -1);
        case FieldType::Float:
            return index.numbers.value(floatKey(keys[0].toDouble()), -1);
        case FieldType::Date:
            return index.numbers.value(keys[0].toDate().toJulianDay(), -1);
        case FieldType::Text: {
            const QString s = keys[0].toString();
            return index.texts.value(ci ? s.toCaseFolded() : s, -1);
        }
        default:
            break;
        }
    }

    // Reads through valueAt, so calculated fields and deferred values are searched too; the first
    // matching row in order wins.
    for (int r = 0; r < m_rows.size(); ++r) {
        bool all = true;
        for (int i = 0; i < idx.size() && all; ++i) {
            const Field& f = *m_fields[size_t(idx[i])];
            const QVariant v = valueAt(r, idx[i]);
            if (partial && !isTextType(f.m_type))
                all = values::toText(v, f.m_type).startsWith(keys[i].toString());
            else
                all = sameValue(v, keys[i], f.m_type, options);
        }
        if (all)
            return r;
    }
    return -1;
}

// A paged set with rows outside the window searches the database first; otherwise the rows in
// memory are searched.
bool Dataset::locate(const QString& fields, const QVariant& wanted, LocateOptions options) {
    checkActive();
    if (isPaged() && (m_pending || m_partial || windowIncomplete())) {
        checkBrowseMode();
        if (const std::optional<bool> found = locateOnDatabase(fields, wanted, options))
            return *found;
    }
    sync();
    checkBrowseMode();
    int row = findRow(fields, wanted, options);
    // Rows still coming from the statement are read until the row shows.
    while (row < 0 && m_rowsAfter && !isPaged() && appendPage() > 0)
        row = findRow(fields, wanted, options);
    if (row < 0)
        return false;
    m_bof = m_eof = false;
    setCurrent(row);
    return true;
}

// Serves lookup fields: a closed set, a null key or no matching row gives an invalid QVariant.
QVariant Dataset::lookup(const QString& keyField, const QVariant& key,
                         const QString& resultField) const {
    if (!isOpen() || values::isNull(key))
        return {};
    const int row = findRow(keyField, key);
    if (row < 0)
        return {};
    return valueAt(row, fieldIndex(resultField));
}

// ---------------------------------------------------------------- order

void Dataset::setSortFields(const QString& fields) {
    if (isOpen() && !m_pending && windowIncomplete()) {
        // Rows of another order lie beyond the window: it is read again.
        checkBrowseMode();
        m_sortFields = fieldList(fields);
        m_sortText = fields;
        reloadRows(true);
        return;
    }
    if (isOpen() && m_pending) {
        m_sortFields = fieldList(fields);
        m_sortText = fields;
        return;
    }
    if (isOpen()) {
        checkBrowseMode();
        m_sortFields = fieldList(fields);
    }
    m_sortText = fields;
    if (!isOpen())
        return;
    QVariant key;
    QVariantList current;
    if (m_current >= 0)
        current = m_rows[m_current];
    sortRows();
    rowsChanged();
    int row = m_current;
    if (!current.isEmpty()) {
        for (int i = 0; i < m_rows.size(); ++i) {
            // Rows are moved, not copied, by the sort, so the copy taken before it shares its data
            // with the same row afterwards; pointer identity finds it even among rows with equal
            // values.
            if (m_rows[i].constData() == current.constData()) {
                row = i;
                break;
            }
        }
    }
    emitReset();
    setCurrent(row, false);
}

// Compares field by field in the sort order and stops at the first difference; with no sort fields
// every pair is equal.
int Dataset::compareRows(const QVariantList& a, const QVariantList& b) const {
    for (int f : m_sortFields) {
        const int c = compareValues(a[f], b[f], m_fields[size_t(f)]->m_type);
        if (c != 0)
            return c;
    }
    return 0;
}

// Sorting on a calculated or lookup field throws, since such values are not stored in the rows.
void Dataset::sortRows() {
    m_sortFields = fieldList(m_sortText);
    for (int f : m_sortFields) {
        if (m_fields[size_t(f)]->m_kind != FieldKind::Data)
            throw DatabaseError(QStringLiteral("%1: não ordena pelo campo calculado %2")
                                    .arg(label(), m_fields[size_t(f)]->m_name));
    }
    if (m_sortFields.isEmpty() || m_rows.size() < 2)
        return;
    // Each row's keys are taken out of their variants once (a date as its
    // day number, a text as itself) and the rows ordered by them, in the
    // order compareValues() gives: a year of a listing sorts a hundred
    // thousand rows, and reading the variants again in every comparison
    // was most of the sort.
    struct Keys {
        int field;
        FieldType type;
        enum { Number, Text, Other } kind;
        std::vector<char> nulls;
        std::vector<qint64> numbers;
        std::vector<QString> texts;
    };
    const size_t n = size_t(m_rows.size());
    std::vector<Keys> keys;
    for (int f : std::as_const(m_sortFields)) {
        Keys k{f, m_fields[size_t(f)]->m_type, Keys::Other, std::vector<char>(n), {}, {}};
        if (ordersByNumber(k.type)) {
            k.kind = Keys::Number;
            k.numbers.resize(n);
        } else if (k.type == FieldType::Text || k.type == FieldType::Memo) {
            k.kind = Keys::Text;
            k.texts.resize(n);
        }
        for (size_t r = 0; r < n; ++r) {
            const QVariant& v = m_rows.at(qsizetype(r)).at(f);
            k.nulls[r] = values::isNull(v);
            // Types outside number and text (DateTime, Time, Blob) keep no key and are compared
            // through compareValues in each comparison.
            if (k.nulls[r] || k.kind == Keys::Other)
                continue;
            if (k.kind == Keys::Text)
                k.texts[r] = textKey(v, k.type);
            else
                k.numbers[r] = numberKey(v, k.type);
        }
        keys.push_back(std::move(k));
    }
    const auto before = [&](int a, int b) {
        for (const Keys& k : keys) {
            int c = 0;
            if (k.nulls[size_t(a)] || k.nulls[size_t(b)])
                c = k.nulls[size_t(a)] == k.nulls[size_t(b)] ? 0 : (k.nulls[size_t(a)] ? -1 : 1);
            else if (k.kind == Keys::Number)
                c = threeWay(k.numbers[size_t(a)], k.numbers[size_t(b)]);
            else if (k.kind == Keys::Text)
                c = threeWay(QString::compare(k.texts[size_t(a)], k.texts[size_t(b)]), 0);
            else
                c = compareValues(m_rows.at(a).at(k.field), m_rows.at(b).at(k.field), k.type);
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Rows already in their order (read so, or copied so) are only checked.
    if (std::is_sorted(order.cbegin(), order.cend(), before))
        return;
    // A stable sort keeps rows of equal keys in the order they had, which is the order of their
    // read.
    std::stable_sort(order.begin(), order.end(), before);
    QList<QVariantList> sorted;
    sorted.reserve(qsizetype(n));
    for (int r : order)
        sorted.append(std::move(m_rows[r]));
    m_rows = std::move(sorted);
}

// Binary search among the other rows, stepping over the row itself, for the first position whose
// row is greater, so the row lands after its equals. Rows keyed [1,3,3,5,3] with the row at index
// 4 give 3: [1,3,3,3,5].
int Dataset::sortedPosition(int row) const {
    // Where the row belongs among the others: after every row not greater.
    const QVariantList& r = m_rows[row];
    int lo = 0;
    int hi = int(m_rows.size()) - 1; // positions among the other rows
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int other = mid < row ? mid : mid + 1;
        if (compareRows(m_rows[other], r) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// ---------------------------------------------------------------- filter

void Dataset::setFilter(const QString& text) {
    // An unchanged text does nothing; when applying the new one throws, the old text is put back.
    if (text == m_filterText)
        return;
    const QString old = m_filterText;
    m_filterText = text;
    if (m_filtered && isOpen()) {
        try {
            applyFilter();
        } catch (...) {
            m_filterText = old;
            throw;
        }
    }
}

void Dataset::setFiltered(bool filtered) {
    if (filtered == m_filtered)
        return;
    m_filtered = filtered;
    if (isOpen()) {
        try {
            applyFilter();
        } catch (...) {
            // When applying fails, the flag goes back to what it was before the exception is
            // passed on.
            m_filtered = !filtered;
            throw;
        }
    }
}

// Accepts a filter that is off or has a blank text, and throws for any other.
void Dataset::applyFilter() {
    if (m_filtered && !m_filterText.trimmed().isEmpty())
        throw DatabaseError(
            QStringLiteral("%1: este conjunto de linhas não aceita filtro").arg(label()));
}

// ---------------------------------------------------------------- editing

void Dataset::startInsert(int position) {
    QVariantList row;
    row.resize(m_dataCount);
    m_rows.insert(position, row);
    rowsChanged();
    m_original.clear();
    m_changed.fill(false, m_dataCount);
    m_state = DatasetState::Insert;
    m_bof = m_eof = false;
    m_current = position;
    if (!controlsDisabled()) {
        emit rowInserted(position);
        emit stateChanged();
    }
    // The row is current before afterInsert runs, so a handler that fails (an
    // ID draw) leaves it there, in insert, for the window to post or cancel.
    setCurrent(position, false);
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::checkWritable() const {
    if (m_readOnly)
        throw DatabaseError(QStringLiteral("%1: somente leitura").arg(label()));
}

// Three cases: rows written without reading stay as they are; a pending paged set opens an empty
// window marked open on both sides; a pending set that inserts without reading starts the rows
// written without reading.
void Dataset::prepareInsert() {
    if (m_partial)
        return; // the rows written so far are in memory
    if (m_pending && isPaged()) {
        // A new row needs no page: the window starts empty, open on both sides.
        m_pending = false;
        m_rows.clear();
        m_indexes.clear();
        m_current = -1;
        m_rowsBefore = m_rowsAfter = true;
        return;
    }
    if (m_pending && insertsWithoutReading()) {
        m_pending = false;
        m_partial = true;
        m_rows.clear();
        m_indexes.clear();
        m_current = -1;
        return;
    }
    sync();
}

void Dataset::insert() {
    checkActive();
    prepareInsert();
    checkWritable();
    checkBrowseMode();
    // insert() goes before the current row, or at 0 when there is none.
    startInsert(m_current < 0 ? 0 : m_current);
}

void Dataset::append() {
    checkActive();
    prepareInsert();
    checkWritable();
    checkBrowseMode();
    startInsert(int(m_rows.size()));
}

// On an empty set, edit() starts an insert instead. The row is copied as it stands so that
// cancel() can restore it and writeRow can see what it was.
void Dataset::edit() {
    if (isEditing())
        return;
    checkActive();
    sync();
    if (m_rows.isEmpty()) {
        insert();
        return;
    }
    checkWritable();
    m_original = m_rows[m_current];
    m_changed.fill(false, m_dataCount);
    m_state = DatasetState::Edit;
    if (!controlsDisabled())
        emit stateChanged();
}

bool Dataset::isModified() const {
    return isEditing() && m_changed.contains(true);
}

// Checks each data field: required and null, a text longer than its size, and a number outside its
// column's range each throw, naming the field.
void Dataset::checkRow(const QVariantList& row) const {
    for (int i = 0; i < m_dataCount; ++i) {
        const Field& f = *m_fields[size_t(i)];
        const QVariant& v = row[i];
        if (f.m_required && values::isNull(v))
            throw DatabaseError(
                QStringLiteral("%1: o campo %2 precisa de um valor").arg(label(), f.m_name));
        if (f.m_type == FieldType::Text && f.m_size > 0 && !values::isNull(v) &&
            v.toString().size() > f.m_size)
            throw DatabaseError(
                QStringLiteral("%1: o campo %2 aceita até %3 caracteres; o valor tem %4")
                    .arg(label(), f.m_name)
                    .arg(f.m_size)
                    .arg(v.toString().size()));
        // A number beyond its column would be cut by the driver into another
        // one (4294967297 into an INTEGER is 1) or refused by the engine.
        if (!values::fits(v, f.m_range))
            throw DatabaseError(QStringLiteral("%1: o valor %2 não cabe no campo %3")
                                    .arg(label(), values::toText(v, f.m_type), f.m_name));
    }
}

// Memory changes only after updateRecord, checkRow, beforePost and writeRow all succeed, so any of
// them throwing leaves the row in its edit state to be fixed or cancelled.
void Dataset::post() {
    if (!isEditing())
        return;
    updateRecord();
    checkRow(m_rows[m_current]);
    if (beforePost)
        beforePost(*this);
    QList<int> changed;
    for (int i = 0; i < m_changed.size() && i < m_dataCount; ++i) {
        if (m_changed[i])
            changed << i;
    }
    const bool inserting = m_state == DatasetState::Insert;
    writeRow(m_rows[m_current], m_original, changed, inserting);

    m_state = DatasetState::Browse;
    m_original.clear();
    m_changed.fill(false, m_dataCount);
    rowsChanged();
    bool moved = false;
    if (!m_sortFields.isEmpty()) {
        const int to = sortedPosition(m_current);
        if (to != m_current) {
            m_rows.move(m_current, to);
            m_current = to;
            moved = true;
        }
    }
    // A posted row that sorts among rows not read is kept alone in a window open on both sides, so
    // that no row appears out of order.
    if (windowIncomplete() && m_rows.size() > 1 && postedBeyondWindow()) {
        // The row belongs among rows not read: it stays alone, read on both sides.
        m_rows = {m_rows[m_current]};
        m_current = 0;
        m_rowsBefore = m_rowsAfter = true;
        moved = true;
    }
    if (!controlsDisabled()) {
        if (moved)
            emit reset();
        else
            emit valueChanged(m_current, -1);
        emit stateChanged();
        if (moved)
            emit currentChanged(m_current);
    }
    if (afterPost)
        afterPost(*this);
}

// A new row is removed and the cursor goes to the row now in its place, or to the last one; an
// edited row gets its original values back.
void Dataset::cancel() {
    if (!isEditing())
        return;
    if (m_state == DatasetState::Insert) {
        const int row = m_current;
        m_rows.removeAt(row);
        rowsChanged();
        m_state = DatasetState::Browse;
        m_changed.fill(false, m_dataCount);
        m_bof = m_eof = m_rows.isEmpty();
        if (!controlsDisabled()) {
            emit rowRemoved(row);
            emit stateChanged();
        }
        if (afterCancel)
            afterCancel(*this);
        setCurrent(m_rows.isEmpty() ? -1 : std::min(row, int(m_rows.size()) - 1));
        return;
    }
    m_rows[m_current] = m_original;
    m_original.clear();
    rowsChanged();
    m_state = DatasetState::Browse;
    m_changed.fill(false, m_dataCount);
    if (!controlsDisabled()) {
        emit valueChanged(m_current, -1);
        emit stateChanged();
    }
    if (afterCancel)
        afterCancel(*this);
}

// An insert in progress is only cancelled and an edit is cancelled before deleting. deleteRow runs
// before the memory removal, so a failure leaves the row in place.
void Dataset::remove() {
    checkActive();
    sync();
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (m_state == DatasetState::Edit)
        cancel();
    if (m_rows.isEmpty())
        throw DatabaseError(QStringLiteral("%1: não há registro para excluir").arg(label()));
    checkWritable();
    if (beforeDelete)
        beforeDelete(*this);
    deleteRow(m_rows[m_current]);
    const int row = m_current;
    const QVariantList deleted = m_rows[row];
    m_rows.removeAt(row);
    rowsChanged();
    if (!controlsDisabled())
        emit rowRemoved(row);
    // The row that followed becomes current, read first when it lies beyond
    // the window; the last row gone, the one before it.
    int shift = 0;
    // When the deleted row was the last one held and rows lie after, the next page is read from
    // its value, so that the following row becomes current.
    if (row >= m_rows.size() && m_rowsAfter)
        appendPage(&deleted);
    if (m_rows.isEmpty() && m_rowsBefore)
        shift = prependPage(&deleted);
    m_bof = m_eof = m_rows.isEmpty();
    m_current = m_rows.isEmpty() ? -1 : std::min(row + shift, int(m_rows.size()) - 1);
    if (afterDelete)
        afterDelete(*this);
    setCurrent(m_current);
}

// The defaults write and delete nothing, and a null rowKey keeps the key searches from finding any
// row, so positions fall back to indexes.
void Dataset::writeRow(const QVariantList&, const QVariantList&, const QList<int>&, bool) {}

void Dataset::deleteRow(const QVariantList&) {}

QVariant Dataset::rowKey(const QVariantList&) const {
    return {};
}

QVariant Dataset::loadDeferred(int, int) const {
    return {};
}

// ---------------------------------------------------------------- Field

QVariant Field::value() const {
    // Reads the dataset's current row, so every Field reader throws while the set is closed.
    return m_dataset->currentValue(m_index);
}

bool Field::isNull() const {
    return values::isNull(value());
}

QString Field::asString() const {
    return values::toText(value(), m_type);
}

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (values::isNull(v))
        return 0;
    // Converts as an integer first; only when that fails does it go through a float and round, so
    // "12,6" reads as 13.
    if (const auto n = values::toFieldType(v, FieldType::Integer))
        return n->toLongLong();
    // "12,0" in a text field still reads as a whole number, as it would
    // through a float conversion.
    return std::llround(
        converted(*this, v, FieldType::Float, QStringLiteral("um número inteiro válido"))
            .toDouble());
}

double Field::asFloat() const {
    const QVariant v = value();
    if (values::isNull(v))
        return 0.0;
    return converted(*this, v, FieldType::Float, QStringLiteral("um número válido")).toDouble();
}

QDate Field::asDate() const {
    const QVariant v = value();
    if (values::isNull(v))
        return {};
    return converted(*this, v, FieldType::Date, QStringLiteral("uma data válida")).toDate();
}

QByteArray Field::asBlob() const {
    const QVariant v = value();
    if (values::isNull(v))
        return {};
    // A text value is returned as its UTF-8 bytes.
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::format(const QVariant& v) const {
    if (values::isNull(v))
        return {};
    // The display format applies only to numeric variants; anything else is formatted by its
    // field's type.
    if (!m_displayFormat.isEmpty() &&
        (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ||
         v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong))
        return values::formatNumber(m_displayFormat, v.toDouble());
    return values::toText(v, m_type);
}

QString Field::displayText() const {
    return format(value());
}

void Field::setValue(const QVariant& v) {
    m_dataset->setCurrentValue(m_index, v);
}
