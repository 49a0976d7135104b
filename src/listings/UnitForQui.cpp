#include "listings/UnitForQui.h"

#include "listings/ListagemPessoas.h"

TFormForQui::TFormForQui(std::shared_ptr<const report::ReportSource> linhas,
                         const QString& empresa) {
    montaListagemDePessoas(QuickRep1, std::move(linhas), QStringLiteral("Listegem de Fornecedores"),
                           QStringLiteral("NOME DO FORNECEDOR"), empresa);
    // The preview's caption; the page keeps its printed title.
    QuickRep1.setTitle(QStringLiteral("Listagem Fornecedor"));
}
