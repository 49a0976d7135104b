/*
 * Sets up report pages and builds the bands most reports share. It covers the page setup that
 * yields the usable band width, the period and code captions, a read-only EMPRESA table, and that
 * table's trimmed data. It also places the title, print date and company lines on a band. The band
 * builders take a y and return the height they used, or the label a caller fills later, so callers
 * stack blocks by adding these heights.
 */
#include "core/JanelaRelatorio.h"

#include "platform/db/Dataset.h"
#include "platform/db/Table.h"
#include "platform/report/Fonts.h"

using namespace report;

namespace {

// The vertical step between the rows of the company block and of linhaEmpresa; with 16-high labels
// this leaves a gap of 2 between rows.
constexpr double kLinha = 18;

// Gives an empty text when the field is missing, the table is closed or it has no rows; otherwise
// the current row's value, trimmed.
QString campoTexto(const Dataset& tabela, const QString& campo) {
    const Field* f = tabela.findField(campo);
    return f && tabela.isOpen() && !tabela.isEmpty() ? f->asString().trimmed() : QString();
}

} // namespace

// The band width is read only after the paper and the equal margins are set; callers lay out their
// bands across it.
double preparaPagina(Report& r, const QString& titulo, Paper papel, int letra, double margem) {
    r.setTitle(titulo);
    r.setPaper(papel);
    r.setMargins(margem, margem, margem, margem);
    r.setFont(reportFont(QStringLiteral("Arial"), letra));
    return r.bandWidth();
}

// Neither date is checked for being filled, so an empty first date gives " A " followed by the
// second.
QString periodo(const QString& primeiraData, const QString& ultimaData) {
    return primeiraData + QStringLiteral(" A ") + ultimaData;
}

// For example, "12" and "CORTE" give "12 - CORTE".
QString codigoENome(const QString& codigo, const QString& nome) {
    return codigo + QStringLiteral(" - ") + nome;
}

// Handed to dono as its owner; until the caller opens it, dadosEmpresa gives empty texts.
Table* tabelaDaEmpresa(Connection& conexao, QObject* dono) {
    auto* tabela = new Table(conexao, QStringLiteral("EMPRESA"), dono);
    tabela->setReadOnly(true);
    return tabela;
}

// The braces fill DadosEmpresa's members in declaration order, so reordering either side swaps the
// texts.
DadosEmpresa dadosEmpresa(const Dataset& tabEmpresa) {
    return {campoTexto(tabEmpresa, QStringLiteral("Empresa")),
            campoTexto(tabEmpresa, QStringLiteral("Endereco")),
            campoTexto(tabEmpresa, QStringLiteral("Cidade")),
            campoTexto(tabEmpresa, QStringLiteral("Estado")),
            campoTexto(tabEmpresa, QStringLiteral("CNPJ"))};
}

// With largura 500, the bold title spans 0 to 370 and the right-aligned print date spans 380 to
// 500, 2 below the top. The title label is returned so callers can restyle it.
Label& tituloEData(Band& banda, double largura, const QString& titulo, int tamanhoDaLetra,
                   double altura) {
    Label& rotulo = banda.addLabel({0, 0, largura - 130, altura}, titulo)
                        .setFont(reportFont(QStringLiteral("Arial"), tamanhoDaLetra, true));
    banda.addSystemData({largura - 120, 2, 120, 16}, SystemData::Date).setAlignment(Align::Right);
    return rotulo;
}

// The DATA caption spans largura-100 to largura-60, inside the left part of the date's 120-wide
// box; the right alignment keeps the date clear of it.
Label& tituloComData(Band& banda, double largura, const QString& titulo, int tamanhoDaLetra,
                     const QFont& rotulo) {
    Label& nome = tituloEData(banda, largura, titulo, tamanhoDaLetra);
    banda.addLabel({largura - 100, 2, 40, 16}, QStringLiteral("DATA")).setFont(rotulo);
    return nome;
}

