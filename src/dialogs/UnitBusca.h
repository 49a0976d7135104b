#pragma once

#include "dialogs/JanelaDeBusca.h"

class BackgroundQuery;
class Query;
class QTimer;

// "Pesquisa de Clientes": the client picker. It opens on the first fifty
// clients by code, on client 1 when it is among them; typing lists every
// client whose name contains the text. However it is closed it hands the
// current row's code back in CodigoEscolhido (empty when the list is empty):
// there is no cancel, so an opener tells "nothing chosen" by an empty code.
// Enter with an empty list does not close: it says no client was found.
//
// The search runs once the typing pauses, not on every key: a name typed
// quickly costs one search on the server instead of one per letter, and the
// first letters, which match most of the clients, never hold the keyboard up.
// It runs on a connection of its own, off the window's thread: a search whose
// matches are few scans the whole register, and the operator typing on
// meanwhile starts the newer search, which stops the older one on the server
// and is the one shown.
class TFormBusca : public JanelaDeBusca {
    Q_OBJECT
public:
    explicit TFormBusca(QWidget* parent = nullptr);
    ~TFormBusca() override;

    Query* QCliente = nullptr;

    // How long the typing must pause before the search runs.
    static constexpr int kPausaDaDigitacao = 150; // ms

public slots:
    void EditBuscaEnter();
    // Runs the search for the text as it stands; returns with its list shown
    // (or with a newer search's, typed meanwhile).
    void EditBuscaChange();
    void GradeDblClick();
    // Runs now a search still waiting for the typing to pause, or waits for
    // the one running: the list is then that of the text typed.
    void aplicaBusca();
    // Enter: the row the grid shows once the search has run; with no client
    // listed, a message, and the focus stays in the search.
    void confirmaEscolha();

public:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void guardaEscolha();

    QTimer* m_espera = nullptr;
    BackgroundQuery* m_busca = nullptr;
    // Enter or the closing waits for the search of what was typed
    // (aplicaBusca() under way).
    bool m_esperandoBusca = false;
};
