/*
 * Lists the Fornecedor table so one supplier can be picked. The query reads every row by code and
 * then gets NOME as its sort field; typing moves the current row, and done turns that row into
 * CodigoEscolhido. Enter in the edit, Enter in the grid and a double click all close through
 * accept, so each way out runs done.
 */
#include "dialogs/UnitBuscaFor.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QLineEdit>

TFormBuscaFor::TFormBuscaFor(QWidget* parent) : JanelaDeBusca(parent) {
    TabForne = new Query(LOGON->Logon, this);
    TabForne->setObjectName(QStringLiteral("TabForne"));
    TabForne->setSql(QStringLiteral("Select * from Fornecedor\norder by codigo"));
    montaTela();
    try {
        TabForne->open();
        // Set once the rows are in, so the grid follows NOME rather than the codigo order of the
        // SELECT.
        TabForne->setSortFields(QStringLiteral("NOME"));
        TabForne->first();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormBuscaFor::~TFormBuscaFor() = default;

void TFormBuscaFor::montaTela() {
    montaFormulario({QStringLiteral("Pesquisa Fornecedor"), true, true, QStringLiteral("Nome")});
    Grade->setDataset(*TabForne);
    Grade->addColumn(QStringLiteral("CODIGO"));
    Grade->addColumn(QStringLiteral("NOME"));
    Grade->addColumn(QStringLiteral("CNPJ"));
    resize(620, 460);

    connect(EditBusca, &QLineEdit::textChanged, this, &TFormBuscaFor::EditBuscaChange);
    connect(EditBusca, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(Grade, &DbGrid::enterPressed, this, &QDialog::accept);
    connect(Grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}

void TFormBuscaFor::EditBuscaChange() {
    const QString texto = EditBusca->text().toUpper();
    // An empty edit, or a table that failed to open, leaves the current row where it is.
    if (texto.isEmpty() || !TabForne->isOpen())
        return;
    try {
        // The text is upper-cased before the partial-key locate: typing "sil" searches for "SIL",
        // and no row is filtered out of the grid.
        TabForne->locate(QStringLiteral("NOME"), texto, LocateOption::PartialKey);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

void TFormBuscaFor::done(int resultado) {
    // However the picker closes, the current supplier is the choice.
    if (TabForne->isOpen()) {
        // If the table never opened, CodigoEscolhido is left as it was.
        CodigoEscolhido = TabForne->isEmpty()
                              ? QString()
                              : TabForne->fieldByName(QStringLiteral("CODIGO")).asString();
        TabForne->close();
    }
    JanelaDeBusca::done(resultado);
}
