#include "cash/RelatorioCaixa.h"

#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QVariant>

namespace {

// Everything the report reads of one cash, in one statement: a part each
// (PARTE) for the opening row, the sale titles, the receivables settled in
// the cash, the discount rows, the expenses and the ledger rows (the sale
// lines with their product's name, the first product of the code as a
// look-up by code finds it), each part in the order of its ID. Every part is
// a range of its table's cash index: "ORDER BY ID" on one part would have
// the engine walk that table's whole primary key to meet its rows, longer
// for every cash the table holds; "NFISCAL + 0" keeps the invoice number's
// index, whose range is half the ledger, out of it.
const QString kMovimento = QStringLiteral(
    "SELECT 1 AS PARTE, ID, DATA, CAST(NULL AS VARCHAR(50)) AS TEXTO, ABERTURA AS VALOR, "
    "CAST(NULL AS NUMERIC(15, 2)) AS JUROS, CAST(NULL AS NUMERIC(15, 2)) AS VALOR3, "
    "CAST(NULL AS VARCHAR(14)) AS CODIGO, CAST(NULL AS VARCHAR(50)) AS PRODUTO, "
    "CAST(NULL AS INTEGER) AS VENDEDOR, CAST(NULL AS VARCHAR(14)) AS COMANDA, "
    "CAST(NULL AS INTEGER) AS NFISCAL, CAST(NULL AS NUMERIC(15, 3)) AS SAIDA "
    "FROM CONTDATA WHERE CAIXA = :CAIXA\n"
    "UNION ALL SELECT 2, ID, NULL, DUPLICATA, VALOR, JUROS, NULL, NULL, NULL, NULL, NULL, NULL, "
    "NULL FROM RECARQ WHERE CAIXA = :CAIXA\n"
    "UNION ALL SELECT 3, ID, VENCIMENTO, DUPLICATA, VALOR, JUROS, VALOR3, NULL, NULL, NULL, "
    "NULL, NULL, NULL FROM RECARQ WHERE CAIXABAIXA = :CAIXA\n"
    "UNION ALL SELECT 4, ID, NULL, NULL, VALOR, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL "
    "FROM SERVICO WHERE CAIXA = :CAIXA AND TIPO = 6\n"
    "UNION ALL SELECT 5, ID, NULL, HISTORICO, VALOR, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    "NULL FROM DESPLOJA WHERE CAIXA = :CAIXA\n"
    "UNION ALL SELECT 6, E.ID, E.DATA, E.HISTORICO, E.VALOR, NULL, NULL, E.CODIGO, "
    "IIF(E.NFISCAL + 0 > 0, (SELECT FIRST 1 P.NOME FROM PRODUTOS P WHERE P.CODIGO = "
    "TRIM(E.CODIGO) ORDER BY P.ID + 0), NULL), E.VENDEDOR, E.COMANDA, E.NFISCAL, E.SAIDA "
    "FROM ESTFIC E WHERE E.CAIXA = :CAIXA\n"
    "ORDER BY 1, 2");

enum Parte { Abertura = 1, Titulo, Recebimento, Desconto, Despesa, Razao };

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

// The payment methods in the table's order, each with a sum of 0.
class SomasPorForma {
public:
    explicit SomasPorForma(Connection& conexao) {
        Query q(conexao);
        q.setSql(QStringLiteral("SELECT CD, NOME FROM FORMAPAGA ORDER BY ID"));
        q.open();
        const Field& cd = q.fieldByName(QStringLiteral("CD"));
        const Field& nome = q.fieldByName(QStringLiteral("NOME"));
        for (q.first(); !q.eof(); q.next()) {
            SomaFormaPagamento forma;
            forma.cd = cd.isNull() ? -1 : int(cd.asInteger());
            forma.nome = nome.asString();
            // The first row of a code takes its titles.
            if (!cd.isNull() && !m_porCodigo.contains(forma.cd))
                m_porCodigo.insert(forma.cd, int(formas.size()));
            formas.append(forma);
        }
    }

