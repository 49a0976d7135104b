#pragma once

#include "core/DialogoRelatorio.h"

#include <QDate>

class MemTable;
class Query;
class Table;

// ":: Clientes ::": the clients who bought between the first date and today
// but not since the second date, each with the newest sale of that time,
// ordered by name and always previewed.
class TFormRetornam : public DialogoRelatorio {
    Q_OBJECT
public:
    explicit TFormRetornam(QWidget* parent = nullptr);
    ~TFormRetornam() override;

    // "Periodo" first date "a" second date, empty at first.
    DateEdit* MaskEdit1 = nullptr;
    DateEdit* MaskEdit2 = nullptr;
    Query* QAusentes = nullptr;
    Table* TabEmpresa = nullptr;
    // The listing's rows, ordered by Cliente (see ClientesAusentes.h).
    MemTable* TabRela = nullptr;

    // The end of the search: the day the dialog was opened, unless set.
    QDate Hoje;

protected:
    std::shared_ptr<const report::ReportSource> selecionaLinhas() override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;

private:
    void montaTela();
};
