#include "counter/GravaVenda.h"

#include "cash/Caixa.h"
#include "counter/Comanda.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"

#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

#include <cmath>

namespace {

QString textoComanda(int numero) {
    return QString::number(numero);
}

// A sale without a client has an empty name, never NULL: listings and other
// workstations find such sales by comparing the name with ''.
QString nomeGravado(const QString& nome) {
    return nome.isNull() ? QStringLiteral("") : nome;
}

// The statements of one closing, on one query of the connection.
class Gravacao {
public:
    explicit Gravacao(Connection& conexao) : m_q(conexao) {
        m_q.setObjectName(QStringLiteral("Fechamento"));
    }

    int executa(const QString& sql, const QVariantMap& parametros) {
        prepara(sql, parametros);
        return m_q.execute();
    }

    // A select; the rows stay in the query.
    Query& consulta(const QString& sql, const QVariantMap& parametros) {
        prepara(sql, parametros);
        m_q.open();
        return m_q;
    }

    // The value a statement with RETURNING gives back (null when it touched no
    // row). The driver hands such a statement's one row over again on every
    // fetch, so it is read once here rather than through a cursor.
    QVariant devolvido(const QString& sql) {
        QSqlQuery q(m_q.connection().db());
        if (!q.exec(sql)) {
            const QSqlError e = q.lastError();
            const QString texto = e.databaseText().isEmpty() ? e.text() : e.databaseText();
            throw DatabaseError(
                QStringLiteral("Fechamento: comando recusado pelo banco de dados: %1").arg(texto),
                texto);
        }
        return q.next() ? q.value(0) : QVariant();
    }

private:
    void prepara(const QString& sql, const QVariantMap& parametros) {
        m_q.setSql(sql);
        m_q.clearParams();
        m_q.setParams(parametros);
    }

    Query m_q;
};

struct Produto {
    qint64 id = 0;
    double comissao = 0; // PESO
};

// Codes are compared as text of any length: a code longer than the column
// simply matches nothing.
std::optional<Produto> localizaProduto(Gravacao& g, const QString& codigo) {
    Query& q = g.consulta(QStringLiteral("SELECT FIRST 1 ID, PESO FROM PRODUTOS "
                                         "WHERE CODIGO = CAST(:CODIGO AS VARCHAR(40)) ORDER BY ID"),
                          {{QStringLiteral("CODIGO"), codigo}});
    if (q.isEmpty())
        return std::nullopt;
    return Produto{q.fieldByName(QStringLiteral("ID")).asInteger(),
                   q.fieldByName(QStringLiteral("PESO")).asFloat()};
}

void baixaEstoque(Gravacao& g, qint64 idProduto, double quantidade) {
    g.executa(QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = COALESCE(ESTGERAL, 0) - :QUANT "
                             "WHERE ID = :ID"),
              {{QStringLiteral("QUANT"), quantidade}, {QStringLiteral("ID"), idProduto}});
}

class Escrita {
public:
    Escrita(Connection& conexao, const DadosVenda& venda, const PlanoVenda& plano)
        : m_conexao(conexao), m_g(conexao), m_venda(venda), m_plano(plano),
          m_comanda(venda.comanda) {}

    VendaGravada grava() {
        // The control number first: every closing raises it, so closings at
        // several workstations queue up on that one row and none of them meets
        // another's product rows half written.
        m_controle = sobeNumerador();
        tomaComanda();
        conferItens();
        m_caixa = leCaixa();
        ultimaVendaDoCliente();
        titulos();
        fatura();
        linhasDaVenda();
        for (qsizetype i = 0; i < m_comanda.itens.size(); ++i)
            item(m_comanda.itens[i], m_plano.itens.value(i));
        // Stock on hand moves last, product by product in the order of their
        // IDs: two writers of the same products never wait for each other in
        // opposite orders.
        for (auto baixa = m_baixas.cbegin(); baixa != m_baixas.cend(); ++baixa)
            baixaEstoque(m_g, baixa.key(), baixa.value());
        m_g.executa(QStringLiteral("DELETE FROM MESA WHERE MESA = :MESA"),
                    {{QStringLiteral("MESA"), m_comanda.numero}});
        return {m_controle, m_caixa, m_data};
    }

private:
    // The header goes first: deleting it claims the ticket, so a second
    // closing of the same ticket (here or at another workstation) finds it gone
    // or waits for this one and is refused.
    void tomaComanda() {
        const int apagados =
            m_comanda.idCabecalho == 0
                ? 0
                : m_g.executa(QStringLiteral("DELETE FROM CABMESA WHERE ID = :ID AND MESA = :MESA"),
                              {{QStringLiteral("ID"), m_comanda.idCabecalho},
                               {QStringLiteral("MESA"), m_comanda.numero}});
        if (apagados != 1)
            throw VendaNaoGravada(comandaNaoMaisAberta(m_comanda.numero));
    }

