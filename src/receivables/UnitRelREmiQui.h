#pragma once

#include "core/JanelaRelatorio.h"

#include <memory>

// The printed statement of one client: a row per debit or credit with the
// balance after it. Rows: DATA, Historico, Vencimento, Valor (debit), Custo
// (credit) and Juros (balance). The dialog sets QRLabel52 (the salon) and
// QRLabel53 (the client's code and name).
struct RelatorioExtrato : JanelaRelatorio {
    report::Label* QRLabel52 = nullptr;
    report::Label* QRLabel53 = nullptr;

protected:
    // Where the columns stand in a layout of the statement.
    struct Medidas {
        QString titulo;
        QString ultimaColuna; // the balance column's caption
        double margemLateralMm = 10;
        double largura = 0; // of the printed strip, in report pixels; 0 the band's width
        double letra = 9;   // the font's size in points
        // Left edges of Data, Historico, Vencimento, Débito, Crédito and the
        // balance; each column runs to the next one, the last to the strip's edge.
        double colunas[6] = {};
    };
    void monta(std::shared_ptr<const report::ReportSource> linhas, const Medidas& medidas);
};

// "Contas a Receber - Relatório de Conta Corrente - Cliente": the statement on
// a Letter page.
struct TFormRelREmiQui : RelatorioExtrato {
    explicit TFormRelREmiQui(std::shared_ptr<const report::ReportSource> linhas);
};
