/*
 * Lists the receivable titles of RecArq through a parameterised SQL query on QRec. The query is
 * built anew for each print from the period, which applies to emission or due date as GrupoOrdem
 * chooses, an optional professional, the settlement status, and the payment method matched as the
 * prefix of the title number. The payment-method combo is filled once at construction from
 * TabForma. The report gets the period and the company name as header labels.
 */
#include "receivables/UnitRelPag.h"

#include "core/Globais.h"
#include "core/Rotinas.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"
#include "receivables/GrupoRadio.h"
#include "receivables/UnitRelPagQui.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

TFormRelPag::TFormRelPag(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Listagem de Titulos Emitidos"), parent) {
    // QRec belongs to the dialog and is reused by refazConsulta on every print.
    QRec = new Query(LOGON->Logon, this);
    // Whatever the ORDER BY, the rows stay in emission order: the listing is
    // grouped by emission date.
    QRec->setSortFields(QStringLiteral("EMISSAO"));
    defineErros(Erros::MensagemDeDatas);
    montaTela();
    try {
        preencheFormas();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormRelPag::~TFormRelPag() = default;

void TFormRelPag::montaTela() {
    cabecalho(QStringLiteral("Listagem por forma Pagamento"));
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    EditVendedor = campoNumero();
    EditVendedor->setToolTip(QStringLiteral("Para não selecionar o vendedor, deixe com zero"));
    linha(QStringLiteral("Vendedor"), {EditVendedor});
    ComboTipo = new QComboBox(this);
    ComboTipo->setMinimumWidth(240);
    linha(QStringLiteral("Tipo"), {ComboTipo});
    enterVaiAoImprimir(ComboTipo);

    auto* grupos = new QHBoxLayout;
    grupos->addWidget(grupoOpcao(QStringLiteral("| Opção |")));
    GrupoOrdem = new GrupoRadio(QStringLiteral("| Ordem Impressão |"),
                                {QStringLiteral("Emissão"), QStringLiteral("Vencimento")}, 0, this);
    grupos->addWidget(GrupoOrdem);
    GrupoSituacao = new GrupoRadio(QStringLiteral("Opção"), kItensSituacao, 2, this);
    grupos->addWidget(GrupoSituacao);
    layout()->addItem(grupos);
    botoes();
    resize(520, 330);
}

void TFormRelPag::preencheFormas() {
    // This item starts with 'T', which selecionaLinhas reads as no payment filter.
    ComboTipo->addItem(QStringLiteral("TT - Todos as formas"));
    Table& formas = Tabela->TabForma;
    abreTabela(formas);
    // Each item is the two-digit code and the name: CD 5 and NOME "CARTAO" give "05-CARTAO". Its
    // first two characters are the prefix matched against duplicata.
    for (formas.first(); !formas.eof(); formas.next())
        ComboTipo->addItem(FormataDireita(QStringLiteral("00"), 2,
                                          formas.fieldByName(QStringLiteral("CD")).asInteger()) +
                           u'-' + formas.fieldByName(QStringLiteral("NOME")).asString());
    ComboTipo->setCurrentIndex(0);
}

std::shared_ptr<const report::ReportSource> TFormRelPag::selecionaLinhas() {
    const bool porVencimento = GrupoOrdem->indice() == 1;
    // The statement is a list of clauses, and every value goes in as a bound parameter.
    QStringList sql{QStringLiteral("SELECT * FROM RecArq"),
                    porVencimento ? QStringLiteral("WHERE (vencimento between :INICIO and :FIM)")
                                  : QStringLiteral("WHERE (emissao between :INICIO and :FIM)")};
    // BETWEEN includes both ends of the period.
    QVariantMap parametros{{QStringLiteral("INICIO"), data(MaskEdit1)},
                           {QStringLiteral("FIM"), data(MaskEdit2)}};
    // Only the exact text "0" skips the professional. Any other text, "00" included, adds the
    // filter with the number that inteiro reads.
    if (EditVendedor->text() != QLatin1String("0")) {
        sql << QStringLiteral("and vendedor = :VENDEDOR");
        parametros.insert(QStringLiteral("VENDEDOR"), inteiro(EditVendedor));
    }
    // Index 0 keeps titles with no settlement date, index 1 keeps those that have one, and index
    // 2, the default, adds no condition.
    if (GrupoSituacao->indice() == 0)
        sql << QStringLiteral("and baixa is null");
    else if (GrupoSituacao->indice() == 1)
        sql << QStringLiteral("and baixa is not null");
    const QString tipo = ComboTipo->currentText();
    // An item starting with 'T' means every method. Any other item binds its first two characters
    // plus '%': "05-CARTAO" binds "05%".
    if (!tipo.startsWith(u'T')) {
        // The payment method's code opens the number of each of its sale titles.
        sql << QStringLiteral("and duplicata like :TIPO");
        parametros.insert(QStringLiteral("TIPO"), tipo.left(2) + u'%');
    }
    // The ORDER BY follows the chosen date, but the sort fields set on QRec keep the rows in
    // emission order.
    sql << (porVencimento ? QStringLiteral("ORDER BY vencimento")
                          : QStringLiteral("ORDER BY emissao"));
    return refazConsulta(*QRec, sql, parametros);
}

std::unique_ptr<JanelaRelatorio>
TFormRelPag::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormRelPagQui>(std::move(linhas));
    // "EMITIDA" whichever date the period refers to.
    janela->QRLabel53->setText(QStringLiteral("EMITIDA NO PERIODO DE ") +
                               periodo(MaskEdit1, MaskEdit2));
    janela->QRLabel52->setText(NomeEmpresa);
    return janela;
}
