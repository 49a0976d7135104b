#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The connection-problem dialog: the databases could not be reached on the
// server. "Abortar" ends the program; "Conectar" (or closing the window) lets the
// start-up try the local files instead.
class TFormErro : public QDialog {
    Q_OBJECT
public:
    // endereco: the server address that failed, shown after "IP do servidor : ".
    explicit TFormErro(const QString& endereco, QWidget* parent = nullptr);

    QLabel* LabelIP = nullptr;
    QPushButton* BotaoAbortar = nullptr;
    QPushButton* BotaoConectar = nullptr;

public slots:
    void BotaoAbortarClick();
    void BotaoConectarClick();

private:
    void montaTela(const QString& endereco);
};

// Shows TFormErro for the server address that failed and waits for the answer:
// what the connection module runs when the server cannot be reached
// (TLOGON::avisaFalhaNoServidor).
void mostraErroDeConexao(const QString& endereco);
