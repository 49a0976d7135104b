#pragma once

#include "support/ImpressaoDeDialogo.h"
#include "support/ImprimeRelatorio.h"

// The listings of the salon "SALAO DA ANA", read back as their lines.
class ImpressaoDeListagem : public ImpressaoDeDialogo {
protected:
    void SetUp() override {
        ImpressaoDeDialogo::SetUp();
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = 'SALAO DA ANA'"));
    }

    QStringList imprime(DialogoRelatorio& dialogo) { return imprimeDialogo(dialogo).linhas; }
};
