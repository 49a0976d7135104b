/*
 * The composition picker built on JanelaDeBusca, working directly on the shared TabKitMaster
 * rather than on a query of its own. The constructor opens that table if the opener has not, and
 * montaTela binds the grid to it. Whatever row the table is on is both the choice and what
 * LabelComposicao shows. Typing in the search box locates by name, Enter in the box hands the
 * focus to the grid, and Enter in the grid accepts. Grid keys and cell clicks refresh the label.
 */
#include "dialogs/UnitLcKit.h"

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormLcKit::TFormLcKit(QWidget* parent) : JanelaDeBusca(parent) {
    // The opener has the compositions open; should it not, the picker opens
    // them, and they stay open for the opener to read the choice.
    try {
        // The table is opened only when closed, so an opener's position is kept. On an error the
        // box is shown and the window is still built, over a closed table.
        if (!Tabela->TabKitMaster.isOpen())
            Tabela->TabKitMaster.open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    montaTela();
    mostraComposicao();
}

TFormLcKit::~TFormLcKit() = default;

void TFormLcKit::montaTela() {
    montaFormulario({QStringLiteral("Pesquisa Composição"), false, true, QStringLiteral("Nome")});
    // "N" stays until mostraComposicao finds a row, so it remains for a closed or empty table.
    LabelComposicao = new QLabel(QStringLiteral("N"), this);
    LabelComposicao->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f3f73;"));
    areaExtra()->addWidget(LabelComposicao);

    Table& kits = Tabela->TabKitMaster;
    Grade->setDataset(kits);
    Grade->addColumn(QStringLiteral("CODIGO"));
    Grade->addColumn(QStringLiteral("NOME"));
    // The price is read from VALOT and headed VALOR.
    Grade->addColumn(QStringLiteral("VALOT"), QStringLiteral("VALOR"));
    // Lets eventFilter below see the grid's key events.
    Grade->installEventFilter(this);
    resize(520, 440);

    connect(EditBusca, &QLineEdit::textChanged, this, &TFormLcKit::EditBuscaChange);
    connect(EditBusca, &QLineEdit::returnPressed, this, &TFormLcKit::EditBuscaEnterKey);
    connect(Grade, &DbGrid::enterPressed, this, &QDialog::accept);
    connect(Grade, &QAbstractItemView::clicked, this, &TFormLcKit::mostraComposicao);
}

// Leaves the label as it was when there is no row to show, rather than blanking it.
void TFormLcKit::mostraComposicao() {
    const Table& kits = Tabela->TabKitMaster;
    if (!kits.isOpen() || kits.isEmpty())
        return;
    LabelComposicao->setText(kits.fieldByName(QStringLiteral("CODIGO")).asString() +
                             QStringLiteral(" - ") +
                             kits.fieldByName(QStringLiteral("NOME")).asString());
}

void TFormLcKit::EditBuscaChange() {
    // Upper-cased before the search, so typing "ab" looks for a name beginning with "AB". An
    // emptied box leaves the cursor where it is.
    const QString texto = EditBusca->text().toUpper();
    if (texto.isEmpty() || !Tabela->TabKitMaster.isOpen())
        return;
    try {
        Tabela->TabKitMaster.locate(QStringLiteral("NOME"), texto, LocateOption::PartialKey);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

void TFormLcKit::EditBuscaEnterKey() {
    Grade->setFocus();
}

bool TFormLcKit::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Grade &&
        (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
        // After the grid has moved on the key, not before.
        const bool resultado = JanelaDeBusca::eventFilter(objeto, evento);
        // Queued for every key, pressed or released, so the label reads the row the grid has just
        // reached.
        QMetaObject::invokeMethod(this, &TFormLcKit::mostraComposicao, Qt::QueuedConnection);
        return resultado;
    }
    return JanelaDeBusca::eventFilter(objeto, evento);
}
