#include "counter/UnitExcCom.h"

#include "core/uMensagem.h"
#include "counter/Comanda.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/ErrorBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormExcCom::TFormExcCom(QWidget* parent) : QDialog(parent) {
    montaTela();
}

TFormExcCom::~TFormExcCom() = default;

void TFormExcCom::montaTela() {
    setObjectName(QStringLiteral("FormExcCom"));
    setWindowTitle(QStringLiteral("..::  Excluir Serviço ::.."));
    setStyleSheet(QStringLiteral(
        "#FormExcCom { background: #ffffff; }"
        "#Titulo { background: #b3261e; color: #ffffff; font-size: 12pt; font-weight: bold;"
        " padding: 8px 14px; }"
        "#FormExcCom QLabel[valor=\"true\"] { font-size: 12pt; font-weight: bold; color: #3b1d38; }"
        "#BotaoConfirmar { background: #b3261e; color: #ffffff; font-weight: bold; border: none;"
        " border-radius: 5px; padding: 8px 20px; }"
        "#BotaoRetornar { padding: 8px 20px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 14);
    layout->setSpacing(10);
    auto* titulo = new QLabel(QStringLiteral("Excluir Serviço"), this);
    titulo->setObjectName(QStringLiteral("Titulo"));
    layout->addWidget(titulo);

    auto* grade = new QGridLayout;
    grade->setContentsMargins(18, 4, 18, 4);
    grade->setHorizontalSpacing(14);
    const auto valor = [this] {
        auto* l = new QLabel(this);
        l->setProperty("valor", true);
        l->setMinimumWidth(220);
        return l;
    };
    Label1 = new QLabel(QStringLiteral("Serviço"), this);
    Label5 = valor();
    Label6 = valor();
    Label7 = valor();
    Label8 = valor();
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(Label5, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Atendente"), this), 1, 0);
    grade->addWidget(Label6, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Cliente"), this), 2, 0);
    grade->addWidget(Label7, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Valor"), this), 3, 0);
    grade->addWidget(Label8, 3, 1);
    layout->addLayout(grade);

    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    BotaoRetornar->setObjectName(QStringLiteral("BotaoRetornar"));
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoConfirmar->setObjectName(QStringLiteral("BotaoConfirmar"));
    BotaoRetornar->setAutoDefault(false);
    BotaoConfirmar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(18, 0, 18, 0);
    botoes->addStretch();
    botoes->addWidget(BotaoRetornar);
    botoes->addWidget(BotaoConfirmar);
    layout->addLayout(botoes);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormExcCom::BotaoRetornarClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormExcCom::BotaoConfirmarClick);
    Label1->installEventFilter(this);
    BotaoRetornar->setFocus();
}

void TFormExcCom::BotaoConfirmarClick() {
    Table& cab = Tabela->TabCabMesa;
    Table& mesa = Tabela->TabMesa;
    if (cab.isEmpty()) {
        accept();
        return;
    }
    // Items and header go together or not at all: a ticket is never left
    // without its items, nor items without their ticket.
    Connection& conexao = LOGON->Logon;
    try {
        QString numero = cab.fieldByName(QStringLiteral("MESA")).asString();
        numero.replace(u'\'', QStringLiteral("''"));
        mesa.setFiltered(false);
        mesa.setFilter(QStringLiteral(" Mesa = '") + numero + u'\'');
        mesa.setFiltered(true);

        // The header first, held to the commit, as the closing of a ticket
        // takes it: a closing and a deletion of one ticket at two
        // workstations wait for each other in turn instead of each holding
        // what the other needs. Gone meanwhile, the ticket is not deleted.
        // The rows go by statements, not through the tables' cursors, so that
        // a run again after a conflict deletes the same ticket.
        const int numeroMesa = int(cab.fieldByName(QStringLiteral("MESA")).asInteger());
        const qint64 idCabecalho = cab.fieldByName(QStringLiteral("ID")).asInteger();
        const bool excluida = runTransaction(conexao, [&] {
            if (!travaCabecalho(conexao, idCabecalho, numeroMesa))
                return false;
            Query::run(conexao, QStringLiteral("DELETE FROM MESA WHERE MESA = :MESA"),
                       {{QStringLiteral("MESA"), numeroMesa}});
            Query::run(conexao, QStringLiteral("DELETE FROM CABMESA WHERE ID = :ID"),
                       {{QStringLiteral("ID"), idCabecalho}});
            return true;
        });
        mesa.refresh();
        cab.refresh();
        if (!excluida) {
            avisa(comandaNaoMaisAberta(numeroMesa));
            accept();
            return;
        }
    } catch (const DatabaseError& erro) {
        // What was taken off the screen is still in the database.
        try {
            mesa.refresh();
            cab.refresh();
        } catch (const DatabaseError&) {
        }
        showErrorBox(erro.text());
        return;
    }
    accept();
}

void TFormExcCom::BotaoRetornarClick() {
    reject();
}

bool TFormExcCom::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Label1 && evento->type() == QEvent::MouseButtonDblClick) {
        reject();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
