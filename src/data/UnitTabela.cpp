/*
 * Builds the program's table components on TLOGON's connections: the constructor gives each Table
 * its object name, columns and sort order, sets two-decimal display on money fields, and makes
 * each table draw a fresh ID from a database generator as soon as a row is inserted. It then adds
 * the calculated and lookup fields and the two tables TabBalancete and TabAgeDados, whose fields
 * are added here one by one. IDs come from GeraNovoID, which reads GEN_ID through a one-row table.
 * Client names for TabCabMesa come from nomeDoCliente, which reads TabCliente when it is fully
 * loaded and otherwise a cache that changes to TabCliente or TabCabMesa clear. The TLOGON passed
 * in is held by reference and must outlive this object.
 */
#include "data/UnitTabela.h"

#include "data/UnitLogon.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/UnitOfWork.h"

#include <QSqlQuery>

// Stays nullptr until whoever creates the module assigns it.
TTabela* Tabela = nullptr;

namespace {

// The name shown for a client code that is not found or whose query fails.
const QString kSemCliente = QStringLiteral("Nao Declarado");

// The code padded with blanks or cut to the width.
QString alinhaEsquerda(const QString& texto, int largura) {
    // Pads with up to 150 blanks and then cuts: "A1" at width 14 becomes "A1" followed by 12
    // blanks, and a 20-character code at width 14 keeps only its first 14 characters.
    return (texto + QString(150, u' ')).left(largura);
}

void formato(Table& t, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        t.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("0.00"));
}

} // namespace

