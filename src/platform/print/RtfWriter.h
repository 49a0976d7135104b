#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A small writer of RTF documents made of text lines in one font: what the text
// viewer saves as ".doc" and what the report preview exports as RTF. The text is
// kept exactly (blanks included); every character outside ASCII is written as a
// Unicode escape, so accents survive whatever code page the reader assumes.
class RtfWriter {
public:
    RtfWriter(QString fontFamily, int pointSize);

    void addLine(const QString& line);
    void addLines(const QStringList& lines);

    // The whole document.
    QByteArray document() const;

    // Writes the document to the file, replacing it. On failure returns false and
    // says why in `error` (words for the operator).
    bool save(const QString& path, QString* error = nullptr) const;

    // One line of text as RTF body text (braces, backslashes and non-ASCII escaped).
    static QByteArray escape(const QString& text);

private:
    QString m_fontFamily;
    int m_pointSize;
    QStringList m_lines;
};
