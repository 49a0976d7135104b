#include "counter/PlanoVenda.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"

#include <cmath>

const QString kPagamentoInferior =
    QStringLiteral("|       Valor informado inferior ao montante da conta      |");
const QString kTrocoSemDinheiro =
    QStringLiteral("|   Há troco a dar e não existe a forma de pagamento 01 (Dinheiro)   |");

namespace {

constexpr int kDinheiro = 1;

qint64 centavos(double valor) {
    return std::llround(arredondaCentavos(valor) * 100);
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

    double total = 0;
    for (const ItemVenda& item : entrada.itens)
        total += item.total();
    const qint64 totalCentavos = centavos(total);
    const qint64 descontoCentavos = centavos(entrada.desconto);
    const qint64 devido = totalCentavos - descontoCentavos;
    plano.totalConta = reais(totalCentavos);
    plano.desconto = reais(descontoCentavos);
    plano.devido = reais(devido);

    // The split: a row adds its amount to its method; a row without an amount,
    // or whose method is not a method of the table, adds nothing.
    QList<qint64> porForma(entrada.formas.size(), 0);
    for (const Pagamento& pagamento : entrada.pagamentos) {
        const qint64 valor = centavos(pagamento.valor);
        if (valor <= 0 || !pagamento.cd)
            continue;
        const qsizetype linha = linhaDaForma(entrada.formas, *pagamento.cd);
        if (linha >= 0)
            porForma[linha] += valor;
    }
    qint64 pago = 0;
    for (qint64 valor : std::as_const(porForma))
        pago += valor;
    plano.pago = reais(pago);
    for (qint64 valor : std::as_const(porForma))
        plano.porForma << reais(valor);

    if (pago < devido) {
        plano.recusa = RecusaVenda::PagamentoInferior;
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
            return plano;
        }
        porForma[dinheiro] -= troco;
        plano.troco = reais(troco);
    }

    for (qsizetype i = 0; i < entrada.formas.size(); ++i) {
        if (porForma[i] == 0)
            continue;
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