void linhaDaEmpresa(Band& banda, double y, const QString& empresa, const QFont& rotulo) {
    banda.addLabel({0, y, 70, 16}, QStringLiteral("EMPRESA")).setFont(rotulo);
    banda.addLabel({70, y, 500, 16}, empresa);
}

// The name, address and city sit on rows 0 to 2 at the left, and the CNPJ and the optional state
// sit at 58% of the band width. Each caption gets recuo-6 of width, and its value starts recuo
// further right. It always returns 54, so the next y does not depend on the state row.
double blocoEmpresa(Band& banda, double y, const DadosEmpresa& empresa, EstadoNoBloco estado) {
    const QFont rotulo = reportFont(QStringLiteral("Arial"), 9, true);
    const QFont valor = reportFont(QStringLiteral("Arial"), 9);
    const double direita = banda.report().bandWidth() * 0.58;
    auto par = [&](double x, double linha, double recuo, const QString& nome,
                   const QString& texto) {
        banda.addLabel({x, y + linha * kLinha, recuo - 6, 16}, nome).setFont(rotulo);
        banda.addLabel({x + recuo, y + linha * kLinha, 300, 16}, texto).setFont(valor);
    };
    par(0, 0, 90, QStringLiteral("EMPRESA"), empresa.empresa);
    par(0, 1, 90, QStringLiteral("ENDEREÇO"), empresa.endereco);
    par(0, 2, 90, QStringLiteral("CIDADE"), empresa.cidade);
    par(direita, 0, 64, QStringLiteral("CNPJ"), empresa.cnpj);
    // Nenhum drops the state; any other value prints it, with the ESTADO caption only for
    // ComLegenda.
    if (estado != EstadoNoBloco::Nenhum)
        par(direita, 2, 64,
            estado == EstadoNoBloco::ComLegenda ? QStringLiteral("ESTADO") : QString(),
            empresa.estado);
    return 3 * kLinha;
}

// Both value labels start empty and are named QRLabel52 and QRLabel53, so the dialog fills them
// with the name and the period. The returned height is 36.
LegendasEmpresa linhaEmpresa(Band& banda, double y, const QString& rotuloDaSegunda) {
    const QFont rotulo = reportFont(QStringLiteral("Arial"), 9, true);
    const QFont valor = reportFont(QStringLiteral("Arial"), 9);
    LegendasEmpresa legendas;
    banda.addLabel({0, y, 84, 16}, QStringLiteral("EMPRESA")).setFont(rotulo);
    legendas.QRLabel52 =
        &banda.addLabel({90, y, 400, 16}).setFont(valor).setName(QStringLiteral("QRLabel52"));
    banda.addSystemData({banda.report().bandWidth() - 120, y, 120, 16}, SystemData::Date)
        .setFont(valor)
        .setAlignment(Align::Right);
    banda.addLabel({0, y + kLinha, 84, 16}, rotuloDaSegunda).setFont(rotulo);
    legendas.QRLabel53 = &banda.addLabel({90, y + kLinha, 400, 16})
                              .setFont(valor)
                              .setName(QStringLiteral("QRLabel53"));
    legendas.altura = 2 * kLinha;
    return legendas;
}

// The company block starts at y 30 and the legend goes 6 below its 54, at 90; then comes the
// 1.5-wide rule at 110 and a band height of 114.
Label& tituloEmpresaELegenda(Band& banda, double largura, const QString& titulo,
                             const DadosEmpresa& empresa, double larguraDaLegenda,
                             const QString& nomeDaLegenda) {
    tituloEData(banda, largura, titulo, 14);
    const double y = 30 + blocoEmpresa(banda, 30, empresa, true) + 6;
    Label& legenda = banda.addLabel({0, y, larguraDaLegenda, 16})
                         .setFont(reportFont(QStringLiteral("Arial"), 9, true))
                         .setName(nomeDaLegenda);
    banda.addHorizontalLine(0, y + 20, largura).setPenWidth(1.5);
    banda.setHeight(y + 24);
    return legenda;
}
