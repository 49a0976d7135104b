#include "payables/UnitRelPeriodoX.h"

#include "payables/UnitRelPPerQui.h"
#include "receivables/GrupoRadio.h"

#include <QLayout>

TFormRelPeriodoX::TFormRelPeriodoX(QWidget* parent)
    : ListagemPagar({QStringLiteral("Listagem de Titulos por Periodo"),
                     QStringLiteral("Titulos por Periodo"), QStringLiteral("VENCIMENTO"),
                     QStringLiteral("Vencimento"), QStringLiteral("Codigo Fornecedor (0 = Todos)"),
                     true},
                    parent) {
    montaCampos();
    grupoOpcao();
    GrupoSituacao = new GrupoRadio(QStringLiteral("Opção"), kItensSituacao, 0, this);
    layout()->addWidget(GrupoSituacao);
    barraProgresso();
    botoes();
    resize(420, 320);
}

TFormRelPeriodoX::~TFormRelPeriodoX() = default;

std::unique_ptr<JanelaRelatorio>
TFormRelPeriodoX::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return relatorio<TFormRelPPerQui>(std::move(linhas));
}
