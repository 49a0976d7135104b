/*
 * Listing by supplier: the shared payables listing on due date, with a supplier picker button
 * beside the supplier box, printed through the receivables per-client report.
 */
#include "payables/UnitRelPorCliX.h"

#include "core/Rotinas.h"
#include "dialogs/UnitBuscaFor.h"
#include "receivables/UnitRelRPCli.h"

#include <QLineEdit>
#include <QPushButton>

TFormRelPorCliX::TFormRelPorCliX(QWidget* parent)
    : ListagemPagar({QStringLiteral("Listagem por Fornecedor"),
                     QStringLiteral("Titulos por Fornecedor"), QStringLiteral("VENCIMENTO"),
                     QStringLiteral("Vencimento"), QStringLiteral("Codigo Fornecedo ( 0 =Todos)"),
                     true},
                    parent) {
    // montaCampos hands over the supplier box so the picker button can be built beside it; after a
    // pick, focus goes back to the box.
    montaCampos([this](QLineEdit* fornecedor) {
        BotaoFornecedor =
            botaoCliente<TFormBuscaFor>(fornecedor, [fornecedor] { fornecedor->setFocus(); });
        return BotaoFornecedor;
    });
    montaRodape();
    // On leaving the supplier box, any text ValidaNumero does not answer "S" for rejects the whole
    // dialog rather than showing an error.
    connect(EditFornecedor, &QLineEdit::editingFinished, this, [this] {
        if (ValidaNumero(EditFornecedor->text()) != QLatin1String("S"))
            reject();
    });
    resize(440, 340);
}

TFormRelPorCliX::~TFormRelPorCliX() = default;

std::unique_ptr<JanelaRelatorio>
TFormRelPorCliX::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return relatorio<TFormRelRPCli>(std::move(linhas));
}
