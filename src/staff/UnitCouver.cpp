/*
 * Maintains the COUVER table through a grid and two upper-case edits, all bound to
 * Tabela->TabCouver. The constructor opens the table only if it is closed and records that in
 * m_abriu, so fechaTabela closes only what this dialog opened. Cadastrar inserts a row and Excluir
 * removes the current one after a confirmation. Confirmar and Retornar both go through grava,
 * which writes the edits and posts the row. done cancels any pending edit before the table is
 * closed.
 */
#include "staff/UnitCouver.h"

#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormCouver::TFormCouver(QWidget* parent) : QDialog(parent) {
    // If the open fails, m_abriu stays false, so neither the destructor nor done will close a
    // table this dialog did not open.
    withErrorBox([this] {
        if (!Tabela->TabCouver.isOpen()) {
            Tabela->TabCouver.open();
            m_abriu = true;
        }
    });
    montaTela();
}

TFormCouver::~TFormCouver() {
    fechaTabela();
}

void TFormCouver::fechaTabela() {
    // m_abriu is cleared after closing, so done followed by the destructor closes the table once.
    if (m_abriu && Tabela)
        Tabela->TabCouver.close();
    m_abriu = false;
}

void TFormCouver::montaTela() {
    setWindowTitle(QStringLiteral("Codigos de Serviços / Couver"));
    Table& couver = Tabela->TabCouver;
    auto* coluna = new QVBoxLayout(this);

    Grade = new DbGrid(this);
    Grade->setDataset(couver);
    Grade->addColumn(QStringLiteral("CODIGO"));
    Grade->addColumn(QStringLiteral("NOME"));
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->setToolTip(QStringLiteral("Arquivo com os codigos de despesas"));
    coluna->addWidget(Grade, 1);

    // Both edits are bound to fields of the same table the grid shows, so moving in the grid
    // changes what they display.
    EditCodigo = new DbEdit(couver, QStringLiteral("CODIGO"), this);
    EditCodigo->setLetterCase(DbEdit::LetterCase::Upper);
    EditCodigo->setToolTip(QStringLiteral("Codigo da despesa"));
    EditCodigo->setFixedWidth(90);
    EditNome = new DbEdit(couver, QStringLiteral("NOME"), this);
    EditNome->setLetterCase(DbEdit::LetterCase::Upper);
    EditNome->setToolTip(QStringLiteral("Nome da despesa"));
    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Codigo"), this), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Nome"), this), 0, 1);
    campos->addWidget(EditCodigo, 1, 0);
    campos->addWidget(EditNome, 1, 1);
    campos->setColumnStretch(1, 1);
    coluna->addLayout(campos);

    BotaoCadastrar = new QPushButton(QStringLiteral("Cadastrar"), this);
    BotaoCadastrar->setToolTip(QStringLiteral("Cadastra novo codigo de despesa"));
    BotaoExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    BotaoExcluir->setToolTip(QStringLiteral("Exclui codigo de despesa atual"));
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoConfirmar->setToolTip(QStringLiteral("Confirmar"));
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* botao : {BotaoCadastrar, BotaoExcluir, BotaoConfirmar, BotaoRetornar})
        botoes->addWidget(botao);
    coluna->addLayout(botoes);

    // Enter moves from Codigo to Nome and then to Confirmar.
    auto* enter = new EnterChain(this);
    enter->chain({EditCodigo, EditNome, BotaoConfirmar});
    connect(BotaoCadastrar, &QPushButton::clicked, this, &TFormCouver::BotaoCadastrarClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormCouver::BotaoExcluirClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormCouver::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormCouver::BotaoRetornarClick);
    resize(460, 420);
}

void TFormCouver::BotaoCadastrarClick() {
    // Focus goes to the code edit so typing starts on the new row.
    withErrorBox([] { Tabela->TabCouver.insert(); });
    EditCodigo->setFocus(Qt::OtherFocusReason);
}

void TFormCouver::BotaoExcluirClick() {
    Table& couver = Tabela->TabCouver;
    // Excluir does nothing on a closed or empty table, or when the confirmation is declined.
    if (!couver.isOpen() || couver.isEmpty() || !confirmaExclusao())
        return;
    withErrorBox([&couver] { couver.remove(); });
}

// Stores the row being typed; false when the database refused it (shown, and
// the row back to what is stored).
bool TFormCouver::grava() {
    Table& couver = Tabela->TabCouver;
    // With no insert or edit pending there is nothing to store, and this counts as success so
    // Retornar can close.
    if (!couver.isOpen() || !couver.isEditing())
        return true;
    try {
        // The edits' text is written into the record before post, so the row stores what is on
        // screen.
        EditCodigo->write();
        EditNome->write();
        couver.post();
        return true;
    } catch (const DatabaseError& erro) {
        // The refused row is cancelled first, then the message is shown and the table re-read, so
        // the grid shows only stored data.
        couver.cancel();
        showErrorBox(erro.text());
        withErrorBox([&couver] { couver.refresh(); });
        return false;
    }
}

void TFormCouver::BotaoConfirmarClick() {
    grava();
}

void TFormCouver::BotaoRetornarClick() {
    // The dialog closes only when the store succeeded or nothing was pending.
    if (grava())
        accept();
}

void TFormCouver::done(int resultado) {
    // The close box drops what was typed; Retornar has stored it.
    if (Tabela && Tabela->TabCouver.isEditing())
        Tabela->TabCouver.cancel();
    fechaTabela();
    QDialog::done(resultado);
}
