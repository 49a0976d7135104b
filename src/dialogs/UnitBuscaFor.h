#pragma once

#include "dialogs/JanelaDeBusca.h"

class Query;

// "Pesquisa Fornecedor": the supplier picker. It lists every supplier in name
// order; typing moves to the first one whose name begins with the text (the
// list stays whole). However it is closed it hands the current supplier's code
// back in CodigoEscolhido (empty when there are no suppliers).
class TFormBuscaFor : public JanelaDeBusca {
    Q_OBJECT
public:
    explicit TFormBuscaFor(QWidget* parent = nullptr);
    ~TFormBuscaFor() override;

    Query* TabForne = nullptr;

public slots:
    void EditBuscaChange();

public:
    void done(int resultado) override;

private:
    void montaTela();
};
