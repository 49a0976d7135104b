#pragma once

// Barcodes read back from a printed PDF as a scanner would: the pages
// rasterised by pdftoppm (600 dpi, or the resolution of a label printer) and
// decoded by zbarimg (zbar-tools).

#include "support/TextoPdf.h"

#include <QDir>
#include <QProcess>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>

// Every barcode found, as "EAN-13:7891234567895" or "CODE-39:ABC-12", page by
// page, in zbarimg's order. zbarimg reports a code once per picture however
// often it stands there: `recorte` (report pixels from the paper's corner)
// reads one part of the page at a time.
inline QStringList barrasDoPdf(const QString& pdf, const QRectF& recorte = QRectF(),
                               int dpi = 600) {
    // Report pixels (1/96 in) to pixels of the picture.
    const double pixelsDoLeitor = dpi / 96.0;
    QTemporaryDir pasta;
    QStringList argumentos{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray")};
    if (!recorte.isNull())
        argumentos << QStringLiteral("-x") << QString::number(int(recorte.x() * pixelsDoLeitor))
                   << QStringLiteral("-y") << QString::number(int(recorte.y() * pixelsDoLeitor))
                   << QStringLiteral("-W") << QString::number(int(recorte.width() * pixelsDoLeitor))
                   << QStringLiteral("-H")
                   << QString::number(int(recorte.height() * pixelsDoLeitor));
    argumentos << QStringLiteral("-png") << pdf << pasta.filePath(QStringLiteral("p"));
    QProcess::execute(QStringLiteral("pdftoppm"), argumentos);
    QStringList lidas;
    for (const QString& png :
         QDir(pasta.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pasta.filePath(png)});
        zbar.waitForFinished(60000);
        for (const QString& linha :
             QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!linha.trimmed().isEmpty())
                lidas << linha.trimmed();
    }
    return lidas;
}
