/*
 * Edits the TabTipBaixa table of the shared Tabela module in an editable grid. The constructor
 * builds the window, opens the table and binds the grid's two columns. Novo inserts a row,
 * Confirmar posts a row in editing, and Excluir cancels or deletes. Each call goes through
 * withErrorBox, so a database error shows a message instead of escaping the slot. done closes the
 * table, and the destructor closes it again.
 */
#include "receivables/UnitTipBaixa.h"

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormTipBaixa::TFormTipBaixa(QWidget* parent) : QDialog(parent) {
    // montaTela must come first: it creates DBGrid1, which the next lines bind.
    montaTela();
    // A failed open shows its error, and the grid is still bound to the closed table.
    withErrorBox([] { Tabela->TabTipBaixa.open(); });
    DBGrid1->setDataset(Tabela->TabTipBaixa);
    DBGrid1->addColumn(QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("NOME"));
    DBGrid1->setColumnWidth(0, 80);
    DBGrid1->setColumnWidth(1, 220);
}

TFormTipBaixa::~TFormTipBaixa() {
    // Also closes the table when the dialog is destroyed without passing through done.
    Tabela->TabTipBaixa.close();
}

void TFormTipBaixa::montaTela() {
    setWindowTitle(QStringLiteral("Cadastro de Tipos"));
    auto* corpo = new QVBoxLayout(this);
    DBGrid1 = new DbGrid(this);
    DBGrid1->setReadOnly(false);
    corpo->addWidget(DBGrid1);
    auto* fila = new QHBoxLayout;
    BotaoNovo = new QPushButton(QStringLiteral("Novo"), this);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    for (QPushButton* botao : {BotaoNovo, BotaoConfirmar, BotaoExcluir, BotaoRetornar})
        fila->addWidget(botao);
    corpo->addLayout(fila);
    connect(BotaoNovo, &QPushButton::clicked, this, &TFormTipBaixa::NovoClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormTipBaixa::ConfirmarClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormTipBaixa::ExcluirClick);
    // Retornar rejects, which goes through the done override and so closes the table.
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(380, 320);
}

void TFormTipBaixa::NovoClick() {
    withErrorBox([] { Tabela->TabTipBaixa.insert(); });
    // The focus goes to the grid so the new row can be typed at once.
    DBGrid1->setFocus();
}

void TFormTipBaixa::ConfirmarClick() {
    withErrorBox([] {
        // Nothing happens when no row is in editing.
        if (Tabela->TabTipBaixa.isEditing())
            Tabela->TabTipBaixa.post();
    });
}

void TFormTipBaixa::ExcluirClick() {
    withErrorBox([] {
        Table& tipos = Tabela->TabTipBaixa;
        // A row begun with "Novo" is only dropped: the stored row the table
        // then comes back to was never chosen for deletion.
        if (tipos.state() == DatasetState::Insert) {
            tipos.cancel();
            return;
        }
        // A pending change to a stored row is dropped first, so the row is deleted as it is
        // stored. On an empty table nothing is removed.
        if (tipos.isEditing())
            tipos.cancel();
        if (!tipos.isEmpty())
            tipos.remove();
    });
}

void TFormTipBaixa::done(int resultado) {
    // Whatever is typed and not confirmed is not kept.
    withErrorBox([] { Tabela->TabTipBaixa.close(); });
    QDialog::done(resultado);
}