// The order matters: prepara must give each table its columns before formato and sorteiaId look
// fields up by name, and montaCalculados needs TabVendedor, TabTipos and TabProd prepared, because
// its lookup fields read from them.
TTabela::TTabela(TLOGON& logon, QObject* parent) : QObject(parent), m_logon(logon) {
    prepara(TabSenha, "TabSenha", "ID NOME SENHA MASTER RECEBER ESTOQUE PAGAR CHAVE", "");
    prepara(TabEmpresa, "TabEmpresa",
            "EMPRESA ENDERECO CIDADE ESTADO CNPJ IESTADUAL NUMERADOR VENDA FAX FISCAL "
            "CHAVE DATAFATURA SCL1 SCL2 SCL3 SCL4 SCL5 SCC1 SCC2 SCC3 SCC4 SCC5 "
            "CANHOTO IMPSIMPLES",
            "");
    prepara(TabCliente, "TabCliente",
            "ID CODIGO NOME ENDERECO CIDADE ESTADO CEP FONE FAX VEDEDOR ULTFATURA "
            "LIMITE CNPJ ESTADUAL OPERADOR DEPEN1 DEPEN2 DEPEN3 DEPEN4 EMAIL MEMO REF "
            "SIMBAHIA CENDERECO CCIDADE CESTADO CCEP CCNPJ CESTADUAL CONSUMO BLOQUEIO "
            "OBS NUMPEDIDO CAPITAL FUNDACAO FILIAIS CANCELADO TROCA NASC DEPEN5 RG CPF",
            "");
    // The pictures table carries no fields of its own: its columns are reached by name.
    prepara(TabFoto, "TabFoto", "", "CODIGO");
    prepara(TabForne, "TabForne",
            "ID CODIGO NOME ENDERECO CIDADE ESTADO CEP FONE FAX ESTADUAL OPERADOR CNPJ", "");
    prepara(TabDespesas, "TabDespesas", "ID DATA HISTORICO VALOR CAIXA", "caixa");
    prepara(TabTipos, "TabTipos", "ID CODIGO NOME QUANT VALOR", "codigo");
    prepara(TabTipBaixa, "TabTipBaixa", "ID CODIGO NOME", "codigo");
    prepara(TabGenero, "TabGenero", "ID CODIGO GENERO", "codigo");
    prepara(TabVendedor, "TabVendedor",
            "ID CODIGO NOME ENDERECO CIDADE ESTADO CNPJ ESTADUAL CEP FONE ALUGUEL "
            "MATERIAIS ADMISSAO SALARIO VALOR",
            "codigo");
    prepara(TabFatura, "TabFatura", "ID NOTA DATA CLIENTE VALOR VENDEDOR COMANDA CAIXA CODCLIENTE",
            "NOTA");
    prepara(TabVales, "TabVales", "ID CODIGO DATA HISTORICO DEBITO CREDITO", "CODIGO");
    prepara(TabServico, "TabServico",
            "ID DATA TIPO CODIGO VALOR CONTROLE CLIENTE CAIXA SERVICO COMISSAO "
            "SERVICONOME COMANDA",
            "CAIXA");
    prepara(TabCouver, "TabCouver", "ID CODIGO NOME VALOR VALOR2", "CODIGO");
    prepara(TabContData, "TabContData", "ID CAIXA DATA ABERTURA", "CAIXA");
    prepara(TabContCaixa, "TabContCaixa", "ID CAIXA NUMEDADOR FECHATEMPO", "CAIXA");
    prepara(TabMesa, "TabMesa", "ID MESA CODIGO NOMEP QUANT VALOR FUNC RETORNO", "mesa");
    prepara(TabCabMesa, "TabCabMesa", "ID MESA CLIENTE VENDEDOR VALOR STATUS DELIVERY", "");
    prepara(TabPagFic, "TabPagFic", "ID DUPLICATA CODIGO DATA VALOR DC VENCIMENTO JUROS", "CODIGO");
    prepara(TabRecFic, "TabRecFic", "ID DUPLICATA CODIGO DATA VALOR DC VENCIMENTO JUROS", "CODIGO");
    prepara(TabKitProd, "TabKitProd", "ID CODIGO CODPROD QUANT", "CODIGO");
    prepara(TabKitMaster, "TabKitMaster", "ID CODIGO NOME VALOT COMISSAO", "CODIGO");
    prepara(TabProd, "TabProd",
            "ID CODIGO NOME PESO CUBAGEM IPI CLAS CLASSE VALOR UNIDADE CUSTO MEDIO "
            "FORNECEDOR MINIMO LOCACAO ESTGERAL ESTOQUE IMPFISCAL MEMO COMPOSICAO TIPO "
            "CONTROLE ENTRADA SAIDA",
            "");
    prepara(TabEstFic, "TabEstFic",
            "ID CODIGO DATA HISTORICO ENTRADA SAIDA NFISCAL VENDEDOR VALOR CLIENTE "
            "CAIXA COMANDA CCUSTO PEDIDO",
            "CODIGO");
    prepara(TabRecArq, "TabRecArq",
            "ID DUPLICATA CODIGO NOME EMISSAO VENCIMENTO BAIXA VALOR JUROS NFISCAL "
            "VENDEDOR CAIXA CAIXABAIXA VALOR1 VALOR3 TIPO IMPRESSO TOTAL VALOR2 BANCO",
            "DUPLICATA");
    prepara(TabPagArq, "TabPagArq",
            "ID DUPLICATA CODIGO NOME EMISSAO VENCIMENTO BAIXA VALOR JUROS TIPO BANCO "
            "IMPRESSO NFISCAL TOTAL",
            "DUPLICATA");
    prepara(TabCheques, "TabCheques",
            "ID BANCO CHEQUE CONTA EMISSAO VENCIMENTO BAIXA VALOR CODCLI NOMEEMITENTE "
            "JUROS FATURA VENDEDOR TERMINAL CAIXA",
            "");
    prepara(TabForma, "TabForma", "ID CD NOME BX VALOR VALOR1 VALOR2", "");
    prepara(TabHistorico, "TabHistorico", "ID DATA VALIDADE SERVICO FUNCIONARIO OBS1 OBS2 CLIENTE",
            "");
    prepara(TabAgenda, "TabAgenda",
            "ID DATA HORA ATENTENDE NOMECLI FONE SERVICO NOMEATEN OBS CODCLI", "");

    QGeraIdC.setObjectName(QStringLiteral("QGeraIdC"));
    QGeraidA.setObjectName(QStringLiteral("QGeraidA"));

    formato(TabDespesas, {"VALOR"});
    formato(TabTipos, {"VALOR"});
    formato(TabFatura, {"VALOR"});
    formato(TabVales, {"DEBITO", "CREDITO"});
    formato(TabServico, {"VALOR"});
    formato(TabCouver, {"VALOR", "VALOR2"});
    formato(TabMesa, {"VALOR"});
    formato(TabCabMesa, {"VALOR"});
    formato(TabPagFic, {"VALOR"});
    formato(TabRecFic, {"VALOR"});
    formato(TabKitMaster, {"VALOT"});
    formato(TabProd, {"VALOR", "CUSTO"});
    formato(TabEstFic, {"VALOR"});
    formato(TabRecArq, {"VALOR", "JUROS", "VALOR1", "VALOR2", "VALOR3"});
    formato(TabForma, {"VALOR", "VALOR1", "VALOR2"});

    // The ID draw of every component, on the database that holds its generator.
    Query& geraId = logon.QGeraId;
    // Each of these tables draws from the main database's generator of that name through the
    // module's shared QGeraId.
    const struct {
        Table* tabela;
        const char* gerador;
    } principais[] = {
        {&TabSenha, "DUROMEK"},     {&TabCliente, "CLIENTES"},  {&TabFoto, "FOTOS"},
        {&TabForne, "FORNECEDOR"},  {&TabDespesas, "DESPLOJA"}, {&TabTipos, "TIPOS"},
        {&TabTipBaixa, "TIPBAIXA"}, {&TabGenero, "GENERO"},     {&TabVendedor, "VENDEDOR"},
        {&TabFatura, "Fatura"},     {&TabVales, "VALES"},       {&TabServico, "SERVICO"},
        {&TabCouver, "COUVER"},     {&TabContData, "CONTDATA"}, {&TabContCaixa, "CONTCAIXA"},
        {&TabMesa, "MESA"},         {&TabCabMesa, "CABMESA"},   {&TabPagFic, "PAGFIC"},
        {&TabRecFic, "RECFIC"},     {&TabKitProd, "KITPROD"},   {&TabKitMaster, "KITMASTER"},
        {&TabProd, "PRODUTOS"},     {&TabEstFic, "ESTFIC"},     {&TabRecArq, "RECARQ"},
        {&TabPagArq, "PAGARQ"},     {&TabForma, "FormaPaga"},
    };
    // The tables can share one Query because GeraNovoID closes it and sets new SQL on every call.
    for (const auto& p : principais)
        sorteiaId(*p.tabela, geraId, QString::fromLatin1(p.gerador), QStringLiteral("GeraID"));
    // The history table draws on the module's QGeraId2 instead, which runs on the Histor
    // connection.
    sorteiaId(TabHistorico, logon.QGeraId2, QStringLiteral("HISTORICO"), QStringLiteral("GeraID"));
    sorteiaId(TabCheques, QGeraIdC, QStringLiteral("CHEQUES"), QStringLiteral("QGeraID"));
    sorteiaId(TabAgenda, QGeraidA, QStringLiteral("AGENDA"), QStringLiteral("GeraId"));

    montaCalculados();
    montaBalancete();
}

