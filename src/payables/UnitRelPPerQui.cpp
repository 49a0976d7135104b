/*
 * Period report layout: the shared title listing with its own title and a supplier column, its
 * rows grouped on the "Vencimento" field under the caption "DATA DO VENCIMENTO".
 */
#include "payables/UnitRelPPerQui.h"

TFormRelPPerQui::TFormRelPPerQui(std::shared_ptr<const report::ReportSource> linhas)
    : ListagemTitulos(std::move(linhas), {.titulo = QStringLiteral(
                                              "Contas a Pagar - Relatório de Titulos por Periodo"),
                                          .rotuloPeriodo = QStringLiteral("PERIODO"),
                                          .colunaNome = QStringLiteral("FORNECEDOR"),
                                          .campoGrupo = QStringLiteral("Vencimento"),
                                          .legendaGrupo = QStringLiteral("DATA DO VENCIMENTO")}) {}
