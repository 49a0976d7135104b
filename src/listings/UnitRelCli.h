#pragma once

#include "core/DialogoRelatorio.h"

class Query;
class QRadioButton;
class Table;

// "Relação de Clientes": every client, in code or in alphabetical order,
// always previewed.
class TFormRelCli : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRelCli(QWidget* parent = nullptr);
    ~TFormRelCli() override;

    // "| Ordem de Impressão |": "Ordem de codigo" (item 0, chosen at first) or
    // "Ordem alfabetica" (item 1).
    QRadioButton* OrdemCodigo = nullptr;
    QRadioButton* OrdemAlfabetica = nullptr;
    Query* QClientes = nullptr;
    Table* TabEmpresa = nullptr;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
