#pragma once

#include <QDialog>
#include <QList>

class DbEdit;
class DbGrid;
class EnterChain;
class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Table;

// "Cadastro de Produto": the products and services the counter sells, listed
// in a grid and edited one at a time. A new product takes its code and its ID
// from the PRODUTOS generator and is stored at once, as a placeholder the
// operator then names and confirms; "Retornar" removes the placeholders of
// this window that never got a name. Opened from the ribbon, modal.
//
// The window owns its tables (on the main database); on closing it leaves the
// shared ledger table open and the shared product, group and supplier tables
// closed.
class TFormProd : public QDialog {
    Q_OBJECT
public:
    explicit TFormProd(QWidget* parent = nullptr);
    ~TFormProd() override;

    Table* TabProd = nullptr;  // PRODUTOS, in code order (as text: 10 before 9)
    Table* TabGrupo = nullptr; // TIPOS, by name: the group list
    Table* TabForne = nullptr; // FORNECEDOR, by name

    QLabel* Faixa = nullptr; // "Cadastro de Produto"
    QToolButton* BotaoNovo = nullptr;
    QToolButton* BotaoExcluir = nullptr;
    QToolButton* BotaoLocalizar = nullptr;
    QToolButton* BotaoPrimeiro = nullptr;
    QToolButton* BotaoAnterior = nullptr;
    QToolButton* BotaoProximo = nullptr;
    QToolButton* BotaoUltimo = nullptr;
    QToolButton* BotaoRetornar = nullptr;

    DbEdit* EditCodigo = nullptr;    // "Codigo"
    QComboBox* ComboGrupo = nullptr; // "Grupo/Familia": TIPOS.NOME shown, CODIGO stored
    DbEdit* EditNome = nullptr;      // "Produto"
    DbEdit* EditUnidade = nullptr;   // "Unidade"
    DbEdit* EditCusto = nullptr;     // "Custo do Produto"
    DbEdit* EditValor = nullptr;     // "Valor do Prod/Serv"
    DbEdit* EditComissao = nullptr;  // "Comissao do serviço (func)"
    QLabel* LabelEstoque = nullptr;  // "Estoque->", shown only
    DbGrid* Grade = nullptr;
    QPushButton* BotaoConfirma = nullptr; // "Confirmar" / "Cadastro" / "Alteração"

    // "Informe o Estoque Inicial": no control of the program shows it.
    QFrame* PainelEstoque = nullptr;
    QLineEdit* EditEstoque = nullptr;
    QPushButton* BotaoConfirmeEstoque = nullptr;

    // The IDs of the placeholders "Novo" stored in this window.
    const QList<int>& criados() const { return m_criados; }

public slots:
    void NovoClick();
    void ConfirmaClick();
    void ExcluirClick();
    void LocalizarClick();
    void RetornarClick();
    void PrimeiroClick();
    void AnteriorClick();
    void ProximoClick();
    void UltimoClick();
    void BotaoConfirmeEstoqueClick();

public:
    // Esc and the window's close leave as "Retornar" does; a new product with
    // a name typed and not stored asks "Descartar o produto em digitação?"
    // first, and anything but "S" goes back to the name.
    void reject() override;
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void montaBarra(QBoxLayout* coluna);
    void montaCampos(QBoxLayout* coluna);
    void montaPainelEstoque();
    void ligaGrupo();
    void abreTabelas();
    void cancelaPendente();
    void apagaMarcadores();
    bool produtoEmDigitacao() const;
    void fechaTabelas();

    EnterChain* m_enter = nullptr;
    QList<int> m_criados;
    bool m_fechado = false;
};
