/*
 * Builds the supplier-list dialog, which has no options. Each run reopens the company table,
 * reruns the suppliers query with the shared listing columns ordered by ID, and hands the rows to
 * TFormForQui. The dialog stays up after printing, so the query is rebuilt from its three clauses
 * on every run.
 */
#include "listings/UnitRelFor.h"

#include "data/UnitLogon.h"
#include "listings/ListagemPessoas.h"
#include "listings/UnitForQui.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

TFormRelFor::TFormRelFor(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Relacao de Fornecedor"), parent) {
    QFornecedores = new Query(LOGON->Logon, this);
    TabEmpresa = tabelaDaEmpresa(LOGON->Logon, this);
    cabecalho(QStringLiteral("Listagem de Fornecedor"));
    botoes();
    defineFicaAberto(true);
    resize(380, 160);
}

TFormRelFor::~TFormRelFor() = default;

std::shared_ptr<const report::ReportSource> TFormRelFor::selecionaLinhas() {
    abreTabela(*TabEmpresa);
    return refazConsulta(*QFornecedores,
                         {QStringLiteral("SELECT ") + colunasDaListagemDePessoas(),
                          QStringLiteral("FROM FORNECEDOR"), QStringLiteral("ORDER BY ID")});
}

std::unique_ptr<JanelaRelatorio>
TFormRelFor::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return std::make_unique<TFormForQui>(std::move(linhas), dadosEmpresa(*TabEmpresa).empresa);
}
