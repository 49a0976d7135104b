#pragma once

#include <QDialog>

class EnterChain;
class QLabel;
class QLineEdit;
class QPushButton;

// "Altera Lançamento": picks the product whose stock ledger rows are to be
// corrected, then opens the edit window TFormAltLan2 over them (the shared
// ESTFIC table filtered to the product's code).
class TFormAltLan : public QDialog {
    Q_OBJECT
public:
    explicit TFormAltLan(QWidget* parent = nullptr);
    ~TFormAltLan() override;

    QLineEdit* EditCodigo = nullptr;       // "Codigo Produto"
    QPushButton* BotaoLocalizar = nullptr; // "&Localizar": the product picker
    QLabel* LabelNome = nullptr;           // "Nome"
    QPushButton* BotaoConfirma = nullptr;  // "&Confirma": opens the ledger rows
    QPushButton* BotaoSair = nullptr;      // "&Sair"

public slots:
    void BotaoLocalizarClick();
    void EditCodigoExit();
    void BotaoConfirmaClick();

public:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();

    EnterChain* m_enter = nullptr;
    bool m_saindo = false;
    bool m_fechando = false;
};
