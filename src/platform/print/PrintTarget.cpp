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

// A file name that does not exist yet: job name, time stamp and, when two jobs
// fall in the same millisecond, a sequence number.
QString newPdfPath(const QString& folder, const QString& jobName) {
    QString base = jobName;
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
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
