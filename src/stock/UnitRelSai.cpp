/*
 * Dialog that asks for an optional product code and a date period, then runs the exit-movement
 * query. The shared movement SQL is extended with an optional product filter and a date-then-ID
 * order. The rows go to TFormSaiQui together with the company's data and the period as typed. The
 * company table is opened on construction so the report can read it later.
 */
#include "stock/UnitRelSai.h"

#include "core/CodigoProduto.h"
#include "data/UnitLogon.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/UpperCaseEdit.h"
#include "stock/ListagemMovimento.h"
#include "stock/RelatorioEstoque.h"
#include "stock/UnitSaiQui.h"

#include <QLabel>
#include <QLineEdit>

TFormRelSai::TFormRelSai(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Relatorio de Saida"), parent) {
    // Both the query and the company table use the logon connection and are parented to the
    // dialog.
    QFic = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);

    cabecalho(QStringLiteral("Saida no Estoque"));
    linha(QStringLiteral("Movimento de Saida"), {});
    EditProduto = new QLineEdit(this);
    EditProduto->setMaxLength(14);
    // The width is sixteen average characters plus padding, slightly wider than the 14-character
    // limit.
    EditProduto->setFixedWidth(EditProduto->fontMetrics().averageCharWidth() * 16 + 16);
    makeUpperCase(EditProduto);
    registraCampo(EditProduto);
    linha(QStringLiteral("Cod Produto"),
          {EditProduto, new QLabel(QStringLiteral("(p/todos Cod, não informar)"), this)});
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo "),
          {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    botoes(QStringLiteral("&Retorna"));
    defineErros(Erros::ErroNasDatas);
    resize(480, 220);
    // The company table stays open so criaRelatorio can read the company's data when printing.
    abreTabela(*TabEmpresa);
}

TFormRelSai::~TFormRelSai() = default;

std::shared_ptr<const report::ReportSource> TFormRelSai::selecionaLinhas() {
    // The base SQL and its INICIO/FIM parameters come from the shared movement listing, selecting
    // the SAIDA side.
    QStringList sql = sqlMovimento(QStringLiteral("SAIDA"));
    QVariantMap parametros{{QStringLiteral("INICIO"), data(MaskEdit1)},
                           {QStringLiteral("FIM"), data(MaskEdit2)}};
    // One product's rows: a whole number stands for its six-digit code, or for
    // the code as typed when no product has that one.
    const QString codigo = codigoProcurado(QFic->connection(), EditProduto->text());
    // An empty result leaves the filter off, so every product's exits between the two dates are
    // listed.
    if (!codigo.isEmpty()) {
        sql << QStringLiteral(" and E.Codigo = :CODIGO");
        parametros.insert(QStringLiteral("CODIGO"), codigo);
    }
    // Ordering by ID within a date keeps rows from the same day in the order they were recorded.
    sql << QStringLiteral("order by E.DATA, E.ID");
    return refazConsulta(*QFic, sql, parametros);
}

std::unique_ptr<JanelaRelatorio>
TFormRelSai::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    // The period line is both dates as typed, joined by " a ".
    return std::make_unique<TFormSaiQui>(std::move(linhas), dadosEmpresa(*TabEmpresa),
                                         texto(MaskEdit1) + QStringLiteral(" a ") +
                                             texto(MaskEdit2));
}
