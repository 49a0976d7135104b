/*
 * Builds the dialog that deletes one receivable row of the client passed in and runs that deletion
 * when the operator confirms. The constructor stores the client code and builds the screen.
 * Confirmar reads the typed number, refuses one too large for an ID, and calls excluiLancamento
 * inside withErrorBox. The dialog closes with accept unless that call was interrupted. Retornar
 * rejects without touching any row.
 */
#include "receivables/UnitExcLan.h"

#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "receivables/LancamentoConta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// m_cliente stays fixed for the dialog's life; with nullopt, every confirmation accepts without
// deleting anything.
TFormExcLan::TFormExcLan(std::optional<qint64> cliente, QWidget* parent)
    : QDialog(parent), m_cliente(cliente) {
    montaTela();
}

TFormExcLan::~TFormExcLan() = default;

void TFormExcLan::montaTela() {
    setWindowTitle(QStringLiteral(".: Excluir lançamento :."));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);

    auto* cabecalho = new QLabel(QStringLiteral("Excluir lançamento "), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(40);
    cabecalho->setStyleSheet(QStringLiteral(
        "color: white; background: #8b1e1e; font-size: 18px; font-weight: bold; padding: 6px;"));
    coluna->addWidget(cabecalho);

    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(16, 0, 16, 0);
    auto* rotulo = new QLabel(QStringLiteral("Lançamento"), this);
    // The field starts at "0", which Confirmar treats as nothing to delete. Confirming without
    // typing a number just closes the dialog.
    EditLancamento = new QLineEdit(QStringLiteral("0"), this);
    EditLancamento->setFixedWidth(110);
    EditLancamento->setAlignment(Qt::AlignRight);
    rotulo->setBuddy(EditLancamento);
    linha->addWidget(rotulo);
    linha->addWidget(EditLancamento);
    linha->addStretch();
    coluna->addLayout(linha);

    auto* nota = new QLabel(QStringLiteral("Esse processo é irreversível"), this);
    nota->setStyleSheet(QStringLiteral("color: #8b1e1e; font-weight: bold;"));
    nota->setContentsMargins(16, 0, 16, 0);
    coluna->addWidget(nota);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 0, 16, 0);
    botoes->addStretch();
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    botoes->addWidget(BotaoConfirmar);
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    m_enter = new EnterChain(this);
    m_enter->link(EditLancamento, BotaoConfirmar);

    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormExcLan::BotaoConfirmarClick);
    // Retornar closes through reject, so the opener can tell it apart from a confirmation.
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(340, 170);
}

void TFormExcLan::BotaoConfirmarClick() {
    const NumeroDigitado numero =
        leCampoNumerico(QStringLiteral("Lançamento"), EditLancamento->text(), kColunaInteira);
    // A number no ID holds names no entry: cut to 32 bits it would name another.
    if (recusaGrandeDemais(numero, EditLancamento))
        return;
    // Any other text that is no whole number counts as "0": nothing to delete.
    if (numero.aceito() && numero.valor != 0 && m_cliente) {
        // This flag is set only after excluiLancamento returns. If the deletion is cut short
        // inside withErrorBox, the flag stays false and the dialog does not close.
        bool terminou = false;
        withErrorBox([&] {
            excluiLancamento(LOGON->Logon, *m_cliente, qint64(numero.valor));
            terminou = true;
        });
        if (!terminou)
            return; // the dialog stays for another try
    }
    // This line is reached after a deletion that finished, and also for "0", for text that is not
    // a whole number, and when there is no client. All of these close the dialog with accept, even
    // though nothing was deleted in the last three cases.
    accept();
}
