#pragma once

#include "core/DialogoRelatorio.h"

#include <QHash>

#include <optional>

class MemTable;
class QComboBox;
class QLabel;
class QPushButton;

// ".: Movimento de Produto por clientes :.": what one client bought over a
// range of cash periods (the sale exits of the stock ledger), one line per exit
// ("Analítico") or one per product with its quantities added ("Sintético"),
// always previewed.
class TFormFicCli : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormFicCli(QWidget* parent = nullptr);
    ~TFormFicCli() override;

    // "Codigo do Cliente": leaving it shows the client's name beside it, or
    // says that no client has the code.
    QLineEdit* EditCliente = nullptr;
    QLabel* LabelNome = nullptr; // "*" until a client is found
    QPushButton* BotaoCliente = nullptr;
    QLineEdit* EditCaixa1 = nullptr; // "do Caixa Numero"
    QLineEdit* EditCaixa2 = nullptr; // "a"
    QPushButton* BotaoCaixa1 = nullptr;
    QPushButton* BotaoCaixa2 = nullptr;
    QComboBox* ComboTipo = nullptr; // "Analítico" or "Sintético" (default)
    // "Cod Produto": "0" lists every product.
    QLineEdit* EditProduto = nullptr;
    QPushButton* BotaoProduto = nullptr;
    // The lines of the sheet, in the order of their sequence number `index`.
    MemTable* Table1 = nullptr;

public slots:
    void EditClienteExit();

protected:
    void verifica() override;
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
    // The NOME of the product with this code; none when no product has it.
    std::optional<QString> nomeDoProduto(const QString& codigo);

    QHash<QString, std::optional<QString>> m_produtos; // looked up during one print
};
