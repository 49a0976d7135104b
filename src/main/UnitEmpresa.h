#pragma once

#include <QDialog>

class DbEdit;
class QPushButton;

// "Cadastro da Empresa": the salon's own data (the single EMPRESA row) that
// receipts, text reports and report titles print. "Retornar" stores the row and
// hands the new values to the company globals at once, so nobody has to log in
// again; the close box leaves both the row and the globals as they were.
class TFormEmpresa : public QDialog {
    Q_OBJECT
public:
    explicit TFormEmpresa(QWidget* parent = nullptr);
    ~TFormEmpresa() override;

    DbEdit* EditEmpresa = nullptr;   // "Empresa"
    DbEdit* EditEndereco = nullptr;  // "Endereço"
    DbEdit* EditCidade = nullptr;    // "Cidade"
    DbEdit* EditEstado = nullptr;    // "Estado"
    DbEdit* EditCnpj = nullptr;      // "CNPJ"
    DbEdit* EditIEstadual = nullptr; // "I Estadual"
    DbEdit* EditFone = nullptr;      // "Telefone"
    QPushButton* BotaoRetornar = nullptr;

public slots:
    // Stores the row; only a stored row reaches the globals. A row the database
    // refused is shown with the reason, and the window stays open with what was
    // typed.
    void BotaoRetornarClick();

protected:
    void done(int resultado) override;

private:
    void montaTela();
};
