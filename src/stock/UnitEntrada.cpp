/*
 * Asks for two dates, selects the ledger entries between them and opens the entries report on
 * them. The constructor opens the company table and lays out the date boxes. selecionaLinhas runs
 * the shared movement query on ENTRADA with INICIO and FIM taken from the boxes. criaRelatorio
 * passes the rows, the company data and the period text "start a end".
 */
#include "stock/UnitEntrada.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DateEdit.h"
#include "stock/ListagemMovimento.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitEntQui.h"

#include <QLabel>
#include <QPushButton>

TFormEntrada::TFormEntrada(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Listagem de Entrada no estoque"), parent) {
    QFic = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);

    cabecalho(QStringLiteral("Entrada no Estoque"));
    linha(QStringLiteral("Movimento "), {});
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo de "),
          {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    botoes(QStringLiteral("&Retorna"));
    defineErros(Erros::ErroNasDatas);
    resize(440, 200);
    abreTabela(*TabEmpresa);
}

TFormEntrada::~TFormEntrada() = default;

std::shared_ptr<const report::ReportSource> TFormEntrada::selecionaLinhas() {
    QStringList sql = sqlMovimento(QStringLiteral("ENTRADA"));
    // ID breaks ties, so entries on the same date come out in ID order.
    sql << QStringLiteral("order by E.DATA, E.ID");
    return refazConsulta(
        *QFic, sql,
        {{QStringLiteral("INICIO"), data(MaskEdit1)}, {QStringLiteral("FIM"), data(MaskEdit2)}});
}

std::unique_ptr<JanelaRelatorio>
TFormEntrada::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    // The period heading joins the two dates as typed, for example "01/03 a 31/03".
    return std::make_unique<TFormEntQui>(std::move(linhas), dadosEmpresa(*TabEmpresa),
                                         texto(MaskEdit1) + QStringLiteral(" a ") +
                                             texto(MaskEdit2));
}
