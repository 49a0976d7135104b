/*
 * A dialog that browses the shared FATURA table in a grid and sends the chosen sale to
 * reimprimeCupom. The constructor opens the table only if it was closed, and records that in
 * m_abriuFatura. fechaTabela closes it and resets the page size only in that case, so a table that
 * was already open is left as it was. Both done and the destructor call fechaTabela; the flag is
 * cleared on the first call, so the second call does nothing.
 */
#include "cash/UnitRECUPOM.h"

#include "cash/UnitReImpCupom.h"
#include "core/Datas.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormReCupom::TFormReCupom(QWidget* parent) : QDialog(parent) {
    Table& fatura = Tabela->TabFatura;
    // An error opening or positioning the table is only shown; the dialog is still built on
    // whatever state the table is in.
    try {
        if (!fatura.isOpen()) {
            // The archive is shown from its newest sale, a page at a time.
            fatura.setPageSize(100);
            fatura.open();
            // The flag is set only after open succeeds, so a failed open is never closed later by
            // fechaTabela.
            m_abriuFatura = true;
        }
        fatura.last(); // the newest sale
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    montaTela();
}

TFormReCupom::~TFormReCupom() {
    fechaTabela();
}

void TFormReCupom::montaTela() {
    setWindowTitle(QStringLiteral("..:: Reimprimir Cupom ::.."));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 10);

    auto* cabecalho = new QLabel(QStringLiteral("Reimprimir Cupom"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(40);
    cabecalho->setStyleSheet(QStringLiteral(
        "color: white; background: #1f6f8b; font-size: 18px; font-weight: bold; padding: 6px;"));
    coluna->addWidget(cabecalho);

    // TERMINAL is no column of FATURA: the grid has always shown it empty.
    Grade = new DbGrid(this);
    Grade->setDataset(Tabela->TabFatura);
    Grade->addColumn(QStringLiteral("TERMINAL"), QStringLiteral("TERMINAL"));
    for (const char* campo : {"CAIXA", "NOTA", "CODCLIENTE", "CLIENTE", "VALOR"})
        Grade->addColumn(QString::fromLatin1(campo));
    Grade->setAlternatingRowColors(true);
    coluna->addWidget(Grade, 1);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(10, 0, 10, 0);
    botoes->addStretch();
    BotaoVisualizar = new QPushButton(QStringLiteral("&V-Visualizar Nota"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&R-Retornar"), this);
    botoes->addWidget(BotaoVisualizar);
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    connect(BotaoVisualizar, &QPushButton::clicked, this, &TFormReCupom::BotaoVisualizarClick);
    // Enter in the grid does the same as the button.
    connect(Grade, &DbGrid::enterPressed, this, &TFormReCupom::BotaoVisualizarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

void TFormReCupom::BotaoVisualizarClick() {
    QString caixa;
    QString nota;
    QString data;
    QString cliente;
    try {
        const Table& fatura = Tabela->TabFatura;
        // With a closed or empty table the button does nothing.
        if (!fatura.isOpen() || fatura.isEmpty())
            return;
        // All four values are read inside the try, so reimprimeCupom gets all of them or is not
        // called.
        caixa = fatura.fieldByName(QStringLiteral("CAIXA")).asString();
        nota = fatura.fieldByName(QStringLiteral("NOTA")).asString();
        data = formataData(fatura.fieldByName(QStringLiteral("DATA")).asDate());
        cliente = fatura.fieldByName(QStringLiteral("CLIENTE")).asString();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    }
    // The values are passed as text; leCupom parses caixa and nota itself.
    reimprimeCupom(caixa, nota, data, cliente, this);
}

void TFormReCupom::done(int resultado) {
    fechaTabela();
    QDialog::done(resultado);
}

void TFormReCupom::fechaTabela() {
    // Does nothing when this dialog did not open the table or when Tabela is null. Otherwise it
    // closes the table and sets the page size back to 0.
    if (!m_abriuFatura || !Tabela)
        return;
    m_abriuFatura = false;
    Tabela->TabFatura.close();
    Tabela->TabFatura.setPageSize(0);
}
