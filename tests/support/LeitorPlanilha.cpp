/*
 * Reads cells back from an .xlsx file and checks that a report's figures are exported as numbers.
 * Parts of the zip are extracted with the unzip tool. celulasDaPlanilha resolves shared strings
 * and each numeric cell's display format from the styles part. verificaPlanilhaDoRelatorio
 * collects the report's text items that look like amounts or dates, exports the report, and fails
 * the test when any of them is stored as a text cell.
 */
#include "support/LeitorPlanilha.h"

#include "platform/report/Exports.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

QString parteDoZip(const QString& zip, const QString& parte) {
    // unzip -p writes the raw bytes of the named part to standard output; a missing tool or part
    // yields an empty string.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, parte});
    unzip.waitForFinished(60000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

namespace {

QStringList textosCompartilhados(const QString& xlsx) {
    QStringList textos;
    QXmlStreamReader xml(parteDoZip(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString atual;
    // Each si element is one shared string, and its t children (several when the text is split
    // into runs) are joined. The list index is therefore the number that a cell of type s stores.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            atual.clear();
        else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            atual += xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("si"))
            textos << atual;
    }
    return textos;
}

// The display format of each cell style, by the style's index.
QStringList formatosDosEstilos(const QString& xlsx) {
    // Built-in format ids that the styles part does not list; numFmt elements add custom ids or
    // override these.
    QMap<int, QString> codigos{{0, QStringLiteral("General")},  {1, QStringLiteral("0")},
                               {2, QStringLiteral("0.00")},     {3, QStringLiteral("#,##0")},
                               {4, QStringLiteral("#,##0.00")}, {14, QStringLiteral("dd/mm/yy")}};
    QList<int> formatoDoEstilo;
    QXmlStreamReader xml(parteDoZip(xlsx, QStringLiteral("xl/styles.xml")));
    // Only xf elements inside cellXfs are taken, since xf also appears elsewhere in the part;
    // their order gives each style's index.
    bool emEstilos = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numFmt"))
            codigos[xml.attributes().value(QLatin1String("numFmtId")).toInt()] =
                xml.attributes().value(QLatin1String("formatCode")).toString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
            emEstilos = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            emEstilos = false;
        else if (emEstilos && xml.isStartElement() && xml.name() == QLatin1String("xf"))
            formatoDoEstilo << xml.attributes().value(QLatin1String("numFmtId")).toInt();
    }
    QStringList formatos;
    // An id with no known code maps to an empty string.
    for (const int id : std::as_const(formatoDoEstilo))
        formatos << codigos.value(id);
    return formatos;
}

} // namespace

QList<CelulaPlanilha> celulasDaPlanilha(const QString& xlsx) {
    const QStringList textos = textosCompartilhados(xlsx);
    const QStringList formatos = formatosDosEstilos(xlsx);
    QList<CelulaPlanilha> celulas;
    QXmlStreamReader xml(parteDoZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        // Only c (cell) elements matter; rows and other elements are walked through.
        if (!xml.isStartElement() || xml.name() != QLatin1String("c"))
            continue;
        CelulaPlanilha celula;
        celula.endereco = xml.attributes().value(QLatin1String("r")).toString();
        const QString tipo = xml.attributes().value(QLatin1String("t")).toString();
        // A missing s attribute reads as 0, the first style.
        const int estilo = xml.attributes().value(QLatin1String("s")).toInt();
        QString valor;
        // v holds the value or a shared-string index, and is holds inline text, gathered from all
        // its children; any other child, such as a formula, is skipped.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v"))
                valor = xml.readElementText();
            else if (xml.name() == QLatin1String("is"))
                valor = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                xml.skipCurrentElement();
        }
        if (tipo == QLatin1String("s")) {
            // For example, v 3 gives the fourth shared string; an index out of range gives empty
            // text.
            celula.texto = textos.value(valor.toInt());
        } else if (tipo == QLatin1String("inlineStr") || tipo == QLatin1String("str")) {
            celula.texto = valor;
        } else {
            // Any other type, including none, is taken as a number with its style's format; a
            // style index beyond the list falls back to General.
            celula.numero = true;
            celula.valor = valor.toDouble();
            celula.formato = formatos.value(estilo, QStringLiteral("General"));
        }
        celulas << celula;
    }
    return celulas;
}

namespace {

bool mostraValor(const QString& texto) {
    // Matches a comma decimal with an optional minus and optional dot thousands groups (25,90,
    // -1.234,50 or ,5), or a date dd/mm/yy or dd/mm/yyyy; plain integers without a comma do not
    // match.
    static const QRegularExpression valor(
        QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)?,\\d+$|^\\d{2}/\\d{2}/\\d{2}(\\d{2})?$"));
    return valor.match(texto.trimmed()).hasMatch();
}

// The text cells holding one of `suspeitos`, each as "B12 '25,90'": figures a
// spreadsheet could not sum or sort.
QStringList valoresGravadosComoTexto(const QString& xlsx, const QSet<QString>& suspeitos) {
    QStringList achados;
    // Only text cells are checked, each trimmed before the lookup, since suspeitos holds trimmed
    // texts.
    for (const CelulaPlanilha& celula : celulasDaPlanilha(xlsx))
        if (!celula.numero && suspeitos.contains(celula.texto.trimmed()))
            achados << QStringLiteral("%1 '%2'").arg(celula.endereco, celula.texto);
    return achados;
}

} // namespace

void verificaPlanilhaDoRelatorio(const report::Document& documento) {
    // The figures printed as bare text in the report's columns and totals; a
    // caption of the page header (a period, a percentage as the operator
    // typed them) is text.
    QSet<QString> suspeitos;
    // A text item counts only if it carries no number or date of its own, lies outside the page
    // header, column header and title bands, and looks like a value.
    for (const report::Page& pagina : documento.pages)
        for (const report::Item& item : pagina.items)
            if (item.kind == report::Item::Text && !item.hasNumber && !item.date.isValid() &&
                item.band != report::BandType::PageHeader &&
                item.band != report::BandType::ColumnHeader &&
                item.band != report::BandType::Title && mostraValor(item.text))
                suspeitos << item.text.trimmed();
    // With nothing suspect, the export is skipped.
    if (suspeitos.isEmpty())
        return;
    // QTemporaryDir deletes the exported file when the function returns.
    QTemporaryDir pasta;
    const QString xlsx = pasta.filePath(QStringLiteral("relatorio.xlsx"));
    QString erro;
    if (!report::exportXlsx(documento, xlsx, &erro)) {
        ADD_FAILURE() << "planilha de \"" << documento.title.toStdString()
                      << "\" não gravada: " << erro.toStdString();
        return;
    }
    const QStringList comoTexto = valoresGravadosComoTexto(xlsx, suspeitos);
    // Any match fails the test, naming the report by its title and listing each offending cell.
    EXPECT_TRUE(comoTexto.isEmpty()) << "planilha de \"" << documento.title.toStdString()
                                     << "\": valores ou datas gravados como texto: "
                                     << comoTexto.join(QStringLiteral(", ")).toStdString();
}
