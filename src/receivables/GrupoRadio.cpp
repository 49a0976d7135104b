/*
 * A QGroupBox that stacks one radio button per item in a column. Each button goes into a button
 * group under its list index, and reading or setting the choice goes through that id.
 * passaSituacao turns the status index into a test on the settlement date.
 */
#include "receivables/GrupoRadio.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

GrupoRadio::GrupoRadio(const QString& titulo, const QStringList& itens, int indice, QWidget* parent)
    : QGroupBox(titulo, parent), m_botoes(new QButtonGroup(this)) {
    auto* coluna = new QVBoxLayout(this);
    for (int i = 0; i < itens.size(); ++i) {
        auto* item = new QRadioButton(itens.at(i), this);
        coluna->addWidget(item);
        m_botoes->addButton(item, i);
    }
    defineIndice(indice);
}

int GrupoRadio::indice() const {
    // -1 when no button is checked.
    return m_botoes->checkedId();
}

void GrupoRadio::defineIndice(int indice) {
    // An index with no button leaves the current choice unchanged.
    if (QAbstractButton* item = m_botoes->button(indice))
        item->setChecked(true);
}

bool passaSituacao(int indice, const QDate& baixa) {
    if (indice == 0)
        return !baixa.isValid();
    if (indice == 1)
        return baixa.isValid();
    return true;
}
