/*
 * The list of professionals over the shared TabVendedor, opened here if closed and left open. The
 * grid shows code and name, and Enter or a double click accepts. The table's current row is the
 * choice, left for the opener to read.
 */
#include "dialogs/UnitVerVend.h"

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QHeaderView>
#include <QVBoxLayout>

TFormVerVend::TFormVerVend(QWidget* parent) : QDialog(parent) {
    try {
        // An open error is shown, and the window is still built over the closed table.
        if (!Tabela->TabVendedor.isOpen())
            Tabela->TabVendedor.open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    montaTela();
}

TFormVerVend::~TFormVerVend() = default;

void TFormVerVend::montaTela() {
    setWindowTitle(QStringLiteral("Atendentes "));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(6, 6, 6, 6);
    Grade = new DbGrid(this);
    Grade->setDataset(Tabela->TabVendedor);
    Grade->addColumn(QStringLiteral("CODIGO"));
    Grade->addColumn(QStringLiteral("NOME"));
    Grade->setAlternatingRowColors(true);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    coluna->addWidget(Grade);
    resize(360, 420);

    connect(Grade, &DbGrid::enterPressed, this, &QDialog::accept);
    connect(Grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}
