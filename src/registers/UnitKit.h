#pragma once

#include <QDialog>
#include <QString>

class Dataset;
class DbEdit;
class DbGrid;
class EnterChain;
class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolButton;

// The cost of a composition: the sum over its components (rows with CODPROD
// and QUANT) of the quantity times the cost (CUSTO) of the product whose code
// is exactly CODPROD. A component whose product no longer exists adds nothing.
double custoDaComposicao(const Dataset& componentes, const Dataset& produtos);

// ".: Composição de Custo :.": the service compositions (kits) the counter
// sells after a "*", each with the products it uses up and their cost. Works
// on the shared KITMASTER, KITPROD and PRODUTOS tables, one composition at a
// time; the composition list, the printed list and the help hang from its
// menu. Opened from the ribbon without a guard, modal.
class TFormKit : public QDialog {
    Q_OBJECT
public:
    explicit TFormKit(QWidget* parent = nullptr);
    ~TFormKit() override;

    QMenuBar* Menu = nullptr;
    QAction* VisualizarArquivos = nullptr; // "&A-Visualizar Arquivos"
    QAction* SairDoKits = nullptr;         // "&Z-Sair do Kits"
    QAction* RelatoriosDosKits = nullptr;  // "&A-Relatorios dos Kits"
    QAction* ImprimirComposicao = nullptr; // "&B-Imprimir Composição": no action
    QAction* ComoUtilizarOsKits = nullptr; // "&A-Como utilizar os Kits"

    // The composition.
    DbEdit* EditCodigo = nullptr;        // "Codigo", shown only
    QLineEdit* EditNovoCodigo = nullptr; // covers it during "Novo Kit"
    DbEdit* EditNome = nullptr;          // "Nome"
    DbEdit* EditValor = nullptr;         // "Valor" (VALOT)
    DbEdit* EditComissao = nullptr;      // "Comiisao"
    QPushButton* BotaoNovoKit = nullptr;
    QPushButton* BotaoExcluirKit = nullptr;
    QPushButton* BotaoConfirmaKit = nullptr;
    QToolButton* BotaoPrimeiro = nullptr;
    QToolButton* BotaoAnterior = nullptr;
    QToolButton* BotaoProximo = nullptr;
    QToolButton* BotaoUltimo = nullptr;

    // Its components.
    DbGrid* GradeComponentes = nullptr;
    QLineEdit* EditProduto = nullptr;     // "Cod Produto"
    QToolButton* BotaoPesquisa = nullptr; // the product picker
    QLabel* LabelNomeProduto = nullptr;   // "Nome do Produto": the grid's current component
    QLineEdit* EditQuantidade = nullptr;  // "Quantidade"
    QPushButton* BotaoNovoProd = nullptr;
    QPushButton* BotaoConfirmaProd = nullptr;
    QPushButton* BotaoExcluirProd = nullptr;
    QLabel* LabelCusto = nullptr;         // "Custo"
    QPushButton* BotaoRetornar = nullptr; // "&Retornar"

    // The code of the composition the window shows, which the component
    // checks use.
    const QString& codigoDaComposicao() const { return m_codigo; }

public slots:
    void NovoKitClick();
    void EditNovoCodigoExit();
    void ConfirmaKitClick();
    void ExcluirKitClick();
    void PrimeiroClick();
    void AnteriorClick();
    void ProximoClick();
    void UltimoClick();

    void NovoProdClick();
    void EditProdutoEnter();
    void EditProdutoExit();
    void PesquisaClick();
    void ConfirmaProdClick();
    void ExcluirProdClick();

    void VisualizarArquivosClick();
    void RelatoriosDosKitsClick();
    void ComoUtilizarOsKitsClick();
    void RetornarClick();

    // The current composition on screen: its code, its components, its cost.
    void mostraComposicao();
    void calculaCusto();

public:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void montaMenu();
    QWidget* montaCabecalho();
    QWidget* montaComponentes();
    void filtraComponentes();
    void fechaTabelas();

    EnterChain* m_enter = nullptr;
    QString m_codigo;
    QString m_ordemProdutos;
    bool m_novoKit = false; // the code entry covers the code
    bool m_fechando = false;
    bool m_saindoDoCodigo = false;
    bool m_saindoDoProduto = false;
};
