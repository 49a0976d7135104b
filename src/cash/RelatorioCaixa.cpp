#include "cash/RelatorioCaixa.h"

#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QVariant>

namespace {

const QString kCaixa = QStringLiteral("CAIXA");

// A query of the cash's rows, read whole. The statements order by "ID + 0":
// the rows are found on the cash's index and sorted, where "ORDER BY ID" has
// the engine walk the table's whole primary key to meet them, longer for
// every cash the table holds.
void abre(Query& q, const QString& sql, int caixa) {
    q.setSql(sql);
    q.setParam(kCaixa, caixa);
    q.open();
}

double valor(const Query& q, const char* campo) {
    return q.fieldByName(QString::fromLatin1(campo)).asFloat();
}

QString texto(const Query& q, const char* campo) {
    return q.fieldByName(QString::fromLatin1(campo)).asString();
}

// The payment method a sale title is filed under: the part of its trimmed
// DUPLICATA before the "-", where there is one (a method stored with three
// digits, from an older register or a hand edit, writes "123-000045", which
// must not land under method 12); else its first two characters (a title
// written as "01" followed by the control number, as older installations did
// for an amount already paid on the ticket).
QString codigoDaForma(const QString& duplicata) {
    const QString numero = duplicata.trimmed();
    const qsizetype traco = numero.indexOf(u'-');
    return traco >= 0 ? numero.left(traco) : numero.left(2);
}

// The payment methods with the sale titles of the cash summed into them.
QList<SomaFormaPagamento> somaFormas(Connection& conexao, int caixa) {
    QList<SomaFormaPagamento> formas;
    QHash<int, int> porCodigo; // CD -> index in formas; the first row of a code takes it
    Query qFormas(conexao);
    qFormas.setSql(QStringLiteral("SELECT CD, NOME FROM FORMAPAGA ORDER BY ID"));
    qFormas.open();
    for (qFormas.first(); !qFormas.eof(); qFormas.next()) {
        const Field& cd = qFormas.fieldByName(QStringLiteral("CD"));
        SomaFormaPagamento forma;
        forma.cd = cd.isNull() ? -1 : int(cd.asInteger());
        forma.nome = texto(qFormas, "NOME");
        if (!cd.isNull() && !porCodigo.contains(forma.cd))
            porCodigo.insert(forma.cd, int(formas.size()));
        formas.append(forma);
    }

    QHash<QString, int> semForma; // code text -> index in formas
    Query qTitulos(conexao);
    abre(qTitulos,
         QStringLiteral("SELECT DUPLICATA, VALOR, JUROS FROM RECARQ WHERE CAIXA = :CAIXA "
                        "ORDER BY ID + 0"),
         caixa);
    for (qTitulos.first(); !qTitulos.eof(); qTitulos.next()) {
        const QString codigo = codigoDaForma(texto(qTitulos, "DUPLICATA"));
        bool numero = false;
        const int cd = codigo.toInt(&numero);
        int indice = -1;
        if (numero && porCodigo.contains(cd)) {
            indice = porCodigo.value(cd);
        } else if (semForma.contains(codigo)) {
            indice = semForma.value(codigo);
        } else {
            // The closing writes only codes of registered methods; a title
            // with any other code still took money in this cash, so it is
            // shown apart instead of landing on some other method.
            indice = int(formas.size());
            semForma.insert(codigo, indice);
            formas.append({-1, QStringLiteral("Cod %1 s/cadastro").arg(codigo), 0});
        }
        SomaFormaPagamento& forma = formas[indice];
        forma.valor =
            arredondaCentavos(forma.valor + valor(qTitulos, "VALOR") + valor(qTitulos, "JUROS"));
    }
    return formas;
}

double somaDescontos(Connection& conexao, int caixa) {
    Query q(conexao);
    abre(q,
         QStringLiteral(
             "SELECT VALOR FROM SERVICO WHERE CAIXA = :CAIXA AND TIPO = 6 ORDER BY ID + 0"),
         caixa);
    double soma = 0;
    for (q.first(); !q.eof(); q.next())
        soma = arredondaCentavos(soma + valor(q, "VALOR"));
    return soma;
}

QList<DespesaCaixa> leDespesas(Connection& conexao, int caixa) {
    Query q(conexao);
    abre(q,
         QStringLiteral(
             "SELECT HISTORICO, VALOR FROM DESPLOJA WHERE CAIXA = :CAIXA ORDER BY ID + 0"),
         caixa);
    QList<DespesaCaixa> despesas;
    for (q.first(); !q.eof(); q.next())
        despesas.append({texto(q, "HISTORICO"), valor(q, "VALOR")});
    return despesas;
}

QList<RecebimentoCaixa> leRecebimentos(Connection& conexao, int caixa) {
    Query q(conexao);
    abre(q,
         QStringLiteral("SELECT DUPLICATA, VENCIMENTO, VALOR, VALOR3, JUROS FROM RECARQ "
                        "WHERE CAIXABAIXA = :CAIXA ORDER BY ID + 0"),
         caixa);
    QList<RecebimentoCaixa> recebimentos;
    for (q.first(); !q.eof(); q.next()) {
        const double valor3 = valor(q, "VALOR3");
        const double base = arredondaCentavos(valor3) != 0 ? valor3 : valor(q, "VALOR");
        recebimentos.append({texto(q, "DUPLICATA"),
                             q.fieldByName(QStringLiteral("VENCIMENTO")).asDate(),
                             arredondaCentavos(base + valor(q, "JUROS"))});
    }
    return recebimentos;
}

// The sale lines, each with its product's name from the same statement (the
// first product of the code, as a look-up by code finds it). "NFISCAL + 0":
// the cash's index alone finds them; the range of the invoice number's index
// is half the ledger.
QList<LinhaVendaCaixa> leVendas(Connection& conexao, int caixa) {
    Query q(conexao);
    abre(q,
         QStringLiteral("SELECT E.NFISCAL, E.CODIGO, E.HISTORICO, E.VENDEDOR, E.SAIDA, E.VALOR, "
                        "E.COMANDA, (SELECT FIRST 1 P.NOME FROM PRODUTOS P WHERE P.CODIGO = "
                        "TRIM(E.CODIGO) ORDER BY P.ID + 0) AS PRODUTO FROM ESTFIC E "
                        "WHERE E.CAIXA = :CAIXA AND E.NFISCAL + 0 > 0 ORDER BY E.ID + 0"),
         caixa);
    QList<LinhaVendaCaixa> vendas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaVendaCaixa linha;
        linha.nfiscal = q.fieldByName(QStringLiteral("NFISCAL")).asInteger();
        linha.codigo = texto(q, "CODIGO");
        linha.produto = linha.codigo.trimmed().isEmpty() ? texto(q, "HISTORICO").left(30)
                                                         : texto(q, "PRODUTO").left(30);
        linha.vendedor = texto(q, "VENDEDOR");
        linha.saida = valor(q, "SAIDA");
        linha.valor = valor(q, "VALOR");
        linha.comanda = texto(q, "COMANDA");
        vendas.append(linha);
    }
    return vendas;
}

