#pragma once

// A report preview answered as the operator would read it: saved as a PDF and
// its text kept as lines, blanks squeezed ("Total 41,00"). Header only: the
// tests that use it link the report layer.

#include "platform/report/ReportPreview.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Answers the next modal, which must be a preview: it is saved as a PDF in
// `pasta` and closed; its lines (and its page count) are then in `linhas` (and
// `paginas`), which must outlive the preview.
inline void respondePreviaEmLinhas(QTemporaryDir& pasta, QStringList& linhas,
                                   int* paginas = nullptr) {
    static int previas = 0;
    const QString pdf = pasta.filePath(QStringLiteral("previa%1.pdf").arg(++previas));
    respostas().responde<report::ReportPreview>([pdf, &linhas, paginas](report::ReportPreview& p) {
        EXPECT_TRUE(p.saveTo(pdf, report::ExportFormat::Pdf));
        linhas.clear();
        for (const QString& pagina : textoDasPaginasPdf(pdf))
            linhas << linhasSimples(pagina);
        if (paginas)
            *paginas = paginasDoPdf(pdf);
        p.accept();
    });
}

// The lines of a print with the moment of printing taken out (every time of
// day, and the dates of today and yesterday, in case midnight passed between
// two prints): two prints of the same rows then compare equal whatever the
// clock did in between.
inline QStringList semMomentoDaImpressao(const QStringList& linhas) {
    static const QRegularExpression hora(QStringLiteral("\\b\\d{2}:\\d{2}(:\\d{2})?\\b"));
    const QDate hoje = QDate::currentDate();
    QStringList datas;
    for (const QDate& dia : {hoje, hoje.addDays(-1)})
        datas << dia.toString(QStringLiteral("dd/MM/yyyy"))
              << dia.toString(QStringLiteral("dd/MM/yy"));
    QStringList limpas;
    for (QString linha : linhas) {
        linha.replace(hora, QStringLiteral("<hora>"));
        for (const QString& data : std::as_const(datas))
            linha.replace(data, QStringLiteral("<data>"));
        limpas << linha;
    }
    return limpas;
}

class PreviaEmLinhas {
public:
    // The next modal must be a preview: it is saved and closed, and linhas()
    // then holds its text, every page in order.
    void responde() { respondePreviaEmLinhas(m_pasta, m_linhas); }

    const QStringList& linhas() const { return m_linhas; }

private:
    QTemporaryDir m_pasta;
    QStringList m_linhas;
};
