/*
 * Dialog for the quick stock report: the operator picks one group or all, and whether values are
 * at cost or at sale value. selecionaLinhas reruns the product query for the products whose stock
 * is not zero. criaRelatorio hands TFormRapQui the rows, the company data, the value choice, and a
 * map from group codes to names. The group table is opened and loaded into the combo in the
 * constructor, then walked again in criaRelatorio, so it has to stay open between the two.
 */
#include "stock/UnitImpRap.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "stock/Grupos.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitRapQui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

TFormImpRap::TFormImpRap(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Estoque Atual - Impressão Rapida :."), parent) {
    QProd = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    TabTipos = tabelaDeGrupos(this);

    cabecalho(QStringLiteral("Relatório do Estoque"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMinimumWidth(260);
    registraCampo(ComboBox1);
    linha(QStringLiteral("Grupo / Família"), {ComboBox1});
    grupoOpcao(QStringLiteral("| Opção |"));
    GrupoValores = new QGroupBox(QStringLiteral("| Usar valores |"), this);
    auto* valores = new QHBoxLayout(GrupoValores);
    OpcaoCusto = new QRadioButton(QStringLiteral("Valor de custo"), GrupoValores);
    OpcaoVenda = new QRadioButton(QStringLiteral("Vialor de venda"), GrupoValores);
    valores->addWidget(OpcaoCusto);
    valores->addWidget(OpcaoVenda);
    // Sale value is checked at the start. criaRelatorio reads only OpcaoVenda, so any state in
    // which it is unchecked means cost.
    OpcaoVenda->setChecked(true);
    // Under "| Opção |", in the dialog's column.
    layout()->addWidget(GrupoValores);
    botoes(QStringLiteral("&Retorna"));
    resize(460, 300);
    // The group table has to be open before the combo is filled from it.
    abreTabela(*TabTipos);
    preencheGrupos(*ComboBox1, *TabTipos);
    abreTabela(*TabEmpresa);
}

TFormImpRap::~TFormImpRap() = default;

std::shared_ptr<const report::ReportSource> TFormImpRap::selecionaLinhas() {
    // A 0 from grupoEscolhido means every group. Any other code filters on CLASSE.
    const int grupo = grupoEscolhido(*ComboBox1);
    const QString colunas =
        QStringLiteral("Select Codigo,Nome,EstGeral, Custo, Classe, fornecedor, valor, impfiscal ");
    // By code within a group, so that two printings list the same order.
    if (grupo == 0)
        return refazConsulta(*QProd, {colunas, QStringLiteral("from produtos WHERE estGeral <> 0 "
                                                              "ORDER BY CLASSE, CODIGO")});
    // Same columns, filter and order, limited to one group. The code goes in as the CLASSE
    // parameter, not into the SQL text.
    return refazConsulta(*QProd,
                         {colunas, QStringLiteral("from produtos WHERE estGeral <> 0 and Classe = "
                                                  ":CLASSE ORDER BY CLASSE, CODIGO")},
                         {{QStringLiteral("CLASSE"), grupo}});
}

std::unique_ptr<JanelaRelatorio>
TFormImpRap::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    QHash<int, QString> grupos;
    // Rebuilt for each report from every row of the group table, first to end. If two rows share a
    // CODIGO, QHash::insert keeps the name read last.
    for (TabTipos->first(); !TabTipos->eof(); TabTipos->next())
        grupos.insert(int(TabTipos->fieldByName(QStringLiteral("CODIGO")).asInteger()),
                      TabTipos->fieldByName(QStringLiteral("NOME")).asString());
    return std::make_unique<TFormRapQui>(
        std::move(linhas), dadosEmpresa(*TabEmpresa),
        OpcaoVenda->isChecked() ? TFormRapQui::Valor::Venda : TFormRapQui::Valor::Custo, grupos);
}
