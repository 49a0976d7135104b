#pragma once

#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QHash>
#include <QObject>
#include <QString>

#include "data/UnitLogon.h"

// The shared table module: one table component per database table, with the
// fields of the schema, the calculated and lookup fields several windows show,
// the generator queries of the cheques and agenda databases and the in-memory
// row sets of the listings. Created once at start-up, after LOGON; every table
// stays closed until a window opens it, and windows close what they opened.
//
// Every insert through a component draws the new row's ID at once from the
// table's generator (GeraNovoID in afterInsert): a cancelled insert has used
// its ID. Windows must not replace the afterInsert handlers set here.
class TTabela : public QObject {
    Q_OBJECT
    // First, so that the components below can be built on its connections.
    TLOGON& m_logon;

public:
    explicit TTabela(TLOGON& logon, QObject* parent = nullptr);
    ~TTabela() override;

    Table TabSenha{m_logon.Logon, QStringLiteral("DUROMEK")};
    Table TabEmpresa{m_logon.Logon, QStringLiteral("EMPRESA")}; // one row, no ID
    Table TabCliente{m_logon.Logon, QStringLiteral("CLIENTES")};
    Table TabFoto{m_logon.Fotos, QStringLiteral("FOTOS")}; // pictures database; ordered by CODIGO
    Table TabForne{m_logon.Logon, QStringLiteral("FORNECEDOR")};
    Table TabDespesas{m_logon.Logon, QStringLiteral("DESPLOJA")};   // ordered by CAIXA
    Table TabTipos{m_logon.Logon, QStringLiteral("TIPOS")};         // ordered by CODIGO
    Table TabTipBaixa{m_logon.Logon, QStringLiteral("TIPBAIXA")};   // ordered by CODIGO
    Table TabGenero{m_logon.Logon, QStringLiteral("GENERO")};       // ordered by CODIGO
    Table TabVendedor{m_logon.Logon, QStringLiteral("VENDEDOR")};   // ordered by CODIGO
    Table TabFatura{m_logon.Logon, QStringLiteral("FATURA")};       // ordered by NOTA
    Table TabVales{m_logon.Logon, QStringLiteral("VALES")};         // ordered by CODIGO
    Table TabServico{m_logon.Logon, QStringLiteral("SERVICO")};     // ordered by CAIXA; LIBERADO
    Table TabCouver{m_logon.Logon, QStringLiteral("COUVER")};       // ordered by CODIGO
    Table TabContData{m_logon.Logon, QStringLiteral("CONTDATA")};   // ordered by CAIXA
    Table TabContCaixa{m_logon.Logon, QStringLiteral("CONTCAIXA")}; // ordered by CAIXA
    Table TabMesa{m_logon.Logon, QStringLiteral("MESA")}; // ordered by MESA; tot, CODIGONOME
    Table TabCabMesa{m_logon.Logon,
                     QStringLiteral("CABMESA")}; // Estado, EDelivery, NomeCliente, Nome
    Table TabPagFic{m_logon.Logon, QStringLiteral("PAGFIC")};       // ordered by CODIGO
    Table TabRecFic{m_logon.Logon, QStringLiteral("RECFIC")};       // ordered by CODIGO
    Table TabKitProd{m_logon.Logon, QStringLiteral("KITPROD")};     // ordered by CODIGO; NOME
    Table TabKitMaster{m_logon.Logon, QStringLiteral("KITMASTER")}; // ordered by CODIGO
    Table TabProd{m_logon.Logon, QStringLiteral("PRODUTOS")};       // Valor2, NomeCusto
    Table TabEstFic{m_logon.Logon, QStringLiteral("ESTFIC")};       // ordered by CODIGO
    Table TabRecArq{m_logon.Logon, QStringLiteral("RECARQ")};       // ordered by DUPLICATA
    Table TabPagArq{m_logon.Logon, QStringLiteral("PAGARQ")};       // ordered by DUPLICATA
    Table TabCheques{m_logon.LogCheque, QStringLiteral("CHEQUES")}; // cheques database
    Table TabForma{m_logon.Logon, QStringLiteral("FORMAPAGA")};
    Table TabHistorico{m_logon.Histor, QStringLiteral("HISTORICO")}; // history database
    Table TabAgenda{m_logon.LogAgenda, QStringLiteral("AGENDA")};    // agenda database

    Query QGeraIdC{m_logon.LogCheque}; // generator draws of CHEQUES
    Query QGeraidA{m_logon.LogAgenda}; // generator draws of AGENDA

    // The in-memory row set that statements and listings empty, fill and print.
    MemTable TabBalancete;
    // Declared with the module; no window uses it.
    MemTable TabAgeDados;

    // Draws the next value of a generator through a query:
    // "SELECT GEN_ID(<gerador>,1) AS teste FROM <tabela>" and reads teste.
    // Throws DatabaseError when the statement fails or returns no row.
    static int GeraNovoID(Query& consulta, const QString& gerador, const QString& tabelaUmaLinha);

    // Takes the one row of GeraId in the caller's transaction, waiting for a
    // workstation that holds it: writers that check for a row and then insert
    // it take this first, so two of them never check side by side. Drawing IDs
    // only reads the row and is not held up. Throws DatabaseError.
    static void travaGeraId(Connection& conexao);

    // The client's name that TabCabMesa shows for a client code: "Nao
    // Declarado" when no client has it. Read from TabCliente while it is open
    // (without moving it), otherwise from the database, remembered until
    // CABMESA or CLIENTES is read or written again.
    QString nomeDoCliente(const QVariant& codigo) const;

private:
    void prepara(Table& tabela, const char* componente, const char* colunas, const char* ordem);
    void sorteiaId(Table& tabela, Query& consulta, const QString& gerador, const QString& umaLinha);
    void montaCalculados();
    void montaBalancete();

    mutable QHash<qint64, QString> m_nomesClientes;
};

extern TTabela* Tabela;
