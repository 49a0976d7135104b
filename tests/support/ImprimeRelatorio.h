#pragma once

#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include "platform/report/ReportPreview.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Presses "&Imprimir" with Enter, as the operator does, saves the preview that
// opens as a PDF and reads its lines back, blanks squeezed.
inline QStringList imprimeELe(QPushButton* imprimir) {
    static QTemporaryDir pasta;
    QStringList linhas;
    respondePreviaEmLinhas(pasta, linhas);
    pressionaEnter(imprimir);
    EXPECT_EQ(respostas().pendentes(), 0) << "sem visualização";
    return linhas;
}

// The lines from the one that starts with `primeira` on (the rows of a
// listing after its column header); empty when there is none.
inline QStringList aPartirDe(const QStringList& linhas, const QString& primeira) {
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).startsWith(primeira))
            return linhas.mid(i + 1);
    ADD_FAILURE() << "sem a linha " << primeira.toStdString() << " em\n"
                  << linhas.join(u'\n').toStdString();
    return {};
}
