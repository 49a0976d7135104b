/*
 * Edits the current row of the shared TabEmpresa table through DbEdit fields bound by column name.
 * The constructor opens the table, puts the row in edit mode and caps each field at its column's
 * size. "Retornar" posts the row, hands it to guardaDadosDaEmpresa, then accepts. Every exit
 * passes through done, which cancels the edit unless the dialog was accepted, then closes the
 * table. The destructor closes it once more.
 */
#include "main/UnitEmpresa.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "main/FaixaDeTitulo.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormEmpresa::TFormEmpresa(QWidget* parent) : QDialog(parent) {
    montaTela();
    // A shared table: this window opens it here and must close it again, which done and the
    // destructor both do.
    Table& empresa = Tabela->TabEmpresa;
    // If open or edit fails, the error is shown and the window still opens, with no length limits
    // set on the fields.
    try {
        empresa.open();
        // From here, what is typed goes straight into the row buffer; only post in
        // BotaoRetornarClick stores it.
        empresa.edit();
        // A text longer than its column would only be refused when stored.
        for (DbEdit* edit :
             {EditEmpresa, EditEndereco, EditCidade, EditEstado, EditCnpj, EditIEstadual, EditFone})
            if (const Field* campo = edit->link().field(); campo && campo->size() > 0)
                edit->setMaxLength(campo->size());
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    // Focus on the first field, whether or not the table opened.
    EditEmpresa->setFocus();
}

// Covers a window destroyed without passing through done; in the usual path done has already
// closed the table.
TFormEmpresa::~TFormEmpresa() {
    Tabela->TabEmpresa.close();
}

void TFormEmpresa::montaTela() {
    setWindowTitle(QStringLiteral("Cadastro da Empresa"));
    setObjectName(QStringLiteral("FormEmpresa"));
    setStyleSheet(QStringLiteral("#FormEmpresa { background: #f6f4f7; }"
                                 "QLineEdit { padding: 3px 5px; font-size: 13px; }"
                                 "QPushButton { min-height: 28px; padding: 0 14px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(12);

    auto* faixa = faixaDeTitulo(QStringLiteral("Cadastro da Empresa"), this);
    coluna->addWidget(faixa);

    Table& empresa = Tabela->TabEmpresa;
    // Each field is bound to the TabEmpresa column with the given name and forced to upper case;
    // the name must match the table's column.
    const auto campo = [this, &empresa](const char* coluna) {
        auto* edit = new DbEdit(empresa, QString::fromLatin1(coluna), this);
        makeUpperCase(edit);
        return edit;
    };
    EditEmpresa = campo("EMPRESA");
    EditEmpresa->setToolTip(QStringLiteral("Nome da Empresa"));
    EditEndereco = campo("ENDERECO");
    EditEndereco->setToolTip(QStringLiteral("Endereço da Empresa"));
    EditCidade = campo("CIDADE");
    EditEstado = campo("ESTADO");
    EditEstado->setFixedWidth(48);
    EditCnpj = campo("CNPJ");
    EditIEstadual = campo("IESTADUAL");
    // The "Telefone" field is bound to column FAX.
    EditFone = campo("FAX");
    for (DbEdit* edit : {EditEmpresa, EditEndereco})
        edit->setMinimumWidth(360);

    auto* campos = new QFormLayout;
    campos->setContentsMargins(20, 0, 20, 0);
    campos->setHorizontalSpacing(12);
    campos->setVerticalSpacing(8);
    campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campos->addRow(QStringLiteral("Empresa"), EditEmpresa);
    campos->addRow(QStringLiteral("Endereço"), EditEndereco);
    campos->addRow(QStringLiteral("Cidade"), EditCidade);
    campos->addRow(QStringLiteral("Estado"), EditEstado);
    campos->addRow(QStringLiteral("CNPJ"), EditCnpj);
    campos->addRow(QStringLiteral("I Estadual"), EditIEstadual);
    campos->addRow(QStringLiteral("Telefone"), EditFone);
    coluna->addLayout(campos);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(20, 4, 20, 0);
    rodape->addStretch();
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    BotaoRetornar->setToolTip(QStringLiteral("Confirma e retornar ao menu principal"));
    rodape->addWidget(BotaoRetornar);
    coluna->addLayout(rodape);

    // EditFone is left out of the chain and linked to "Retornar" on its own.
    auto* enter = new EnterChain(this);
    enter->chain({EditEmpresa, EditEndereco, EditCidade, EditEstado, EditCnpj, EditIEstadual,
                  BotaoRetornar});
    enter->link(EditFone, BotaoRetornar);

    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormEmpresa::BotaoRetornarClick);
}

void TFormEmpresa::BotaoRetornarClick() {
    // On a failed post, the message is shown and the method returns before guardaDadosDaEmpresa
    // and accept. The globals stay as they were and the dialog stays open with the typed values.
    Table& empresa = Tabela->TabEmpresa;
    try {
        empresa.post();
    } catch (const DatabaseError& erro) {
        // The receipts would otherwise print data the database does not hold.
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("Os dados da empresa não foram gravados:\r\n") + erro.text(),
                 QStringLiteral("1"));
        return;
    }
    // Runs only after a successful post, so the globals always match what the database stored.
    guardaDadosDaEmpresa(empresa);
    // Leads to done(Accepted), which skips the cancel and only closes the table.
    accept();
}

// QDialog sends accept, reject, Esc and the close box all through done, so this is the single
// place where unposted edits are dropped. The cancel comes before the close so the edit is
// discarded while the table is still open.
void TFormEmpresa::done(int resultado) {
    // Any way out but "Retornar" drops what was typed.
    if (resultado != Accepted)
        Tabela->TabEmpresa.cancel();
    Tabela->TabEmpresa.close();
    QDialog::done(resultado);
}
