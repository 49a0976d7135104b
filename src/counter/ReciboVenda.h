#pragma once

#include "counter/ConfiguracaoRecibo.h"
#include "counter/SaidaTexto.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The sale receipt: 38 columns of fixed-pitch text, built from the data of one
// closed sale and put out as setup.INI says. The receipt is a pure function of
// that data, so the closing (and anything that prints a sale again) fills
// DadosRecibo from wherever the sale lives and gets the same lines.

struct ItemRecibo {
    QString descricao;        // MESA.NOMEP
    double valorUnitario = 0; // MESA.VALOR
    double quantidade = 0;    // MESA.QUANT
    // The name of the item's professional (MESA.FUNC looked up in VENDEDOR);
    // std::nullopt when no professional has that code: the receipt then has no
    // "Atend:" line for the item rather than somebody else's name.
    std::optional<QString> profissional;
};

struct DadosRecibo {
    int controle = 0; // the control number of the sale
    int comanda = 0;  // the service ticket number
    QString nomeEmpresa;
    QString enderecoEmpresa;
    QString cidadeEmpresa;
    QString estadoEmpresa;
    QString foneEmpresa;
    QString cliente;   // the ticket's client name
    QDateTime momento; // printed as the receipt's date and time
    QList<ItemRecibo> itens;
    double desconto = 0;
};

// The receipt's text lines. The footer lines and the feed lines come from the
// receipt setup; the total is summed again over the items.
QStringList linhasDoRecibo(const DadosRecibo& venda, const ConfiguracaoRecibo& setup);

// Reads setup.INI and, when its line 6 is "S", puts the receipt out: in the text
// viewer, on the printer named there, or nowhere ("Nao Imprimir"). A receipt that
// could not be printed is reported to the operator ("the sale was saved, the
// receipt was not printed") and comes back as ResultadoSaida::NaoImpressa; the
// caller's work goes on either way.
ResultadoSaida emiteRecibo(const DadosRecibo& venda, QWidget* pai = nullptr);