TTabela::~TTabela() = default;

// The column text is split on blanks, ignoring repeats, so an empty text gives no columns (as for
// TabFoto). ID is marked required only when it is among the columns.
void TTabela::prepara(Table& t, const char* componente, const char* colunas, const char* ordem) {
    t.setObjectName(QString::fromLatin1(componente));
    const QStringList lista = QString::fromLatin1(colunas).split(u' ', Qt::SkipEmptyParts);
    t.setColumns(lista);
    if (lista.contains(QStringLiteral("ID")))
        t.fieldByName(QStringLiteral("ID")).setRequired(true);
    t.setSortFields(QString::fromLatin1(ordem));
}

// The Query is captured by reference, so it must outlive the table's afterInsert; the generator
// and one-row table names are copied into the lambda.
void TTabela::sorteiaId(Table& tabela, Query& consulta, const QString& gerador,
                        const QString& umaLinha) {
    // Drawn as soon as the row is started, before anything is typed: a new
    // row that is then cancelled has used its ID.
    tabela.afterInsert = [this, &consulta, gerador, umaLinha](Dataset& d) {
        d.fieldByName(QStringLiteral("ID")).setInteger(GeraNovoID(consulta, gerador, umaLinha));
    };
}

// For the clients this runs "SELECT GEN_ID(CLIENTES,1) AS teste FROM GeraID": each call advances
// the generator by one and returns the new value, narrowed to int. The names are joined into the
// text because SQL cannot bind identifiers. The one-row table must hold a row for there to be a
// value to read.
int TTabela::GeraNovoID(Query& consulta, const QString& gerador, const QString& tabelaUmaLinha) {
    consulta.close();
    consulta.setSql(QStringLiteral("SELECT GEN_ID(") + gerador +
                    QStringLiteral(",1) AS teste FROM ") + tabelaUmaLinha);
    consulta.open();
    // An empty one-row table returns no row, so there is no generator value to read; this error
    // names both the table and the generator.
    if (consulta.isEmpty())
        throw DatabaseError(QStringLiteral("A tabela %1 está vazia: o gerador %2 não pode ser lido")
                                .arg(tabelaUmaLinha, gerador));
    return int(consulta.fieldByName(QStringLiteral("teste")).asInteger());
}

