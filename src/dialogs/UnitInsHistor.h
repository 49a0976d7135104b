#pragma once

#include <QDialog>
#include <QString>

class DateEdit;
class EnterChain;
class QLabel;
class QLineEdit;
class QPushButton;

// ".: Programar retorno do Cliente :.": books the date on which a client should
// come back for a service, as one HISTORICO row of the history database.
//
// The opener fills the five labels (or calls preenche()), shows the dialog
// through exibeModal() and destroys it:
//
//   TFormInsHisto retorno;
//   retorno.preenche(formataData(hoje), nomeDoServico, nomeDoProfissional,
//                    QString::number(cliente), nomeDoCliente);
//   exibeModal(retorno);   // Accepted when a row was written
//
// "&Confirmar" writes the row and closes; a return date that is no date, a
// service date or client code that does not convert, or a database error
// writes nothing and keeps the dialog open with a message. "&Retornar" closes
// without writing.
class TFormInsHisto : public QDialog {
    Q_OBJECT
public:
    explicit TFormInsHisto(QWidget* parent = nullptr);
    ~TFormInsHisto() override;

    // Filled by the opener.
    QLabel* LabelData = nullptr;        // "Data do Serviço", dd/mm/yy
    QLabel* LabelServico = nullptr;     // "Serviço"
    QLabel* LabelFuncionario = nullptr; // "Funcionário"
    QLabel* LabelCliente = nullptr;     // "Cliente": the code
    QLabel* LabelNomeCliente = nullptr; // the client's name, shown only

    // Typed by the operator.
    DateEdit* EditRetorno = nullptr; // "Retornar em"
    QLineEdit* EditObs = nullptr;    // "Observação"

    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;

    void preenche(const QString& dataServico, const QString& servico, const QString& funcionario,
                  const QString& codigoCliente, const QString& nomeCliente);

public slots:
    void BotaoConfirmarClick();
    void BotaoRetornarClick();

public:
    void done(int resultado) override;

private:
    void montaTela();

    EnterChain* m_enter = nullptr;
};
