/*
 * Holds a settings file as a list of lines in memory. read() replaces that list from disk, line,
 * lineOr and setLine work on it, and write() replaces the whole file with it. decodeLines is the
 * one decoding path, so the reader and its tests share the same BOM, fallback and line-end rules.
 */
#include "platform/system/SettingsFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

QStringList SettingsFile::decodeLines(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);

    // Any invalid UTF-8 sequence sets hasError, and then the whole buffer is decoded again by the
    // fallback, so one file never mixes encodings.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (utf8.hasError()) {
        // Not UTF-8: an older installation wrote it in the Windows code page.
        QStringDecoder cp1252("windows-1252");
        if (cp1252.isValid()) {
            text = cp1252(data);
        } else {
            text = QString::fromLatin1(data);
        }
    }

    // CRLF must go first: replacing lone CR first would turn each CRLF into two line ends and an
    // empty line between them.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool SettingsFile::read() {
    // Cleared before anything can fail, so a failed read leaves no lines from an earlier read.
    m_lines.clear();
    m_error.clear();
    QFile file(m_path);
    m_exists = file.exists();
    if (!m_exists) {
        m_error = QStringLiteral("arquivo não encontrado: %1").arg(m_path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    m_lines = decodeLines(file.readAll());
    return true;
}

std::optional<QString> SettingsFile::line(int index) const {
    if (!hasLine(index))
        return std::nullopt;
    return m_lines.at(index);
}

QString SettingsFile::lineOr(int index, const QString& fallback) const {
    return hasLine(index) ? m_lines.at(index) : fallback;
}

void SettingsFile::setLine(int index, const QString& value) {
    if (index < 0)
        return;
    while (m_lines.size() <= index)
        m_lines.append(QString());
    m_lines[index] = value;
}

bool SettingsFile::write() {
    m_error.clear();
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    QByteArray data;
    for (const QString& l : m_lines) {
        data += l.toUtf8();
        data += "\r\n";
    }
    // A short write or a failed commit leaves the existing file as it was.
    if (file.write(data) != data.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_exists = true;
    return true;
}
