/*
 * Sets up the shared title listing for these rows: it groups by the "Emissao" field under "DATA DA
 * EMISSÃO", takes names from "NOME", and has an empty period label.
 */
#include "receivables/UnitRelPagQui.h"

TFormRelPagQui::TFormRelPagQui(std::shared_ptr<const report::ReportSource> linhas)
    : ListagemTitulos(std::move(linhas),
                      {.titulo = QStringLiteral("Contas a Receber - Relatório de Titulos Emitidos"),
                       .rotuloPeriodo = QStringLiteral(""),
                       .campoNome = QStringLiteral("NOME"),
                       .campoGrupo = QStringLiteral("Emissao"),
                       .legendaGrupo = QStringLiteral("DATA DA EMISSÃO"),
                       .semEmissao = QStringLiteral("  /  "),
                       .semData = kDataEmBranco}) {}
