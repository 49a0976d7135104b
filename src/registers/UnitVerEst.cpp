/*
 * Shows one product's stock. The constructor builds the labels and opens the shared product and
 * ledger tables. Each showing of the dialog filters the ledger on the current product's CODIGO and
 * adds up entries less exits. The filter stays on while the dialog is open and is taken off only
 * in done(), which every way of closing the dialog passes through. Database errors in opening or
 * summing are shown in an error box and leave the labels as they were.
 */
#include "registers/UnitVerEst.h"

#include "core/LinhasRelatorio.h"
#include "core/Rotinas.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/ui/ErrorBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCodigo = QStringLiteral("CODIGO");

} // namespace

TFormVerEst::TFormVerEst(QWidget* parent) : QDialog(parent) {
    montaTela();
    try {
        // A table that is already open is left as it is, on its current record; only a closed one
        // is opened here.
        if (!Tabela->TabProd.isOpen())
            Tabela->TabProd.open();
        if (!Tabela->TabEstFic.isOpen())
            Tabela->TabEstFic.open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormVerEst::~TFormVerEst() = default;

void TFormVerEst::montaTela() {
    setWindowTitle(QStringLiteral("Visualiza Estoque"));
    auto* coluna = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    LabelCodigo = new QLabel(this);
    LabelProduto = new QLabel(this);
    LabelEstoque = new QLabel(this);
    LabelEstoque->setStyleSheet(QStringLiteral("font-weight: bold;"));
    campos->addRow(QStringLiteral("Codigo"), LabelCodigo);
    campos->addRow(QStringLiteral("Produto"), LabelProduto);
    campos->addRow(QStringLiteral("Estoque"), LabelEstoque);
    coluna->addLayout(campos);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    rodape->addWidget(BotaoFechar);
    coluna->addLayout(rodape);
    connect(BotaoFechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(360, 150);
}

void TFormVerEst::showEvent(QShowEvent* evento) {
    // The base handler runs first. The stock is recomputed on every show, so a reopened dialog
    // follows the product table's current record.
    QDialog::showEvent(evento);
    FormShow();
}

void TFormVerEst::FormShow() {
    try {
        Table& produtos = Tabela->TabProd;
        Table& razao = Tabela->TabEstFic;
        const QString codigo =
            produtos.isEmpty() ? QString() : produtos.fieldByName(kCodigo).asString();
        razao.setFilter(QStringLiteral("codigo = ") + entreAspas(codigo));
        razao.setFiltered(true);
        double estoque = 0;
        // Example: rows with ENTRADA 10, SAIDA 0 and ENTRADA 0, SAIDA 3 give 10 - 0 + 0 - 3 = 7,
        // shown with one decimal in a field 12 wide; a null amount counts 0.
        for (int i = 0; i < razao.recordCount(); ++i)
            estoque += razao.valueAt(i, QStringLiteral("ENTRADA")).toDouble() -
                       razao.valueAt(i, QStringLiteral("SAIDA")).toDouble();
        LabelCodigo->setText(codigo);
        LabelProduto->setText(produtos.isEmpty()
                                  ? QString()
                                  : produtos.fieldByName(QStringLiteral("NOME")).asString());
        LabelEstoque->setText(FormataDireita(QStringLiteral("#,##0.0"), 12, estoque));
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

// The ledger filter is taken off again: the next window that reads the shared
// ledger must see all of it.
void TFormVerEst::done(int resultado) {
    Tabela->TabEstFic.setFiltered(false);
    QDialog::done(resultado);
}
