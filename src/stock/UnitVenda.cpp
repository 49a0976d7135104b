/*
 * Dialog for the sale price table. It offers a group choice filled from the group table and a
 * progress bar. The print step queries PRODUTOS either for all groups or for the chosen CLASSE,
 * sorted by group and name, and hands the rows with the company's data to TFormVenQui.
 */
#include "stock/UnitVenda.h"

#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "stock/Grupos.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitVenQui.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

TFormVenda::TFormVenda(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Tabela de Venda"), parent) {
    QProd = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    // The group table is needed only to fill the combo box, which is why it is closed right after.
    TabTipos = tabelaDeGrupos(this);
    // The print gives the query its text; this first one is never read.
    QProd->setSql(QStringLiteral("SELECT * FROM PRODUTOS"));

    montaTela();
    abreTabela(*TabEmpresa);
    abreTabela(*TabTipos);
    // The combo box must be filled while the group table is open, before it is closed below.
    preencheGrupos(*ComboBox1, *TabTipos);
    TabTipos->close();
}

TFormVenda::~TFormVenda() = default;

void TFormVenda::montaTela() {
    cabecalho(QStringLiteral("Tabela de Venda"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMinimumWidth(260);
    registraCampo(ComboBox1);
    linha(QStringLiteral("Centro de Custo"), {ComboBox1});
    linha(QStringLiteral("Progresso"), {barraProgresso()});
    botoes(QStringLiteral("&Retorna"));
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    resize(440, 230);
}

std::shared_ptr<const report::ReportSource> TFormVenda::selecionaLinhas() {
    // A group of 0 selects every product, so that branch runs without a where clause.
    const int grupo = grupoEscolhido(*ComboBox1);
    // Sorting by CLASSE then NOME matches the report's grouping on CLASSE and keeps names in order
    // inside each group.
    QProd->setSortFields(QStringLiteral("CLASSE;NOME"));
    if (grupo == 0)
        return refazConsulta(*QProd,
                             {QStringLiteral("Select Codigo,   classe,  Nome,  unidade, valor"),
                              QStringLiteral("from produtos ")});
    // The chosen group goes in through the CLASSE parameter rather than being spliced into the SQL
    // text.
    return refazConsulta(*QProd,
                         {QStringLiteral("Select Codigo, classe,   Nome,  unidade, valor"),
                          QStringLiteral("from produtos "),
                          QStringLiteral("where classe = :CLASSE")},
                         {{QStringLiteral("CLASSE"), grupo}});
}

std::unique_ptr<JanelaRelatorio>
TFormVenda::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    // The company data is read from the table opened in the constructor.
    return std::make_unique<TFormVenQui>(std::move(linhas), dadosEmpresa(*TabEmpresa));
}
