#pragma once

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

// The width of one column of a fixed-pitch font on paper, in points.
inline double larguraDaColuna(const QFont& fonte) {
    QBuffer descarte;
    descarte.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&descarte);
    pdf.setResolution(72);
    return QFontMetricsF(fonte, &pdf).horizontalAdvance(QLatin1Char('M'));
}

// The text of a PDF of fixed-pitch lines, one entry per line, as pdftotext reads
// it with the font's column width (-fixed): blanks inside a line count exactly,
// where -layout would close up or widen gaps. The page margin, blanks at the end
// of a line and empty lines at the end are removed.
inline QStringList linhasDoPdf(const QString& arquivoPdf, double larguraColuna) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-fixed"), QString::number(larguraColuna, 'f', 4),
                     QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivoPdf,
                     QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {QStringLiteral("<pdftotext falhou: %1>")
                    .arg(QString::fromLocal8Bit(pdftotext.readAllStandardError()))};
    QStringList linhas =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
    qsizetype margem = -1;
    for (QString& linha : linhas) {
        linha.remove(QLatin1Char('\f'));
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        if (linha.isEmpty())
            continue;
        qsizetype recuo = 0;
        while (linha.at(recuo) == QLatin1Char(' '))
            ++recuo;
        margem = margem < 0 ? recuo : std::min(margem, recuo);
    }
    for (QString& linha : linhas)
        linha.remove(0, std::max<qsizetype>(margem, 0));
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// Number of pages, from pdfinfo; -1 when it cannot tell.
inline int paginasDoPdf(const QString& arquivoPdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {arquivoPdf});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return -1;
    const QStringList linhas =
        QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        if (linha.startsWith(QStringLiteral("Pages:")))
            return linha.mid(6).trimmed().toInt();
    }
    return -1;
}

// The PDF files in a folder, oldest name first.
inline QStringList pdfsDaPasta(const QString& pasta) {
    QStringList arquivos;
    const QFileInfoList itens =
        QDir(pasta).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (const QFileInfo& item : itens)
        arquivos.append(item.absoluteFilePath());
    return arquivos;
}

// While alive, every print job goes to a PDF file in a temporary folder
// (VELUNE_IMPRESSAO_PDF), or to the folder given, or, given an empty folder, to
// the printers; the variable is restored afterwards.
class ImpressaoEmPdf {
public:
    ImpressaoEmPdf() : ImpressaoEmPdf(QString(), true) {}
    explicit ImpressaoEmPdf(const QString& pasta) : ImpressaoEmPdf(pasta, false) {}
    ~ImpressaoEmPdf() {
        if (m_tinha)
            qputenv("VELUNE_IMPRESSAO_PDF", m_anterior);
        else
            qunsetenv("VELUNE_IMPRESSAO_PDF");
    }
    ImpressaoEmPdf(const ImpressaoEmPdf&) = delete;
    ImpressaoEmPdf& operator=(const ImpressaoEmPdf&) = delete;

    QString pasta() const { return m_pasta; }
    QStringList pdfs() const { return m_pasta.isEmpty() ? QStringList() : pdfsDaPasta(m_pasta); }

private:
    ImpressaoEmPdf(const QString& pasta, bool temporaria)
        : m_anterior(qgetenv("VELUNE_IMPRESSAO_PDF")),
          m_tinha(qEnvironmentVariableIsSet("VELUNE_IMPRESSAO_PDF")) {
        m_pasta = temporaria ? m_temporaria.path() : pasta;
        if (m_pasta.isEmpty())
            qunsetenv("VELUNE_IMPRESSAO_PDF");
        else
            qputenv("VELUNE_IMPRESSAO_PDF", m_pasta.toLocal8Bit());
    }

    QTemporaryDir m_temporaria;
    QString m_pasta;
    QByteArray m_anterior;
    bool m_tinha = false;
};
