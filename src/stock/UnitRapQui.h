#pragma once

#include "core/JanelaRelatorio.h"

#include <QHash>
#include <QString>

#include <memory>

// "Controle de Estoque - Estoque ": the stock on hand of each product with its
// unit value (sale value or cost, as printed to the cent) and the total, by
// group ("GRUPO/FAMILIA: ", code and name) with the group's total, and
// "TOTAL GERAL" at the end.
//
// Rows: CODIGO, NOME, FORNECEDOR, ESTGERAL, VALOR, CUSTO, CLASSE, in group order.
class TFormRapQui : public JanelaRelatorio {
public:
    enum class Valor { Custo, Venda };
    TFormRapQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& empresa,
                Valor valor, const QHash<int, QString>& nomesDosGrupos);

    // The unit value of a row as the report prints it, and as a number.
    static QString textoUnitario(const report::Row& linha, Valor valor);
    static double valorUnitario(const report::Row& linha, Valor valor);
};
