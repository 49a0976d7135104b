// The barcodes of the labels, printed and read back by a barcode reader.

#include "LeituraDeBarras.h"
#include "support/TextoPdf.h"

#include "platform/barcode/Barcode.h"
#include "platform/report/PrintJob.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

TEST(CodigoDeBarras, CadaCodigoImpressoComoOLeitorOLe) {
    // Each case pairs a code with the symbology symbologyFor must choose and the single line
    // zbarimg must report; lowercase Code 39 input comes back in capitals.
    const struct {
        const char* codigo;
        barcode::Symbology simbologia;
        const char* lido; // empty: nothing is drawn
    } casos[] = {
        {"7891234567895", barcode::Symbology::Ean13, "EAN-13:7891234567895"},
        // A wrong check digit, twelve digits, a letter among thirteen: Code 39.
        {"7891234567890", barcode::Symbology::Code39, "CODE-39:7891234567890"},
        {"789123456789", barcode::Symbology::Code39, "CODE-39:789123456789"},
        {"78912345678A5", barcode::Symbology::Code39, "CODE-39:78912345678A5"},
        {"abc-12", barcode::Symbology::Code39, "CODE-39:ABC-12"},
        {"ABCDEFGHIJKLMN", barcode::Symbology::Code39, "CODE-39:ABCDEFGHIJKLMN"},
        // Code 39 has no such characters: nothing, and the page prints on.
        {"AB_12", barcode::Symbology::None, ""},
        {"ÇA", barcode::Symbology::None, ""},
    };
    for (const auto& c : casos) {
        const QString codigo = QString::fromUtf8(c.codigo);
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(barcode::symbologyFor(codigo), c.simbologia);

        // Declared before report::print so that pdfs() can be checked afterwards; one printed
        // report must give exactly one PDF.
        ImpressaoEmPdf impressao;
        report::Report r;
        r.setTitle(QStringLiteral("barras"));
        r.setMargins(10, 10, 10, 10);
        report::Band& banda = r.addBand(report::BandType::Title, 40);
        // A 161 by 17 box at 20,10 inside the 40-high title band; the lambda leaves all drawing to
        // barcode::draw.
        banda
            .addBarcode({20, 10, 161, 17},
                        [](QPainter& p, const QRectF& caixa, const QString& texto) {
                            barcode::draw(p, caixa, texto);
                        })
            .setCode(codigo);
        // A text on the same band keeps the page non-empty when no bars are drawn.
        banda.addLabel({20, 30, 200, 10}, QStringLiteral("pagina"));
        ASSERT_TRUE(report::print(r));
        ASSERT_EQ(impressao.pdfs().size(), 1);
        // The crop is in report pixels from the paper's corner: at the default 600 dpi, 400 by 120
        // becomes 2500 by 750 picture pixels around the band.
        const QStringList lidas = barrasDoPdf(impressao.pdfs().first(), {0, 0, 400, 120});
        // The test is false only for an empty string, which marks the cases where nothing may be
        // read.
        if (*c.lido)
            EXPECT_EQ(lidas, QStringList{QString::fromUtf8(c.lido)});
        else
            EXPECT_TRUE(lidas.isEmpty()) << lidas.join(u' ').toStdString();
    }
}
