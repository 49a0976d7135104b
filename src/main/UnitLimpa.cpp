/*
 * Empties the table groups marked "S" on six one-letter edits, in one transaction. Confirmar first
 * normalizes every edit to "S" or "N", disables itself and closes the shared tables that show or
 * write these rows. It asks a separate question for the products group, then calls inicializa.
 * inicializa runs each marked group's DELETEs on the LOGON->Logon connection through esvazia and
 * executa inside runTransaction. On success a message is shown and the dialog accepts; on failure
 * the button is re-enabled so the operator can try again.
 */
#include "main/UnitLimpa.h"

#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "main/FaixaDeTitulo.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// A group edit holds "S" or "N"; anything else left in it counts as "N".
void normaliza(QLineEdit* edit) {
    // Example: an empty edit or "X" becomes "N"; "S" and "N" stay as they are.
    const QString valor = edit->text().trimmed();
    if (valor != QLatin1String("S") && valor != QLatin1String("N"))
        edit->setText(QStringLiteral("N"));
}

bool marcado(const QLineEdit* edit) {
    // An exact match with no trimming; normaliza has already run on every edit before this is
    // read.
    return edit->text() == QLatin1String("S");
}

// Table names are the program's own, never typed by the user.
void esvazia(std::initializer_list<const char*> tabelas) {
    // One Query is reused for every table in the list, each DELETE running on the main connection.
    Query comando(LOGON->Logon);
    for (const char* tabela : tabelas) {
        comando.setObjectName(QString::fromLatin1(tabela));
        // The table name is put into the SQL text because SQL cannot bind a table name as a
        // parameter.
        comando.setSql(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        comando.execute();
    }
}

// Runs one fixed statement on the main connection, as esvazia does for its DELETEs.
void executa(const QString& sql) {
    Query comando(LOGON->Logon);
    comando.setSql(sql);
    comando.execute();
}

// The shared tables this window writes through or that show what it empties;
// closed first so that no window finds rows that are gone.
void fechaTabelas() {
    for (Table* tabela :
         {&Tabela->TabProd, &Tabela->TabEstFic, &Tabela->TabRecArq, &Tabela->TabRecFic,
          &Tabela->TabCliente, &Tabela->TabForne, &Tabela->TabEmpresa, &Tabela->TabTipos,
          &Tabela->TabDespesas, &Tabela->TabVendedor, &Tabela->TabTipBaixa, &Tabela->TabServico,
          &Tabela->TabVales, &Tabela->TabContData, &Tabela->TabContCaixa})
        tabela->close();
}

} // namespace

// Focus starts on the first group.
TFormLimpa::TFormLimpa(QWidget* parent) : QDialog(parent) {
    montaTela();
    EditProdutos->setFocus();
}

// inicializa opens TabContCaixa for the new cash row; closing both cash tables here leaves neither
// open after the window goes.
TFormLimpa::~TFormLimpa() {
    Tabela->TabContCaixa.close();
    Tabela->TabContData.close();
}

