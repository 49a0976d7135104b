#pragma once

// A report dialog's "&Imprimir" read back through its preview, and clients
// written with the columns a test names: the fixture of the listing and label
// tests.

#include "support/BancoComModulos.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "core/DialogoRelatorio.h"
#include "platform/report/ReportPreview.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ImpressaoDeDialogo : public BancoComModulos {
protected:
    // What the preview showed: the PDF's lines (blanks squeezed) and its pages.
    struct Impresso {
        QStringList linhas;
        int paginas = 0;
    };

    // Answers the next modal, which must be a report preview: what it shows is
    // read back into `impresso` (which must outlive the preview).
    void respondePrevia(Impresso& impresso) {
        respondePreviaEmLinhas(m_pasta, impresso.linhas, &impresso.paginas);
    }

    // "&Imprimir" of the dialog, and what its preview showed.
    Impresso imprimeDialogo(DialogoRelatorio& dialogo) {
        Impresso impresso;
        respondePrevia(impresso);
        dialogo.imprime();
        EXPECT_EQ(respostas().pendentes(), 0);
        return impresso;
    }

    // A client with its code as ID, and any other columns given.
    void cliente(int codigo, const QString& nome, const QVariantMap& outros = {}) {
        QStringList colunas{QStringLiteral("ID"), QStringLiteral("CODIGO"), QStringLiteral("NOME")};
        QVariantList valores{codigo, codigo, nome};
        for (auto it = outros.cbegin(); it != outros.cend(); ++it) {
            colunas << it.key();
            valores << it.value();
        }
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO CLIENTES (%1) VALUES (%2)")
                       .arg(colunas.join(u','),
                            QStringList(colunas.size(), QStringLiteral("?")).join(u',')),
                   valores);
    }

private:
    QTemporaryDir m_pasta;
};
