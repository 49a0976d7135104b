/*
 * Builds the shared title listing with this report's captions: a Cliente name column, rows grouped
 * under the due date, and kDataEmBranco printed for a missing issue date or a missing date.
 */
#include "receivables/UnitRelRPCli.h"

TFormRelRPCli::TFormRelRPCli(std::shared_ptr<const report::ReportSource> linhas)
    : ListagemTitulos(std::move(linhas),
                      {.titulo = QStringLiteral("Contas a Receber - Relatório por Clientes"),
                       .rotuloPeriodo = QStringLiteral("PERIODO"),
                       .campoNome = QStringLiteral("Cliente"),
                       .campoGrupo = QStringLiteral("Vencimento"),
                       .legendaGrupo = QStringLiteral("DATA DO VENCIMENTO"),
                       .semEmissao = kDataEmBranco,
                       .semData = kDataEmBranco}) {}
