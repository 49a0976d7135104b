#pragma once

#include "counter/GravaVenda.h"
#include "counter/PlanoVenda.h"

#include <QDialog>
#include <QList>
#include <QString>

class DateEdit;
class EnterChain;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Fechar Servico": where the operator takes the payment of one open ticket.
// It shows the ticket's total, takes a fee percent, a discount, a due date and
// up to three payments on the methods of FORMAPAGA, tells what is missing or
// the change to give, lets the client of the sale be changed, prints a
// promissory note, and closes the ticket (FecharComanda): the sale is written
// whole through GravaVenda, then the receipt goes out.
//
// The counter puts the ticket number in CodigoEscolhido before creating the
// window, and sets Edit2 and Label24 before showing it. The window takes the
// ticket number and reads the ticket once, when it is created: whatever the
// pickers leave in CodigoEscolhido afterwards, the ticket it closes and deletes
// is that one. The split over the payment methods lives in the window, not in
// the shared FORMAPAGA rows.
//
// At creation it makes F3 open the calendar for the whole program; that
// handler stays after the window closes (until another window installs its own).
class TFormFecCom : public QDialog {
    Q_OBJECT
public:
    explicit TFormFecCom(QWidget* parent = nullptr);
    ~TFormFecCom() override;

    // Set by the counter.
    QLineEdit* Edit2 = nullptr; // the ticket header's client code (hidden)
    QLabel* Label24 = nullptr;  // the ticket caption shown after "Comanda"

    // "| Cliente |": the client the sale is written for.
    QLineEdit* Edit12 = nullptr;         // client code
    QToolButton* SpeedButton1 = nullptr; // the client picker
    QLabel* LabelNomeCliente = nullptr;

    DateEdit* MaskEdit2 = nullptr; // "Vencimento", for the promissory note
    QLineEdit* Edit6 = nullptr;    // "Taxa administrativa" ... "%"
    QLineEdit* Edit9 = nullptr;    // "Descontos"
    // "Forma de Pagamento": method and amount of payments 1 to 3.
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;

    QLabel* LabelTotalConta = nullptr; // "Total da conta"
    QLabel* LabelTotal = nullptr;      // "Total", on the right
    QLabel* LabelTotal2 = nullptr;     // "Total", in the box on the left
    QLabel* LabelFalta = nullptr;      // "Falta" or "Troco"
    QLabel* LabelRestante = nullptr;   // what is missing, or the change

    QPushButton* BitBtn1 = nullptr;  // "Fechar/Imprimir\n&Atualizar Arquivo"
    QPushButton* BitBtn2 = nullptr;  // "&Retornar sem\nfechar Comanda"
    QPushButton* BitBtn10 = nullptr; // "&5-Imp Promissória"

    // "| Configuração de Contas a Receber |": four flags kept in pagamento.INI.
    // Nothing shows the group and nothing reads the flags.
    QGroupBox* GrupoContasReceber = nullptr;
    QLineEdit* EditCheques = nullptr;
    QLineEdit* EditDebito = nullptr;
    QLineEdit* EditCredito = nullptr;
    QLineEdit* EditOutros = nullptr;
    QPushButton* BotaoFecharGrupo = nullptr;

    // What the window holds.
    int comanda() const { return m_comanda.numero; }
    const QList<ItemVenda>& itens() const { return m_comanda.itens; }
    qint64 clienteVenda() const { return m_clienteVenda; }
    const QString& nomeClienteVenda() const { return m_nomeClienteVenda; }
    double totalConta() const { return m_totalConta; }
    double valorDevido() const { return m_devido; }
    // The sale the last closing wrote (controle 0 before one went through).
    const VendaGravada& vendaGravada() const { return m_gravada; }

public slots:
    void Edit12Exit();
    void SpeedButton1Click();
    void MaskEdit2Exit();
    void Edit6Exit();
    void Edit9Exit();
    // Leaving any of the three amounts.
    void EditValorExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn10Click();
    // The closing of the ticket.
    void FecharComanda();

    void EditFlagExit(QLineEdit* campo);
    void BotaoFecharGrupoClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    QWidget* montaPagamentos();
    void montaContasReceber();
    void FormCreate();
    void leFormas();
    void leComandaAberta();
    void leClienteInicial();
    // Looks a typed or picked code up; false (after the message) when no client has it.
    bool localizaCliente(const QString& codigo);
    double descontoDigitado();
    void mostraDevido();
    void mostraRestante(double restante);
    QList<Pagamento> pagamentos() const;
    EntradaVenda entradaDigitada();
    bool recusaValorDoPlano(const PlanoVenda& plano, CampoVenda campo);
    void emiteReciboDaVenda(const DadosVenda& venda, const PlanoVenda& plano);

    EnterChain* m_enter = nullptr;
    QList<FormaPagamento> m_formas;
    ComandaVenda m_comanda;
    double m_totalConta = 0;
    double m_devido = 0;
    qint64 m_clienteVenda = 0;
    bool m_temClienteVenda = false;
    QString m_nomeClienteVenda;
    // The split of the last closing the check refused, per method: leaving the
    // discount puts what it still leaves missing on payment 1.
    QList<double> m_tentativaRecusada;
    VendaGravada m_gravada;
    bool m_saindo = false; // an exit handler is running (its message takes the focus)
};
