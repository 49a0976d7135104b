/*
 * Issued-titles report layout: the shared title listing with a supplier column, its rows grouped
 * on the "Emissao" field under "DATA DA EMISSÃO".
 */
#include "payables/UnitRelPEmiQui.h"

TFormRelPEmiQui::TFormRelPEmiQui(std::shared_ptr<const report::ReportSource> linhas)
    : ListagemTitulos(std::move(linhas),
                      {.titulo = QStringLiteral("Contas a Pagar - Relatório de Titulos Emitidos"),
                       .rotuloPeriodo = QStringLiteral("PERIODO"),
                       .colunaNome = QStringLiteral("FORNECEDOR"),
                       .campoGrupo = QStringLiteral("Emissao"),
                       .legendaGrupo = QStringLiteral("DATA DA EMISSÃO")}) {}
