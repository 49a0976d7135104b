#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

#include <memory>
#include <optional>

// The serial port a barcode reader hangs on, as the stock movement reads it:
// opened by its Windows name ("COM1"), configured from a line text such as
// "2400,0,7,1", read in short bursts, flushed and closed.
//
// Port names: "COMn" is the device in the variable VELUNE_COMn when it is set,
// otherwise /dev/ttyS<n-1> (COM1 is /dev/ttyS0). A name that is not "COMn" is
// taken as a device path as it stands.

// Speed, parity, data bits and stop bits, as a line text gives them.
struct SerialLineSettings {
    qint32 baudRate = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Reads "speed,parity,data,stop". Parity is a digit 0 to 4 (none, odd, even,
// mark, space) or its letter (n, o, e, m, s, any case); data bits 5 to 8; stop
// bits 1, 1.5 or 2. Blanks around the parts are ignored. Nothing when a part is
// missing or out of range.
std::optional<SerialLineSettings> parseSerialLineSettings(const QString& text);

// The device path a port name stands for on this workstation.
QString serialDevicePath(const QString& portName);

// One character per byte, the byte's own code (0 to 255): the reader sends
// single-byte text.
QString serialBytesToText(const QByteArray& bytes);

class SerialPort {
public:
    // Why open() or configure() failed.
    enum class Failure { None, NotAvailable, BadSettings, SettingsRefused };

    // The most one read() takes; the rest waits for the next one.
    static constexpr int maxReadSize = 255;
    // A read ends when this long passes without a new byte...
    static constexpr int byteGapMs = 20;
    // ...and never lasts longer than this.
    static constexpr int maxReadMs = 256;

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the port for reading and writing, exclusively. False when the
    // device does not exist or is held by another program.
    bool open(const QString& portName);
    // Sets the line text on the open port; false when the text cannot be read
    // or the device refuses it (the port stays open: the caller closes it).
    bool configure(const QString& lineSettings);

    // One read: what arrived, up to maxReadSize bytes, ending byteGapMs after
    // the last byte. Empty at once when nothing is waiting.
    QByteArray read();
    // Sends what is still waiting to be written.
    void flush();
    void close();

    bool isOpen() const;
    Failure failure() const { return m_failure; }
    // A number for the last failure (the serial layer's error code), for the
    // operator's message.
    int errorNumber() const { return m_errorNumber; }

private:
    std::unique_ptr<QSerialPort> m_port;
    Failure m_failure = Failure::None;
    int m_errorNumber = 0;
};
