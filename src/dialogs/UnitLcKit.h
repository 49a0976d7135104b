#pragma once

#include "dialogs/JanelaDeBusca.h"

class QLabel;

// "Pesquisa Composição": the service composition picker. Its grid is the
// shared TabKitMaster, and the choice is that table's current row when the
// picker closes. Typing moves to the first composition whose name begins with
// the text; the label shows the composition under the cursor as the grid is
// walked.
class TFormLcKit : public JanelaDeBusca {
    Q_OBJECT
public:
    explicit TFormLcKit(QWidget* parent = nullptr);
    ~TFormLcKit() override;

    QLabel* LabelComposicao = nullptr;

public slots:
    void EditBuscaChange();
    void EditBuscaEnterKey();
    // Keys pressed or released in the grid and clicks on a cell.
    void mostraComposicao();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
};
