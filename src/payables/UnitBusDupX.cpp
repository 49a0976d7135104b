/*
 * Shows a search window over the payable titles in TabPagArq. It opens the table if closed, or
 * refreshes it if open, shows a grid of it, and moves the current row with "&Localiza". When the
 * window closes, done stores the current title's ID in IdEscolhido, then closes the table only if
 * this window opened it.
 */
#include "payables/UnitBusDupX.h"

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

TFormBusDupX::TFormBusDupX(QWidget* parent) : JanelaDeBusca(parent) {
    setWindowTitle(QStringLiteral("Localiza Duplicatas"));
    montaFormulario({QStringLiteral("Pesquisa Titulos"), true, true, QStringLiteral("Duplicata")});
    BotaoLocaliza = new QPushButton(QStringLiteral("&Localiza"), this);
    layout()->addWidget(BotaoLocaliza);
    Table& titulos = Tabela->TabPagArq;
    // A failure to open or refresh is shown in an error box, and the window still builds with the
    // grid on the table as it stands.
    withErrorBox([&] {
        // Opened afresh, so that the titles just written at the register show.
        if (titulos.isOpen())
            titulos.refresh();
        else {
            titulos.open();
            // This records that the table was opened here, so done closes it; a table opened by
            // someone else stays open.
            m_abriu = true;
        }
    });
    Grade->setDataset(titulos);
    Grade->addColumn(QStringLiteral("DUPLICATA"));
    Grade->addColumn(QStringLiteral("NOME"));
    Grade->addColumn(QStringLiteral("EMISSAO"));
    Grade->addColumn(QStringLiteral("VENCIMENTO"));
    Grade->addColumn(QStringLiteral("VALOR"));
    Grade->setColumnWidth(0, 70);
    Grade->setColumnWidth(1, 200);
    EditBusca->clear();
    // The chain takes the Enter: left to the search box, it would also reach
    // the dialog, which presses the button that has just got the focus.
    auto* enter = new EnterChain(this);
    enter->link(EditBusca, BotaoLocaliza);
    connect(BotaoLocaliza, &QPushButton::clicked, this, &TFormBusDupX::LocalizaClick);
    // Enter in the grid accepts, and done then takes the current row's title.
    connect(Grade, &DbGrid::enterPressed, this, &QDialog::accept);
    resize(620, 420);
}

TFormBusDupX::~TFormBusDupX() = default;

void TFormBusDupX::LocalizaClick() {
    withErrorBox(
        [this] { Tabela->TabPagArq.locate(QStringLiteral("DUPLICATA"), EditBusca->text()); });
    Grade->setFocus();
}

void TFormBusDupX::done(int resultado) {
    Table& titulos = Tabela->TabPagArq;
    withErrorBox([&] {
        // The ID is read before the table may close below, since a closed table has no current
        // row. A closed or empty table gives a null ID.
        IdEscolhido = titulos.isOpen() && !titulos.isEmpty()
                          ? titulos.fieldByName(QStringLiteral("ID")).value()
                          : QVariant();
        if (m_abriu)
            titulos.close();
    });
    // The base class runs last, after the ID is stored and the table closed.
    JanelaDeBusca::done(resultado);
}
