#pragma once

#include <QDate>
#include <QList>
#include <QString>

// A client's return booked at the counter (HISTORICO, in the history database).
struct Retorno {
    QDate data;     // the day of the service
    QDate validade; // the day the client is due back
    QString servico;
    QString funcionario;
    QString obs1;
    qint64 cliente = 0;
};

// The bookings due back between the two dates (both included), in the order
// they were booked. Throws DatabaseError.
QList<Retorno> retornosDoPeriodo(const QDate& inicio, const QDate& fim);

// Their client codes, one per booking.
QList<qint64> clientesDosRetornos(const QList<Retorno>& retornos);
