#pragma once

#include "support/BancoComModulos.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "core/DialogoRelatorio.h"
#include "platform/report/ReportPreview.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs a listing dialog's "&Imprimir" and reads the previewed report back as
// its lines of text, blanks squeezed.
class ImpressaoDeListagem : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA'"));
    }

    QStringList imprime(DialogoRelatorio& dialogo) {
        const QString pdf = m_pasta.filePath(QStringLiteral("listagem%1.pdf").arg(++m_impressoes));
        respostas().responde<report::ReportPreview>([&](report::ReportPreview& previa) {
            EXPECT_TRUE(previa.saveTo(pdf, report::ExportFormat::Pdf));
            previa.accept();
        });
        dialogo.imprime();
        EXPECT_EQ(respostas().pendentes(), 0);
        QStringList linhas;
        for (const QString& pagina : textoDasPaginasPdf(pdf))
            linhas << linhasSimples(pagina);
        return linhas;
    }

    // The lines after the one that starts with `cabecalho` (the column titles).
    static QStringList depoisDe(const QStringList& linhas, const QString& cabecalho) {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].startsWith(cabecalho))
                return linhas.mid(i + 1);
        ADD_FAILURE() << "sem " << cabecalho.toStdString() << " em\n"
                      << linhas.join(u'\n').toStdString();
        return {};
    }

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

    QTemporaryDir m_pasta;
    int m_impressoes = 0;
};