void TTabela::travaGeraId(Connection& conexao) {
    // The WITH LOCK select locks the row with ID 1 of GeraId on this connection's transaction, so
    // other connections running the same statement conflict with it until that transaction ends.
    lockRow(conexao, QStringLiteral("SELECT ID FROM GeraId WHERE ID = 1 WITH LOCK"));
}

// The code is read as text and parsed: "12" is looked up as 12, and "abc" or an empty value as 0.
QString TTabela::nomeDoCliente(const QVariant& codigo) const {
    // A code that is not a whole number is looked up as 0.
    const auto numero = values::parseInteger(values::toText(codigo, FieldType::Unknown));
    const qint64 n = numero ? *numero : 0;
    // A register reading the clients a page at a time holds only some of them.
    if (TabCliente.isOpen() && !TabCliente.isPaged()) {
        // findRow gives -1 when no row has the code, which shows kSemCliente.
        const int linha = TabCliente.findRow(QStringLiteral("Codigo"), n);
        return linha < 0 ? kSemCliente
                         : TabCliente.valueAt(linha, QStringLiteral("NOME")).toString();
    }
    auto it = m_nomesClientes.constFind(n);
    if (it != m_nomesClientes.constEnd())
        return *it;
    QString nome = kSemCliente;
    // Runs straight on the main database's QSqlDatabase. With FIRST 1 ... ORDER BY ID, a code held
    // by several clients gives the name of the one with the lowest ID.
    QSqlQuery query(m_logon.Logon.db());
    query.setForwardOnly(true);
    if (query.prepare(
            QStringLiteral("SELECT FIRST 1 NOME FROM CLIENTES WHERE CODIGO = ? ORDER BY ID"))) {
        query.addBindValue(n);
        if (query.exec() && query.next())
            nome = query.value(0).toString();
    }
    // Misses are cached as kSemCliente too, so a code that is not found is not queried again until
    // the cache is cleared.
    m_nomesClientes.insert(n, nome);
    return nome;
}

void TTabela::montaCalculados() {
    // For example, QUANT 3 and VALOR 2.5 give 7.5, shown as "7.50".
    TabMesa
        .addCalculatedField(QStringLiteral("tot"), FieldType::Float, 0,
                            [](const Dataset& d, int r) {
                                return QVariant(d.valueAt(r, QStringLiteral("QUANT")).toDouble() *
                                                d.valueAt(r, QStringLiteral("VALOR")).toDouble());
                            })
        .setDisplayFormat(QStringLiteral("0.00"));
    // The code padded to 14 characters, then a blank, then the name, so in a fixed-pitch font the
    // names start in column 16 whatever the code's length.
    TabMesa.addCalculatedField(
        QStringLiteral("CODIGONOME"), FieldType::Text, 50, [](const Dataset& d, int r) {
            return QVariant(alinhaEsquerda(d.valueAt(r, QStringLiteral("CODIGO")).toString(), 14) +
                            u' ' + d.valueAt(r, QStringLiteral("NOMEP")).toString());
        });

    TabCabMesa.addCalculatedField(
        QStringLiteral("Estado"), FieldType::Text, 10, [](const Dataset& d, int r) {
            // A STATUS of zero, or a null one, which toLongLong reads as 0, shows "Aberta"; any
            // other value shows "Fechada".
            return QVariant(d.valueAt(r, QStringLiteral("STATUS")).toLongLong() != 0
                                ? QStringLiteral("Fechada")
                                : QStringLiteral("Aberta"));
        });
    TabCabMesa.addCalculatedField(
        QStringLiteral("EDelivery"), FieldType::Text, 10, [](const Dataset& d, int r) {
            // Rows without delivery show an empty text rather than a word.
            return QVariant(d.valueAt(r, QStringLiteral("DELIVERY")).toDouble() != 0
                                ? QStringLiteral("Delivery")
                                : QString());
        });
    TabCabMesa.addCalculatedField(
        QStringLiteral("NomeCliente"), FieldType::Text, 30, [this](const Dataset& d, int r) {
            // Runs nomeDoCliente once for each row displayed, which is why that method caches its
            // answers.
            return QVariant(nomeDoCliente(d.valueAt(r, QStringLiteral("CLIENTE"))));
        });
    // Matches this row's VENDEDOR against CODIGO in TabVendedor and shows that row's NOME.
    TabCabMesa.addLookupField(QStringLiteral("Nome"), FieldType::Text, 20,
                              QStringLiteral("VENDEDOR"), TabVendedor, QStringLiteral("CODIGO"),
                              QStringLiteral("NOME"));

    TabProd.addCalculatedField(
        QStringLiteral("Valor2"), FieldType::Text, 12, [](const Dataset& d, int r) {
            // VALOR as text with two decimals, trimmed of any blanks around it.
            return QVariant(values::formatNumber(QStringLiteral("0.00"),
                                                 d.valueAt(r, QStringLiteral("VALOR")).toDouble())
                                .trimmed());
        });
    // Matches CLASSE against CODIGO in TabTipos to show the cost-class name.
    TabProd.addLookupField(QStringLiteral("NomeCusto"), FieldType::Text, 30,
                           QStringLiteral("CLASSE"), TabTipos, QStringLiteral("CODIGO"),
                           QStringLiteral("NOME"));

    TabServico.addCalculatedField(
        QStringLiteral("LIBERADO"), FieldType::Text, 3, [](const Dataset& d, int r) {
            // Only TIPO 1 shows "SIM"; every other value, including null, shows "NAO".
            return QVariant(d.valueAt(r, QStringLiteral("TIPO")).toLongLong() == 1
                                ? QStringLiteral("SIM")
                                : QStringLiteral("NAO"));
        });

    // Matches CODPROD against CODIGO in TabProd to show the product's name.
    TabKitProd.addLookupField(QStringLiteral("NOME"), FieldType::Text, 30,
                              QStringLiteral("CODPROD"), TabProd, QStringLiteral("CODIGO"),
                              QStringLiteral("NOME"));

    // The remembered client names go stale when either table is read or written.
    const auto esquece = [this] { m_nomesClientes.clear(); };
    // The casts give the initializer list a single element type, so both tables go through one
    // loop.
    for (Dataset* d : {static_cast<Dataset*>(&TabCliente), static_cast<Dataset*>(&TabCabMesa)}) {
        connect(d, &Dataset::reset, this, esquece);
        connect(d, &Dataset::rowRemoved, this, esquece);
        // A change with a negative field index clears the cache; a change to one field of a row
        // leaves it as it is.
        connect(d, &Dataset::valueChanged, this, [this](int, int campo) {
            if (campo < 0)
                m_nomesClientes.clear();
        });
    }
}

