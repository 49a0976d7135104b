/*
 * Prints one professional's debit card over a period. The constructor builds the in-memory
 * TabFicha with four fields, then lays out the screen. On "Imprimir", verifica refuses unless a
 * professional is located. selecionaLinhas then walks TabVales by date and entry: rows before the
 * start date add up to the opening balance, and rows inside the period are copied into TabFicha.
 * criaRelatorio hands those rows and m_saldoAnterior to TFormValeFicQui and fills its two header
 * labels, so it relies on selecionaLinhas having run first. done closes through the base class
 * before the professional part releases its tables.
 */
#include "staff/UnitValeFic.h"

#include "core/Consultas.h"
#include "core/Datas.h"
#include "core/LinhasRelatorio.h"
#include "data/UnitTabela.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "staff/Funcionario.h"
#include "staff/UnitValeFicQui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormValeFic::TFormValeFic(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Ficha de acompanhamento de débito :."), parent) {
    TabFicha = new MemTable(this);
    TabFicha->setObjectName(QStringLiteral("TabFicha"));
    TabFicha->addDataField(QStringLiteral("Data"), FieldType::Date);
    // Twenty characters wide; selecionaLinhas cuts HISTORICO with left(20) to fit this field.
    TabFicha->addDataField(QStringLiteral("hist"), FieldType::Text, 20);
    TabFicha->addDataField(QStringLiteral("debito"), FieldType::Float);
    TabFicha->addDataField(QStringLiteral("credito"), FieldType::Float);
    montaTela();
    defineFicaAberto(true);
}

TFormValeFic::~TFormValeFic() = default;

void TFormValeFic::montaTela() {
    cabecalho(QStringLiteral("Ficha de Acompanhamento"));
    Funcionario = new ParteFuncionario(this);
    linha(QStringLiteral("Codigo do Funcionario"),
          {Funcionario->EditCodigo, Funcionario->BotaoPesquisa});
    linha(QStringLiteral("Nome do Funcionario"), {Funcionario->LabelNome});
    linha(QStringLiteral("Saldo Devedor"), {Funcionario->LabelSaldo});
    EditInicio = campoData();
    EditFim = campoData();
    linha(QStringLiteral("Período"), {EditInicio, new QLabel(QStringLiteral("a"), this), EditFim});
    botoes(QStringLiteral("&Retornar"), QStringLiteral("Imprimir"));

    auto* enter = new EnterChain(this);
    // Enter in the professional's code moves straight to the start date.
    enter->link(Funcionario->EditCodigo, EditInicio);
    // The professional part can ask to close the window; it closes as rejected.
    connect(Funcionario, &ParteFuncionario::fechaJanela, this, &QDialog::reject);
    resize(520, 300);
}

void TFormValeFic::verifica() {
    if (!Funcionario->codigoLocalizado()) {
        Funcionario->EditCodigo->setFocus(Qt::OtherFocusReason);
        // Thrown before the base checks run, so neither the dates nor the rows are looked at.
        throw RecusaRelatorio{};
    }
    DialogoRelatorio::verifica();
}

std::shared_ptr<const report::ReportSource> TFormValeFic::selecionaLinhas() {
    const QDate inicio = data(EditInicio);
    const QDate fim = data(EditFim);
    Table& vales = Tabela->TabVales;
    // By date, and in the order they were entered within a day, as every
    // ledger card runs.
    ordenaTabela(vales, QStringLiteral("DATA;ID"));
    // The total builds up in a local and is stored only at the end, so a copy that throws leaves
    // the member at 0 rather than at a partial sum.
    m_saldoAnterior = 0;
    double saldoAnterior = 0;
    auto linhas = copiaLinhas(
        vales, *TabFicha,
        [&](const Dataset& origem, MemTable& destino) {
            const QDate dia = origem.fieldByName(QStringLiteral("DATA")).asDate();
            const double debito = origem.fieldByName(QStringLiteral("DEBITO")).asFloat();
            const double credito = origem.fieldByName(QStringLiteral("CREDITO")).asFloat();
            // Example with a start date of 01/03: a 15/02 row with debit 100 and a 20/02 row with
            // credit 30 leave saldoAnterior at 70. A row dated after fim is neither summed nor
            // listed.
            if (dia < inicio) {
                saldoAnterior += debito - credito;
            } else if (dia <= fim) {
                // The running balance adds the lines in the order they print.
                acrescentaLinha(
                    destino, {{QStringLiteral("Data"), dia},
                              {QStringLiteral("hist"),
                               origem.fieldByName(QStringLiteral("HISTORICO")).asString().left(20)},
                              {QStringLiteral("debito"), debito},
                              {QStringLiteral("credito"), credito}});
            }
        },
        Avanco::Nenhum);
    m_saldoAnterior = saldoAnterior;
    return linhas;
}

std::unique_ptr<JanelaRelatorio>
TFormValeFic::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormValeFicQui>(std::move(linhas), m_saldoAnterior);
    janela->QRLabelFuncionario->setText(
        codigoENome(QString::number(*Funcionario->codigoLocalizado()), Funcionario->nome()));
    janela->QRLabelEmpresa->setText(nomeDaEmpresa(LOGON->Logon));
    return janela;
}

void TFormValeFic::done(int resultado) {
    // The base class closes first; the professional's tables are released afterwards.
    DialogoRelatorio::done(resultado);
    Funcionario->liberaTabelas();
}
