/*
 * Settled-titles listing dialog: the shared payables listing fields with the settlement date as
 * the period column, plus an editable settlement-type box. verifica checks the box, condicaoExtra
 * turns the chosen type into a filter, and criaRelatorio prints through the settlement report.
 * Only the first three characters of the box's text are read as its code.
 */
#include "payables/UnitRelBaixaX.h"

#include "core/ErroConversao.h"
#include "core/LinhasRelatorio.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "payables/ConsultasPagar.h"
#include "payables/UnitRelPBaiQui.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QComboBox>

namespace {

const QString kTodos = QStringLiteral("000");

} // namespace

TFormRelBaixaX::TFormRelBaixaX(QWidget* parent)
    : ListagemPagar({QStringLiteral("Listagem de Titulos  Baixados"),
                     QStringLiteral("Titulos Baixados"), QStringLiteral("BAIXA"),
                     QStringLiteral("baixa"), QString(), false},
                    parent) {
    montaCampos();
    ComboTipos = new QComboBox(this);
    ComboTipos->setEditable(true);
    ComboTipos->setMinimumWidth(220);
    registraCampo(ComboTipos);
    linha(QStringLiteral("Tipo de Baixa"), {ComboTipos});
    montaRodape();
    defineFicaAberto(true);
    resize(420, 300);
    ComboTipos->addItem(kTodos + QStringLiteral(" Todos"));
    try {
        Table& tipos = Tabela->TabTipBaixa;
        abreTabela(tipos);
        ComboTipos->addItems(itensTiposDeBaixa(tipos));
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    ComboTipos->setCurrentIndex(0);
}

TFormRelBaixaX::~TFormRelBaixaX() = default;

void TFormRelBaixaX::verifica() {
    // The box is editable, so this exact text counts as no choice: a warning is shown and the
    // print is refused before any other check.
    if (ComboTipos->currentText() == QLatin1String("Banco de Tipos")) {
        avisa(QStringLiteral("      Falta Escolher o Tipo      "));
        throw RecusaRelatorio{};
    }
    ListagemPagar::verifica();
    // "001 BOLETO" yields "001". A typed text whose first three characters are not a number, such
    // as "ABC", is refused with "ABC" named.
    const QString tipo = ComboTipos->currentText().left(3);
    bool ok = false;
    tipo.toInt(&ok);
    if (tipo != kTodos && !ok)
        throw ErroConversao(QStringLiteral("'%1' não é um tipo de baixa válido").arg(tipo));
}

QString TFormRelBaixaX::condicaoExtra() const {
    // A chosen type filters on its number without leading zeros: "001" becomes Tipo = 1, quoted by
    // entreAspas.
    const QString tipo = ComboTipos->currentText().left(3);
    if (tipo == kTodos)
        return {};
    // A type chosen leaves out the titles of every other type and those without one.
    return QStringLiteral("Tipo = ") + entreAspas(QString::number(tipo.toInt()));
}

std::unique_ptr<JanelaRelatorio>
TFormRelBaixaX::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    return relatorio<TFormRelPBaiQui>(std::move(linhas));
}
