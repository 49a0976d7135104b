/*
 * Reads and writes the agenda database one slot at a time. A slot is a date text, a professional
 * code and a time, and it is bound into every statement through the same WHERE clause. A
 * confirmation runs inside one transaction that first locks GeraId. Inside it, a new booking is
 * checked against the slot and inserted with a fresh ID, and a change is checked against the
 * booking ID read earlier and then updated. A delete names both the slot and that ID, so a booking
 * made in the slot since then is left alone.
 */
#include "agenda/ReservaAgenda.h"

#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

namespace {

// Binds the three parameters that kOndeHorario expects. Every query built on kOndeHorario must go
// through it before open or execute.
void defineHorario(Query& q, const HorarioAgenda& horario) {
    q.setParam(QStringLiteral("DATA"), horario.data);
    q.setParam(QStringLiteral("ATENTENDE"), horario.atendente);
    q.setParam(QStringLiteral("HORA"), horario.hora);
}

const QString kOndeHorario =
    QStringLiteral(" WHERE DATA = :DATA AND ATENTENDE = :ATENTENDE AND HORA = :HORA");

// With id 0 this asks whether any booking holds the slot. With an id it asks whether that same
// booking is still in the slot, which is what a change checks before writing.
bool horarioOcupado(Connection& agenda, const HorarioAgenda& horario, qint64 id = 0) {
    Query q(agenda);
    q.setSql(QStringLiteral("SELECT FIRST 1 ID FROM AGENDA") + kOndeHorario +
             (id != 0 ? QStringLiteral(" AND ID = :ID") : QString()));
    defineHorario(q, horario);
    if (id != 0)
        q.setParam(QStringLiteral("ID"), id);
    q.open();
    return !q.isEmpty();
}

// Returns the count of rows the update touched. Every row in the slot is updated, and the note is
// written uncut, unlike on insert.
int altera(Connection& agenda, const HorarioAgenda& horario, const DadosAgendamento& dados) {
    Query q(agenda);
    q.setSql(QStringLiteral("UPDATE AGENDA SET NOMECLI = :NOMECLI, FONE = :FONE, "
                            "SERVICO = :SERVICO, OBS = :OBS") +
             kOndeHorario);
    defineHorario(q, horario);
    q.setParam(QStringLiteral("NOMECLI"), dados.cliente.left(CorteAgenda::Cliente));
    q.setParam(QStringLiteral("FONE"), dados.fone.left(CorteAgenda::Fone));
    q.setParam(QStringLiteral("SERVICO"), dados.servico.left(CorteAgenda::Servico));
    q.setParam(QStringLiteral("OBS"), dados.obs);
    return q.execute();
}

// Returns the new booking's ID.
qint64 insere(Connection& agenda, const HorarioAgenda& horario, const DadosAgendamento& dados) {
    Query sorteio(agenda);
    // The ID comes from the GeraId table through its own query on the same connection, inside the
    // caller's transaction.
    const int id = TTabela::GeraNovoID(sorteio, QStringLiteral("AGENDA"), QStringLiteral("GeraId"));
    Query q(agenda);
    q.setSql(QStringLiteral(
        "INSERT INTO AGENDA (ID, DATA, ATENTENDE, HORA, NOMECLI, FONE, NOMEATEN, OBS, SERVICO) "
        "VALUES (:ID, :DATA, :ATENTENDE, :HORA, :NOMECLI, :FONE, :NOMEATEN, :OBS, :SERVICO)"));
    q.setParam(QStringLiteral("ID"), id);
    defineHorario(q, horario);
    q.setParam(QStringLiteral("NOMECLI"), dados.cliente.left(CorteAgenda::Cliente));
    q.setParam(QStringLiteral("FONE"), dados.fone.left(CorteAgenda::Fone));
    q.setParam(QStringLiteral("NOMEATEN"), dados.nomeAtendente.left(CorteAgenda::NomeAtendente));
    q.setParam(QStringLiteral("OBS"), dados.obs.left(CorteAgenda::Obs));
    q.setParam(QStringLiteral("SERVICO"), dados.servico.left(CorteAgenda::Servico));
    q.execute();
    return id;
}

} // namespace

// When a slot holds more than one row, ORDER BY ID with FIRST 1 shows the one with the lowest ID.
std::optional<DadosAgendamento> leAgendamento(Connection& agenda, const HorarioAgenda& horario) {
    Query q(agenda);
    q.setSql(
        QStringLiteral("SELECT FIRST 1 ID, NOMECLI, FONE, SERVICO, OBS, NOMEATEN FROM AGENDA") +
        kOndeHorario + QStringLiteral(" ORDER BY ID"));
    defineHorario(q, horario);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    DadosAgendamento dados;
    dados.cliente = q.fieldByName(QStringLiteral("NOMECLI")).asString();
    dados.fone = q.fieldByName(QStringLiteral("FONE")).asString();
    dados.servico = q.fieldByName(QStringLiteral("SERVICO")).asString();
    dados.obs = q.fieldByName(QStringLiteral("OBS")).asString();
    dados.nomeAtendente = q.fieldByName(QStringLiteral("NOMEATEN")).asString();
    // The ID is kept so that a later change or delete can target exactly this booking.
    dados.id = q.fieldByName(QStringLiteral("ID")).asInteger();
    return dados;
}

ResultadoAgendamento confirmaAgendamento(Connection& agenda, const HorarioAgenda& horario,
                                         const DadosAgendamento& dados, bool novo,
                                         qint64* idAgendado) {
    // The pair the lambda returns comes back as the result and the new ID. The ID is nonzero only
    // on Agendado.
    const auto [resultado, id] =
        runTransaction(agenda, [&]() -> std::pair<ResultadoAgendamento, qint64> {
            // Every confirmation takes the one row of GeraId first, so the
            // check below and the write after it are never interleaved with
            // another workstation's.
            TTabela::travaGeraId(agenda);

            if (novo) {
                if (horarioOcupado(agenda, horario))
                    return {ResultadoAgendamento::JaAgendado, 0};
                return {ResultadoAgendamento::Agendado, insere(agenda, horario, dados)};
            }
            // The booking read may have been deleted and the slot booked
            // again for another client: that one is not to be written over.
            if (dados.id != 0 && !horarioOcupado(agenda, horario, dados.id))
                return {ResultadoAgendamento::NaoExisteMais, 0};
            // With dados.id at 0 the check above is skipped, so an update that touches no row is
            // what reports the booking gone.
            if (altera(agenda, horario, dados) == 0)
                return {ResultadoAgendamento::NaoExisteMais, 0};
            return {ResultadoAgendamento::Alterado, 0};
        });
    // idAgendado is written only after a new booking, so on any other result the caller's value
    // stays as it was.
    if (idAgendado && id != 0)
        *idAgendado = id;
    return resultado;
}

bool excluiAgendamento(Connection& agenda, const HorarioAgenda& horario, qint64 id) {
    // A free slot counts as done, and no statement runs.
    if (id == 0)
        return true;
    Query q(agenda);
    q.setSql(QStringLiteral("DELETE FROM AGENDA") + kOndeHorario + QStringLiteral(" AND ID = :ID"));
    defineHorario(q, horario);
    q.setParam(QStringLiteral("ID"), id);
    // Returns false when no row matched, meaning that ID is no longer in this slot.
    return q.execute() > 0;
}
