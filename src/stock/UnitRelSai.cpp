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
    QFic = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);

    cabecalho(QStringLiteral("Saida no Estoque"));
    linha(QStringLiteral("Movimento de Saida"), {});
    EditProduto = new QLineEdit(this);
    EditProduto->setMaxLength(14);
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
    abreTabela(*TabEmpresa);
}

TFormRelSai::~TFormRelSai() = default;

std::shared_ptr<const report::ReportSource> TFormRelSai::selecionaLinhas() {
    QStringList sql = sqlMovimento(QStringLiteral("SAIDA"));
    QVariantMap parametros{{QStringLiteral("INICIO"), data(MaskEdit1)},
                           {QStringLiteral("FIM"), data(MaskEdit2)}};
    // A whole number lists the rows of its six-digit code and of the code as
    // typed: older rows carry six digits, the register writes codes as typed.
    const QStringList codigos = codigosParaProcurar(EditProduto->text());
    if (!codigos.isEmpty()) {
        QStringList condicoes;
        for (int i = 0; i < codigos.size(); ++i) {
            const QString nome = QStringLiteral("CODIGO%1").arg(i + 1);
            condicoes << QStringLiteral("E.Codigo = :") + nome;
            parametros.insert(nome, codigos[i]);
        }
        sql << QStringLiteral(" and (") + condicoes.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    sql << QStringLiteral("order by E.DATA, E.ID");
    return refazConsulta(*QFic, sql, parametros);
}

std::unique_ptr<JanelaRelatorio>
TFormRelSai::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormSaiQui>(std::move(linhas), dadosEmpresa(*TabEmpresa),
                                         texto(MaskEdit1) + QStringLiteral(" a ") +
                                             texto(MaskEdit2));
}
