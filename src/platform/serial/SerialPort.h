#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The serial port a barcode reader hangs on, as the stock movement reads it:
// opened by its Windows name ("COM1"), configured from a line text such as
// "2400,0,7,1", read as bytes arrive, closed. BarcodeReader.h puts what
// arrives together into whole codes.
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

    // What has arrived so far, without waiting.
    QByteArray readAvailable();
    // From the event loop, while the port is open: `arrived` whenever bytes
    // arrive, `gone` once when the device goes away (a reader unplugged, its
    // adapter pulled out); the port is closed before `gone` is called.
    void watch(std::function<void()> arrived, std::function<void()> gone);
    void close();

    bool isOpen() const;
    Failure failure() const { return m_failure; }
    // A number for the last failure (the serial layer's error code), for the
    // operator's message.
    int errorNumber() const { return m_errorNumber; }

private:
    std::unique_ptr<QSerialPort> m_port;
    std::function<void()> m_arrived;
    std::function<void()> m_gone;
    Failure m_failure = Failure::None;
    int m_errorNumber = 0;
};