void TFormLimpa::montaTela() {
    setWindowTitle(QStringLiteral("Inicializa Arquivos"));
    setObjectName(QStringLiteral("FormLimpa"));
    setStyleSheet(QStringLiteral("#FormLimpa { background: #f6f4f7; }"
                                 "QLineEdit { padding: 3px 5px; font-size: 14px;"
                                 " font-weight: bold; }"
                                 "QPushButton { min-height: 28px; padding: 0 14px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(12);

    auto* faixa = faixaDeTitulo(QStringLiteral("Inicializa Arquivos"), this);
    coluna->addWidget(faixa);

    auto* titulo = new QLabel(QStringLiteral("Marque  S para os arquivos que deseja zerar"), this);
    titulo->setContentsMargins(20, 0, 20, 0);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; color: #8b1e1e; font-size: 14px;"));
    coluna->addWidget(titulo);

    auto* grupos = new QFormLayout;
    grupos->setContentsMargins(28, 0, 28, 0);
    grupos->setHorizontalSpacing(14);
    grupos->setVerticalSpacing(8);
    grupos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Makes one group edit: it starts at "N", holds one character, is normalized when editing
    // ends, and gets a form row with its legend.
    const auto grupo = [this, grupos](const char* legenda) {
        auto* edit = new QLineEdit(QStringLiteral("N"), this);
        edit->setMaxLength(1);
        edit->setFixedWidth(36);
        edit->setAlignment(Qt::AlignCenter);
        makeUpperCase(edit);
        // editingFinished fires on Enter or when focus leaves, so a wrong letter turns into "N"
        // before Confirmar is pressed.
        connect(edit, &QLineEdit::editingFinished, this, [edit] { normaliza(edit); });
        grupos->addRow(QString::fromUtf8(legenda), edit);
        return edit;
    };
    EditProdutos = grupo("Arquivo de Produtos");
    EditFicha = grupo("Ficha de Movimento do estoque");
    EditReceber = grupo("Contas a Receber");
    EditPagar = grupo("Contas a Pagar");
    EditCaixa = grupo("Controle de Caixa/Faturamento");
    EditServicos = grupo("Arquivo de serviços");
    coluna->addLayout(grupos);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(20, 4, 20, 0);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    botoes->addWidget(BotaoConfirmar);
    botoes->addStretch();
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    auto* enter = new EnterChain(this);
    // EditServicos is left out of the chain and linked to "Confirmar" on its own.
    enter->chain({EditProdutos, EditFicha, EditReceber, EditPagar, EditCaixa, BotaoConfirmar});
    enter->link(EditServicos, BotaoConfirmar);

    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormLimpa::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormLimpa::BotaoRetornarClick);
}

void TFormLimpa::BotaoConfirmarClick() {
    // Normalized here as well, so every edit holds "S" or "N" when marcado reads it, however
    // editing ended.
    const QList<QLineEdit*> edits{EditProdutos, EditFicha, EditReceber,
                                  EditPagar,    EditCaixa, EditServicos};
    for (QLineEdit* edit : edits)
        normaliza(edit);
    // Disabled for the whole run so a second click cannot start a second run; only a failure
    // enables it again.
    BotaoConfirmar->setEnabled(false);
    // The tables are closed before anything is deleted, and this window does not reopen them
    // afterwards.
    fechaTabelas();

    // The products' register goes only after its own question; a "Não" skips
    // that group alone.
    bool produtos = false;
    // Only the exact answer "S" sets produtos; any other answer skips the products group and lets
    // the rest run. Example: Produtos and Ficha both marked, answered "Não", empties only ESTFIC
    // and sets ESTGERAL to 0.
    if (marcado(EditProdutos))
        produtos = Mensagem(kAtencao,
                            QStringLiteral("Tem Certeza que deseja Excluir cadastro de Produtos ?"),
                            QStringLiteral("2"), QStringLiteral("1")) == QLatin1String("S");

    // false means the message has already been shown and nothing was deleted.
    if (!inicializa(produtos)) {
        // Nothing was changed: the operator may try again.
        BotaoConfirmar->setEnabled(true);
        return;
    }
    // Runs only after the transaction succeeded, so the message reports a finished run.
    Mensagem(kAtencao, QStringLiteral("|       Processo Concluindo       |"), QStringLiteral("1"));
    accept();
}

// The marks are read inside the transaction, and products comes from the question already asked.
// Example: with Produtos confirmed and Ficha marked, ESTFIC is emptied twice and the UPDATE finds
// no products, which changes nothing further.
bool TFormLimpa::inicializa(bool produtos) {
    try {
        // A DatabaseError thrown at any step leaves the lambda, skips the later groups and reaches
        // the catch below.
        runTransaction(LOGON->Logon, [&] {
            if (produtos)
                esvazia({"PRODUTOS", "ESTFIC", "KITMASTER", "KITPROD"});
            if (marcado(EditFicha)) {
                esvazia({"ESTFIC"});
                // The products stay, with their general stock set back to 0.
                executa(QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = 0"));
            }
            if (marcado(EditReceber))
                esvazia({"RECARQ", "RECFIC"});
            if (marcado(EditPagar))
                esvazia({"PAGARQ", "PAGFIC"});
            if (marcado(EditServicos))
                esvazia({"SERVICO"});
            // The cash group runs last; it empties its tables and then writes one fresh CONTCAIXA
            // row.
            if (marcado(EditCaixa)) {
                esvazia({"DESPLOJA", "FATURA", "VALES", "CONTDATA", "CONTCAIXA"});
                // The cash control starts again: the next cash opened is number 1.
                Table& caixa = Tabela->TabContCaixa;
                // Read again at each try: a try that failed leaves no row behind.
                caixa.close();
                // Opened, appended to, set, posted and closed in one go, so the table holds
                // exactly the one new row with both counters at 0.
                caixa.open();
                caixa.append();
                caixa.fieldByName(QStringLiteral("CAIXA")).setInteger(0);
                caixa.fieldByName(QStringLiteral("NUMEDADOR")).setInteger(0);
                caixa.post();
                caixa.close();
            }
        });
    } catch (const DatabaseError& erro) {
        // Closed whatever step failed, so the cash table is not left open at a half-written new
        // row.
        Tabela->TabContCaixa.close();
        Mensagem(
            kAtencao,
            QStringLiteral("|   Os arquivos não foram inicializados: nada foi apagado   |\r\n") +
                erro.text(),
            QStringLiteral("1"));
        // The caller re-enables "Confirmar" on this result.
        return false;
    }
    return true;
}

void TFormLimpa::BotaoRetornarClick() {
    // Leaves without touching any table; the destructor still closes the two cash tables.
    reject();
}
