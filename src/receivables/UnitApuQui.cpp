#include "receivables/UnitApuQui.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"
#include "receivables/UnitApura.h"

using namespace report;

namespace {

constexpr double kData = 0;
constexpr double kProduto = 64;
constexpr double kCusto = 380;
constexpr double kVenda = 460;
constexpr double kApurado = 540;
constexpr double kQuant = 620;
constexpr double kLargura = 76; // the amounts, right-aligned

ResultadoLinha resultado(const Row& linha) {
    return apuraLinha(linha.value(QStringLiteral("SAIDA")).toDouble(),
                      linha.value(QStringLiteral("CUSTO")).toDouble(),
                      linha.value(QStringLiteral("VALOR")).toDouble());
}

} // namespace

TFormApuQui::TFormApuQui(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa) {
    Report& r = QuickRep1;
    const double largura = preparaPagina(
        r, QStringLiteral("Controle de Estoque - Apuração de Resultado"), Paper::A4, 8);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 8, true);

    Band& pagina = r.addBand(BandType::PageHeader, 120);
    QRLabelCaixa = &tituloEmpresaELegenda(
        pagina, largura, QStringLiteral("Controle de Estoque - Apuração de Resultado"), empresa,
        400, QStringLiteral("QRLabelCaixa"));

    Band& colunas = r.addBand(BandType::ColumnHeader, 20);
    colunas.addLabel({kData, 3, 60, 14}, QStringLiteral("Data")).setFont(negrito);
    colunas.addLabel({kProduto, 3, 300, 14}, QStringLiteral("CODIGO  PRODUTO")).setFont(negrito);
    for (const auto& [x, texto] : {std::pair{kCusto, "Custo"},
                                   {kVenda, "Venda"},
                                   {kApurado, "Apurado"},
                                   {kQuant, "Quant Vendas"}})
        colunas.addLabel({x, 3, kLargura, 14}, QString::fromLatin1(texto))
            .setFont(negrito)
            .setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 19, largura);

    Band& grupo = r.addGroupHeader(QStringLiteral("CLASSE"), 20);
    grupo.addLabel({kData, 4, 120, 14}, QStringLiteral("CENTRO DE CUSTO : ")).setFont(negrito);
    grupo.addField({kData + 120, 4, 80, 14}, QStringLiteral("CLASSE")).setFont(negrito);

    Band& detalhe = r.addBand(BandType::Detail, 15);
    detalhe.addField({kData, 0, 60, 14}, QStringLiteral("DATA"))
        .setMask(QStringLiteral("dd/MM/yy"));
    detalhe.addField({kProduto, 0, 80, 14}, QStringLiteral("CODIGO")).setClipped();
    detalhe.addField({kProduto + 84, 0, 226, 14}, QStringLiteral("NOME")).setClipped();
    const auto coluna = [&](double x) -> Label& {
        return detalhe.addLabel({x, 0, kLargura, 14}).setAlignment(Align::Right);
    };
    Label& custo = coluna(kCusto);
    Label& venda = coluna(kVenda);
    Label& apurado = coluna(kApurado);
    Label& quant = coluna(kQuant);
    detalhe.setBeforePrint([&custo, &venda, &apurado, &quant](Band& banda) {
        const ResultadoLinha linha = resultado(banda.row());
        custo.setText(formataMascara(QStringLiteral("####0.00"), linha.custo));
        venda.setText(formataMascara(QStringLiteral("####0.00"), linha.venda));
        apurado.setText(formataMascara(QStringLiteral("####0.00"), linha.apurado));
        quant.setText(formataMascara(QStringLiteral("####0.0"), linha.quantidade));
        return true;
    });

    const Total& totalCusto = r.addTotal([](const Row& l) { return resultado(l).custo; });
    const Total& totalVenda = r.addTotal([](const Row& l) { return resultado(l).venda; });
    const Total& totalApurado = r.addTotal([](const Row& l) { return resultado(l).apurado; });
    const Total& totalQuant = r.addTotal([](const Row& l) { return resultado(l).quantidade; });
    const auto totais = [&](Band& banda, const QString& legenda) {
        banda.addHorizontalLine(kCusto, 1, kQuant + kLargura - kCusto);
        banda.addLabel({kProduto, 4, 200, 14}, legenda).setFont(negrito);
        for (const auto& [x, total, mascara] : {std::tuple{kCusto, &totalCusto, "##,##0.00"},
                                                {kVenda, &totalVenda, "##,##0.00"},
                                                {kApurado, &totalApurado, "##,##0.00"},
                                                {kQuant, &totalQuant, "##,##0.0"}})
            banda.addTotal({x, 4, kLargura, 14}, *total)
                .setMask(QString::fromLatin1(mascara))
                .setAlignment(Align::Right)
                .setFont(negrito);
    };
    totais(r.addGroupFooter(22), QString());
    totais(r.addBand(BandType::Summary, 24), QString());

    r.setSource(std::move(linhas));
}