    // The sale is made of the items the operator saw and was paid for.
    void conferItens() {
        Query& q = m_g.consulta(QStringLiteral("SELECT ID FROM MESA WHERE MESA = :MESA"),
                                {{QStringLiteral("MESA"), m_comanda.numero}});
        QSet<qint64> noBanco;
        for (q.first(); !q.eof(); q.next())
            noBanco.insert(q.fieldByName(QStringLiteral("ID")).asInteger());
        QSet<qint64> lidos;
        for (const ItemVenda& item : m_comanda.itens)
            lidos.insert(item.id);
        if (noBanco != lidos)
            throw VendaNaoGravada(
                QStringLiteral("Os itens do serviço %1 foram alterados em outro terminal. "
                               "Retorne e abra o fechamento outra vez.")
                    .arg(m_comanda.numero));
    }

    int sobeNumerador() {
        const QVariant numero = m_g.devolvido(QStringLiteral(
            "UPDATE EMPRESA SET NUMERADOR = COALESCE(NUMERADOR, 0) + 1 RETURNING NUMERADOR"));
        if (numero.isNull())
            throw VendaNaoGravada(QStringLiteral(
                "A tabela EMPRESA não tem a linha da empresa: não há número de controle."));
        return numero.toInt();
    }

    // The open cash, held until the sale commits: a closing at another
    // workstation waits for this sale, which is then in the cash it closes.
    // The sale is dated with that cash's opening date, read under the same
    // lock: the counter's own copy may be of a cash closed since it opened.
    int leCaixa() {
        const int caixa = travaCaixa(m_conexao).caixa;
        // A sale outside a cash period would be in no cash report: when another
        // workstation closed the cash meanwhile, the ticket stays open instead.
        if (caixa == 0)
            throw VendaNaoGravada(
                QStringLiteral("Não há caixa aberto: abra o caixa e feche o serviço outra vez."));
        const QDate aberto = dataDoCaixa(m_conexao, caixa);
        // A cash reopened by number has no opening row to date it.
        m_data = aberto.isValid() ? aberto : m_venda.data;
        return caixa;
    }

    void ultimaVendaDoCliente() {
        m_g.executa(
            QStringLiteral("UPDATE CLIENTES SET ULTFATURA = :HOJE WHERE CODIGO = :CODIGO"),
            {{QStringLiteral("HOJE"), m_venda.hoje}, {QStringLiteral("CODIGO"), m_venda.cliente}});
    }

