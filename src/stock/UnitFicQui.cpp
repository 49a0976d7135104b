/*
 * Builds the ledger card report: a page head from paginaDeEstoque with the product and the period
 * under the company, a column header, and a detail band whose labels are filled in code before
 * each line prints. The running balance lives in a shared double. The report's start hook resets
 * it to the opening balance, and each detail line adds its entry less its exit. So "Estoque" is
 * right only if the rows arrive in the order the movements happened, and it comes out the same on
 * every rendering.
 */
#include "stock/UnitFicQui.h"

#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "stock/RelatorioEstoque.h"

using namespace report;

namespace {

// Left edges of the columns and the width of each number column, in the report's units. The stock
// column is not fixed here: it sits kLargura in from the page's right edge.
constexpr double kData = 0;
constexpr double kHistorico = 80;
constexpr double kEntrada = 420;
constexpr double kSaida = 500;
constexpr double kLargura = 80;

// Entries, exits and the balance all use this one-decimal mask, so the three number columns line
// up.
QString quantidade(double valor) {
    return formataMascara(QStringLiteral("##,##0.0"), valor);
}

} // namespace

TFormFicQui::TFormFicQui(std::shared_ptr<const ReportSource> linhas, const DadosEmpresa& empresa,
                         double saldoAnterior, const QString& produto, const QString& periodo) {
    Report& r = QuickRep1;
    const PaginaEstoque pagina = paginaDeEstoque(
        r, QStringLiteral("Controle de Estoque - Ficha de Movimento"), empresa, 8, 122, 14, true);
    const double largura = pagina.largura;
    // For example, a page 600 wide puts "Estoque" at 600 - 80 = 520, flush with the right edge.
    const double estoque = largura - kLargura;
    const QFont& negrito = pagina.negrito;
    const double y = pagina.abaixoDaEmpresa;
    pagina.banda.addLabel({0, y + 2, 380, 16}, QStringLiteral("PRODUTO  : ") + produto)
        .setFont(negrito);
    pagina.banda.addLabel({390, y + 2, largura - 390, 16}, QStringLiteral("Periodo de ") + periodo);

    Band& colunas = r.addBand(BandType::ColumnHeader, 22);
    colunas.addLabel({kData, 3, 60, 16}, QStringLiteral("Data"))
        .setFont(negrito)
        .setAlignment(Align::Right);
    colunas.addLabel({kHistorico, 3, 300, 16}, QStringLiteral("Historico")).setFont(negrito);
    for (const auto& [x, texto] : {std::pair{kEntrada, QStringLiteral("Entrada")},
                                   std::pair{kSaida, QStringLiteral("Saida")},
                                   std::pair{estoque, QStringLiteral("Estoque")}})
        colunas.addLabel({x, 3, kLargura, 16}, texto).setFont(negrito).setAlignment(Align::Right);
    colunas.addHorizontalLine(0, 20, largura);

    // The balance the lines carry; the report owns it, and each rendering
    // starts it again from the opening balance.
    auto saldo = std::make_shared<double>(saldoAnterior);
    r.onStart([saldo, saldoAnterior] { *saldo = saldoAnterior; });

    Band& detalhe = r.addBand(BandType::Detail, 16);
    detalhe.addField({kData, 0, 60, 15}, QStringLiteral("Data"))
        .setMask(QStringLiteral("dd/MM/yy"))
        .setAlignment(Align::Right);
    // The history runs from its own edge to 4 short of the entry column, 420 - 80 - 4 = 336 wide.
    // It is clipped so long text cannot cover the numbers.
    Label& historico = detalhe.addLabel({kHistorico, 0, kEntrada - kHistorico - 4, 15});
    historico.setClipped();
    Label& entrada = detalhe.addLabel({kEntrada, 0, kLargura, 15});
    Label& saida = detalhe.addLabel({kSaida, 0, kLargura, 15});
    Label& atual = detalhe.addLabel({estoque, 0, kLargura, 15});
    for (Label* l : {&entrada, &saida, &atual})
        l->setAlignment(Align::Right);
    detalhe.setBeforePrint([&historico, &entrada, &saida, &atual, saldo](Band& banda) {
        const double e = banda.value(QStringLiteral("entrada")).toDouble();
        const double s = banda.value(QStringLiteral("saida")).toDouble();
        *saldo += e - s;
        // Each line's history starts with the invoice number. Rows without one come from the card
        // dialog as "0", so they read "NF:0 " followed by the history.
        historico.setText(QStringLiteral("NF:") +
                          banda.value(QStringLiteral("NFiscal")).toString() + QStringLiteral(" ") +
                          banda.value(QStringLiteral("Historico")).toString());
        entrada.setText(quantidade(e));
        saida.setText(quantidade(s));
        atual.setText(quantidade(*saldo));
        return true;
    });

    r.setSource(std::move(linhas));
}
