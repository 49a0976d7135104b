#include "platform/print/RtfWriter.h"

#include <QSaveFile>

RtfWriter::RtfWriter(QString fontFamily, int pointSize)
    : m_fontFamily(std::move(fontFamily)), m_pointSize(pointSize > 0 ? pointSize : 7) {}

void RtfWriter::addLine(const QString& line) {
    m_lines.append(line);
}

void RtfWriter::addLines(const QStringList& lines) {
    m_lines.append(lines);
}

QByteArray RtfWriter::escape(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit < 0x20) {
            // Other control characters have no place in a text line.
            continue;
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            // \uN takes a signed 16-bit number; "?" is what a reader without
            // Unicode shows instead. Surrogate pairs go out as two escapes.
            out += "\\u";
            out += QByteArray::number(static_cast<qint16>(unit));
            out += '?';
        }
    }
    return out;
}

QByteArray RtfWriter::document() const {
    QByteArray rtf;
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    rtf += "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 " + escape(m_fontFamily) + ";}}\n";
    rtf += "\\pard\\plain\\f0\\fs" + QByteArray::number(m_pointSize * 2) + " \n";
    for (const QString& line : m_lines) {
        // A control word ends at its blank; the newline after it is ignored by
        // readers, so the blanks a line starts with are kept as text.
        rtf += escape(line);
        rtf += "\\par \n";
    }
    rtf += "}\n";
    return rtf;
}

bool RtfWriter::save(const QString& path, QString* error) const {
    QSaveFile file(path);
    const QByteArray data = document();
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                         .arg(path, file.errorString());
        return false;
    }
    return true;
}
