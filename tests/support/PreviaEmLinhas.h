#pragma once

// A report preview answered as the operator would read it: saved as a PDF and
// its text kept as lines, blanks squeezed ("Total 41,00"). Header only: the
// tests that use it link the report layer.

#include "platform/report/ReportPreview.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PreviaEmLinhas {
public:
    // The next modal must be a preview: it is saved and closed, and linhas()
    // then holds its text, every page in order.
    void responde() {
        respostas().responde<report::ReportPreview>([this](report::ReportPreview& previa) {
            const QString pdf = m_pasta.filePath(QStringLiteral("previa%1.pdf").arg(++m_previas));
            EXPECT_TRUE(previa.saveTo(pdf, report::ExportFormat::Pdf));
            m_linhas.clear();
            for (const QString& pagina : textoDasPaginasPdf(pdf))
                m_linhas << linhasSimples(pagina);
            previa.accept();
        });
    }

    const QStringList& linhas() const { return m_linhas; }

private:
    QTemporaryDir m_pasta;
    int m_previas = 0;
    QStringList m_linhas;
};
