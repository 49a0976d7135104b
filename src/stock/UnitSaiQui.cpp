/*
 * Sets up the exit listing through the shared movement layout. It supplies the title, the period,
 * the SAIDA quantity column and a text function that puts "VLR: " and the masked VALOR ahead of
 * the row's history.
 */
#include "stock/UnitSaiQui.h"

#include "core/Numeros.h"
#include "stock/ListagemMovimento.h"

TFormSaiQui::TFormSaiQui(std::shared_ptr<const report::ReportSource> linhas,
                         const DadosEmpresa& empresa, const QString& periodo) {
    montaListagemMovimento(
        QuickRep1, empresa,
        {QStringLiteral("Controle de Estoque - Relatorio de Saidas"), periodo,
         QStringLiteral("Saidas"), QStringLiteral("SAIDA"), [](const report::Row& linha) {
             // The value is masked with "R$0.00" and then followed by one space and HISTORICO.
             return QStringLiteral("VLR: ") +
                    formataMascara(QStringLiteral("R$0.00"),
                                   linha.value(QStringLiteral("VALOR")).toDouble()) +
                    QStringLiteral(" ") + linha.value(QStringLiteral("HISTORICO")).toString();
         }});
    QuickRep1.setSource(std::move(linhas));
}
