#pragma once

#include "support/ImpressaoDeDialogo.h"

#include <QDate>

// Clients and their bookings of a return, for the mailing outputs.
class BancoDeEtiquetas : public ImpressaoDeDialogo {
protected:
    // A return booked at the counter: the service 30 days before `validade`,
    // the day the client is due back.
    void retorno(int cliente, const QDate& validade,
                 const QString& servico = QStringLiteral("CORTE"),
                 const QString& funcionario = QStringLiteral("MARTA"),
                 const QString& obs = QString()) {
        executaSql(
            arquivo(QStringLiteral("DUROHISTOR22.FDB")),
            QStringLiteral("INSERT INTO HISTORICO (ID, DATA, VALIDADE, SERVICO, FUNCIONARIO, "
                           "OBS1, CLIENTE) VALUES (GEN_ID(HISTORICO, 1), ?, ?, ?, ?, ?, ?)"),
            {validade.addDays(-30), validade, servico, funcionario, obs, cliente});
    }

    Impresso imprime(DialogoRelatorio& dialogo) { return imprimeDialogo(dialogo); }
};
