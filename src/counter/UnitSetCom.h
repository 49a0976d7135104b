#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

// The receipt setup ("Setup da Comanda"): edits setup.INI, which tells the closing
// whether and where to put the receipt out and the cash report where to print.
// Seven of the file's twenty lines are on the window; the others are kept as they
// were read and written back with them.
class TFormSetCom : public QDialog {
    Q_OBJECT
public:
    explicit TFormSetCom(QWidget* parent = nullptr);

    // The twenty lines as "Confirmar/Gravar" writes them.
    QStringList linhasParaGravar() const;

    QComboBox* ComboImpressora = nullptr;  // line 15
    QComboBox* ComboFonte = nullptr;       // line 19
    QLineEdit* EditGaveta = nullptr;       // line 18
    QLineEdit* EditAvanco = nullptr;       // line 9
    QLineEdit* EditImprimeCupom = nullptr; // line 6
    QLineEdit* EditMensagem1 = nullptr;    // line 10
    QLineEdit* EditMensagem2 = nullptr;    // line 11
    QPushButton* BotaoGravar = nullptr;
    QPushButton* BotaoCancelar = nullptr;

public slots:
    void EditImprimeCupomExit();
    void BotaoGravarClick();
    void BotaoCancelarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
    void carregaArquivo();

    QStringList m_linhas; // every line as read (or the defaults); the window's fields win
    QList<QWidget*> m_ordemEnter;
};