    // A sale title of the cash: its amount on its method.
    void soma(const QString& duplicata, double valor) {
        const QString codigo = codigoDaForma(duplicata);
        bool numero = false;
        const int cd = codigo.toInt(&numero);
        int indice = -1;
        if (numero && m_porCodigo.contains(cd)) {
            indice = m_porCodigo.value(cd);
        } else if (m_semForma.contains(codigo)) {
            indice = m_semForma.value(codigo);
        } else {
            // The closing writes only codes of registered methods; a title
            // with any other code still took money in this cash, so it is
            // shown apart instead of landing on some other method.
            indice = int(formas.size());
            m_semForma.insert(codigo, indice);
            formas.append({-1, QStringLiteral("Cod %1 s/cadastro").arg(codigo), 0});
        }
        SomaFormaPagamento& forma = formas[indice];
        forma.valor = arredondaCentavos(forma.valor + valor);
    }

    QList<SomaFormaPagamento> formas;

private:
    QHash<int, int> m_porCodigo;    // CD -> index in formas
    QHash<QString, int> m_semForma; // code text -> index in formas
};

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
    SomasPorForma somas(conexao);

    Query q(conexao);
    q.setSql(kMovimento);
    q.setParam(QStringLiteral("CAIXA"), caixa);
    q.open();
    const auto campo = [&q](const char* nome) -> const Field& {
        return q.fieldByName(QString::fromLatin1(nome));
    };
    const Field& parte = campo("PARTE");
    const Field& data = campo("DATA");
    const Field& texto = campo("TEXTO");
    const Field& valor = campo("VALOR");
    const Field& juros = campo("JUROS");
    const Field& valor3 = campo("VALOR3");
    const Field& codigo = campo("CODIGO");
    const Field& produto = campo("PRODUTO");
    const Field& vendedor = campo("VENDEDOR");
    const Field& comanda = campo("COMANDA");
    const Field& nfiscal = campo("NFISCAL");
    const Field& saida = campo("SAIDA");
    // The parts come in their order: the opening row, when there is one,
    // dates the cash before its ledger is read.
    bool datado = false;
    for (q.first(); !q.eof(); q.next()) {
        switch (parte.asInteger()) {
        case Abertura:
            if (!datado) {
                datado = true;
                movimento.data = formataData(data.asDate());
                movimento.abertura = valor.asFloat();
            }
            break;
        case Titulo:
            somas.soma(texto.asString(), valor.asFloat() + juros.asFloat());
            break;
        case Recebimento: {
            const double base =
                arredondaCentavos(valor3.asFloat()) != 0 ? valor3.asFloat() : valor.asFloat();
            movimento.recebimentos.append(
                {texto.asString(), data.asDate(), arredondaCentavos(base + juros.asFloat())});
            break;
        }
        case Desconto:
            movimento.descontos = arredondaCentavos(movimento.descontos + valor.asFloat());
            break;
        case Despesa:
            movimento.despesas.append({texto.asString(), valor.asFloat()});
            break;
        case Razao: {
            // A cash reopened by number has no opening row: its first ledger
            // row dates it.
            if (!datado) {
                datado = true;
                movimento.data = formataData(data.asDate());
            }
            if (nfiscal.asInteger() <= 0)
                break;
            LinhaVendaCaixa linha;
            linha.nfiscal = nfiscal.asInteger();
            linha.codigo = codigo.asString();
            linha.produto = linha.codigo.trimmed().isEmpty() ? texto.asString().left(30)
                                                             : produto.asString().left(30);
            linha.vendedor = vendedor.asString();
            linha.saida = saida.asFloat();
            linha.valor = valor.asFloat();
            linha.comanda = comanda.asString();
            movimento.vendas.append(linha);
            break;
        }
        default:
            break;
        }
    }
    movimento.formas = std::move(somas.formas);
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
