#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class Dataset;
class Table;

// The service tickets (comandas) of the counter, apart from its window: the
// next number, the item typed in the counter's fields and its write, the
// opening of a ticket shared by several workstations, the running total and
// the history of a client.

// The number "N" gives: the highest ticket number among the headers the
// workstation has loaded, plus one; 1 when there is none. Numbers are not
// reserved: another workstation may take the same one at the same moment.
int proximaComanda(const Dataset& cabMesa);

// A ticket number as typed in the ticket field: a whole number above zero.
// "5,5", "-3", "abc" and "" are none.
std::optional<int> leNumeroComanda(const QString& texto);

// The sum of QUANT x VALOR over the item rows the dataset holds.
double totalDaComanda(const Dataset& mesa);

// What the counter's fields hold when an item is confirmed.
struct ItemDigitado {
    int mesa = 0;
    QString codigo;     // product code, or "*" and a composition code
    QString nome;       // the name shown under the fields
    QString quantidade; // "Quant."
    QString preco;      // "Preço"
    QString atendente;  // "Atendimento": the professional's code
    bool retorno = false;
};

// The item ready to be written.
struct ItemComanda {
    int mesa = 0;
    QString codigo;
    QString nome;
    double quantidade = 0;
    double preco = 0;
    int atendente = 0;
    bool retorno = false;
};

// The field of the item that did not convert.
enum class CampoItem { Nenhum, Quantidade, Preco, Atendente };

struct ConversaoItem {
    std::optional<ItemComanda> item;
    CampoItem campo = CampoItem::Nenhum; // set when item is empty
    QString texto;                       // what the refused field held
    QString mensagem;                    // what the operator reads, naming the field
};

// Converts the typed values: quantity and price are numbers with a decimal
// comma, the professional a whole number. Each must fit its MESA column
// (QUANT NUMERIC(15,3), VALOR NUMERIC(15,2), FUNC INTEGER) and a price cannot
// be negative (a quantity can: the item takes something back). The first
// field refused is named in the answer, and no item comes back.
ConversaoItem converteItem(const ItemDigitado& digitado);

// What the operator reads when an item is refused for one of its fields.
QString mensagemCampoRecusado(CampoItem campo, const QString& texto);

// Writes the item as one MESA row through the table (its ID is drawn when the
// row is started). The name is cut to the width of the NOMEP column, and
// RETORNO is "S" only for an item that booked a return. A refused row is
// taken back (the table is left browsing) and the error thrown as
// DatabaseError.
void gravaItem(Table& mesa, const ItemComanda& item);

// Takes the header `idCabecalho` of ticket `mesa` in the caller's open
// transaction and holds it to the end, as every writer of a ticket does first
// (the closing, the deletion, an item): false when it is gone (closed or
// deleted at another workstation). Waits for a workstation that holds it.
// Throws DatabaseError.
bool travaCabecalho(Connection& conexao, qint64 idCabecalho, int mesa);

// gravaItem while the header `idCabecalho` is still the open ticket item.mesa,
// in one transaction that holds the header to the commit, as the closing and
// the deletion of a ticket take it first: a ticket closed or deleted at
// another workstation (meanwhile, or long before this counter read it) takes
// no item, and false comes back with nothing written. Throws DatabaseError.
bool gravaItemNaComanda(Connection& conexao, Table& mesa, qint64 idCabecalho,
                        const ItemComanda& item);

// What the operator reads when ticket `mesa` was closed or deleted at another
// workstation.
QString comandaNaoMaisAberta(int mesa);

enum class AberturaComanda {
    Aberta,    // a new header was written
    JaExistia, // the number was open already (another workstation opened it)
};

// Opens ticket `mesa` for the client and the professional: one CABMESA row.
// Workstations that open the same number at the same moment must not end with
// two headers for it, so the check and the insert run in one transaction that
// first takes the lock all openings share; a workstation that finds the lock
// taken waits for the other one and then checks again, finding its header.
// Throws DatabaseError.
AberturaComanda abreComanda(Connection& conexao, int mesa, qint64 cliente, qint64 atendente);

// Who attended the client last: up to four lines "dd/mm/yy NAME", newest
// first, from the client's SERVICO rows by cash number, the professional's
// name looked up in `vendedores` (an open VENDEDOR table). Rows whose code is
// no professional's (the sale and discount rows of a closing) are passed over.
// Throws DatabaseError.
QStringList historicoDoCliente(Connection& conexao, qint64 cliente, const Dataset& vendedores);
