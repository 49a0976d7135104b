#pragma once

#include "core/LinhasRelatorio.h"

#include <QDate>
#include <QString>

class Dataset;
class Field;
class MemTable;

// The title-listing row of TabBalancete: one row per listed title, receivable
// (RECARQ) or payable (PAGARQ) alike. Duplicata (15 characters, as the title
// number is stored), Codigo, Cliente (the NOME stored on the title), the three
// dates (only those that hold a date), Valor, Juros and Tipo (as text); the
// other fields of the row set stay empty.
//
// Made once per listing, over the titles and the row set, with the fields of
// both looked up then; each insere() adds the titles' current row.
//   const LinhaTitulo linha(Tabela->TabRecArq, Tabela->TabBalancete);
//   copiaLinhas(..., [&](const Dataset&, MemTable&) { if (...) linha.insere(); });
class LinhaTitulo {
public:
    // Throws DatabaseError when either lacks a field of the layout.
    LinhaTitulo(const Dataset& titulos, MemTable& balancete);

    // The current title's number and settlement date, for the listings' tests.
    QString duplicata() const;
    QDate baixa() const;

    void insere() const;

private:
    const Field& m_duplicata;
    const Field& m_codigo;
    const Field& m_nome;
    const Field& m_emissao;
    const Field& m_vencimento;
    const Field& m_baixa;
    const Field& m_valor;
    const Field& m_juros;
    const Field& m_tipo;
    CamposDaLinha m_linha;
};
