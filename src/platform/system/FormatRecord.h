#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

// The texts the program's number and date formatters wrote while a record is
// open on this thread, each with the value it shows. Every report keeps one
// open while it exists (from the report window's creation, through the
// captions its dialog sets and its renderings, to its end): a text that a
// dialog or a before-print hook formatted and gave to a label is then known as
// the amount or the date it shows, so the spreadsheet export writes that
// number or date instead of its text.
//
// Only what certainly is a value is noted: numbers written by an amount or
// quantity mask (digits, grouping and decimals only, "#,##0.00", "##0.0", "0")
// with the Brazilian separators, and dates written as "dd/mm/yy". Masks that
// pad a code with zeros ("000000") are left out, so a code such as "000123"
// stays a text; so is any text that no formatter wrote (a phone, a typed code).
class FormatRecord {
public:
    struct Value {
        std::optional<double> number;
        QString mask;
        QDate date;
    };

    // Opens a record on this thread. While several are open the newest one
    // notes and answers; records may close in any order.
    FormatRecord();
    ~FormatRecord();
    FormatRecord(const FormatRecord&) = delete;
    FormatRecord& operator=(const FormatRecord&) = delete;

    // The value a formatter last wrote as this text (blanks around it do not
    // count), while a record is open on this thread; nothing otherwise.
    static std::optional<Value> valueOf(const QString& text);

    // Called by the formatters.
    static void noteNumber(const QString& text, double value, const QString& mask);
    static void noteDate(const QString& text, const QDate& date);

    // Whether a number mask shows an amount or a quantity (digits, grouping and
    // decimals only, and not the zeros that pad a code).
    static bool isValueMask(const QString& mask);

private:
    static FormatRecord* newest();
    void note(const QString& text, const Value& value);

    QHash<QString, Value> m_values;
};
