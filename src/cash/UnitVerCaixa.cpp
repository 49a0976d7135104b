/*
 * A cash picker. At construction it runs a grouped query over estfic and shows DATA and CAIXA in a
 * grid. A double-click, Enter or a character key stores the current line's CAIXA in the shared
 * CodigoEscolhido and accepts the dialog. When the query fails to open, the error box reports it,
 * the grid stays empty and a choice gives an empty code.
 */
#include "cash/UnitVerCaixa.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TFormVerCaixa::TFormVerCaixa(QWidget* parent) : QDialog(parent) {
    // Cleared first, so a code left by an earlier picker never survives this one. The report
    // dialogs' selector button reads CodigoEscolhido after the picker closes.
    CodigoEscolhido.clear();
    QCaixas = new Query(LOGON->Logon, this);
    QCaixas->setObjectName(QStringLiteral("QCaixas"));
    // At most 90 date-and-cash groups, sorted by cash in descending order, with cash '0' left out.
    // The COUNT(*) column is selected but the grid does not show it.
    QCaixas->setSql(QStringLiteral("SELECT FIRST 90 data,caixa, COUNT(*) FROM estfic  where caixa "
                                   "<> '0'  GROUP BY data,caixa order  by caixa desc"));
    // The grid is bound to the query before the query opens. Opening it comes last, inside the
    // try, so a failure leaves a complete dialog.
    montaTela();
    try {
        QCaixas->open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormVerCaixa::~TFormVerCaixa() = default;

void TFormVerCaixa::montaTela() {
    setWindowTitle(QStringLiteral(".: Ver Caixas :."));
    setObjectName(QStringLiteral("FormVerCaixa"));
    setStyleSheet(QStringLiteral("#FormVerCaixa { background: #f4f6f8; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    auto* cabecalho = new QLabel(QStringLiteral("SELECIONE UM CAIXA"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(36);
    cabecalho->setStyleSheet(QStringLiteral(
        "color: white; background: #1f6f8b; font-size: 15px; font-weight: bold; padding: 4px;"));
    coluna->addWidget(cabecalho);

    Grade = new DbGrid(this);
    Grade->setDataset(*QCaixas);
    Grade->addColumn(QStringLiteral("DATA"));
    Grade->addColumn(QStringLiteral("CAIXA"));
    Grade->setAlternatingRowColors(true);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    // With the filter on the grid, key presses reach eventFilter before the grid handles them.
    Grade->installEventFilter(this);
    coluna->addWidget(Grade, 1);

    connect(Grade, &QAbstractItemView::doubleClicked, this, &TFormVerCaixa::GradeDblClick);
    // Enter comes through the grid's enterPressed signal rather than the event filter.
    connect(Grade, &DbGrid::enterPressed, this, &TFormVerCaixa::GradeKeyPress);

    resize(260, 360);
}

void TFormVerCaixa::escolhe() {
    // A closed or empty query yields an empty code, for example after the query failed to open.
    CodigoEscolhido = QCaixas->isOpen() && !QCaixas->isEmpty()
                          ? QCaixas->fieldByName(QStringLiteral("CAIXA")).asString()
                          : QString();
    // The dialog accepts even with an empty code. The caller tells "no choice" by the empty text.
    accept();
}

void TFormVerCaixa::GradeDblClick() {
    escolhe();
}

void TFormVerCaixa::GradeKeyPress() {
    escolhe();
}

bool TFormVerCaixa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Grade && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // Esc, Backspace and every key whose text starts with a printable character count as a
        // choice. Esc therefore picks the current line instead of cancelling.
        const bool caractere = tecla->key() == Qt::Key_Escape ||
                               tecla->key() == Qt::Key_Backspace ||
                               (!texto.isEmpty() && texto.at(0).isPrint());
        if (caractere) {
            GradeKeyPress();
            // Returning true consumes the key, so the grid never types or searches with it.
            return true;
        }
    }
    // Every other event, and every other watched object, goes to the default handling.
    return QDialog::eventFilter(objeto, evento);
}
