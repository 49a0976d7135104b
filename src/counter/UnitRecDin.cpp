/*
 * Builds the "Recebimentos" picker on top of the shared ticket tables. It opens showing the MESA
 * field and the client of the current TabCabMesa row. Leaving the number field moves that table to
 * the typed ticket and shows its client. Confirm filters TabMesa to the typed number and then
 * accepts. Enter in the number field jumps to Confirm, and the resulting focus change runs the
 * exit handler.
 */
#include "counter/UnitRecDin.h"

#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMesa = QStringLiteral("MESA");

// Returns an empty string when the header table is closed or has no rows, so the window opens
// blank rather than reading a field of no row.
QString campoDaComanda(const QString& campo) {
    Table& cab = Tabela->TabCabMesa;
    return cab.isOpen() && !cab.isEmpty() ? cab.fieldByName(campo).asString() : QString();
}

} // namespace

TFormRecDin::TFormRecDin(QWidget* parent) : QDialog(parent) {
    montaTela();
    Edit7->setText(campoDaComanda(kMesa));
    mostraCliente();
}

TFormRecDin::~TFormRecDin() = default;

void TFormRecDin::montaTela() {
    setObjectName(QStringLiteral("FormRecDin"));
    setWindowTitle(QStringLiteral("Recebimentos"));
    setStyleSheet(QStringLiteral(
        "#FormRecDin { background: #ffffff; }"
        "#Titulo { background: #80397b; color: #ffffff; font-size: 13pt; font-weight: bold;"
        " padding: 8px 14px; }"
        "#FormRecDin QLineEdit { font-size: 16pt; padding: 4px 8px; border: 1px solid #c9b8cd;"
        " border-radius: 4px; }"
        "#FormRecDin QLineEdit:focus { border: 2px solid #80397b; }"
        "#Label1 { color: #5e2a5a; font-size: 12pt; font-weight: bold; }"
        "#BotaoConfirma { background: #80397b; color: #ffffff; font-weight: bold;"
        " border: none; border-radius: 5px; padding: 8px 22px; }"
        "#BotaoConfirma:focus { background: #9c4a96; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 14);
    layout->setSpacing(10);

    auto* titulo = new QLabel(QStringLiteral("Recebimentos"), this);
    titulo->setObjectName(QStringLiteral("Titulo"));
    layout->addWidget(titulo);

    auto* grade = new QGridLayout;
    grade->setContentsMargins(16, 4, 16, 4);
    grade->setHorizontalSpacing(12);
    grade->addWidget(new QLabel(QStringLiteral("Serviço N."), this), 0, 0);
    Edit7 = new QLineEdit(this);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    Edit7->setMaximumWidth(150);
    makeUpperCase(Edit7);
    grade->addWidget(Edit7, 0, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(280);
    grade->addWidget(Label1, 1, 0, 1, 2);
    layout->addLayout(grade);

    BotaoConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    BotaoConfirma->setObjectName(QStringLiteral("BotaoConfirma"));
    // Not auto-default: Enter in Edit7 is handled by the event filter, not by the button.
    BotaoConfirma->setAutoDefault(false);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormRecDin::BotaoConfirmaClick);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 0, 16, 0);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirma);
    layout->addLayout(botoes);

    Edit7->installEventFilter(this);
}

void TFormRecDin::mostraCliente() {
    Label1->setText(campoDaComanda(QStringLiteral("NomeCliente")));
}

void TFormRecDin::Edit7Exit() {
    // A number is shown zero-padded to six digits, so "42" becomes "000042". Anything else is only
    // trimmed and does not move the table.
    const std::optional<qint64> numero = values::parseInteger(Edit7->text());
    if (numero)
        Edit7->setText(values::formatNumber(QStringLiteral("000000"), double(*numero)));
    else
        Edit7->setText(Edit7->text().trimmed());
    // No ticket with that number: the current one stays.
    if (numero && Tabela->TabCabMesa.isOpen())
        Tabela->TabCabMesa.locate(kMesa, *numero);
    // Reads the current row, so when locate finds no ticket the label still shows the previous
    // ticket's client.
    mostraCliente();
}

void TFormRecDin::BotaoConfirmaClick() {
    QString numero = Edit7->text();
    // Doubling single quotes keeps a quote inside the filter's string literal: O'1 becomes 'O''1'.
    numero.replace(u'\'', QStringLiteral("''"));
    try {
        Table& mesa = Tabela->TabMesa;
        // The filter is turned off before it is replaced and on again after, so the new expression
        // takes effect.
        mesa.setFiltered(false);
        mesa.setFilter(QStringLiteral(" Mesa = '") + numero + u'\'');
        mesa.setFiltered(true);
    } catch (const DatabaseError& erro) {
        // A database error is only shown; the dialog still closes as accepted below.
        showErrorBox(erro.text());
    }
    accept();
}

bool TFormRecDin::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Edit7) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // The key is consumed, so Enter does not reach the dialog. Moving the focus with a
                // tab reason is what leads to the FocusOut handling below.
                BotaoConfirma->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // Only focus changes that movesBetweenControls accepts run the exit handler; other
            // focus losses leave the text and the table as they are.
            if (movesBetweenControls(motivo))
                Edit7Exit();
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