QString M(double v) {
    return FormataDireita(QStringLiteral("#,##0.00"), 11, v);
}

QString E(double v) {
    return FormataDireita(QStringLiteral("##,##0.00"), 9, v);
}

QString L(const QString& texto) {
    return AlinhaEsquerda(texto, 18);
}

QString R(const QString& c) {
    return Replica(c, 32);
}

} // namespace

double MovimentoCaixa::totalVenda() const {
    double total = 0;
    for (const SomaFormaPagamento& forma : formas)
        total = arredondaCentavos(total + forma.valor);
    return total;
}

double MovimentoCaixa::totalDespesas() const {
    double total = 0;
    for (const DespesaCaixa& despesa : despesas)
        total = arredondaCentavos(total + despesa.valor);
    return total;
}

double MovimentoCaixa::totalRecebimentos() const {
    double total = 0;
    for (const RecebimentoCaixa& recebimento : recebimentos)
        total = arredondaCentavos(total + recebimento.valor);
    return total;
}

double MovimentoCaixa::totalComReserva() const {
    return arredondaCentavos(totalVenda() + abertura);
}

double MovimentoCaixa::totalGeral() const {
    return arredondaCentavos(totalComReserva() + totalRecebimentos() - totalDespesas());
}

MovimentoCaixa leMovimentoCaixa(Connection& conexao, int caixa) {
    MovimentoCaixa movimento;
    movimento.caixa = caixa;

    Query abertura(conexao);
    abre(abertura,
         QStringLiteral("SELECT FIRST 1 DATA, ABERTURA FROM CONTDATA WHERE CAIXA = :CAIXA "
                        "ORDER BY ID + 0"),
         caixa);
    if (!abertura.isEmpty()) {
        movimento.data = formataData(abertura.fieldByName(QStringLiteral("DATA")).asDate());
        movimento.abertura = valor(abertura, "ABERTURA");
    } else {
        // A cash reopened by number has no opening row: its ledger dates it.
        Query primeira(conexao);
        abre(primeira,
             QStringLiteral("SELECT FIRST 1 DATA FROM ESTFIC WHERE CAIXA = :CAIXA ORDER BY ID + 0"),
             caixa);
        if (!primeira.isEmpty())
            movimento.data = formataData(primeira.fieldByName(QStringLiteral("DATA")).asDate());
    }

    movimento.formas = somaFormas(conexao, caixa);
    movimento.descontos = somaDescontos(conexao, caixa);
    movimento.despesas = leDespesas(conexao, caixa);
    movimento.recebimentos = leRecebimentos(conexao, caixa);
    movimento.vendas = leVendas(conexao, caixa);
    return movimento;
}

