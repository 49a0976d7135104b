/*
 * Issued-titles listing: the shared payables listing with the issue date as its period column and
 * a supplier code box where 0 means all suppliers. The rows are printed through the issued-titles
 * report.
 */
#include "payables/UnitRelEmiX.h"

#include "payables/UnitRelPEmiQui.h"

TFormRelEmiX::TFormRelEmiX(QWidget* parent)
    : ListagemPagar({QStringLiteral("Listagem de Titulos Emitidos"),
                     QStringLiteral("Titulos Emitidos"), QStringLiteral("EMISSAO"),
                     QStringLiteral("Emissao"), QStringLiteral("Codigo Fornecedor ( 0 = Todos)"),
                     false},
                    parent) {
    montaCampos();
    montaRodape();
    resize(420, 320);
}

TFormRelEmiX::~TFormRelEmiX() = default;

std::unique_ptr<JanelaRelatorio>
TFormRelEmiX::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return relatorio<TFormRelPEmiQui>(std::move(linhas));
}
