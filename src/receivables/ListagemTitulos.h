#pragma once

#include "core/Datas.h"
#include "core/JanelaRelatorio.h"

#include <QString>

#include <memory>

// The page the title listings share, receivable and payable alike: the title,
// "EMPRESA" with QRLabel52 and the period in QRLabel53, the columns "TITULO",
// "CODIGO", the name column, "EMISSÃO", "VENCIMENTO", "BAIXA", "VALOR",
// "JUROS" and "TIPO", one group per date with "TOTAL DO DIA" under it and
// "TOTAL GERAL" at the end. Every print starts its totals from zero.
struct LayoutTitulos {
    QString titulo;
    QString rotuloPeriodo; // beside QRLabel53; empty for none
    QString colunaNome = QStringLiteral("CLIENTE");
    QString campoNome = QStringLiteral("Cliente"); // NOME on RECARQ rows
    QString campoGrupo;                            // the date the rows are grouped on
    QString legendaGrupo;                          // "DATA DO VENCIMENTO", ...
    // What a date column without a date shows; empty shows nothing.
    QString semEmissao = kDataEmBranco;
    QString semData = kDataEmBranco;
};

class ListagemTitulos : public JanelaRelatorio {
public:
    ListagemTitulos(std::shared_ptr<const report::ReportSource> linhas,
                    const LayoutTitulos& layout);

    report::Label* QRLabel52 = nullptr; // the company's name
    report::Label* QRLabel53 = nullptr; // the period
};
