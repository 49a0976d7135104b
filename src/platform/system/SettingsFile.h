#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Settings files are plain text, one value per line, addressed by line number
// (line 0 first), read whole and written back whole. There are no sections or
// keys. Each reader decides its own defaults for a missing file, a missing line
// and a line that does not convert; this class only moves the lines.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    // Reads the whole file. Returns false when it does not exist or cannot be
    // read. Text is UTF-8; a file that is not valid UTF-8 was written by an older
    // installation and is read as Windows-1252. CRLF and LF are both accepted.
    bool read();

    bool exists() const { return m_exists; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    bool hasLine(int index) const { return index >= 0 && index < lineCount(); }

    // The line, or std::nullopt when the file is shorter.
    std::optional<QString> line(int index) const;
    // The line, or the fallback when the file is shorter.
    QString lineOr(int index, const QString& fallback) const;

    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }
    // Sets one line, growing the file with empty lines when needed.
    void setLine(int index, const QString& value);

    // Writes every line, UTF-8, CRLF line ends (as the Windows installations
    // wrote them). Writes to a temporary file first so that a failure never
    // leaves half a file. Returns false on failure; errorString() says why.
    bool write();
    QString errorString() const { return m_error; }

    const QString& path() const { return m_path; }

    // Decodes raw bytes as the reader does (exposed for tests of the fallback).
    static QStringList decodeLines(const QByteArray& bytes);

private:
    QString m_path;
    QStringList m_lines;
    QString m_error;
    bool m_exists = false;
};
