/*
 * Builds the dialog for clients who stopped coming: two date fields, a warning and a progress bar.
 * A run queries the sales between the dates and Hoje, fills the in-memory TabRela through
 * preencheAusentes, and hands TabRela's rows to TFormImpRet with the company name. Hoje is taken
 * once, when the dialog opens, so a dialog left open past midnight keeps the earlier day.
 */
#include "listings/UnitRetornam.h"

#include "core/LinhasRelatorio.h"
#include "data/UnitLogon.h"
#include "listings/ClientesAusentes.h"
#include "listings/UnitImpRet.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DateEdit.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

TFormRetornam::TFormRetornam(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(":: Clientes ::"), parent), Hoje(QDate::currentDate()) {
    QAusentes = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    // TabRela belongs to the dialog and gets its fields once here; each run fills it through
    // preencheAusentes.
    TabRela = new MemTable(this);
    TabRela->setObjectName(QStringLiteral("TabRela"));
    defineCamposDosAusentes(*TabRela);
    montaTela();
}

TFormRetornam::~TFormRetornam() = default;

void TFormRetornam::montaTela() {
    cabecalho(QStringLiteral("Rel clientes muito tempo não retornam"));
    auto* informe = new QLabel(QStringLiteral("Informe o período de busca"), this);
    informe->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout()->addWidget(informe);
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    auto* aviso =
        new QLabel(QStringLiteral("A criação desse relatório pode demorar uns minutos"), this);
    aviso->setStyleSheet(QStringLiteral("color: #8a1c1c;"));
    layout()->addWidget(aviso);
    barraProgresso();
    botoes(QStringLiteral("&Retorno"), QStringLiteral("&Confirme"));
    resize(440, 250);
}

std::shared_ptr<const report::ReportSource> TFormRetornam::selecionaLinhas() {
    abreTabela(*TabEmpresa);
    consultaClientesAusentes(*QAusentes, data(MaskEdit1), data(MaskEdit2), Hoje);
    preencheAusentes(*QAusentes, *TabRela);
    // Position and count are read while the query is still open, since both come from it.
    mostraProgresso(QAusentes->recNo(), QAusentes->recordCount());
    // Only the query is closed; TabRela keeps the rows the report reads.
    QAusentes->close();
    return linhasDe(*TabRela);
}

std::unique_ptr<JanelaRelatorio>
TFormRetornam::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormImpRet>(std::move(linhas), dadosEmpresa(*TabEmpresa).empresa);
}
