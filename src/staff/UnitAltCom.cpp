/*
 * A dialog that edits TabServico in a grid, as the opener filtered it. The grid is editable and
 * asks confirmaExclusao before a delete. It posts through grava when Confirma is pressed or when a
 * held or due row is toggled. grava is the one place that posts: a failed post cancels the edit
 * and refreshes, so the grid matches what is stored. Retornar rejects, and the table's filter is
 * left to the opener.
 */
#include "staff/UnitAltCom.h"

#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormAltCom::TFormAltCom(QWidget* parent) : QDialog(parent) {
    montaTela();
}

TFormAltCom::~TFormAltCom() = default;

void TFormAltCom::montaTela() {
    setWindowTitle(QStringLiteral("Alterar Comissao  Atendente"));
    auto* coluna = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Velune Salão de Beleza 22"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setStyleSheet(QStringLiteral("color: white; background: #80397b; font-size: 16px;"
                                            " font-weight: bold; padding: 6px;"));
    coluna->addWidget(cabecalho);

    auto* ajuda = new QPlainTextEdit(this);
    ajuda->setReadOnly(true);
    ajuda->setFocusPolicy(Qt::NoFocus);
    ajuda->setPlainText(QStringLiteral("Para alterar os valores,\n"
                                       "  - click na celula referente e altero o valor \n"
                                       "Para Excluir um registro\n"
                                       "  - Click na celula referente e tecle Ctrl + Del\n"
                                       "\n"
                                       "Para escolher o atendente e o periodo, selecione na tela "
                                       "anterior"));
    ajuda->setFixedHeight(110);
    coluna->addWidget(ajuda);

    Grade = new DbGrid(this);
    // The grid binds to TabServico with no filter of its own; the rows shown are whatever filter
    // the table carries when the dialog is built.
    Grade->setDataset(Tabela->TabServico);
    for (const char* campo : {"DATA", "CONTROLE", "LIBERADO", "SERVICONOME", "VALOR", "TIPO"})
        Grade->addColumn(QString::fromLatin1(campo));
    Grade->setReadOnly(false);
    Grade->setDeleteQuestion(confirmaExclusao);
    Grade->setWordWrap(false);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    // Columns are first sized to their contents, and then one column takes the spare width.
    Grade->resizeColumnsToContents();
    Grade->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch); // SERVICONOME
    coluna->addWidget(Grade, 1);

    BotaoConfirma = new QPushButton(QStringLiteral("Confirma alteração"), this);
    BotaoLiberar = new QPushButton(QStringLiteral("Liberar Comissão"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoConfirma);
    botoes->addWidget(BotaoLiberar);
    botoes->addStretch();
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormAltCom::BotaoConfirmaClick);
    connect(BotaoLiberar, &QPushButton::clicked, this, &TFormAltCom::BotaoLiberarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 460);
}

// Posts the row; a refusal is shown and the row goes back to what is stored,
// so that no release passes for done when it is not.
void TFormAltCom::grava() {
    Table& servico = Tabela->TabServico;
    try {
        servico.post();
    } catch (const DatabaseError& erro) {
        // A refused post can leave the row in edit state. It is cancelled before the message, so
        // the refresh below does not meet a pending edit.
        if (servico.isEditing())
            servico.cancel();
        showErrorBox(erro.text());
        withErrorBox([&servico] { servico.refresh(); });
    }
}

void TFormAltCom::BotaoConfirmaClick() {
    // With no pending edit there is nothing to post, and the button does nothing.
    if (Tabela->TabServico.isEditing())
        grava();
}

void TFormAltCom::BotaoLiberarClick() {
    Table& servico = Tabela->TabServico;
    if (!servico.isOpen() || servico.isEmpty())
        return;
    Field& tipo = servico.fieldByName(QStringLiteral("TIPO"));
    const qint64 atual = tipo.asInteger();
    // A card row (9) or any other kind returns here, before the row is ever put into edit.
    if (atual != 7 && atual != 1)
        return;
    withErrorBox([&] {
        servico.edit();
        tipo.setInteger(atual == 7 ? 1 : 7);
    });
    // grava posts the toggled kind at once. If the database refuses it, the row is cancelled and
    // reloaded with its stored TIPO.
    grava();
}
