/*
 * Turns a port name and a line text into an open, configured QSerialPort and passes its data and
 * device-loss signals on to the two callbacks that watch() stored. open() always starts by closing
 * any earlier port and clearing the failure record, and configure() needs a port that open() left
 * open. Every failure is kept in m_failure and m_errorNumber for the caller to read. When the
 * device is lost, the error signal only records it; the port is closed later from the event loop,
 * and the gone callback runs only after that.
 */
#include "platform/serial/SerialPort.h"

#include <QRegularExpression>
#include <QStringList>

// Exactly four comma-separated parts are needed: "2400,0,7,1" gives 2400 baud, no parity, 7 data
// bits and one stop bit, while "2400,0,7" or a fifth part gives nothing.
std::optional<SerialLineSettings> parseSerialLineSettings(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    SerialLineSettings settings;

    bool ok = false;
    settings.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || settings.baudRate <= 0)
        return std::nullopt;

    // The parity is lowercased before the comparisons, so "N" and "n" both mean no parity.
    const QString parity = parts[1].trimmed().toLower();
    if (parity == QLatin1String("0") || parity == QLatin1String("n"))
        settings.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("1") || parity == QLatin1String("o"))
        settings.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("2") || parity == QLatin1String("e"))
        settings.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("3") || parity == QLatin1String("m"))
        settings.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("4") || parity == QLatin1String("s"))
        settings.parity = QSerialPort::SpaceParity;
    else
        return std::nullopt;

    const int data = parts[2].trimmed().toInt(&ok);
    if (!ok || data < 5 || data > 8)
        return std::nullopt;
    // QSerialPort's Data5 to Data8 have the values 5 to 8, so the range check above makes this
    // cast valid.
    settings.dataBits = static_cast<QSerialPort::DataBits>(data);

    // The stop text is compared exactly after trimming, so "1.0" or "1,5" are refused.
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        settings.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        settings.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        settings.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return settings;
}

QString serialDevicePath(const QString& portName) {
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString name = portName.trimmed();
    // The pattern needs a first digit from 1 to 9, so "COM0" and "COM01" do not match and are used
    // as paths as they stand; "com3" matches, since case is ignored.
    const QRegularExpressionMatch match = com.match(name);
    if (!match.hasMatch())
        return name;
    const int number = match.captured(1).toInt();
    const QByteArray configured = qgetenv(QStringLiteral("VELUNE_COM%1").arg(number).toLatin1());
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    // With no variable set, the number is shifted down by one: COM3 becomes /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

QString serialBytesToText(const QByteArray& bytes) {
    // Latin-1 turns each byte into the character with the same code, so no byte can be invalid and
    // the text is exactly as long as the bytes.
    return QString::fromLatin1(bytes);
}

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
    close();
}

bool SerialPort::open(const QString& portName) {
    // Closing first means a second open() switches ports; the failure record is cleared so that a
    // successful open reports None.
    close();
    m_failure = Failure::None;
    m_errorNumber = 0;
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(serialDevicePath(portName));
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_failure = Failure::NotAvailable;
        m_errorNumber = int(m_port->error());
        // The QSerialPort that failed is dropped, so isOpen() is false after a failed open.
        m_port.reset();
        return false;
    }
    // The stored callback is looked up on each signal, so a later watch() can replace or clear it
    // without connecting again.
    QObject::connect(m_port.get(), &QSerialPort::readyRead, [this] {
        if (m_arrived)
            m_arrived();
    });
    // A device that went away reports itself as a resource error (a read
    // that fails after the device vanished, as the serial layer sees it).
    QObject::connect(m_port.get(), &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError e) {
                         // Only resource and read errors count as the device going away; any other
                         // error leaves the port open and calls no callback.
                         if (e != QSerialPort::ResourceError && e != QSerialPort::ReadError)
                             return;
                         m_failure = Failure::NotAvailable;
                         m_errorNumber = int(e);
                         // Closed later, from the event loop: the port is still inside its own
                         // notification here.
                         QSerialPort* port = m_port.get();
                         // With the port as the context object, the queued call does not run if
                         // that QSerialPort is deleted first.
                         QMetaObject::invokeMethod(
                             port,
                             [this, port] {
                                 // If close() or open() has replaced the port since the error,
                                 // this call no longer concerns the current port and does nothing.
                                 if (m_port.get() != port)
                                     return;
                                 // Closing before m_gone runs means the callback already sees
                                 // isOpen() as false.
                                 close();
                                 if (m_gone)
                                     m_gone();
                             },
                             Qt::QueuedConnection);
                     });
    return true;
}

bool SerialPort::configure(const QString& lineSettings) {
    if (!isOpen()) {
        m_failure = Failure::NotAvailable;
        m_errorNumber = int(QSerialPort::NotOpenError);
        return false;
    }
    const std::optional<SerialLineSettings> settings = parseSerialLineSettings(lineSettings);
    if (!settings) {
        m_failure = Failure::BadSettings;
        m_errorNumber = int(QSerialPort::UnsupportedOperationError);
        return false;
    }
    // The chain stops at the first setter that refuses, so the settings after it are not applied
    // and error() reports that setter's failure.
    if (!m_port->setBaudRate(settings->baudRate) || !m_port->setParity(settings->parity) ||
        !m_port->setDataBits(settings->dataBits) || !m_port->setStopBits(settings->stopBits) ||
        !m_port->setFlowControl(QSerialPort::NoFlowControl)) {
        m_failure = Failure::SettingsRefused;
        m_errorNumber = int(m_port->error());
        return false;
    }
    return true;
}

QByteArray SerialPort::readAvailable() {
    // A closed port gives an empty array, so a read after close() returns nothing.
    return isOpen() ? m_port->readAll() : QByteArray();
}

void SerialPort::watch(std::function<void()> arrived, std::function<void()> gone) {
    m_arrived = std::move(arrived);
    m_gone = std::move(gone);
}

void SerialPort::close() {
    if (m_port) {
        // Resetting the pointer deletes the QSerialPort, which also removes the connections open()
        // made to it.
        m_port->close();
        m_port.reset();
    }
}

bool SerialPort::isOpen() const {
    return m_port && m_port->isOpen();
}
