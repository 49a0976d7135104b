#include "platform/serial/BarcodeReader.h"

#include <QTimer>

#include <algorithm>

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Room for a code and the blanks a reader may put around it; beyond that it is
// noise, and only the fact that it was too long is kept.
constexpr int kLongestPiece = 255;

} // namespace

QStringList ScanAssembler::feed(const QByteArray& bytes, qint64 now) {
    QStringList codes;
    if (bytes.isEmpty())
        return codes;
    // The quiet before these bytes may have decided the piece waiting, though
    // nobody looked at the line meanwhile.
    if (const std::optional<QString> code = pause(now))
        codes << *code;
    // A broken scan or a noise is over once the line has been quiet a while.
    if (m_dropping && m_piece.isEmpty() && now - m_lastByte > brokenScanMs)
        m_dropping = false;
    m_lastByte = now;
    for (const char c : bytes) {
        if (isLineEnd(c)) {
            m_lineEnds = LineEnds::Sent;
            if (const std::optional<QString> code = finish())
                codes << *code;
            continue;
        }
        if (m_dropping)
            continue;
        m_piece += c;
        if (m_piece.size() > kLongestPiece) {
            m_piece.clear();
            m_dropping = true;
        }
    }
    return codes;
}

std::optional<qint64> ScanAssembler::decidedAt() const {
    switch (m_lineEnds) {
    case LineEnds::Sent:
        // A drop under way ends with the next bytes after a long quiet.
        if (m_piece.isEmpty())
            return std::nullopt;
        return m_lastByte + pauseMs;
    case LineEnds::None:
        return pending() ? std::optional<qint64>(m_lastByte + pauseMs) : std::nullopt;
    case LineEnds::Unknown:
        break;
    }
    return pending() ? std::optional<qint64>(m_lastByte + brokenScanMs) : std::nullopt;
}

std::optional<QString> ScanAssembler::pause(qint64 now) {
    const std::optional<qint64> due = decidedAt();
    if (!due || now < *due)
        return std::nullopt;
    switch (m_lineEnds) {
    case LineEnds::Sent:
        m_piece.clear();
        m_dropping = true;
        return std::nullopt;
    case LineEnds::None:
        return finish();
    case LineEnds::Unknown:
        break;
    }
    const std::optional<QString> code = finish();
    if (code)
        m_lineEnds = LineEnds::None;
    return code;
}

void ScanAssembler::clear() {
    m_piece.clear();
    m_dropping = false;
}

std::optional<QString> ScanAssembler::finish() {
    // Blanks and control characters around the code (a reader set to frame
    // its codes with start and end of text) are no part of it, as the product
    // field's trim has always taken them; one inside the code is noise.
    QString text = serialBytesToText(m_piece);
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first).unicode() <= 0x20)
        ++first;
    while (end > first && text.at(end - 1).unicode() <= 0x20)
        --end;
    text = text.mid(first, end - first);
    const bool dropped = m_dropping || text.size() > m_longestCode;
    clear();
    if (dropped || text.isEmpty())
        return std::nullopt;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return std::nullopt;
    return text;
}

BarcodeReader::BarcodeReader(int longestCode, QObject* parent)
    : QObject(parent), m_assembler(longestCode), m_pause(new QTimer(this)) {
    m_clock.start();
    m_pause->setSingleShot(true);
    connect(m_pause, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.elapsed();
        const std::optional<QString> code = m_assembler.pause(now);
        waitForPause(now);
        if (code)
            emit scanned(*code);
    });
    m_port.watch([this] { arrived(); },
                 [this] {
                     m_pause->stop();
                     m_assembler.clear();
                     emit lost();
                 });
}

BarcodeReader::~BarcodeReader() {
    m_port.watch({}, {});
}

bool BarcodeReader::open(const QString& portName) {
    m_assembler.clear();
    return m_port.open(portName);
}

bool BarcodeReader::configure(const QString& lineSettings) {
    return m_port.configure(lineSettings);
}

void BarcodeReader::close() {
    m_pause->stop();
    m_assembler.clear();
    m_port.close();
}

void BarcodeReader::arrived() {
    const qint64 now = m_clock.elapsed();
    const QStringList codes = m_assembler.feed(m_port.readAvailable(), now);
    waitForPause(now);
    for (const QString& code : codes)
        emit scanned(code);
}

void BarcodeReader::waitForPause(qint64 now) {
    // A timer that fires early finds the piece undecided and waits the rest.
    if (const std::optional<qint64> due = m_assembler.decidedAt())
        m_pause->start(int(std::max<qint64>(0, *due - now)));
    else
        m_pause->stop();
}
