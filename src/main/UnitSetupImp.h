#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Configuração da Impressora": the ports of the main and the second printer
// and the kind of the main printer, kept in DMKSETUP.INI (in the root folder)
// and in the printer globals. The pitch commands that depend on the kind are
// worked out at start-up, so a new kind counts from the next start.
class TFormSetupImp : public QDialog {
    Q_OBJECT
public:
    explicit TFormSetupImp(QWidget* parent = nullptr);

    QLineEdit* EditPorta = nullptr;  // "Informe porta de comunicação / Impressora Principal"
    QLineEdit* EditPorta2 = nullptr; // "Informe porta de comunicação / Impressora Cozinha"
    QRadioButton* OpcaoMatricial = nullptr;   // "Matricial"
    QRadioButton* OpcaoJatoDeTinta = nullptr; // "Jato de tinta"
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoAjuda = nullptr;

public slots:
    // Writes the file and the globals and closes; a file that cannot be written
    // is reported and nothing changes.
    void BotaoConfirmarClick();
    void BotaoAjudaClick();

private:
    void montaTela();
};
