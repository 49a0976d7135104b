/*
 * Lists the products whose general stock is at or below their minimum, grouped by class and then
 * code. The constructor opens the company and group tables and fills the cost-centre combo from
 * the groups. The query stays the same whatever date or group is chosen, and the date check
 * accepts any date. criaRelatorio hands the rows and the company data to the minimum-stock report.
 */
#include "stock/UnitEstMin.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DateEdit.h"
#include "stock/Grupos.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitMinQui.h"

#include <QComboBox>
#include <QProgressBar>

TFormEstMin::TFormEstMin(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Listagem de Estoque Minimo"), parent) {
    QProd = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    TabTipos = tabelaDeGrupos(this);

    cabecalho(QStringLiteral("Listagem de Estoque Minimo"));
    MaskEdit1 = campoData();
    linha(QStringLiteral("Data"), {MaskEdit1});
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMinimumWidth(260);
    linha(QStringLiteral("Centro de Custo"), {ComboBox1});
    linha(QStringLiteral("Progresso"), {barraProgresso()});
    botoes(QStringLiteral("&Retorna"));
    resize(440, 230);
    abreTabela(*TabEmpresa);
    abreTabela(*TabTipos);
    preencheGrupos(*ComboBox1, *TabTipos);
}

TFormEstMin::~TFormEstMin() = default;

void TFormEstMin::verifica() {
    // The date is shown only: whatever it holds, the listing runs.
}

std::shared_ptr<const report::ReportSource> TFormEstMin::selecionaLinhas() {
    // The comparison uses <=, so a product with estgeral 5 and minimo 5 is listed.
    return refazConsulta(*QProd,
                         {QStringLiteral("Select Codigo,Nome,estGeral,Entrada, Custo, Minimo, "
                                         "estoque,Classe, fornecedor, valor, impfiscal, unidade "),
                          QStringLiteral("from produtos WHERE estgeral <= minimo ORDER BY CLASSE, "
                                         "CODIGO")});
}

std::unique_ptr<JanelaRelatorio>
TFormEstMin::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormMinQui>(std::move(linhas), dadosEmpresa(*TabEmpresa));
}
