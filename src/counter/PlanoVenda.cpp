#include "counter/PlanoVenda.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"

const QString kPagamentoInferior =
    QStringLiteral("|       Valor informado inferior ao montante da conta      |");
const QString kTrocoSemDinheiro =
    QStringLiteral("|   Há troco a dar e não existe a forma de pagamento 01 (Dinheiro)   |");

namespace {

constexpr int kDinheiro = 1;

// The captions the refusals name: "Descontos" and "Pagamento 1" to "Pagamento 3".
const QString kCampoDescontos = QStringLiteral("Descontos");

QString nomeDoPagamento(int linha) {
    return QStringLiteral("Pagamento %1").arg(linha + 1);
}

PlanoVenda& recusaValor(PlanoVenda& plano, CampoVenda campo, const QString& motivo,
                        int pagamento = -1) {
    plano.recusa = RecusaVenda::ValorRecusado;
    plano.campoRecusado = campo;
    plano.pagamentoRecusado = pagamento;
    plano.motivo = motivo;
    return plano;
}

double reais(qint64 centavos) {
    return double(centavos) / 100;
}

bool ehBaixa(const FormaPagamento& forma, const char* letra) {
    return forma.bx.trimmed().compare(QLatin1String(letra), Qt::CaseInsensitive) == 0;
}

// The first row of the method, as a locate by CD finds it.
qsizetype linhaDaForma(const QList<FormaPagamento>& formas, int cd) {
    for (qsizetype i = 0; i < formas.size(); ++i) {
        if (formas[i].cd == cd)
            return i;
    }
    return -1;
}

} // namespace

QString duplicataDoTitulo(int cd, int controle) {
    return FormataDireita(QStringLiteral("00"), 0, cd) + QLatin1Char('-') +
           FormataDireita(QStringLiteral("000000"), 0, controle);
}

double menosTaxa(double valor, double taxa) {
    return taxa > 0 ? valor - valor * taxa / 100 : valor;
}

