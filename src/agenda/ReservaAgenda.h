#pragma once

#include <QString>

#include <optional>

class Connection;

// The bookings of the agenda database, one slot at a time. A slot is a day
// (the text dd/mm/yy), a professional and a time; the columns keep at most
// what the cuts below leave.

struct HorarioAgenda {
    QString data; // dd/mm/yy
    int atendente = 0;
    QString hora; // hh:mm
};

struct DadosAgendamento {
    QString cliente;
    QString fone;
    QString servico;
    QString obs;
    QString nomeAtendente; // written with a new booking only
    // The booking as read (0: none read). A change is written only while that
    // booking is still in the slot, never over one booked there since.
    qint64 id = 0;
};

// The cuts every booking is written with.
namespace CorteAgenda {
constexpr int Cliente = 29;
constexpr int Fone = 18;
constexpr int Servico = 20;
constexpr int NomeAtendente = 18;
constexpr int Obs = 200; // on a new booking
} // namespace CorteAgenda

enum class ResultadoAgendamento {
    Agendado,      // a new booking written
    Alterado,      // the booking of the slot changed
    JaAgendado,    // a new booking on a slot another workstation booked first: nothing written
    NaoExisteMais, // a change of a booking deleted meanwhile: nothing written
};

// What the slot holds, or nothing when it is free.
std::optional<DadosAgendamento> leAgendamento(Connection& agenda, const HorarioAgenda& horario);

// "&C-Confirma ": a new booking (`novo`, the slot was free when the operator
// chose it) or the change of the one there. Whether the slot is free is decided
// here, in one transaction that every confirmation of the agenda goes through
// one at a time (it locks the agenda's one-row table), so two workstations
// never book one slot twice nor overwrite each other's client. A new booking
// written (Agendado) leaves its ID in `idAgendado` when given. Throws
// DatabaseError when the database refuses.
ResultadoAgendamento confirmaAgendamento(Connection& agenda, const HorarioAgenda& horario,
                                         const DadosAgendamento& dados, bool novo,
                                         qint64* idAgendado = nullptr);

// "&Excluir": removes the booking `id` read from the slot, and only it; false
// when it is no longer there (deleted at another workstation, the slot perhaps
// booked again since: that booking stays). A free slot (`id` 0) has nothing to
// remove.
bool excluiAgendamento(Connection& agenda, const HorarioAgenda& horario, qint64 id);
