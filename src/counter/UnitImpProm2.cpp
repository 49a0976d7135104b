/*
 * Lays out a one-page promissory note in the constructor, all on one detail band: the company
 * header, a framed title with the amount, four promise lines, a framed data box with the client
 * beside it, and two guarantor lines. The caller fills the named captions after construction. Just
 * before the band prints, its handler reads the due-date and amount captions and writes the four
 * promise lines in words. A one-row memory source makes the band print exactly once.
 */
#include "counter/UnitImpProm2.h"

#include "core/Datas.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "platform/report/Fonts.h"

using namespace report;

namespace {

// Vertical step between the promise lines: line i sits at 148 + i*22, so at 148, 170, 192 and 214;
// the last ends at 232, above the box at 250.
constexpr double kLinha = 22;

} // namespace

TFormImpProm2::TFormImpProm2(const DadosEmpresa& empresa, const ClienteNota& cliente) {
    Report& r = QuickRep1;
    // The width this returns sets every full-width element and places the amount from the right
    // edge.
    const double largura = preparaPagina(r, QStringLiteral("Nota Promissória"), Paper::Letter, 10);
    const QFont texto = reportFont(QStringLiteral("Arial"), 10);
    const QFont negrito = reportFont(QStringLiteral("Arial"), 10, true);
    const QFont grande = reportFont(QStringLiteral("Arial"), 18, true);

    // A height of 500 holds everything: the signature lines sit at 250 + 190 = 440, and their
    // captions end at 460.
    Band& nota = r.addBand(BandType::Detail, 500);

    // The salon, top left.
    QRLabelEmpresa = &nota.addLabel({0, 0, 460, 20})
                          .setFont(reportFont(QStringLiteral("Arial"), 12, true))
                          .setName(QStringLiteral("QRLabelEmpresa"));
    nota.addLabel({0, 22, 460, 16}, empresa.endereco).setFont(texto);
    nota.addLabel({0, 40, 300, 16}, empresa.cidade).setFont(texto);
    nota.addLabel({310, 40, 60, 16}, empresa.estado).setFont(texto);
    nota.addLabel({0, 58, 300, 16}, empresa.cnpj).setFont(texto);

    // The framed title line.
    nota.addRectangle({0, 86, largura, 44}).setPenWidth(1.5);
    nota.addLabel({12, 92, 340, 32}, QStringLiteral("NOTA PROMISSÓRIA")).setFont(grande);
    nota.addLabel({largura - 290, 92, 40, 32}, QStringLiteral("R$")).setFont(grande);
    // The amount starts at largura - 240 and is 228 wide, so it ends 12 units inside the frame,
    // matching the title's 12-unit left inset.
    QRLabelValorTitulo = &nota.addLabel({largura - 240, 92, 228, 32})
                              .setFont(grande)
                              .setAlignment(Align::Right)
                              .setName(QStringLiteral("QRLabelValorTitulo"));

    // The promise, in four lines.
    report::Label** linhas[] = {&QRLabelTexto1, &QRLabelTexto2, &QRLabelTexto3, &QRLabelTexto4};
    for (int i = 0; i < 4; ++i)
        *linhas[i] = &nota.addLabel({0, 148 + i * kLinha, largura, 18})
                          .setFont(texto)
                          .setName(QStringLiteral("QRLabelTexto%1").arg(i + 1));

    // The framed box with the note's data, and the client beside it.
    const double caixa = 250;
    // The four rows start at caixa + 8 and are 25 apart (258, 283, 308, 333). The last ends at
    // 351, inside the box's 112-unit height, which ends at 362.
    nota.addRectangle({0, caixa, 330, 112});
    const struct {
        const char* rotulo;
        report::Label** valor;
        const char* nome;
    } campos[] = {{"Num. Duplicata", &QRLabelNumero, "QRLabelNumero"},
                  {"Valor da Promissória", &QRLabelValor, "QRLabelValor"},
                  {"Data da Emissao", &QRLabelEmissao, "QRLabelEmissao"},
                  {"Data do Vencimento", &QRLabelVencimento, "QRLabelVencimento"}};
    for (int i = 0; i < 4; ++i) {
        nota.addLabel({10, caixa + 8 + i * 25, 160, 18}, QString::fromUtf8(campos[i].rotulo))
            .setFont(negrito);
        *campos[i].valor = &nota.addLabel({175, caixa + 8 + i * 25, 145, 18})
                                .setFont(texto)
                                .setAlignment(Align::Right)
                                .setName(QString::fromLatin1(campos[i].nome));
    }
    // The client column starts 40 units right of the box's 330-unit edge.
    const double direita = 370;
    nota.addHorizontalLine(direita, caixa + 8, largura - direita);
    const QString dadosCliente[] = {cliente.nome, cliente.cnpj, cliente.endereco, cliente.cidade};
    for (int i = 0; i < 4; ++i)
        nota.addLabel({direita, caixa + 14 + i * 20, largura - direita, 18}, dadosCliente[i])
            .setFont(i == 0 ? negrito : texto);

    // The guarantors' signatures.
    const double assinatura = caixa + 190;
    nota.addHorizontalLine(0, assinatura, 330);
    nota.addLabel({0, assinatura + 4, 200, 16}, QStringLiteral("Avalista 1:")).setFont(texto);
    nota.addHorizontalLine(direita, assinatura, largura - direita);
    nota.addLabel({direita, assinatura + 4, 200, 16}, QStringLiteral("Avalista 2:")).setFont(texto);

    // Runs when the band is about to print, after the caller has set the captions, so the words
    // follow the final captions. A due date or amount that does not convert stops the page here.
    nota.setBeforePrint([this](Band&) {
        const QDate vencimento = converteData(QRLabelVencimento->text());
        // The due date as typed is a date in exports, when it reads back the same.
        if (formataData(vencimento) == QRLabelVencimento->text())
            QRLabelVencimento->setDate(vencimento);
        QRLabelTexto1->setText(
            QStringLiteral("Aos ") + ExtensoNumero(QString::number(ParteData(1, vencimento))) +
            QStringLiteral(" dias do mês ") + NomeMes(vencimento) + QStringLiteral(" do ano ") +
            ExtensoNumero(QString::number(ParteData(3, vencimento))) +
            QStringLiteral(" pagarei(emos) por esta ÚNICA via de NOTA PROMISSÓRIA a "));
        // The company name and CNPJ come from the globals, not from the empresa passed to the
        // constructor.
        QRLabelTexto2->setText(NomeEmpresa + QStringLiteral("  CNPJ ") + CnpjEmpresa +
                               QStringLiteral(" ou a sua ordem a quantia de"));
        // The amount in figures and in words is read back from the title caption beside "R$", not
        // from QRLabelValor.
        const double valor = converteNumero(QRLabelValorTitulo->text());
        QRLabelTexto3->setText(
            QStringLiteral("R$ ") + formataMascara(QStringLiteral("#,##0.00"), valor) +
            QStringLiteral("  (") + ExtensoReais(formataMascara(QString(), valor)) +
            QStringLiteral(")"));
        // The place-and-date line uses today's date, not the QRLabelEmissao caption.
        const QDate hoje = QDate::currentDate();
        QRLabelTexto4->setText(QStringLiteral("em moeda corrente deste pais             ") +
                               CidadeEmpresa + QStringLiteral("   ") + QString::number(hoje.day()) +
                               QStringLiteral(" de ") + NomeMes(hoje) + QStringLiteral(" de ") +
                               QString::number(hoje.year()));
        return true;
    });

    // No rows of its own: the one band prints once.
    auto umaVez = std::make_shared<MemorySource>(QStringList{QStringLiteral("NOTA")});
    // One row with one value makes the single detail band print once.
    umaVez->addRow({1});
    r.setSource(std::move(umaVez));
}
