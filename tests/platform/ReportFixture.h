#pragma once

// The listing most report tests print: a page header with the page number, a
// title, column captions, one line per row, a grand total and a page footer,
// on Letter paper with 10 mm margins. With 20-pixel rows the first page holds
// 42 rows (the title takes room) and each later page 44.

#include "platform/report/Exports.h"
#include "platform/report/Report.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline std::shared_ptr<report::MemorySource> titulos(int quantidade) {
    auto fonte = std::make_shared<report::MemorySource>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    for (int i = 1; i <= quantidade; ++i)
        fonte->addRow({QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')),
                       QStringLiteral("Cliente %1").arg(i), 1.5 * i});
    return fonte;
}

struct Listagem {
    report::Report r;
    report::Band* detalhe = nullptr;
    report::Total* total = nullptr;

    explicit Listagem(std::shared_ptr<const report::ReportSource> fonte,
                      double alturaDetalhe = 20) {
        using namespace report;
        r.setTitle(QStringLiteral("Listagem de Teste"));
        r.setMargins(10, 10, 10, 10);
        Band& cabecalho = r.addBand(BandType::PageHeader, 60);
        cabecalho.addLabel({0, 0, 400, 20}, QStringLiteral("LISTAGEM DE TESTE"));
        cabecalho.addSystemData({560, 0, 158, 20}, SystemData::PageNumber)
            .setPrefix(QStringLiteral("Pagina: "))
            .setAlignment(Align::Right);
        r.addBand(BandType::Title, 40).addLabel({0, 0, 300, 20}, QStringLiteral("PRIMEIRA FOLHA"));
        Band& colunas = r.addBand(BandType::ColumnHeader, 20);
        colunas.addLabel({0, 0, 80, 16}, QStringLiteral("CODIGO"));
        colunas.addLabel({100, 0, 200, 16}, QStringLiteral("NOME"));
        colunas.addLabel({560, 0, 100, 16}, QStringLiteral("VALOR")).setAlignment(Align::Right);
        detalhe = &r.addBand(BandType::Detail, alturaDetalhe);
        detalhe->addField({0, 0, 80, 16}, QStringLiteral("CODIGO"));
        detalhe->addField({100, 0, 200, 16}, QStringLiteral("NOME"));
        detalhe->addField({560, 0, 100, 16}, QStringLiteral("VALOR"))
            .setMask(QStringLiteral("#,##0.00"))
            .setAlignment(Align::Right);
        total = &r.addTotal(QStringLiteral("VALOR"));
        Band& resumo = r.addBand(BandType::Summary, 30);
        resumo.addLabel({0, 5, 200, 16}, QStringLiteral("TOTAL GERAL"));
        resumo.addTotal({560, 5, 100, 16}, *total);
        r.addBand(BandType::PageFooter, 20).addLabel({0, 0, 200, 16}, QStringLiteral("RODAPE"));
        r.setSource(std::move(fonte));
    }
};

// Writes a rendered document to a PDF in the folder and returns its path.
inline QString gravaPdf(const report::Document& documento, const QTemporaryDir& pasta,
                        const QString& nome = QStringLiteral("relatorio.pdf")) {
    const QString caminho = pasta.filePath(nome);
    QString erro;
    EXPECT_TRUE(report::exportPdf(documento, caminho, &erro)) << erro.toStdString();
    return caminho;
}
