#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Setup da Rede": the address of the database server, kept in SetupRede.Ini.
// The program ends after a new address is saved, so that the next start
// connects to it. An empty address, or one the start-up would not use (see
// enderecoUtilizavel in data/UnitLogon.h), takes the workstation back to its
// local files; the message after saving says which the next start will use.
class TFormSetupRede : public QDialog {
    Q_OBJECT
public:
    explicit TFormSetupRede(QWidget* parent = nullptr);

    QLineEdit* EditEndereco = nullptr;     // "Endereco IP"
    QPushButton* BotaoConfirmar = nullptr; // "&C-Confirmar"
    QPushButton* BotaoRetornar = nullptr;  // "&R-Retornar"

public slots:
    void BotaoConfirmarClick();
    void BotaoRetornarClick();

private:
    void montaTela();
};
