#pragma once

#include "dialogs/JanelaDeBusca.h"

class MemTable;

// "Pesquisa Vendedor": the professional picker. It opens on the first twenty
// professionals by name; typing lists up to 25 whose name, as stored, contains
// the text. However it is closed it hands the current professional's code back
// in CodigoEscolhido, "0" when the list is empty.
//
// The rows are read through LOGON's query Vendedor, which keeps the last
// statement the picker gave it, and copied into the picker's own row set.
class TFormBuscaVend : public JanelaDeBusca {
    Q_OBJECT
public:
    explicit TFormBuscaVend(QWidget* parent = nullptr);
    ~TFormBuscaVend() override;

    MemTable* GCliente = nullptr;

public slots:
    void EditBuscaChange();
    void EditBuscaEnterKey();

public:
    void done(int resultado) override;

private:
    void montaTela();
    void carrega(const QString& sql, const QString& padrao);
};