PlanoVenda planejaVenda(const EntradaVenda& entrada) {
    PlanoVenda plano;

    // The ticket's total and each item line go to money columns as they are.
    double total = 0;
    for (const ItemVenda& item : entrada.itens) {
        const NumeroDigitado linha =
            confereValor(QStringLiteral("Total da conta"), item.total(), kColunaDinheiro);
        if (!linha.aceito())
            return recusaValor(plano, CampoVenda::Total, linha.recusa);
        total += item.total();
    }
    const NumeroDigitado lidoTotal =
        confereValor(QStringLiteral("Total da conta"), total, kColunaDinheiro);
    if (!lidoTotal.aceito())
        return recusaValor(plano, CampoVenda::Total, lidoTotal.recusa);
    const qint64 totalCentavos = lidoTotal.unidades(kColunaDinheiro);
    plano.totalConta = lidoTotal.valor;

    const NumeroDigitado lidoDesconto =
        confereValor(kCampoDescontos, entrada.desconto, kColunaDinheiro.semNegativo());
    if (!lidoDesconto.aceito())
        return recusaValor(plano, CampoVenda::Desconto, lidoDesconto.recusa);
    const qint64 descontoCentavos = lidoDesconto.unidades(kColunaDinheiro);
    // A ticket that takes something back totals below zero: no discount is no
    // discount above its total.
    if (descontoCentavos > 0 && descontoCentavos > totalCentavos)
        return recusaValor(
            plano, CampoVenda::Desconto,
            QStringLiteral("O valor de \"%1\" (%2) é maior que o total da conta (%3).")
                .arg(kCampoDescontos, formataMascara(QStringLiteral("0.00"), lidoDesconto.valor),
                     formataMascara(QStringLiteral("0.00"), lidoTotal.valor)));
    const qint64 devido = totalCentavos - descontoCentavos;
    plano.desconto = lidoDesconto.valor;
    plano.devido = reais(devido);

    // The split: a row adds its amount to its method. Every amount typed is
    // taken or refused, never dropped: a row with an amount needs a method of
    // the table.
    QList<qint64> porForma(entrada.formas.size(), 0);
    QList<int> ultimaLinha(entrada.formas.size(), -1);
    int ultimaComValor = 0;
    for (int i = 0; i < entrada.pagamentos.size(); ++i) {
        const Pagamento& pagamento = entrada.pagamentos[i];
        const NumeroDigitado lido =
            confereValor(nomeDoPagamento(i), pagamento.valor, kColunaDinheiro.semNegativo());
        if (!lido.aceito())
            return recusaValor(plano, CampoVenda::Pagamento, lido.recusa, i);
        const qint64 valor = lido.unidades(kColunaDinheiro);
        if (valor == 0)
            continue;
        const qsizetype linha =
            pagamento.cd ? linhaDaForma(entrada.formas, *pagamento.cd) : qsizetype(-1);
        if (linha < 0)
            return recusaValor(plano, CampoVenda::Pagamento,
                               QStringLiteral("O \"%1\" não tem uma forma de pagamento: escolha a "
                                              "forma ou deixe o valor em 0.")
                                   .arg(nomeDoPagamento(i)),
                               i);
        porForma[linha] += valor;
        ultimaLinha[linha] = i;
        ultimaComValor = i;
    }
    qint64 pago = 0;
    for (qint64 valor : std::as_const(porForma))
        pago += valor;
    plano.pago = reais(pago);
    for (qint64 valor : std::as_const(porForma))
        plano.porForma << reais(valor);

    if (pago < devido) {
        plano.recusa = RecusaVenda::PagamentoInferior;
        plano.motivo = kPagamentoInferior;
        return plano;
    }

    for (qsizetype i = 0; i < entrada.formas.size(); ++i) {
        if (porForma[i] == 0)
            continue;
        if (ehBaixa(entrada.formas[i], "C"))
            plano.vendaCartao = true;
        if (ehBaixa(entrada.formas[i], "N"))
            plano.vendaConta = true;
    }

    // The change comes off the cash method, also when nothing was paid in cash:
    // its title then goes negative and the titles still add up to the amount due.
    const qint64 troco = pago - devido;
    if (troco > 0) {
        const qsizetype dinheiro = linhaDaForma(entrada.formas, kDinheiro);
        if (dinheiro < 0) {
            plano.recusa = RecusaVenda::TrocoSemDinheiro;
            plano.motivo = kTrocoSemDinheiro;
            return plano;
        }
        porForma[dinheiro] -= troco;
        plano.troco = reais(troco);
    }

    for (qsizetype i = 0; i < entrada.formas.size(); ++i) {
        if (porForma[i] == 0)
            continue;
        // Two rows on one method, or a large change, may sum beyond the column.
        // The cash title of a change paid by other methods names the last row.
        const int linha = ultimaLinha[i] >= 0 ? ultimaLinha[i] : ultimaComValor;
        const NumeroDigitado titulo =
            confereValor(nomeDoPagamento(linha), reais(porForma[i]), kColunaDinheiro);
        if (!titulo.aceito()) {
            plano.titulos.clear();
            return recusaValor(plano, CampoVenda::Pagamento, titulo.recusa, linha);
        }
        plano.titulos << TituloVenda{entrada.formas[i].cd, reais(porForma[i]),
                                     !ehBaixa(entrada.formas[i], "N")};
    }

    plano.valorVenda = arredondaCentavos(menosTaxa(plano.devido, entrada.taxa));

    // A card payment marks every product of the sale, whatever else was used;
    // an account payment holds the commissions of a sale without card. A
    // service composition's commission is always due.
    const int tipoProduto = plano.vendaCartao  ? TipoServico::ItemCartao
                            : plano.vendaConta ? TipoServico::ItemConta
                                               : TipoServico::ItemLiberado;
    for (const ItemVenda& item : entrada.itens) {
        LinhaItemVenda linha;
        linha.tipo = item.ehComposicao() ? TipoServico::ItemLiberado : tipoProduto;
        linha.valor = arredondaCentavos(menosTaxa(item.total(), entrada.taxa));
        plano.itens << linha;
    }
    return plano;
}
