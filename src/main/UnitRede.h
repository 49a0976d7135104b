#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Duromek / Banco de dados": information on placing the databases on a network
// drive, with the drive list of a terminal's setup. Choosing a drive and
// confirming change nothing; the window only informs.
class TFormRede : public QDialog {
    Q_OBJECT
public:
    explicit TFormRede(QWidget* parent = nullptr);

    // The page of the on-line manual that the link label opens.
    static const QString EnderecoManual;

    QLabel* LinkManual = nullptr;
    QComboBox* ListaUnidades = nullptr;    // "C:\" ... "Z:\", without K, W and Y
    QPushButton* BotaoConfirmar = nullptr; // "C&onfirmar"
    QPushButton* BotaoAbortar = nullptr;   // "Abortar &Configuração"

public slots:
    void BotaoConfirmarClick();
    void BotaoAbortarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
};
