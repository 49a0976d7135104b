/*
 * A dialog that lists the clients' e-mail addresses for copying. montaTela builds a header, the
 * read-only memo and two buttons. GerarClick queries CLIENTES on the logon connection and keeps
 * each trimmed, non-empty address in ID order with a trailing comma. It writes them to the memo
 * and shows a closing message; withErrorBox wraps the whole step.
 */
#include "labels/UnitEmails.h"

#include "core/DialogoRelatorio.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "labels/MemoDeEnderecos.h"
#include "platform/db/Query.h"
#include "platform/ui/ErrorBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEmails::TFormEmails(QWidget* parent) : QDialog(parent) {
    montaTela();
}

TFormEmails::~TFormEmails() = default;

void TFormEmails::montaTela() {
    setWindowTitle(QStringLiteral(":: Gerar Endereços de E-mails ::"));
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(faixaCabecalho(QStringLiteral("Gerar endereços de e-mails"), this));
    // Memo1 is set here and dereferenced by GerarClick, so the screen is built in the constructor
    // before any click can arrive.
    Memo1 = memoDeEnderecos(
        QStringLiteral("Deve copiar e colar no seu programa de e-mails os endereços"), this,
        coluna);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BotaoGerar = new QPushButton(QStringLiteral("&Gerar Endereços"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    botoes->addWidget(BotaoGerar);
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);
    connect(BotaoGerar, &QPushButton::clicked, this, &TFormEmails::GerarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 420);
}

// Only the addresses are read: the clients' notes and pictures stay where they are.
void TFormEmails::GerarClick() {
    withErrorBox([this] {
        Query clientes(LOGON->Logon);
        clientes.setSql(QStringLiteral("SELECT EMAIL FROM CLIENTES ORDER BY ID"));
        clientes.open();
        QStringList linhas;
        for (clientes.first(); !clientes.eof(); clientes.next()) {
            const QString email =
                clientes.fieldByName(QStringLiteral("EMAIL")).asString().trimmed();
            // Blank or whitespace-only addresses are skipped, so a client without e-mail leaves no
            // empty line.
            if (!email.isEmpty())
                linhas << email + QLatin1Char(',');
        }
        // The memo is replaced only after the whole result has been read. A failure earlier in the
        // lambda leaves the previous list in place.
        mostraLinhas(*Memo1, linhas);
        // Shown only after the memo has been filled.
        Mensagem(kAtencao, QStringLiteral(" Final do relatório....  "), QStringLiteral("1"));
    });
}
