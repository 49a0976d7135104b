#pragma once

#include "support/ImpressaoDeDialogo.h"

// The listings of the salon "SALAO DA ANA", read back as their lines.
class ImpressaoDeListagem : public ImpressaoDeDialogo {
protected:
    void SetUp() override {
        ImpressaoDeDialogo::SetUp();
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA'"));
    }

    QStringList imprime(DialogoRelatorio& dialogo) { return imprimeDialogo(dialogo).linhas; }

    // The lines after the one that starts with `cabecalho` (the column titles).
    static QStringList depoisDe(const QStringList& linhas, const QString& cabecalho) {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].startsWith(cabecalho))
                return linhas.mid(i + 1);
        ADD_FAILURE() << "sem " << cabecalho.toStdString() << " em\n"
                      << linhas.join(u'\n').toStdString();
        return {};
    }
};
