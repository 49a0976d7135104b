#include "platform/print/PrintTarget.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

namespace PrintTarget {

QString pdfFolder() {
    const QString folder = qEnvironmentVariable(kPdfFolderVariable).trimmed();
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

bool printsToPdf() {
    return !pdfFolder().isEmpty();
}

namespace {

// The job's title as a file name: its letters stay as they are ("Reimpressão
// do Cupom"), so the operator finds the file by the name the job had; only what a
// file name cannot hold becomes "_".
QString fileNameFor(const QString& jobName) {
#ifdef Q_OS_WIN
    static const QRegularExpression forbidden(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]+"));
#else
    static const QRegularExpression forbidden(QStringLiteral("[\\x00-\\x1f\\x7f/]+"));
#endif
    QString name = jobName;
    name.replace(forbidden, QStringLiteral("_"));
    return name.trimmed();
}

// A file name that does not exist yet: job name, time stamp and, when two jobs
// fall in the same millisecond, a sequence number.
QString newPdfPath(const QString& folder, const QString& jobName) {
    QString base = fileNameFor(jobName);
    if (base.isEmpty())
        base = QStringLiteral("impressao");
    base += QLatin1Char('-') +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n));
    return path;
}

} // namespace

QString configurePrinterOutput(QPrinter& printer, const QString& jobName) {
    printer.setDocName(jobName);
    const QString folder = pdfFolder();
    if (folder.isEmpty())
        return QString();
    // A folder that cannot be made shows up as a failure to start the job.
    QDir().mkpath(folder);
    const QString path = newPdfPath(folder, jobName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return path;
}

} // namespace PrintTarget