void TTabela::montaBalancete() {
    TabBalancete.setObjectName(QStringLiteral("TabBalancete"));
    const struct {
        const char* nome;
        FieldType tipo;
        int tamanho;
        bool dinheiro;
    } campos[] = {
        {"Duplicata", FieldType::Text, 15, false}, {"Codigo", FieldType::Integer, 0, false},
        {"Cliente", FieldType::Text, 30, false},   {"Emissao", FieldType::Date, 0, false},
        {"Vencimento", FieldType::Date, 0, false}, {"baixa", FieldType::Date, 0, false},
        {"Valor", FieldType::Float, 0, true},      {"Juros", FieldType::Float, 0, true},
        {"Custo", FieldType::Float, 0, true},      {"Ent", FieldType::Float, 0, false},
        {"Sai", FieldType::Float, 0, false},       {"Saida", FieldType::Float, 0, false},
        {"Entrada", FieldType::Float, 0, false},   {"DATA", FieldType::Date, 0, false},
        {"Historico", FieldType::Text, 25, false}, {"Anterior", FieldType::Float, 0, false},
        {"Nome", FieldType::Text, 25, false},      {"Classe", FieldType::Text, 20, false},
        {"Unidade", FieldType::Text, 3, false},    {"Tipo", FieldType::Text, 5, false},
        {"Minimo", FieldType::Float, 0, false},
    };
    // Of these fields, only Valor, Juros and Custo show two decimals; the others keep the default
    // display.
    for (const auto& c : campos) {
        Field& f = TabBalancete.addDataField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
        if (c.dinheiro)
            f.setDisplayFormat(QStringLiteral("0.00"));
    }

    TabAgeDados.setObjectName(QStringLiteral("TabAgeDados"));
    TabAgeDados.addDataField(QStringLiteral("HORA"), FieldType::Time);
    TabAgeDados.addDataField(QStringLiteral("DATA"), FieldType::Date);
    // Adds seven text columns, AGENDA1 to AGENDA7, of 15 characters each, next to HORA and DATA.
    for (int i = 1; i <= 7; ++i)
        TabAgeDados.addDataField(QStringLiteral("AGENDA%1").arg(i), FieldType::Text, 15);
    TabAgeDados.setSortFields(QStringLiteral("HORA"));
}
