#pragma once

#include "platform/serial/SerialPort.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

// Puts the bytes of a barcode reader together into whole codes. The bytes of
// one scan may arrive in several pieces; a code is whole when its line end
// arrives (CR or LF, as readers are usually set to send), or, for a reader that
// sends no line end, when no byte has come for `pauseMs`.
//
// Until a reader has shown how it ends its codes, a pause tells nothing: the
// piece is held, bytes that follow within `brokenScanMs` join it, and only a
// piece followed by `brokenScanMs` of quiet is a code, the reader then counted
// as one that sends no line end. (Taking the first pause as the end would read
// the two pieces of a window's first scan as two codes, the tail picking
// another product.)
//
// A piece is never a code: when a reader that sends line ends falls quiet
// before one, its scan broke off, and the piece is dropped together with
// whatever of that scan still comes (up to its line end, or until the line has
// been quiet for `brokenScanMs`). Blanks and control characters around a code
// (start and end of text) are left out. Text longer than `longestCode`, or
// holding a control character inside it (noise on the line), is dropped the
// same way, whole.
//
// Times are milliseconds on any steady clock, given by the caller.
class ScanAssembler {
public:
    // Far beyond the gaps inside one scan (a few milliseconds a byte, tens for
    // a USB adapter), far below the time between two scans.
    static constexpr qint64 pauseMs = 150;
    static constexpr qint64 brokenScanMs = 1000;

    explicit ScanAssembler(int longestCode) : m_longestCode(longestCode) {}

    // The bytes that arrived at `now`; the codes they complete, in order (a
    // held piece that the quiet before them made a code comes first).
    QStringList feed(const QByteArray& bytes, qint64 now);
    // The line has been quiet up to `now`: the code the piece waiting makes,
    // when its pause is over and the reader sends no line ends. Before its
    // time (decidedAt()) it does nothing.
    std::optional<QString> pause(qint64 now);
    // When the piece waiting is decided by the quiet: the time at which
    // pause() should be called. None when nothing waits for a pause.
    std::optional<qint64> decidedAt() const;
    // Drops the piece waiting (the reader went away mid-scan).
    void clear();
    // A piece waits for its end.
    bool pending() const { return !m_piece.isEmpty() || m_dropping; }

private:
    enum class LineEnds { Unknown, Sent, None };

    std::optional<QString> finish();

    int m_longestCode;
    QByteArray m_piece;
    bool m_dropping = false; // the scan under way is dropped up to its end
    LineEnds m_lineEnds = LineEnds::Unknown;
    qint64 m_lastByte = 0;
};

// A barcode reader on a serial port: reads as bytes arrive (on the thread's
// event loop) and hands over whole codes only (see ScanAssembler).
class BarcodeReader : public QObject {
    Q_OBJECT
public:
    explicit BarcodeReader(int longestCode, QObject* parent = nullptr);
    ~BarcodeReader() override;

    // As SerialPort's; failure() and errorNumber() tell why.
    bool open(const QString& portName);
    bool configure(const QString& lineSettings);
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    SerialPort::Failure failure() const { return m_port.failure(); }
    int errorNumber() const { return m_port.errorNumber(); }

signals:
    void scanned(const QString& code);
    // The port went away (the reader unplugged); it is closed and a scan
    // under way is dropped.
    void lost();

private:
    void arrived();
    // Looks at the line again when the piece waiting is decided by its quiet.
    void waitForPause(qint64 now);

    SerialPort m_port;
    QElapsedTimer m_clock;
    ScanAssembler m_assembler;
    QTimer* m_pause = nullptr;
};
