/*
 * Dialog for the general product listing. The constructor opens the company and group tables and
 * fills the group combo from the groups. selecionaLinhas reruns the product query for one group or
 * all, sorted by group and then code, so the report's group header breaks once per group.
 * criaRelatorio passes the rows and the company data to TFormLGeral.
 */
#include "stock/UnitListGeral.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "stock/Grupos.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitLGeral.h"

#include <QComboBox>
#include <QPushButton>

TFormListGeral::TFormListGeral(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Listagem Geral dos Produtos"), parent) {
    QProd = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    TabTipos = tabelaDeGrupos(this);

    cabecalho(QStringLiteral("Listagem dos Produtos"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMinimumWidth(260);
    registraCampo(ComboBox1);
    linha(QStringLiteral("Grupo / Família"), {ComboBox1});
    botoes(QStringLiteral("&Retorna"));
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    resize(440, 180);
    abreTabela(*TabEmpresa);
    // The group table has to be open before preencheGrupos reads it on the next line.
    abreTabela(*TabTipos);
    preencheGrupos(*ComboBox1, *TabTipos);
}

TFormListGeral::~TFormListGeral() = default;

std::shared_ptr<const report::ReportSource> TFormListGeral::selecionaLinhas() {
    // A 0 from grupoEscolhido means every group. Unlike the quick stock report, no stock filter
    // applies: products at zero are listed too.
    const int grupo = grupoEscolhido(*ComboBox1);
    if (grupo == 0)
        return refazConsulta(
            *QProd, {QStringLiteral("Select Codigo,Nome,Estoque, Custo, Classe, fornecedor, valor, "
                                    "unidade "),
                     QStringLiteral("from produtos ORDER BY CLASSE, codigo")});
    // The same listing for one group, with the code passed as the CLASSE parameter.
    return refazConsulta(*QProd,
                         {QStringLiteral("Select Codigo,Nome,Estoque, Custo, Classe, fornecedor, "
                                         "valor, impfiscal, unidade "),
                          QStringLiteral("from produtos WHERE classe = :CLASSE ORDER BY "
                                         "CLASSE,codigo")},
                         {{QStringLiteral("CLASSE"), grupo}});
}

std::unique_ptr<JanelaRelatorio>
TFormListGeral::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    // The rows go to the report as they are. The report reads only CODIGO, NOME, UNIDADE and
    // CLASSE from them.
    return std::make_unique<TFormLGeral>(std::move(linhas), dadosEmpresa(*TabEmpresa));
}