EmpresaCaixa empresaDosGlobais() {
    return {NomeEmpresa, EnderecoEmpresa, CidadeEmpresa, EstadoEmpresa};
}

QStringList linhasDoCaixa(const MovimentoCaixa& m, const EmpresaCaixa& empresa,
                          const QString& controleNormal) {
    const QString traco = QStringLiteral("-");
    const QString igual = QStringLiteral("=");
    QStringList linhas;
    linhas << controleNormal + QStringLiteral("MOVIMENTO DO CAIXA");
    linhas << Replica(igual, 30);
    linhas << empresa.nome;
    linhas << empresa.endereco;
    linhas << empresa.cidade + QStringLiteral(" Estado.:") + empresa.estado;
    linhas << QStringLiteral("Cx.:") + FormataDireita(QStringLiteral("0000000"), 7, m.caixa) +
                  QStringLiteral(" Data..:") + m.data;
    linhas << R(traco);
    // A method whose change took it to 0 or below is left out; the total keeps it.
    for (const SomaFormaPagamento& forma : m.formas) {
        if (forma.valor > 0)
            linhas << L(forma.nome) + M(forma.valor);
    }
    linhas << L(QString()) + Replica(traco, 12);
    linhas << L(QStringLiteral("Total da Venda")) + M(m.totalVenda());
    linhas << QString();
    linhas << L(QStringLiteral("Total Desconto")) + M(m.descontos);
    linhas << QString();
    linhas << L(QStringLiteral("Fundo de Caixa ")) + M(m.abertura);
    linhas << L(QStringLiteral("Total c/Reserva")) + M(m.totalComReserva());
    linhas << L(QStringLiteral("T Desconto (-)")) + M(m.descontos);
    linhas << QString();
    linhas << QString();
    linhas << L(QStringLiteral("Desp Gerais"));
    linhas << R(traco);
    linhas << L(QStringLiteral("Historico")) + QStringLiteral("Valor");
    linhas << R(traco);
    // The history is cut, not padded: a short one brings its value to the left.
    for (const DespesaCaixa& despesa : m.despesas)
        linhas << despesa.historico.left(18) + E(despesa.valor);
    linhas << R(traco);
    linhas << L(QStringLiteral("Ttl das Despesas")) + E(m.totalDespesas());
    linhas << QString();
    linhas << QStringLiteral("Duplicata      Vencim       Valor");
    linhas << R(igual);
    for (const RecebimentoCaixa& recebimento : m.recebimentos)
        linhas << recebimento.duplicata + QStringLiteral(" - ") +
                      formataData(recebimento.vencimento) + M(recebimento.valor);
    linhas << R(igual);
    linhas << L(QString()) + M(m.totalRecebimentos());
    return linhas;
}

int numeroDoCaixa(const QString& texto) {
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    return ok ? numero : 0;
}

QString dicaDeImpressao() {
    return QStringLiteral("Imprimir Relatorio\n"
                          "Caso haja problema com a impressão\n"
                          "talves seja necessario configurar a impressora\n"
                          "no menu \"Configuração da impressora\"");
}
