/*
 * Lists the receivable titles due in a period. TabRecArq is filtered by due date, and LinhaTitulo
 * copies each row into the shared TabBalancete that passes the payment-method and status tests,
 * made per row in the copy callback. The copied rows become the report's source, and the report
 * gets the period and the company name.
 */
#include "receivables/UnitRelPeriodo.h"

#include "core/Globais.h"
#include "core/LinhasRelatorio.h"
#include "core/Rotinas.h"
#include "data/UnitTabela.h"
#include "platform/ui/DateEdit.h"
#include "receivables/GrupoRadio.h"
#include "receivables/LinhaTitulo.h"
#include "receivables/UnitRelRPerQui.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

TFormRelPeriodo::TFormRelPeriodo(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Listagem de Titulos por Periodo"), parent) {
    montaTela();
}

TFormRelPeriodo::~TFormRelPeriodo() = default;

void TFormRelPeriodo::montaTela() {
    cabecalho(QStringLiteral("Titulos por Periodo"));
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    ComboTipo = new QComboBox(this);
    ComboTipo->addItems({QStringLiteral("T - Todos"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                         QStringLiteral("6")});
    linha(QStringLiteral("Tipo"), {ComboTipo});
    enterVaiAoImprimir(ComboTipo);
    grupoOpcao();
    GrupoSituacao = new GrupoRadio(QStringLiteral("Opção"), kItensSituacao, 0, this);
    layout()->addWidget(GrupoSituacao);
    barraProgresso();
    botoes();
    resize(420, 400);
}

std::shared_ptr<const report::ReportSource> TFormRelPeriodo::selecionaLinhas() {
    Table& titulos = Tabela->TabRecArq;
    MemTable& balancete = Tabela->TabBalancete;
    // The destination is sorted into due-date order before the copy, and the source is put in
    // LinhaTitulo's copy order.
    balancete.setSortFields(LinhaTitulo::ordemDaListagem(QStringLiteral("Vencimento")));
    ordenaTabela(titulos, LinhaTitulo::kOrdemDaCopia);
    // Both ends of the period are included. DataSQLCurta turns the typed dates into the text of
    // the filter.
    aplicaFiltro(titulos, QStringLiteral(" Vencimento >= ") + DataSQLCurta(texto(MaskEdit1)) +
                              QStringLiteral(" and vencimento <= ") +
                              DataSQLCurta(texto(MaskEdit2)));
    const QString tipo = ComboTipo->currentText();
    // Items "1" to "6" stand for the payment methods 01 to 06, whose code opens
    // the number of each of their sale titles.
    const QString inicioDoTitulo =
        tipo.startsWith(u'T') ? QString() : QStringLiteral("0") + tipo.left(1);
    const int situacao = GrupoSituacao->indice();
    // The lambda ignores its arguments, so this one LinhaTitulo reads each row the copy visits and
    // inserts it into balancete.
    const LinhaTitulo linha(titulos, balancete);
    return copiaLinhas(titulos, balancete, [&](const Dataset&, MemTable&) {
        if (!linha.duplicata().startsWith(inicioDoTitulo))
            return;
        if (!passaSituacao(situacao, linha.baixa()))
            return;
        // Only the titles that pass both tests become report rows.
        linha.insere();
    });
}

std::unique_ptr<JanelaRelatorio>
TFormRelPeriodo::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormRelRPerQui>(std::move(linhas));
    janela->QRLabel53->setText(periodo(MaskEdit1, MaskEdit2));
    janela->QRLabel52->setText(NomeEmpresa);
    return janela;
}
