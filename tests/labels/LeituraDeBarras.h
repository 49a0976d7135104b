#pragma once

// Barcodes read back from a printed PDF as a scanner would: the pages
// rasterised at 600 dpi by pdftoppm and decoded by zbarimg (zbar-tools).

#include "support/TextoPdf.h"

#include <QDir>
#include <QProcess>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>

// Report pixels (1/96 in) to pixels of the 600 dpi picture.
constexpr double kPixelsDoLeitor = 600.0 / 96;

// Every barcode found, as "EAN-13:7891234567895" or "CODE-39:ABC-12", page by
// page, in zbarimg's order. zbarimg reports a code once per picture however
// often it stands there: `recorte` (report pixels from the paper's corner)
// reads one part of the page at a time.
inline QStringList barrasDoPdf(const QString& pdf, const QRectF& recorte = QRectF()) {
    QTemporaryDir pasta;
    QStringList argumentos{QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray")};
    if (!recorte.isNull())
        argumentos << QStringLiteral("-x") << QString::number(int(recorte.x() * kPixelsDoLeitor))
                   << QStringLiteral("-y") << QString::number(int(recorte.y() * kPixelsDoLeitor))
                   << QStringLiteral("-W")
                   << QString::number(int(recorte.width() * kPixelsDoLeitor))
                   << QStringLiteral("-H")
                   << QString::number(int(recorte.height() * kPixelsDoLeitor));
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