    void titulos() {
        for (const TituloVenda& titulo : m_plano.titulos) {
            QVariantMap p{{QStringLiteral("DUPLICATA"), duplicataDoTitulo(titulo.cd, m_controle)},
                          {QStringLiteral("CODIGO"), m_venda.cliente},
                          {QStringLiteral("NOME"), nomeGravado(m_venda.nomeCliente)},
                          {QStringLiteral("DATA"), m_data},
                          {QStringLiteral("VENDEDOR"), m_comanda.vendedor},
                          {QStringLiteral("NFISCAL"), m_controle},
                          {QStringLiteral("CAIXA"), m_caixa},
                          {QStringLiteral("VALOR"), titulo.valor}};
            if (titulo.baixado)
                m_g.executa(
                    QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, BAIXA, CODIGO, NOME, "
                                   "EMISSAO, VENCIMENTO, VENDEDOR, NFISCAL, CAIXA, VALOR) "
                                   "VALUES (GEN_ID(RECARQ, 1), :DUPLICATA, :DATA, :CODIGO, "
                                   ":NOME, :DATA, :DATA, :VENDEDOR, :NFISCAL, :CAIXA, :VALOR)"),
                    p);
            else
                m_g.executa(QStringLiteral("INSERT INTO RECARQ (ID, DUPLICATA, CODIGO, NOME, "
                                           "EMISSAO, VENCIMENTO, VENDEDOR, NFISCAL, CAIXA, VALOR) "
                                           "VALUES (GEN_ID(RECARQ, 1), :DUPLICATA, :CODIGO, :NOME, "
                                           ":DATA, :DATA, :VENDEDOR, :NFISCAL, :CAIXA, :VALOR)"),
                            p);
        }
    }

    void fatura() {
        m_g.executa(QStringLiteral("INSERT INTO FATURA (ID, NOTA, CAIXA, DATA, CLIENTE, VALOR, "
                                   "VENDEDOR, COMANDA) VALUES (GEN_ID(FATURA, 1), :NOTA, :CAIXA, "
                                   ":DATA, :CLIENTE, :VALOR, :VENDEDOR, :COMANDA)"),
                    {{QStringLiteral("NOTA"), m_controle},
                     {QStringLiteral("CAIXA"), m_caixa},
                     {QStringLiteral("DATA"), m_data},
                     {QStringLiteral("CLIENTE"), nomeGravado(m_venda.nomeCliente)},
                     {QStringLiteral("VALOR"), m_plano.devido},
                     {QStringLiteral("VENDEDOR"), m_comanda.vendedor},
                     {QStringLiteral("COMANDA"), m_comanda.numero}});
    }

    void linhasDaVenda() {
        // The sale row carries the code of a couvert row, and none is ever
        // chosen while a ticket is closed: 0.
        m_g.executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, CODIGO, "
                                   "COMANDA, CLIENTE) VALUES (GEN_ID(SERVICO, 1), :DATA, :TIPO, "
                                   ":VALOR, :CONTROLE, 0, :COMANDA, :CLIENTE)"),
                    {{QStringLiteral("DATA"), m_data},
                     {QStringLiteral("TIPO"), TipoServico::Venda},
                     {QStringLiteral("VALOR"), m_plano.valorVenda},
                     {QStringLiteral("CONTROLE"), m_controle},
                     {QStringLiteral("COMANDA"), textoComanda(m_comanda.numero)},
                     {QStringLiteral("CLIENTE"), m_venda.cliente}});
        if (std::llround(m_plano.desconto * 100) != 0)
            m_g.executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, "
                                       "COMANDA, CAIXA) VALUES (GEN_ID(SERVICO, 1), :DATA, :TIPO, "
                                       ":VALOR, :CONTROLE, :COMANDA, :CAIXA)"),
                        {{QStringLiteral("DATA"), m_data},
                         {QStringLiteral("TIPO"), TipoServico::Desconto},
                         {QStringLiteral("VALOR"), m_plano.desconto},
                         {QStringLiteral("CONTROLE"), m_controle},
                         {QStringLiteral("COMANDA"), textoComanda(m_comanda.numero)},
                         {QStringLiteral("CAIXA"), m_caixa}});
    }

    // The columns every stock exit of the sale shares.
    QVariantMap saida(const QString& historico, double quantidade, double preco) const {
        return {{QStringLiteral("DATA"), m_data},
                {QStringLiteral("HISTORICO"), historico},
                {QStringLiteral("SAIDA"), quantidade},
                {QStringLiteral("VENDEDOR"), m_comanda.vendedor},
                {QStringLiteral("VALOR"), preco},
                {QStringLiteral("COMANDA"), textoComanda(m_comanda.numero)},
                {QStringLiteral("CAIXA"), m_caixa},
                {QStringLiteral("CLIENTE"), m_venda.cliente}};
    }

    void item(const ItemVenda& item, const LinhaItemVenda& linha) {
        if (item.ehComposicao())
            composicao(item, linha);
        else
            produto(item, linha);
    }

    void produto(const ItemVenda& item, const LinhaItemVenda& linha) {
        const std::optional<Produto> achado = localizaProduto(m_g, item.codigo);
        if (!achado)
            throw VendaNaoGravada(QStringLiteral("O produto %1 (\"%2\") não está mais cadastrado.")
                                      .arg(item.codigo.trimmed(), item.nome.trimmed()));
        m_baixas[achado->id] += item.quant;

        QVariantMap p = saida(historicoSaida(m_venda.cliente, item.valor), item.quant, item.valor);
        p.insert(QStringLiteral("NFISCAL"), m_controle);
        p.insert(QStringLiteral("CODIGO"), item.codigo);
        m_g.executa(QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, NFISCAL, "
                                   "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE, CODIGO) VALUES "
                                   "(GEN_ID(ESTFIC, 1), :DATA, :HISTORICO, :SAIDA, :NFISCAL, "
                                   ":VENDEDOR, :VALOR, :COMANDA, :CAIXA, :CLIENTE, :CODIGO)"),
                    p);

        // SERVICO keeps the product's whole code, so that the commission report
        // finds the product the line was sold from, and through the exit just
        // written (control number and code) the units its cost is counted for.
        m_g.executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, CAIXA, VALOR, COMANDA, "
                                   "CLIENTE, CODIGO, SERVICONOME, SERVICO, CONTROLE, COMISSAO) "
                                   "VALUES (GEN_ID(SERVICO, 1), :DATA, :TIPO, :CAIXA, :VALOR, "
                                   ":COMANDA, :CLIENTE, :FUNC, :NOME, :SERVICO, :CONTROLE, "
                                   ":COMISSAO)"),
                    {{QStringLiteral("DATA"), m_data},
                     {QStringLiteral("TIPO"), linha.tipo},
                     {QStringLiteral("CAIXA"), m_caixa},
                     {QStringLiteral("VALOR"), linha.valor},
                     {QStringLiteral("COMANDA"), textoComanda(m_comanda.numero)},
                     {QStringLiteral("CLIENTE"), m_venda.cliente},
                     {QStringLiteral("FUNC"), item.func},
                     {QStringLiteral("NOME"), item.nome},
                     {QStringLiteral("SERVICO"), item.codigo},
                     {QStringLiteral("CONTROLE"), m_controle},
                     {QStringLiteral("COMISSAO"), achado->comissao}});
    }

    void composicao(const ItemVenda& item, const LinhaItemVenda& linha) {
        const QString codigo = item.codigoComposicao();
        Query& kit =
            m_g.consulta(QStringLiteral("SELECT FIRST 1 COMISSAO FROM KITMASTER WHERE "
                                        "CODIGO = CAST(:CODIGO AS VARCHAR(40)) ORDER BY ID"),
                         {{QStringLiteral("CODIGO"), codigo}});
        if (kit.isEmpty())
            throw VendaNaoGravada(
                QStringLiteral("A composição %1 (\"%2\") não está mais cadastrada.")
                    .arg(codigo, item.nome.trimmed()));
        const double comissao = kit.fieldByName(QStringLiteral("COMISSAO")).asFloat();

        struct Componente {
            QString produto;
            double quant;
        };
        QList<Componente> componentes;
        Query& q = m_g.consulta(QStringLiteral("SELECT CODPROD, QUANT FROM KITPROD WHERE CODIGO = "
                                               "CAST(:CODIGO AS VARCHAR(40)) ORDER BY ID"),
                                {{QStringLiteral("CODIGO"), codigo}});
        for (q.first(); !q.eof(); q.next())
            componentes << Componente{q.fieldByName(QStringLiteral("CODPROD")).asString(),
                                      q.fieldByName(QStringLiteral("QUANT")).asFloat()};

        const QString historico = historicoSaida(m_venda.cliente, item.valor);
        for (const Componente& c : std::as_const(componentes)) {
            const std::optional<Produto> achado = localizaProduto(m_g, c.produto);
            if (!achado)
                throw VendaNaoGravada(
                    QStringLiteral("O produto %1 da composição %2 não está mais cadastrado.")
                        .arg(c.produto.trimmed(), codigo));
            const double quantidade = item.quant * c.quant;
            // Component exits carry no control number: the sale's own records
            // are found by it, the components' use of stock is not.
            QVariantMap p = saida(historico, quantidade, item.valor);
            p.insert(QStringLiteral("CODIGO"), c.produto);
            m_g.executa(QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, CODIGO, "
                                       "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE) VALUES "
                                       "(GEN_ID(ESTFIC, 1), :DATA, :HISTORICO, :SAIDA, :CODIGO, "
                                       ":VENDEDOR, :VALOR, :COMANDA, :CAIXA, :CLIENTE)"),
                        p);
            m_baixas[achado->id] += quantidade;
        }

        QVariantMap p = saida(item.nome, item.quant, item.valor);
        p.insert(QStringLiteral("NFISCAL"), m_controle);
        m_g.executa(QStringLiteral("INSERT INTO ESTFIC (ID, DATA, HISTORICO, SAIDA, NFISCAL, "
                                   "VENDEDOR, VALOR, COMANDA, CAIXA, CLIENTE) VALUES "
                                   "(GEN_ID(ESTFIC, 1), :DATA, :HISTORICO, :SAIDA, :NFISCAL, "
                                   ":VENDEDOR, :VALOR, :COMANDA, :CAIXA, :CLIENTE)"),
                    p);

        m_g.executa(QStringLiteral("INSERT INTO SERVICO (ID, DATA, TIPO, VALOR, CONTROLE, CODIGO, "
                                   "COMANDA, CLIENTE, CAIXA, SERVICONOME, COMISSAO) VALUES "
                                   "(GEN_ID(SERVICO, 1), :DATA, :TIPO, :VALOR, :CONTROLE, :FUNC, "
                                   ":COMANDA, :CLIENTE, :CAIXA, :NOME, :COMISSAO)"),
                    {{QStringLiteral("DATA"), m_data},
                     {QStringLiteral("TIPO"), linha.tipo},
                     {QStringLiteral("VALOR"), linha.valor},
                     {QStringLiteral("CONTROLE"), m_controle},
                     {QStringLiteral("FUNC"), item.func},
                     {QStringLiteral("COMANDA"), textoComanda(m_comanda.numero)},
                     {QStringLiteral("CLIENTE"), m_venda.cliente},
                     {QStringLiteral("CAIXA"), m_caixa},
                     {QStringLiteral("NOME"), item.nome},
                     {QStringLiteral("COMISSAO"), comissao}});
    }

    Connection& m_conexao;
    Gravacao m_g;
    const DadosVenda& m_venda;
    const PlanoVenda& m_plano;
    const ComandaVenda& m_comanda;
    int m_controle = 0;
    int m_caixa = 0;
    QDate m_data;                  // the opening date of m_caixa
    QMap<qint64, double> m_baixas; // stock going out, by product ID
};

} // namespace

