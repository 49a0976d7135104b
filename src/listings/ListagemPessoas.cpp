/*
 * Builds the A4 people listing. A page header carries the title, date, company and a thick rule,
 * and a three-line detail per row sets a caption over each value. colunasDaListagemDePessoas lists
 * the same ten columns the detail reads by name. The caption over the name comes from the caller.
 */
#include "listings/ListagemPessoas.h"

#include "platform/report/Fonts.h"

using namespace report;

QString colunasDaListagemDePessoas() {
    return QStringLiteral("CODIGO, NOME, ENDERECO, CIDADE, ESTADO, CEP, CNPJ, ESTADUAL, FONE, FAX");
}

void paginaDeListagem(Report& r, const QString& titulo, const QString& empresa,
                      const QFont& rotulo) {
    const double largura = preparaPagina(r, titulo, Paper::A4, 8, 10);
    Band& pagina = r.addBand(BandType::PageHeader, 62);
    tituloComData(pagina, largura, titulo, 14, rotulo);
    linhaDaEmpresa(pagina, 34, empresa, rotulo);
    // The 1.5-wide rule sits at 58, inside the 62-high header band.
    pagina.addHorizontalLine(0, 58, largura).setPenWidth(1.5);
}

void montaListagemDePessoas(Report& r, std::shared_ptr<const ReportSource> linhas,
                            const QString& titulo, const QString& rotuloDoNome,
                            const QString& empresa) {
    const QFont rotulo = reportFont(QStringLiteral("Arial"), 7, true);
    paginaDeListagem(r, titulo, empresa, rotulo);
    const double largura = r.bandWidth();

    // Each caption sits over its value, at the left edge given, on one of three lines.
    struct Coluna {
        const char* rotulo;
        const char* campo;
        double x;
        double largura;
    };
    // Rows of the table hold up to six entries. Shorter rows end in value-initialized entries
    // whose null campo stops the loop. The name's caption is null, so rotuloDoNome supplies it.
    const Coluna linhas3[3][6] = {
        {{"CODIGO", "CODIGO", 0, 60},
         {nullptr, "NOME", 70, 300},
         {"ENDEREÇO", "ENDERECO", 380, 330}},
        {{"CIDADE", "CIDADE", 0, 160},
         {"ESTADO", "ESTADO", 170, 50},
         {"CEP", "CEP", 230, 80},
         {"CNPJ", "CNPJ", 320, 150},
         {"I.ESTADUAL", "ESTADUAL", 480, 150}},
        {{"TELEFONE", "FONE", 0, 160}, {"FAX", "FAX", 170, 160}},
    };
    const double alturaLinha = 26;
    // Three lines of 26 plus 6 make a band 84 high, which leaves room for the rule at 81.
    Band& detalhe = r.addBand(BandType::Detail, alturaLinha * 3 + 6);
    for (int l = 0; l < 3; ++l) {
        for (const Coluna& c : linhas3[l]) {
            if (!c.campo)
                break;
            // Line l starts at 26 times l. The caption is 11 high and the value sits at y plus 11,
            // so on the third line the caption is at 52 and the value at 63.
            const double y = l * alturaLinha;
            const QString legenda = c.rotulo ? QString::fromUtf8(c.rotulo) : rotuloDoNome;
            detalhe.addLabel({c.x, y, c.largura, 11}, legenda).setFont(rotulo);
            detalhe.addField({c.x, y + 11, c.largura, 14}, QString::fromLatin1(c.campo))
                .setClipped();
        }
    }
    detalhe.addHorizontalLine(0, alturaLinha * 3 + 3, largura).setPenWidth(0.5);

    r.setSource(std::move(linhas));
}
