#include "staff/LinhaComissao.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"

#include <optional>

namespace {

const QString kMascara = QStringLiteral("0.00");

// The figure as printed and read back: what the next figure is computed from.
double impresso(const QString& texto) {
    return leNumero(texto).value_or(0.0);
}

} // namespace

QString textoPercentual(const QVariant& comissao) {
    if (comissao.isNull() || !comissao.isValid())
        return {};
    bool ok = false;
    const double percentual = comissao.toDouble(&ok);
    if (!ok)
        return comissao.toString().trimmed();
    // Up to the three decimals the register keeps, without trailing zeros.
    QString texto = formataMascara(QStringLiteral("0.###"), percentual);
    return texto;
}

LinhaComissao calculaLinhaComissao(const ItemComissao& item, const ParametrosComissao& parametros) {
    LinhaComissao linha;

    bool temValor = false;
    const double valor = item.valor.toDouble(&temValor);
    if (temValor && !item.valor.isNull()) {
        linha.valor = FormataDireita(kMascara, 10, valor);
        linha.valorImpresso = impresso(linha.valor);
    }
    const double v = linha.valorImpresso;

    linha.custo = formataMascara(kMascara, item.custo);
    const double k = impresso(linha.custo);

    switch (item.tipo) {
    case 1:
        linha.tipoPagamento = QStringLiteral("Din/Ch/Out");
        break;
    case 7:
        linha.tipoPagamento = QStringLiteral("Pend C/C");
        break;
    default:
        linha.tipoPagamento = QStringLiteral("Cart Deb/Cre");
        break;
    }

    // Rows paid at once owe nothing to the card company; the others (held rows
    // included) lose the card discount.
    double liquido = v - k;
    if (item.tipo != 1) {
        if (const std::optional<double> desconto = leNumero(parametros.descontoCartao))
            liquido -= v * *desconto / 100;
    }
    linha.liquido = FormataDireita(kMascara, 12, liquido);
    linha.liquidoImpresso = impresso(linha.liquido);

    linha.percentual = parametros.percentualDoProduto ? textoPercentual(item.comissao)
                                                      : parametros.percentualDigitado.trimmed();

    // A held row earns nothing until it is released.
    double comissao = 0;
    const std::optional<double> percentual = leNumero(linha.percentual);
    if (item.tipo != 7 && percentual)
        comissao = linha.liquidoImpresso * *percentual / 100;
    linha.comissao = FormataDireita(kMascara, 10, comissao);
    linha.comissaoImpressa = impresso(linha.comissao);
    return linha;
}
