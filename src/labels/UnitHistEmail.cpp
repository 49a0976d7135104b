/*
 * Builds the e-mail dialog and, on confirm, fills the memo with one line of addresses for the
 * period typed. The two date edits go through converteData to retornosDoPeriodo. The bookings'
 * client codes go through clientesDosRetornos and then clientesExistentes on the logon connection,
 * and the e-mail of each contact returned is joined with ";". The whole confirm step runs inside
 * withErrorBox.
 */
#include "labels/UnitHistEmail.h"

#include "core/Datas.h"
#include "core/DialogoRelatorio.h"
#include "data/UnitLogon.h"
#include "labels/ClientesPorCodigo.h"
#include "labels/MemoDeEnderecos.h"
#include "labels/Retornos.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormHistemail::TFormHistemail(QWidget* parent) : QDialog(parent) {
    montaTela();
}

TFormHistemail::~TFormHistemail() = default;

void TFormHistemail::montaTela() {
    setWindowTitle(QStringLiteral("::  Gerar E-mails (endereços) ::"));
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(faixaCabecalho(QStringLiteral("Gerar Email"), this));
    auto* informe = new QLabel(QStringLiteral("Informe o período de retorno"), this);
    informe->setStyleSheet(QStringLiteral("font-weight: bold;"));
    coluna->addWidget(informe);
    auto* periodo = new QHBoxLayout;
    MaskEdit1 = new DateEdit(this);
    MaskEdit2 = new DateEdit(this);
    MaskEdit1->setFixedWidth(96);
    MaskEdit2->setFixedWidth(96);
    periodo->addWidget(new QLabel(QStringLiteral("Periodo"), this));
    periodo->addWidget(MaskEdit1);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(MaskEdit2);
    periodo->addStretch();
    coluna->addLayout(periodo);
    Memo1 = memoDeEnderecos(
        QStringLiteral("Tecla Ctrl C nos endereços de emails e cole no seu webmail"), this, coluna);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BotaoConfirme = new QPushButton(QStringLiteral("&Confirme"), this);
    BotaoRetorno = new QPushButton(QStringLiteral("&Retorno"), this);
    botoes->addWidget(BotaoConfirme);
    botoes->addWidget(BotaoRetorno);
    coluna->addLayout(botoes);
    connect(BotaoConfirme, &QPushButton::clicked, this, &TFormHistemail::ConfirmeClick);
    connect(BotaoRetorno, &QPushButton::clicked, this, &QDialog::reject);
    auto* enter = new EnterChain(this);
    // Enter walks from the first date to the second and then to Confirme, in this order.
    enter->chain({MaskEdit1, MaskEdit2, BotaoConfirme});
    resize(560, 380);
}

void TFormHistemail::ConfirmeClick() {
    withErrorBox([this] {
        // The first edit is the start of the period and the second its end, both read from their
        // masked text.
        const QList<Retorno> retornos = retornosDoPeriodo(converteData(MaskEdit1->maskedText()),
                                                          converteData(MaskEdit2->maskedText()));
        // All addresses build one string handed to mostraLinhas as a single line; for contacts a@x
        // and b@y it is "a@x;b@y;", with a trailing ";".
        QString linha;
        for (const ClienteContato& c :
             clientesExistentes(LOGON->Logon, clientesDosRetornos(retornos)))
            linha += c.email + QLatin1Char(';');
        mostraLinhas(*Memo1, {linha});
    });
}
