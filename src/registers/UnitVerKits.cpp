/*
 * Lists the kit compositions of the shared TabKitMaster in a grid. It closes with accept on a
 * double-click, on a printable key typed in the grid or on the Retorna button, and the grid's
 * current row is left as the chosen one. The table is opened before the grid is bound to it; a
 * database error there is shown and the dialog is still built.
 */
#include "registers/UnitVerKits.h"

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/Pictogram.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TFormVerKits::TFormVerKits(QWidget* parent) : QDialog(parent) {
    try {
        if (!Tabela->TabKitMaster.isOpen())
            Tabela->TabKitMaster.open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    montaTela();
}

TFormVerKits::~TFormVerKits() = default;

void TFormVerKits::montaTela() {
    setWindowTitle(QStringLiteral(".: Ver Kits / Composições:."));
    auto* coluna = new QVBoxLayout(this);
    Grade = new DbGrid(this);
    Grade->setDataset(Tabela->TabKitMaster);
    Grade->addColumn(QStringLiteral("CODIGO"), QStringLiteral("Codigo"));
    Grade->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    Grade->addColumn(QStringLiteral("VALOT"), QStringLiteral("Valor"));
    Grade->setAlternatingRowColors(true);
    Grade->verticalHeader()->hide();
    Grade->verticalHeader()->setDefaultSectionSize(22);
    Grade->installEventFilter(this);
    coluna->addWidget(Grade, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BotaoRetorna = new QPushButton(pictogram(Pictogram::Exit), QStringLiteral("Retorna"), this);
    // Not auto-default, so the button does not become the default button and take over Enter when
    // it gets the focus.
    BotaoRetorna->setAutoDefault(false);
    rodape->addWidget(BotaoRetorna);
    coluna->addLayout(rodape);

    connect(BotaoRetorna, &QPushButton::clicked, this, &QDialog::accept);
    connect(Grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    resize(560, 420);
}

// Any character typed in the grid closes the list on the row it is on.
bool TFormVerKits::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Grade && evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // Keys with no text, such as arrows or paging, and control characters still reach the
        // grid, so moving between rows keeps working.
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
