/*
 * Builds the text of one sale's receipt and sends it out. linhasDoRecibo turns DadosRecibo and the
 * receipt setup into lines in a fixed order: the heading with control and ticket numbers, the
 * company, the client and the moment, a titled item table, the totals with an optional discount
 * block, the footer framed by rules, and blank feed lines. emiteRecibo reads the setup, returns at
 * once when receipts are off, and otherwise names the job and passes the lines to enviaTexto.
 */
#include "counter/ReciboVenda.h"

#include "core/Rotinas.h"

#include <cmath>

namespace {

const QString kDuplo = QStringLiteral("=");
const QString kSimples = QStringLiteral("-");

// An item line: name in 15 columns, unit price, quantity and line total right
// aligned. 38 columns while the values fit; a wider value pushes the line out
// rather than lose a digit.
QString linhaDoItem(const ItemRecibo& item) {
    // The widths add up to 15 + 1 + 6 + 1 + 6 + 1 + 8 = 38 columns. The line total is computed
    // here from quantity times unit price, not read from the item.
    return AlinhaEsquerda(item.descricao, 15) + QLatin1Char(' ') +
           FormataDireita(QStringLiteral("####0.00"), 6, item.valorUnitario) + QLatin1Char(' ') +
           FormataDireita(QStringLiteral("####0.0"), 6, item.quantidade) + QLatin1Char(' ') +
           FormataDireita(QStringLiteral("####0.00"), 8, item.quantidade * item.valorUnitario);
}

QString linhaDeValor(const QString& rotulo, double valor) {
    // A 26-column label plus a 12-column value gives the same 38 columns as an item line.
    return AlinhaEsquerda(rotulo, 26) + FormataDireita(QStringLiteral("######0.00"), 12, valor);
}

bool temDesconto(double desconto) {
    // Compares whole cents, so a discount that rounds to zero prints no discount block. For
    // example, 0.004 gives round(0.4) = 0 and no block, while 0.005 gives round(0.5) = 1 and the
    // block is printed. A negative discount also counts.
    return std::round(desconto * 100) != 0;
}

} // namespace

QStringList linhasDoRecibo(const DadosRecibo& venda, const ConfiguracaoRecibo& setup) {
    QStringList linhas;
    linhas << QStringLiteral("             Controle: ") +
                  FormataDireita(QStringLiteral("0000"), 0, venda.controle);
    linhas << venda.nomeEmpresa;
    linhas << venda.enderecoEmpresa;
    linhas << venda.cidadeEmpresa + QStringLiteral("  -  ") + venda.estadoEmpresa;
    linhas << QStringLiteral("FONE:") + venda.foneEmpresa + QStringLiteral(" - Servico :") +
                  FormataDireita(QStringLiteral("0000"), 0, venda.comanda);
    linhas << QStringLiteral("Cliente.:") + venda.cliente;
    linhas << venda.momento.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("  -  ") +
                  venda.momento.toString(QStringLiteral("HH:mm:ss"));
    linhas << Replica(kDuplo, 38);
    linhas << QStringLiteral("Descricao           Valor Qtdes Total");
    linhas << Replica(kDuplo, 38);

    // Summed again from the items with the same product used in each item line, so the printed
    // Total matches the lines above it.
    double total = 0;
    for (const ItemRecibo& item : venda.itens) {
        linhas << linhaDoItem(item);
        // An item with no professional found gets no "Atend:" line. Otherwise the name is cut to
        // 20 characters.
        if (item.profissional)
            linhas << QStringLiteral("Atend: ") + item.profissional->left(20);
        total += item.quantidade * item.valorUnitario;
    }

    linhas << Replica(kSimples, 38);
    linhas << linhaDeValor(QStringLiteral("Total"), total);
    // The discount line, a rule under the value column and the net total appear only when the
    // discount has at least one cent.
    if (temDesconto(venda.desconto)) {
        linhas << linhaDeValor(QStringLiteral("Descontos"), venda.desconto);
        linhas << Replica(QStringLiteral(" "), 27) + Replica(kSimples, 13);
        linhas << linhaDeValor(QStringLiteral("Total"), total - venda.desconto);
    }
    linhas << QString();
    linhas << Replica(kSimples, 31);
    // A footer line that is blank after trimming is left out. One that is kept is printed
    // untrimmed.
    if (!setup.rodape1.trimmed().isEmpty())
        linhas << setup.rodape1;
    if (!setup.rodape2.trimmed().isEmpty())
        linhas << setup.rodape2;
    linhas << Replica(kSimples, 31);
    // Zero or a negative count adds no feed lines.
    for (int i = 0; i < setup.linhasAvanco; ++i)
        linhas << QString();
    return linhas;
}

ResultadoSaida emiteRecibo(const DadosRecibo& venda, QWidget* pai) {
    const ConfiguracaoRecibo setup = leConfiguracaoRecibo();
    // With receipts switched off in the setup, no lines are built and nothing is shown or printed.
    if (!setup.imprimeRecibo)
        return ResultadoSaida::Nenhuma;
    // The job names the sale, so that a receipt sent to a PDF folder is found by
    // its control number and client.
    QString trabalho = QStringLiteral("Cupom %1").arg(venda.controle, 6, 10, QLatin1Char('0'));
    if (!venda.cliente.trimmed().isEmpty())
        trabalho += QStringLiteral(" - ") + venda.cliente.trimmed();
    // The failure text is passed on so that enviaTexto can show it together with the printer's
    // reason.
    return enviaTexto(linhasDoRecibo(venda, setup), setup.destino, setup.tamanhoFonte, trabalho,
                      QStringLiteral("A venda foi gravada, mas o cupom não foi impresso."), pai);
}
