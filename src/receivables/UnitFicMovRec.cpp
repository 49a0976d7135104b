/*
 * Shows the "Ficha de Movimento" dialog with a client code, a client search button and a period,
 * but prints nothing. The check step disables "&Imprimir", accepts the dialog and throws
 * RecusaRelatorio, so the selection and report steps return null and build no report.
 */
#include "receivables/UnitFicMovRec.h"

#include "dialogs/UnitBusca.h"
#include "platform/ui/DateEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormFicMovRec::TFormFicMovRec(QWidget* parent)
    : DialogoRelatorio(QStringLiteral("Ficha de Movimento / Cliente"), parent) {
    montaTela();
}

TFormFicMovRec::~TFormFicMovRec() = default;

void TFormFicMovRec::montaTela() {
    cabecalho(QStringLiteral("Ficha de Movimento"));
    EditCodigo = campoNumero();
    // After a search, the focus goes back to the code field.
    BotaoCliente = botaoCliente<TFormBusca>(EditCodigo, [this] { EditCodigo->setFocus(); });
    linha(QStringLiteral("Codigo do  Cliente"), {EditCodigo, BotaoCliente});
    MaskEdit1 = campoData();
    MaskEdit2 = campoData();
    linha(QStringLiteral("Periodo"), {MaskEdit1, new QLabel(QStringLiteral("a"), this), MaskEdit2});
    grupoOpcao();
    barraProgresso();
    botoes();
    resize(420, 300);
}

void TFormFicMovRec::verifica() {
    BotaoImprimir->setEnabled(false);
    accept();
    throw RecusaRelatorio{};
}

std::shared_ptr<const report::ReportSource> TFormFicMovRec::selecionaLinhas() {
    return nullptr; // never reached: verifica() ends every run
}

std::unique_ptr<JanelaRelatorio>
TFormFicMovRec::criaRelatorio(std::shared_ptr<const report::ReportSource>) {
    return nullptr;
}
