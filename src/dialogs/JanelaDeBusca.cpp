/*
 * Builds the frame every picker shares: a coloured band that drags the borderless window, an area
 * for the picker's own controls, an optional search edit and a grid that stretches. A picker calls
 * montaFormulario first, then adds widgets through areaExtra and binds Grade; showEvent gives the
 * focus to the search edit, or to the grid when there is none.
 */
#include "dialogs/JanelaDeBusca.h"

#include "platform/ui/DbGrid.h"
#include "platform/ui/UpperCaseEdit.h"
#include "platform/ui/WindowDrag.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The %1 colour of the band, the window border, the focused edit border and the grid selection.
const QString kCorDaFaixa = QStringLiteral("#2b579a");

} // namespace

JanelaDeBusca::JanelaDeBusca(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

void JanelaDeBusca::montaFormulario(const Aparencia& aparencia) {
    setWindowTitle(aparencia.titulo);
    setObjectName(QStringLiteral("janelaDeBusca"));
    setStyleSheet(
        QStringLiteral(
            "#janelaDeBusca { background: #f4f5f7; border: 1px solid %1; }"
            "#faixaDeBusca { background: %1; }"
            "#faixaDeBusca QLabel { color: white; font-size: 15px; font-weight: bold; }"
            "#faixaDeBusca QToolButton { color: white; border: none; font-size: 15px;"
            " font-weight: bold; padding: 2px 8px; }"
            "#faixaDeBusca QToolButton:hover { background: #c0392b; }"
            "QLineEdit { border: 1px solid #b9bec7; border-radius: 3px; padding: 3px 6px;"
            " background: white; font-size: 13px; }"
            "QLineEdit:focus { border-color: %1; }"
            "QTableView { background: white; alternate-background-color: #eef2f8;"
            " selection-background-color: %1; selection-color: white; gridline-color: #dde1e6; }")
            .arg(kCorDaFaixa));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(1, 1, 1, 1);
    coluna->setSpacing(0);

    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("faixaDeBusca"));
    // A plain QWidget paints no style-sheet background without this attribute, so the band would
    // stay uncoloured.
    faixa->setAttribute(Qt::WA_StyledBackground);
    faixa->setMinimumHeight(36);
    // The band stands in for the missing window frame.
    makeWindowDragHandle(faixa);
    auto* linhaFaixa = new QHBoxLayout(faixa);
    linhaFaixa->setContentsMargins(12, 0, 2, 0);
    Titulo = new QLabel(aparencia.titulo, faixa);
    linhaFaixa->addWidget(Titulo, 1);
    if (aparencia.botaoFechar) {
        BotaoFechar = new QToolButton(faixa);
        BotaoFechar->setText(QStringLiteral("✕"));
        BotaoFechar->setToolTip(QStringLiteral("Fechar"));
        // With no focus the button stays out of the Tab order, which remains among the edit and
        // the grid.
        BotaoFechar->setFocusPolicy(Qt::NoFocus);
        linhaFaixa->addWidget(BotaoFechar);
        connect(BotaoFechar, &QToolButton::clicked, this, &QDialog::close);
    }
    coluna->addWidget(faixa);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 8, 10, 10);
    corpo->setSpacing(6);
    // Stretch 1 hands the extra height to the body, and the grid's own stretch below passes it on
    // to the grid.
    coluna->addLayout(corpo, 1);

    // Inserted before the search row, so widgets a picker adds later still appear between the band
    // and the edit.
    m_extra = new QVBoxLayout;
    m_extra->setSpacing(6);
    corpo->addLayout(m_extra);

    if (aparencia.campoBusca) {
        auto* linhaBusca = new QHBoxLayout;
        auto* rotulo = new QLabel(aparencia.rotuloBusca, this);
        EditBusca = new QLineEdit(this);
        makeUpperCase(EditBusca);
        rotulo->setBuddy(EditBusca);
        linhaBusca->addWidget(rotulo);
        linhaBusca->addWidget(EditBusca, 1);
        corpo->addLayout(linhaBusca);
    }

    Grade = new DbGrid(this);
    Grade->setAlternatingRowColors(true);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    Grade->horizontalHeader()->setHighlightSections(false);
    corpo->addWidget(Grade, 1);
}

void JanelaDeBusca::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // EditBusca stays null when Aparencia asked for no search field, so the grid takes the focus
    // then.
    if (EditBusca)
        EditBusca->setFocus();
    else
        Grade->setFocus();
}
