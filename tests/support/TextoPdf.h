#pragma once

// Reading back what was printed: the text of a PDF through pdftotext and its
// pages through pdfinfo (poppler-utils), never its pixels; and the switch that
// sends print jobs to PDF files while a test runs.

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

// The standard output of a poppler tool run on a PDF; empty when it fails.
inline QString saidaDoPoppler(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
        return {};
    return QString::fromUtf8(processo.readAllStandardOutput());
}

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
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(saidaDoPoppler(QStringLiteral("pdfinfo"), {arquivoPdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page size in points, as pdfinfo reports it; empty when it cannot tell.
inline QSizeF tamanhoDaPaginaPdf(const QString& arquivo) {
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                       .match(saidaDoPoppler(QStringLiteral("pdfinfo"), {arquivo}));
    if (!m.hasMatch())
        return {};
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// The text of each page, laid out as pdftotext -layout reads it (blanks between
// columns widened or closed up to keep them apart).
inline QStringList textoDasPaginasPdf(const QString& arquivo) {
    QStringList paginas = saidaDoPoppler(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")})
                              .split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

// The lines of a page's text with their blanks squeezed to one ("TOTAL 41,00").
inline QStringList linhasSimples(const QString& pagina) {
    QStringList linhas;
    for (const QString& linha : pagina.split(u'\n')) {
        const QString simples = linha.simplified();
        if (!simples.isEmpty())
            linhas << simples;
    }
    return linhas;
}

// Where each word lies on the pages, in points from the page's top-left corner.
struct PalavraPdf {
    int pagina;
    double x;
    double y;
    QString texto;
};

inline std::vector<PalavraPdf> palavrasDoPdf(const QString& arquivo) {
    const QString html = saidaDoPoppler(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), arquivo, QStringLiteral("-")});
    std::vector<PalavraPdf> palavras;
    int pagina = -1;
    static const QRegularExpression marca(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = marca.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++pagina;
            continue;
        }
        palavras.push_back(
            {pagina, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return palavras;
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
