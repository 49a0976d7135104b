/*
 * Collects up to fifteen typed product codes, one per row of the sheet, and previews the
 * typed-page barcode labels for them. The constructor builds fifteen upper-case boxes, chained by
 * Enter down to the print button. ImprimirClick looks up each code and builds one label row per
 * box, found or not. It hands the rows and the company name to TFormEtiqBar3 and previews the
 * report with a warning built from the products found. The dialog is accepted only when the
 * preview was reached without an error.
 */
#include "labels/UnitEtiqForm.h"

#include "core/Consultas.h"
#include "data/UnitLogon.h"
#include "labels/ControlesEtiqueta.h"
#include "labels/LinhasEtiqueta.h"
#include "labels/ProdutosEtiqueta.h"
#include "labels/UnitEtiqBar3.h"
#include "platform/db/DatabaseError.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLinhas = 15;

} // namespace

TFormEtiqForm::TFormEtiqForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(".: Imprmir Pagina :."));
    auto* tela = new QVBoxLayout(this);
    tela->addWidget(cabecalhoEtiqueta(QStringLiteral("Codigo Barra"), this));

    auto* formulario = new QFormLayout;
    for (int i = 1; i <= kLinhas; ++i) {
        auto* caixa = new QLineEdit(this);
        caixa->setMaxLength(14);
        caixa->setMaximumWidth(160);
        makeUpperCase(caixa);
        Linhas << caixa;
        // Row labels "Linha 01" to "Linha 15": i padded with zeros to two digits.
        formulario->addRow(QStringLiteral("Linha %1").arg(i, 2, 10, QLatin1Char('0')), caixa);
    }
    tela->addLayout(formulario);

    BotaoImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    connect(BotaoImprimir, &QPushButton::clicked, this, &TFormEtiqForm::ImprimirClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BotaoImprimir);
    botoes->addWidget(BotaoRetornar);
    tela->addLayout(botoes);

    auto* enter = new EnterChain(this);
    // Enter moves from box i to box i + 1, and from the last box to Imprimir.
    for (int i = 0; i + 1 < kLinhas; ++i)
        enter->link(Linhas[i], Linhas[i + 1]);
    enter->link(Linhas.last(), BotaoImprimir);
    // The cursor starts in the first row's box.
    Linhas.first()->setFocus();
}

TFormEtiqForm::~TFormEtiqForm() = default;

void TFormEtiqForm::ImprimirClick() {
    bool impresso = false;
    withErrorBox([&] {
        std::vector<LinhaEtiqueta> linhas;
        std::vector<ProdutoEtiqueta> achados;
        // i runs from 1 to 15 because linhaDaPagina takes the sheet row number, while Linhas is
        // indexed from 0.
        for (int i = 1; i <= kLinhas; ++i) {
            std::optional<ProdutoEtiqueta> produto;
            const QString digitado = Linhas[i - 1]->text().trimmed();
            // A code that is not stored, or not found for an error, gives an empty
            // row of the sheet.
            if (!digitado.isEmpty()) {
                // Catching here keeps one failed lookup from reaching withErrorBox and cancelling
                // the whole page.
                try {
                    produto = produtoDoCodigo(LOGON->Logon, digitado);
                } catch (const DatabaseError&) {
                    produto.reset();
                }
            }
            // The pointer into produto is used only during this call. A blank box or a code not
            // found passes null and still takes a row, so rows keep the boxes' positions.
            linhas.push_back(linhaDaPagina(i, produto ? &*produto : nullptr));
            // achados holds only the products found, in box order, for the missing-barcode
            // warning.
            if (produto)
                achados.push_back(*produto);
        }
        TFormEtiqBar3 relatorio(fonteDasEtiquetas(linhas), nomeDaEmpresa(LOGON->Logon));
        report::preview(relatorio.QuickRep1, relatorio.zoom, this, avisoSemCodigoDeBarras(achados));
        // If the lambda stops early on an error, impresso stays false and the dialog stays open
        // with the typed codes.
        impresso = true;
    });
    if (impresso)
        accept();
}
