/*
 * The cash-number sale report dialog. On construction it builds a one-field form and opens the
 * shared invoice and company tables. On print it filters the invoice table by the typed cash
 * number and hands the rows to a TFormVenDiaQui, whose cash caption it then fills. The
 * DialogoRelatorio base records the opening and the filter, and undoes them when the dialog
 * closes.
 */
#include "cash/UnitVenDia.h"

#include "cash/RelatorioCaixa.h"
#include "cash/UnitVenDiaQui.h"
#include "cash/UnitVerCaixa.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

TFormVenDia::TFormVenDia(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Relatorio de venda por nota"), parent) {
    // The form is built before the tables are opened, so the dialog still shows its fields when
    // opening fails and the error box reports why.
    montaTela();
    defineFicaAberto(true);
    try {
        // abreTabela records an opening only for a table that was closed, so closing the dialog
        // closes only what this dialog opened.
        abreTabela(Tabela->TabFatura);
        abreTabela(Tabela->TabEmpresa);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormVenDia::~TFormVenDia() = default;

void TFormVenDia::montaTela() {
    cabecalho(QStringLiteral("Relatório de Venda"));
    auto* titulo = new QLabel(QStringLiteral("Venda do Dia / Por nota"), this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e5f; padding: 4px;"));
    layout()->addWidget(titulo);

    EditCaixa = campoCaixa();
    BotaoCaixa = botaoCaixa<TFormVerCaixa>(EditCaixa);
    linha(QStringLiteral("Caixa Numero"), {EditCaixa, BotaoCaixa});
    // botoes is what creates BotaoImprimir, so the tooltip can only be set after it.
    botoes(QStringLiteral("Retornar"), QStringLiteral("Imprimir"));
    BotaoImprimir->setToolTip(dicaDeImpressao());
    resize(400, 220);
}

// filtraTabela sets this text as the table's filter, moves to the first row and returns the
// filtered rows. A second print replaces the earlier filter.
std::shared_ptr<const report::ReportSource> TFormVenDia::selecionaLinhas() {
    return filtraTabela(Tabela->TabFatura,
                        QStringLiteral("Caixa = ") + entreAspas(EditCaixa->text()));
}

std::unique_ptr<JanelaRelatorio>
TFormVenDia::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela =
        std::make_unique<TFormVenDiaQui>(std::move(linhas), dadosEmpresa(Tabela->TabEmpresa));
    // The caption is set once the window exists, through the label pointer the report exposes.
    // Cash 12 reads "Caixa de Numero.:12".
    janela->QRLabelCaixa->setText(QStringLiteral("Caixa de Numero.:") + EditCaixa->text());
    return janela;
}
