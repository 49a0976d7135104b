#include "platform/system/FormatRecord.h"

#include <algorithm>
#include <vector>

namespace {

thread_local std::vector<FormatRecord*> t_records;

// A long run formats more texts than it needs to remember: what was formatted
// long ago is forgotten rather than kept without bound.
constexpr qsizetype kMostTexts = 20000;

} // namespace

FormatRecord* FormatRecord::newest() {
    return t_records.empty() ? nullptr : t_records.back();
}

FormatRecord::FormatRecord() {
    t_records.push_back(this);
}

FormatRecord::~FormatRecord() {
    t_records.erase(std::remove(t_records.begin(), t_records.end(), this), t_records.end());
}

std::optional<FormatRecord::Value> FormatRecord::valueOf(const QString& text) {
    const FormatRecord* record = newest();
    if (!record || text.isEmpty())
        return std::nullopt;
    const auto it = record->m_values.constFind(text.trimmed());
    if (it == record->m_values.cend())
        return std::nullopt;
    return *it;
}

bool FormatRecord::isValueMask(const QString& mask) {
    bool digits = false;
    bool zerosOnly = true;
    for (const QChar c : mask) {
        if (c == u'0') {
            digits = true;
        } else if (c == u'#') {
            digits = true;
            zerosOnly = false;
        } else if (c == u',' || c == u'.') {
            zerosOnly = false;
        } else {
            return false; // a literal, a quote or a section: not a plain amount
        }
    }
    // "0" is a quantity; "00", "000000" pad a code.
    return digits && (!zerosOnly || mask.size() == 1);
}

void FormatRecord::noteNumber(const QString& text, double value, const QString& mask) {
    FormatRecord* record = newest();
    if (!record || !isValueMask(mask))
        return;
    record->note(text.trimmed(), Value{value, mask, QDate()});
}

void FormatRecord::noteDate(const QString& text, const QDate& date) {
    FormatRecord* record = newest();
    if (!record || !date.isValid())
        return;
    record->note(text, Value{std::nullopt, QString(), date});
}

void FormatRecord::note(const QString& text, const Value& value) {
    if (m_values.size() >= kMostTexts)
        m_values.clear();
    m_values.insert(text, value);
}
