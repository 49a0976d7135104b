#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Connection;

// What the mailing outputs print of a client.
struct ClienteContato {
    QString nome;
    QString endereco;
    QString cidade;
    QString estado;
    QString cep;
    QString fone; // FONE, or FAX where the client register keeps the phone
    QString email;
};

// The clients of the given codes, read from the main database by code (a
// code held by two rows gives the first one). A code that no client has is
// absent from the answer: its booking belongs to a client since deleted.
QHash<qint64, ClienteContato> clientesPorCodigo(Connection& conexao, const QList<qint64>& codigos);

// The client of each code, in the order of the codes (a code given twice gives
// its client twice); a code that no client has gives nothing: never another
// client's address in place of one since deleted.
QList<ClienteContato> clientesExistentes(Connection& conexao, const QList<qint64>& codigos);

// How the schedule names a client that is no longer registered.
QString clienteNaoEncontrado(qint64 codigo);
