/*
 * Lists the receivable titles due in a period, for one client or for every client with code 0,
 * open, settled or all. TabRecArq is filtered by client and due date, and each row that passes the
 * status test is copied into the shared TabBalancete in due-date order. That table is the report's
 * source.
 */
#include "receivables/UnitRelPorCli.h"

#include "core/Globais.h"
#include "core/LinhasRelatorio.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "platform/ui/DateEdit.h"
#include "receivables/GrupoRadio.h"
#include "receivables/LinhaTitulo.h"
#include "receivables/UnitRelRPCli.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

TFormRelPorCli::TFormRelPorCli(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Listagem por Cliente"), parent) {
    montaTela();
}

TFormRelPorCli::~TFormRelPorCli() = default;

void TFormRelPorCli::montaTela() {
    cabecalho(QStringLiteral("Listagem por Cliente"));
    EditCodigo = campoNumero();
    BotaoCliente = botaoCliente<TFormBusca>(EditCodigo);
    linha(QStringLiteral("Codigo Cliente ( 0 = Todos)"), {EditCodigo, BotaoCliente});
    // If leaving the code field with text that leNumero rejects, the whole dialog is closed with
    // reject().
    connect(EditCodigo, &QLineEdit::editingFinished, this, [this] {
        if (!leNumero(EditCodigo->text()))
            reject();
    });
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    grupoOpcao();
    GrupoSituacao = new GrupoRadio(QStringLiteral("Opção"), kItensSituacao, 0, this);
    layout()->addWidget(GrupoSituacao);
    barraProgresso();
    botoes();
    resize(440, 400);
}

std::shared_ptr<const report::ReportSource> TFormRelPorCli::selecionaLinhas() {
    Table& titulos = Tabela->TabRecArq;
    MemTable& balancete = Tabela->TabBalancete;
    balancete.setSortFields(LinhaTitulo::ordemDaListagem(QStringLiteral("Vencimento")));
    ordenaTabela(titulos, LinhaTitulo::kOrdemDaCopia);
    // The code is trimmed and written back, so the field shows the same value the filter uses.
    const QString codigo = EditCodigo->text().trimmed();
    EditCodigo->setText(codigo);
    // When a client is given, the client test is put in front of the date test and joined to it
    // with "and".
    QString filtro = QStringLiteral(" vencimento >= ") + DataSQLCurta(texto(MaskEdit1)) +
                     QStringLiteral(" and vencimento <= ") + DataSQLCurta(texto(MaskEdit2));
    // A code names the client whose titles are listed; 0 lists every client's.
    if (inteiro(EditCodigo) != 0)
        filtro =
            QStringLiteral(" codigo = ") + entreAspas(codigo) + QStringLiteral(" and") + filtro;
    aplicaFiltro(titulos, filtro);
    const int situacao = GrupoSituacao->indice();
    const LinhaTitulo linha(titulos, balancete);
    // Unlike the listing by period, no payment-method test is made here; only the status decides
    // which rows are copied.
    return copiaLinhas(titulos, balancete, [&](const Dataset&, MemTable&) {
        if (passaSituacao(situacao, linha.baixa()))
            linha.insere();
    });
}

std::unique_ptr<JanelaRelatorio>
TFormRelPorCli::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormRelRPCli>(std::move(linhas));
    // The report's header label shows the period.
    janela->QRLabel53->setText(periodo(MaskEdit1, MaskEdit2));
    janela->QRLabel52->setText(NomeEmpresa);
    return janela;
}
