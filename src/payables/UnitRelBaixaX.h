#pragma once

#include "payables/ListagemPagar.h"

class QComboBox;

// "Listagem de Titulos  Baixados": the payable titles settled in a period, of
// one settlement type or all ("000 Todos"). The dialog stays open for another
// period or type.
class TFormRelBaixaX : public ListagemPagar {
    Q_OBJECT
public:
    explicit TFormRelBaixaX(QWidget* parent = nullptr);
    ~TFormRelBaixaX() override;

    // "000 Todos", then "001 BOLETO" per settlement type.
    QComboBox* ComboTipos = nullptr;

protected:
    void verifica() override;
    QString condicaoExtra() const override;
    std::unique_ptr<JanelaRelatorio>
    criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) override;
};
