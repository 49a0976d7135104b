#pragma once

#include <QString>
#include <QVariant>

// One line of the commission report, computed as it is printed: every figure
// is printed with two decimals, and the figures after it are computed from
// what was printed (a value of 33,333 prints 33,33, and the net and the
// commission come from 33,33), so the columns always add up as the reader
// sees them.

// What the operator chose in the selection window.
struct ParametrosComissao {
    // "1-Utilizar o informado no cadastro do produto": each row's own percent;
    // otherwise the typed one.
    bool percentualDoProduto = false;
    QString percentualDigitado;
    // "Desc/Taxas p/cartão" as typed ("3,5").
    QString descontoCartao;
};

// The figures of one SERVICO row the line is made of.
struct ItemComissao {
    int tipo = 0;      // 1 due, 9 card, 7 held on the client's account
    QVariant valor;    // SERVICO.VALOR; null prints empty
    double custo = 0;  // CUSTO of the row's own product, 0 when none
    QVariant comissao; // SERVICO.COMISSAO, the product's percent
};

struct LinhaComissao {
    QString valor;         // V, width 10
    QString custo;         // K under "PRODUTO"
    QString tipoPagamento; // "Din/Ch/Out", "Pend C/C" or "Cart Deb/Cre"
    QString liquido;       // L under "VLR LIQ", width 12
    QString percentual;    // P under "COM%"
    QString comissao;      // under "COMISSÃO", width 10

    // The printed figures, which the totals add up.
    double valorImpresso = 0;
    double liquidoImpresso = 0;
    double comissaoImpressa = 0;
};

LinhaComissao calculaLinhaComissao(const ItemComissao& item, const ParametrosComissao& parametros);

// A percent of the product register as the report shows it: "10", "12,5";
// empty for none.
QString textoPercentual(const QVariant& comissao);
