/*
 * Settlement report layout: the shared title listing with its own title and a supplier column, its
 * rows grouped on the "baixa" field under "DATA DA BAIXA".
 */
#include "payables/UnitRelPBaiQui.h"

TFormRelPBaiQui::TFormRelPBaiQui(std::shared_ptr<const report::ReportSource> linhas)
    : ListagemTitulos(std::move(linhas),
                      {.titulo = QStringLiteral("Contas a Pagar - Relatório de Baixa"),
                       .rotuloPeriodo = QStringLiteral("PERIODO"),
                       .colunaNome = QStringLiteral("FORNECEDOR"),
                       .campoGrupo = QStringLiteral("baixa"),
                       .legendaGrupo = QStringLiteral("DATA DA BAIXA")}) {}
