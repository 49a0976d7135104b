#pragma once

#include <QDialog>

class DbGrid;
class EnterChain;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Cancelar Vendas": the cancel of a sale by its control number, typed or
// picked from the list of sales. "Localizar" lists the sale's lines; "Confirma"
// lists them too, asks before anything is deleted, and then removes the sale
// and gives its stock back (CancelaVenda.h). A number no sale has is reported
// as not found and changes nothing. The window tests no rights: its opener
// asks for a master first.
class TFormCancel : public QDialog {
    Q_OBJECT
public:
    explicit TFormCancel(QWidget* parent = nullptr);
    ~TFormCancel() override;

    QLineEdit* EditNumero = nullptr; // "Entre com o numero da venda"
    QPushButton* BotaoLocalizar = nullptr;
    QPushButton* BotaoConfirma = nullptr;
    QPushButton* BotaoVerArquivo = nullptr;
    QPushButton* BotaoRetornar = nullptr;
    QPlainTextEdit* Memo = nullptr; // the sale's lines
    QLabel* LabelData = nullptr;    // beside "Data": the date of the lines, "**/**/**" at first

    // "| Arquivo de Faturamento |": the sales (FATURA), hidden until "Ver Arquivo".
    QGroupBox* PainelArquivo = nullptr;
    DbGrid* GradeArquivo = nullptr;
    QPushButton* BotaoFecharArquivo = nullptr; // "Confirmar/Fechar"

public slots:
    void EditNumeroExit();
    void BotaoLocalizarClick();
    void BotaoConfirmaClick();
    void BotaoVerArquivoClick();
    void BotaoFecharArquivoClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    void montaTela();
    // Lists the sale's lines in the memo; false when the number has none.
    bool mostraVenda(qint64 controle);
    void fechaTabela();

    EnterChain* m_enter = nullptr;
    bool m_abriuFatura = false;
};
