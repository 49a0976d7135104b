/*
 * Sets up the picker tests and reads what their grids show. BancoDeBusca adds single rows to the
 * main database's registers. colunaDaGrade reads a grid's model cell by cell. selecionaLinha finds
 * a value through colunaDaGrade and selects that row. Tests add the rows first, then open a
 * picker, then check the grid or select a row in it.
 */
#pragma once

// What the picker tests share: rows of the registers to search, the keys an
// operator presses and the rows a grid shows.

#include "platform/ui/DbGrid.h"
#include "support/BancoComModulos.h"
#include "support/Teclado.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QStringList>

// Each helper inserts one row with positional parameters, so names holding quotes go in unescaped.
// ID takes the table's next generator value through GEN_ID(…, 1), so repeated calls get distinct
// IDs.
class BancoDeBusca : public BancoComModulos {
protected:
    // CIDADE and MEMO get fixed text so those grid columns are filled; only code and name vary per
    // call.
    void cliente(int codigo, const QString& nome) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME, CIDADE, MEMO) "
                                  "VALUES (GEN_ID(CLIENTES, 1), ?, ?, 'LONDRINA', 'notas')"),
                   {codigo, nome});
    }
    void produto(const QString& codigo, const QString& nome, double valor) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR) "
                                  "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?)"),
                   {codigo, nome, valor});
    }
    // The value goes into the column VALOT, as the statement names it.
    void composicao(const QString& codigo, const QString& nome, double valor) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO KITMASTER (ID, CODIGO, NOME, VALOT) "
                                  "VALUES (GEN_ID(KITMASTER, 1), ?, ?, ?)"),
                   {codigo, nome, valor});
    }
    // Every supplier gets the same fixed CNPJ; tests tell suppliers apart by code and name only.
    void fornecedor(int codigo, const QString& nome) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO FORNECEDOR (ID, CODIGO, NOME, CNPJ) "
                                  "VALUES (GEN_ID(FORNECEDOR, 1), ?, ?, '00.000.000/0001-00')"),
                   {codigo, nome});
    }
    void vendedor(int codigo, const QString& nome) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                                  "VALUES (GEN_ID(VENDEDOR, 1), ?, ?)"),
                   {codigo, nome});
    }
};

// Column `coluna` of every row the grid shows.
inline QStringList colunaDaGrade(const DbGrid* grade, int coluna) {
    // Counts only the rows the model reports at the moment of the call, which for a grid that
    // loads as it scrolls may be fewer than the query holds.
    QStringList valores;
    const QAbstractItemModel* modelo = grade->model();
    for (int r = 0; r < modelo->rowCount(); ++r)
        valores << modelo->index(r, coluna).data().toString();
    return valores;
}

// Selects the row whose column `coluna` shows `valor`, as a click would.
inline bool selecionaLinha(DbGrid* grade, int coluna, const QString& valor) {
    // indexOf returns the first match, so with repeated values the upper row is chosen; a missing
    // value gives -1 and leaves the selection untouched.
    const int linha = colunaDaGrade(grade, coluna).indexOf(valor);
    if (linha < 0)
        return false;
    grade->selectRow(linha);
    return true;
}
