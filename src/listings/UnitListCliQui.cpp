/*
 * Builds the client listing by passing its rows and company name to montaListagemDePessoas with
 * the clients' title and name caption.
 */
#include "listings/UnitListCliQui.h"

#include "listings/ListagemPessoas.h"

TFormListCliQui::TFormListCliQui(std::shared_ptr<const report::ReportSource> linhas,
                                 const QString& empresa) {
    montaListagemDePessoas(QuickRep1, std::move(linhas), QStringLiteral("Listegem de Clientes"),
                           QStringLiteral("NOME DO CLIENTE"), empresa);
}
