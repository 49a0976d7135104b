/*
 * Sets up the entries report on the shared movement layout, with its title, the period and ENTRADA
 * as the quantity column, then hands it the selected rows.
 */
#include "stock/UnitEntQui.h"

#include "stock/ListagemMovimento.h"

TFormEntQui::TFormEntQui(std::shared_ptr<const report::ReportSource> linhas,
                         const DadosEmpresa& empresa, const QString& periodo) {
    montaListagemMovimento(QuickRep1, empresa,
                           {QStringLiteral("Controle de Estoque - Relatorio de Entradas"),
                            periodo,
                            QStringLiteral("Entrada"),
                            QStringLiteral("ENTRADA"),
                            {}});
    QuickRep1.setSource(std::move(linhas));
}
