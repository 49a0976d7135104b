/*
 * Due-period listing: the shared payables listing with the due date as its period column, a
 * supplier code box where 0 means all, and the last setting true. The rows print through the
 * period report.
 */
#include "payables/UnitRelPeriodoX.h"

#include "payables/UnitRelPPerQui.h"

TFormRelPeriodoX::TFormRelPeriodoX(QWidget* parent)
    : ListagemPagar({QStringLiteral("Listagem de Titulos por Periodo"),
                     QStringLiteral("Titulos por Periodo"), QStringLiteral("VENCIMENTO"),
                     QStringLiteral("Vencimento"), QStringLiteral("Codigo Fornecedor (0 = Todos)"),
                     true},
                    parent) {
    montaCampos();
    montaRodape();
    resize(420, 320);
}

TFormRelPeriodoX::~TFormRelPeriodoX() = default;

std::unique_ptr<JanelaRelatorio>
TFormRelPeriodoX::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return relatorio<TFormRelPPerQui>(std::move(linhas));
}
