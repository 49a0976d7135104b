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
//   ordenaTabela(titulos, LinhaTitulo::kOrdemDaCopia);
//   balancete.setSortFields(LinhaTitulo::ordemDaListagem(QStringLiteral("Vencimento")));
//   const LinhaTitulo linha(titulos, balancete);
//   copiaLinhas(titulos, balancete, [&](const Dataset&, MemTable&) { ... linha.insere(); });
class LinhaTitulo {
public:
    // A listing runs by its date, the titles of one day by number and then in
    // the order they were written: they are copied in the order they were
    // written (by ID, the order the engine mostly hands them over in, so the
    // table's sort finds them in place) and the row set sorted once by the
    // date and the number, keeping that order among equals.
    static inline const QString kOrdemDaCopia = QStringLiteral("ID");
    static QString ordemDaListagem(const QString& campoData) {
        return campoData + QStringLiteral(";Duplicata");
    }

    // Throws DatabaseError when either lacks a field of the layout.
    LinhaTitulo(const Dataset& titulos, MemTable& balancete);

    // The current title's number and settlement date, for the listings' conditions.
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
