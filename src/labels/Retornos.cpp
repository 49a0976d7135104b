/*
 * Reads from the history connection the HISTORICO bookings whose VALIDADE falls in a date range,
 * in ID order, into Retorno values. clientesDosRetornos then lists their client codes in the same
 * order, so each code lines up with its booking.
 */
#include "labels/Retornos.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"

QList<Retorno> retornosDoPeriodo(const QDate& inicio, const QDate& fim) {
    Query consulta(LOGON->Histor);
    consulta.setSql(
        QStringLiteral("SELECT DATA, VALIDADE, SERVICO, FUNCIONARIO, OBS1, CLIENTE "
                       "FROM HISTORICO WHERE (VALIDADE >= :INICIO AND VALIDADE <= :FIM) "
                       "ORDER BY ID"));
    consulta.setParams({{QStringLiteral("INICIO"), inicio}, {QStringLiteral("FIM"), fim}});
    consulta.open();
    QList<Retorno> retornos;
    // recordCount only sizes the reservation; the loop still reads until eof.
    retornos.reserve(consulta.recordCount());
    for (consulta.first(); !consulta.eof(); consulta.next()) {
        const auto campo = [&consulta](const char* nome) -> const Field& {
            return consulta.fieldByName(QString::fromLatin1(nome));
        };
        // Brace order follows Retorno's members: data, validade, servico, funcionario, obs1,
        // cliente.
        retornos.append({campo("DATA").asDate(), campo("VALIDADE").asDate(),
                         campo("SERVICO").asString(), campo("FUNCIONARIO").asString(),
                         campo("OBS1").asString(), campo("CLIENTE").asInteger()});
    }
    return retornos;
}

QList<qint64> clientesDosRetornos(const QList<Retorno>& retornos) {
    QList<qint64> codigos;
    codigos.reserve(retornos.size());
    for (const Retorno& r : retornos)
        codigos.append(r.cliente);
    return codigos;
}