ComandaVenda leComanda(Connection& conexao, int numero) {
    ComandaVenda comanda;
    comanda.numero = numero;
    Query q(conexao);
    q.setSql(QStringLiteral("SELECT FIRST 1 ID, CLIENTE, VENDEDOR FROM CABMESA WHERE MESA = :MESA "
                            "ORDER BY ID"));
    q.setParam(QStringLiteral("MESA"), numero);
    q.open();
    if (!q.isEmpty()) {
        comanda.idCabecalho = q.fieldByName(QStringLiteral("ID")).asInteger();
        comanda.clienteComanda = q.fieldByName(QStringLiteral("CLIENTE")).asInteger();
        comanda.vendedor = q.fieldByName(QStringLiteral("VENDEDOR")).asInteger();
    }
    q.setSql(QStringLiteral("SELECT ID, CODIGO, NOMEP, QUANT, VALOR, FUNC FROM MESA "
                            "WHERE MESA = :MESA ORDER BY ID"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        ItemVenda item;
        item.id = q.fieldByName(QStringLiteral("ID")).asInteger();
        item.codigo = q.fieldByName(QStringLiteral("CODIGO")).asString();
        item.nome = q.fieldByName(QStringLiteral("NOMEP")).asString();
        item.quant = q.fieldByName(QStringLiteral("QUANT")).asFloat();
        item.valor = q.fieldByName(QStringLiteral("VALOR")).asFloat();
        item.func = q.fieldByName(QStringLiteral("FUNC")).asInteger();
        comanda.itens << item;
    }
    return comanda;
}

QString historicoSaida(qint64 cliente, double precoUnitario) {
    QString preco = QString::number(precoUnitario, 'g', 15);
    preco.replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("Cli: ") + QString::number(cliente) + QStringLiteral("   Valor: ") +
           preco;
}

VendaGravada gravaVenda(Connection& conexao, const DadosVenda& venda, const PlanoVenda& plano) {
    if (!plano.aceito())
        throw VendaNaoGravada(plano.motivo);
    // A closing refused because another writer held one of its rows (a
    // register saving the product, say) starts again from nothing.
    try {
        return runTransaction(conexao, [&] { return Escrita(conexao, venda, plano).grava(); });
    } catch (const DatabaseError& erro) {
        throw VendaNaoGravada(QStringLiteral("Erro do banco de dados: %1").arg(erro.text()));
    }
}
