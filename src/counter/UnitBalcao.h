#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class DbGrid;
class EnterChain;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class Query;
class Ribbon;

// The open cash while the counter works: CONTCAIXA.CAIXA, 0 when none is open,
// and the opening date of that cash (dd/mm/yy), which dates every sale. Read
// when the counter opens and again after the cash window.
extern double CaixaAtual;
extern QString DataCaixa;

// Rounds the corners of a panel: a mask with corners of a 20 x 20 ellipse over
// its rectangle, taken again whenever the panel changes size.
void ArredondaPainel(QWidget* painel);

// "Velune - Controle de Vendas e Serviços": the counter, where the salon keeps
// its open service tickets all day. A ticket is opened for a client and a
// professional, takes services, products and service compositions one item at
// a time, and goes to the closing window for payment. Tickets and items live
// in the database only (CABMESA and MESA through the shared tables), so every
// workstation sees them.
//
// While it is open the main window's F2 and F3 do nothing.
class TFormBalcao : public QDialog {
    Q_OBJECT
public:
    explicit TFormBalcao(QWidget* parent = nullptr);
    ~TFormBalcao() override;

    // Windows of other areas the ribbon opens, by class name ("TFormAgendaN",
    // "TFormFicCli", "TFormFecha", "TFormReCupom"): a window joins when its
    // area is part of the program; until then its button stays disabled.
    static void defineAbertura(const QString& janela, std::function<void()> abre);

    Ribbon* Faixa = nullptr;
    // The ribbon's button with this caption.
    QToolButton* botao(const QString& legenda) const;

    // The item fields, in the order Enter walks them.
    QLineEdit* Edit1 = nullptr;     // "Serviço Num.": the ticket; "N" for the next number
    QLineEdit* Edit2 = nullptr;     // "Atendimento": the professional of the next item
    QLineEdit* Edit3 = nullptr;     // "Cod Prod/Serv ( 0 Pesq.)"
    QLineEdit* Edit4 = nullptr;     // "Quant."
    QLineEdit* Edit5 = nullptr;     // "Preço"
    QLineEdit* Edit8 = nullptr;     // "Retornar": "S" books the client's return
    QLabel* Label13 = nullptr;      // "Quant.", also handed to the closing window
    QLabel* Label9 = nullptr;       // the item found, or what to type next
    QPushButton* BitBtn2 = nullptr; // "&OK [F4]"

    DbGrid* DBGrid1 = nullptr;             // the open tickets
    QLabel* Panel4 = nullptr;              // the ticket's caption over its items
    DbGrid* DBGrid2 = nullptr;             // the ticket's items
    QPlainTextEdit* MemoCliente = nullptr; // "Controle de Clientes": the client's notes
    QPlainTextEdit* Memo4 = nullptr;       // "Quem Atendeu o cliente p/ultimo"

    QLabel* Label3 = nullptr;              // the salon's name
    QLabel* Label12 = nullptr;             // the cash state
    QLabel* Label14 = nullptr;             // "Caixa N. " and the open cash with its date
    QLabel* Label5 = nullptr;              // the ticket's total
    QPushButton* BitBtn1 = nullptr;        // "Fechar Pagamento"
    QPushButton* BotaoAtualizar = nullptr; // "&Atualizar" (Alt+A), out of sight

    // Closes the shared tables the counter opened, then the window.
    void done(int resultado) override;

    // The six panels whose corners are rounded.
    QList<QWidget*> paineisArredondados() const;

public slots:
    void FormCreate();
    void FormResize();

    void Edit1Enter();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Enter();
    void Edit3Exit();
    void Edit4Enter();
    void Edit8Exit();
    void BitBtn2Click(); // "&OK [F4]": confirms the item

    void DBGrid1Click();   // a ticket chosen in the list
    void DBGridDblClick(); // either grid
    void AtualizarClick(); // Alt+A: what other workstations changed

    // The ribbon.
    void AgendaClick();
    void PesquisaProdutoClick();
    void TrocarClienteClick();
    void ExcluirServicoClick();
    void TrocarAtendenteClick();
    void ExcluirLancamentoClick();
    void PesquisaComposicaoClick();
    void ClientePeriodoClick();
    void AbrirFecharCaixaClick();
    void ImprimirCaixaClick();
    void ReimprimirCupomClick();
    void ConfiguracaoCupomClick();
    void SairClick();

    void BitBtn1Click(); // "Fechar Pagamento"

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    enum class Legenda { A, B, C };

    void montaTela();
    void montaFaixa();
    QWidget* montaCampos();
    QWidget* montaRodape();

    void leCaixa();
    void abreTabelas();
    void instalaTeclas();
    void filtraItens(const QString& mesa);
    void mostraTotal();
    void carregaComanda(Legenda legenda);
    void mostraLegenda(Legenda legenda);
    void atualizaHistorico();
    void mostraNotasDoCliente();
    bool localizaComanda(const QString& mesa);
    void abreNovaComanda(int mesa);
    bool procuraCodigo();  // the lookup of the code field; false: not found
    void escolheProduto(); // the product picker and what it chose
    void preencheProduto();
    void preencheComposicao();
    void recarregaComandas();
    void fechaTabelas();

    EnterChain* m_enter = nullptr;
    Query* m_notas = nullptr;
    QList<QWidget*> m_paineis;
    // The code field's text as its last lookup accepted it: an item is only
    // written for a code that was looked up.
    QString m_codigoConferido;
    qint64 m_clienteDasNotas = -1; // the client whose notes are shown
    bool m_fechada = false;
    // The focus the window first gives a control, when it opens, is that control's
    // entry whatever brought it (the window system activating the window).
    bool m_primeiroFoco = true;
};

// Opens the counter modally and frees it when it closes (the main window's
// "Serviços Vendas" and the counter-only operators).
void abreBalcao();
