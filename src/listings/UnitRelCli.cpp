/*
 * Builds the client-list dialog. montaTela adds the choice of order, and selecionaLinhas reruns
 * the clients query with the listing's columns in that order. criaRelatorio passes the rows and
 * the company name to TFormListCliQui. TabEmpresa is opened before the query, so the company name
 * can be read from it when the report is made.
 */
#include "listings/UnitRelCli.h"

#include "data/UnitLogon.h"
#include "listings/ListagemPessoas.h"
#include "listings/UnitListCliQui.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/EnterChain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormRelCli::TFormRelCli(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Relação de Clientes"), parent) {
    QClientes = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    montaTela();
}

TFormRelCli::~TFormRelCli() = default;

void TFormRelCli::montaTela() {
    cabecalho(QStringLiteral("Listagem de Cliente"));
    auto* subtitulo = new QLabel(QStringLiteral("Listagem de Clientes"), this);
    subtitulo->setAlignment(Qt::AlignCenter);
    subtitulo->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e5f; padding: 4px;"));
    layout()->addWidget(subtitulo);

    auto* ordem = new QGroupBox(QStringLiteral("| Ordem de Impressão |"), this);
    auto* itens = new QVBoxLayout(ordem);
    OrdemCodigo = new QRadioButton(QStringLiteral("Ordem de codigo"), ordem);
    OrdemAlfabetica = new QRadioButton(QStringLiteral("Ordem alfabetica"), ordem);
    itens->addWidget(OrdemCodigo);
    itens->addWidget(OrdemAlfabetica);
    // Code order is chosen at first, so a run without touching the choice lists by code.
    OrdemCodigo->setChecked(true);
    layout()->addWidget(ordem);

    // The buttons are made before the Enter chain, because BotaoImprimir must already exist for
    // link.
    botoes();
    // Enter on either order goes to "&Imprimir".
    auto* enter = new EnterChain(this);
    enter->link(OrdemCodigo, BotaoImprimir);
    enter->link(OrdemAlfabetica, BotaoImprimir);
    resize(400, 260);
}

// Only the printed columns: the notes and the other blobs of 50,000 clients
// would cost more than the whole listing.
std::shared_ptr<const report::ReportSource> TFormRelCli::selecionaLinhas() {
    abreTabela(*TabEmpresa);
    return refazConsulta(*QClientes,
                         {QStringLiteral("SELECT ") + colunasDaListagemDePessoas(),
                          QStringLiteral("FROM CLIENTES"),
                          OrdemAlfabetica->isChecked() ? QStringLiteral("ORDER BY NOME, CODIGO")
                                                       : QStringLiteral("ORDER BY CODIGO")});
}

std::unique_ptr<JanelaRelatorio>
TFormRelCli::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormListCliQui>(std::move(linhas), dadosEmpresa(*TabEmpresa).empresa);
}
